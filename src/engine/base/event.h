#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/delegate.h"

namespace Engine {

namespace Log {
void Exception(const std::exception_ptr& exception);  // of log.h, which builds on this header
}

// A list of listeners that are called in the order added.
//
// A call runs over a snapshot: a listener added meanwhile waits for the next call, one removed
// meanwhile is skipped (it may be gone), and the event itself may be destroyed. A listener's
// exception ends the call and reaches the caller. Any thread may add, remove and call, and a call
// allocates nothing.
template <class... Args>
class Event {
public:
    using Listener = Delegate<Args...>;

    Event() = default;
    Event(Event&& other) noexcept : _entries(other.Exchange(nullptr)) {}
    Event& operator=(Event&& other) noexcept {
        Exchange(other.Exchange(nullptr));
        return *this;
    }

    // An empty listener is ignored; one added twice is called twice.
    void Add(Listener listener) {
        if (!listener) return;
        const auto entry = std::make_shared<Entry>(std::move(listener));
        Edit([&](Entries& entries) {
            std::erase_if(entries, [](const auto& old) { return !old->listener; });
            entries.push_back(entry);
        });
    }

    // Removes the last listener that equals this one, if any does.
    void Remove(const Listener& listener) {
        Edit([&](Entries& entries) {
            for (auto entry = entries.end(); entry != entries.begin();) {
                if ((*--entry)->listener != listener) continue;
                (*entry)->removed = true;
                entries.erase(entry);
                return;
            }
        });
    }

    // A method of `owner`, or a function that is called only while `owner` lives.
    template <class Owner, class F>
    void Add(const Owner& owner, F function) {
        Add(Listener(owner, std::move(function)));
    }

    template <class Owner, class Method>
    void Remove(const Owner& owner, Method method) {
        Remove(Listener(owner, method));
    }

    void Clear() {
        if (const auto entries = Exchange(nullptr)) {
            for (const auto& entry : *entries) entry->removed = true;
        }
    }

    bool HasListeners() const {
        if (const auto entries = Snapshot()) {
            for (const auto& entry : *entries) {
                if (entry->listener) return true;
            }
        }
        return false;
    }

    void operator()(Args... args) const { Call(Snapshot(), args...); }

    // For listeners that are strangers to each other: what one throws is logged, and the rest run.
    void CallGuarded(Args... args) const noexcept {
        const SharedEntries entries = Snapshot();
        if (!entries) return;
        for (const auto& entry : *entries) {
            try {
                if (!entry->removed) entry->listener.CallKept(args...);
            } catch (...) {
                Log::Exception(std::current_exception());
            }
        }
    }

    class Burst;

private:
    struct Entry {
        explicit Entry(Listener added) : listener(std::move(added)) {}

        Listener listener;
        std::atomic<bool> removed = false;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;
    using SharedEntries = std::shared_ptr<const Entries>;

    static void Call(const SharedEntries& entries, Args&... args) {
        if (!entries) return;
        for (const auto& entry : *entries) {
            if (!entry->removed) entry->listener.CallKept(args...);
        }
    }

    SharedEntries Snapshot() const {
        const std::lock_guard lock(_mutex);
        return _entries;
    }

    SharedEntries Exchange(SharedEntries entries) {
        const std::lock_guard lock(_mutex);
        ++_changes;
        return std::exchange(_entries, std::move(entries));
    }

    template <class Change>
    void Edit(Change change) {
        SharedEntries old;  // dies after the lock, since a listener's captures may come back here
        const std::lock_guard lock(_mutex);
        Entries entries = _entries ? *_entries : Entries();
        change(entries);
        ++_changes;
        old = std::exchange(_entries, std::make_shared<const Entries>(std::move(entries)));
    }

    mutable std::mutex _mutex;
    SharedEntries _entries;
    std::atomic<unsigned> _changes = 1;  // a new Burst has seen none
};

// Calls an event many times in a row, taking a new snapshot only when the listeners have changed.
// The event must outlive it.
template <class... Args>
class Event<Args...>::Burst {
public:
    explicit Burst(const Event& event) : _event(event) {}

    // False if there was no listener.
    bool operator()(Args... args) {
        if (_seen != _event._changes) Refresh();
        Call(_entries, args...);
        return _entries && !_entries->empty();
    }

private:
    [[gnu::noinline]] void Refresh() {
        _seen = _event._changes;
        _entries = _event.Snapshot();
    }

    const Event& _event;
    unsigned _seen = 0;
    SharedEntries _entries;
};

}  // namespace Engine
