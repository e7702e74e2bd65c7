#pragma once

#include <memory>
#include <utility>

#include "engine/base/event.h"

namespace Engine {

// One subscriber's place on a stream. Dropping the handle does not end it; Dispose does.
class Subscription {
public:
    Subscription() = default;

    // Until it is disposed, or its stream ends.
    explicit operator bool() const { return !_stream.expired(); }

    void Dispose() {
        if (const auto stream = std::exchange(_stream, {}).lock()) std::exchange(_leave, {})();
    }

private:
    template <class...>
    friend class Observable;

    Subscription(std::weak_ptr<void> stream, Delegate<> leave)
        : _stream(std::move(stream)), _leave(std::move(leave)) {}

    std::weak_ptr<void> _stream;
    Delegate<> _leave;  // only while the stream is held
};

// A stream of values that may come to an end, as its subscribers see it. It delivers as an Event
// does. Without arguments, it only says that something happened. Main thread only.
template <class... Args>
class Observable {
public:
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    // On a stream that has ended, `onCompleted` runs at once.
    Subscription Subscribe(Delegate<Args...> onNext, Delegate<> onCompleted = {}) {
        if (!_listeners) {
            onCompleted();
            return {};
        }
        _listeners->next.Add(onNext);
        _listeners->completed.Add(onCompleted);
        return {_listeners, [listeners = _listeners.get(), onNext, onCompleted] {
                    listeners->next.Remove(onNext);
                    listeners->completed.Remove(onCompleted);
                }};
    }

protected:
    struct Listeners {
        Event<Args...> next;
        Event<> completed;
    };

    Observable() = default;
    ~Observable() = default;

    std::shared_ptr<Listeners> _listeners = std::make_shared<Listeners>();  // null once ended
};

// The writing end of an Observable.
template <class... Args>
class Subject : public Observable<Args...> {
public:
    void OnNext(Args... args) {
        if (this->_listeners) this->_listeners->next(args...);
    }

    // Ends the stream and lets go of its subscribers.
    void OnCompleted() {
        if (const auto listeners = std::exchange(this->_listeners, nullptr)) {
            listeners->next.Clear();
            listeners->completed();
        }
    }
};

}  // namespace Engine
