#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "core/logs/log.h"
#include "engine/base/scheduler.h"

namespace Framework::utils {

// What the two pools share; `Made` is what the generator gives, T or a task of T. Cleanup and
// Preload belong to the main thread; the rest may be called from any.
template <class T, class Made>
class BasicObjectPool {
public:
    BasicObjectPool(std::function<Made()> objectGenerator, std::function<void(T)> objectDestroy) {
        if (!objectGenerator) throw Engine::ArgumentError("A pool needs its {}", "objectGenerator");
        if (!objectDestroy) throw Engine::ArgumentError("A pool needs its {}", "objectDestroy");
        _bag->objectGenerator = std::move(objectGenerator);
        _bag->objectDestroy = std::move(objectDestroy);
    }
    BasicObjectPool(const BasicObjectPool&) = delete;
    BasicObjectPool& operator=(const BasicObjectPool&) = delete;

    void Return(T item) { _bag->Put(std::move(item)); }

    // The idle items.
    int Count() const { return _bag->Count(); }

    // Destroys the idle items. Those that are handed out are not tracked.
    void Cleanup() {
        const auto bag = _bag;
        while (std::optional<T> item = bag->Take()) bag->objectDestroy(*std::move(item));
    }

    // Visits the items that are idle at the start of the call; they stay in the pool.
    template <class Handler>
    void ForEach(Handler handler) const {
        std::unique_lock lock(_bag->mutex);
        std::vector<T> snapshot = _bag->objects;
        lock.unlock();
        for (T& item : snapshot) handler(item);
    }

    // Fills the pool up to `preloadCount` idle items, making at most `threshold` a frame, the first
    // of them at once. A failure is logged and ends it; so does the end of the pool.
    void Preload(int preloadCount, int threshold) { Fill(_bag, preloadCount, threshold).Forget(); }

protected:
    struct Bag {
        std::function<Made()> objectGenerator;
        std::function<void(T)> objectDestroy;
        std::mutex mutex;
        std::vector<T> objects;

        int Count() {
            const std::lock_guard lock(mutex);
            return static_cast<int>(objects.size());
        }

        void Put(T item) {
            const std::lock_guard lock(mutex);
            objects.push_back(std::move(item));
        }

        std::optional<T> Take() {
            const std::lock_guard lock(mutex);
            if (objects.empty()) return std::nullopt;
            std::optional<T> item(std::move(objects.back()));
            objects.pop_back();
            return item;
        }
    };

    ~BasicObjectPool() = default;

    std::shared_ptr<Bag> _bag = std::make_shared<Bag>();

private:
    static Engine::Task<> Fill(std::weak_ptr<Bag> pool, int preloadCount, int threshold) {
        try {
            while (co_await FillBatch(pool, preloadCount, threshold)) co_await Engine::NextFrame();
        } catch (...) {
            Log::System().Exception(std::current_exception());
        }
    }

    // False when there is no more to do.
    static Engine::Task<bool> FillBatch(std::weak_ptr<Bag> pool, int preloadCount, int threshold) {
        if (pool.expired() || pool.lock()->Count() >= preloadCount) co_return false;
        // Copies, which outlive a pool that ends while an item is being made.
        const auto generate = pool.lock()->objectGenerator;
        const auto destroy = pool.lock()->objectDestroy;

        for (int left = std::min(preloadCount - pool.lock()->Count(), threshold); left > 0;
             --left) {
            std::optional<T> item;
            if constexpr (std::is_same_v<Made, T>) {
                item.emplace(generate());
            } else {
                item.emplace(co_await generate());
            }
            if (pool.expired()) {
                destroy(*std::move(item));
                co_return false;
            }
            pool.lock()->Put(*std::move(item));
        }
        co_return true;
    }
};

// An unbounded pool of reusable items.
template <class T>
class ObjectPool : public BasicObjectPool<T, T> {
public:
    using BasicObjectPool<T, T>::BasicObjectPool;

    // An idle item, or else a new one.
    T Get() {
        if (std::optional<T> idle = this->_bag->Take()) return *std::move(idle);
        return this->_bag->objectGenerator();
    }
};

// The same for items that take time to make.
template <class T>
class ObjectPoolAsync : public BasicObjectPool<T, Engine::Task<T>> {
public:
    using BasicObjectPool<T, Engine::Task<T>>::BasicObjectPool;

    Engine::Task<T> Get() {
        const auto bag = this->_bag;
        if (std::optional<T> idle = bag->Take()) co_return *std::move(idle);
        co_return co_await bag->objectGenerator();
    }
};

}  // namespace Framework::utils
