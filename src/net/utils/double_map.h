#pragma once

#include <concepts>
#include <cstddef>
#include <ranges>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/logs/log.h"
#include "engine/base/delegate.h"

namespace Utils {

// A one-to-one map that is looked up from either side. What is absent reads as K{} or V{}.
template <class K, class V>
class DoubleMap {
public:
    DoubleMap() = default;

    explicit DoubleMap(std::size_t capacity) : kv(capacity), vk(capacity) {}

    template <std::ranges::input_range Map>
    explicit DoubleMap(const Map& pairs) {
        for (const auto& [key, value] : pairs) Add(key, value);
    }

    int Count() const { return static_cast<int>(kv.size()); }
    std::vector<K> Keys() const { return KeysOf(kv); }
    std::vector<V> Values() const { return KeysOf(vk); }

    // Runs over a copy, so the action may change the map.
    void ForEach(const Engine::Delegate<const K&, const V&>& action) const {
        for (const auto& [key, value] : std::unordered_map(kv)) action(key, value);
    }

    // A pair with a null side, or with a side that is taken, is logged and left out.
    void Add(const K& key, const V& value) {
        if (IsNull(key) || IsNull(value) || ContainsKey(key) || ContainsValue(value)) {
            Framework::Log::System().E("Duplicate key: {0}, value: {1}", TextOf(key),
                                       TextOf(value));
            return;
        }
        kv.emplace(key, value);
        vk.emplace(value, key);
    }

    V GetValueByKey(const K& key) const { return Find(kv, key); }
    K GetKeyByValue(const V& value) const { return Find(vk, value); }

    void RemoveByKey(const K& key) { Remove(kv, vk, key); }
    void RemoveByValue(const V& value) { Remove(vk, kv, value); }

    void Clear() {
        kv.clear();
        vk.clear();
    }

    bool ContainsKey(const K& key) const { return kv.contains(key); }
    bool ContainsValue(const V& value) const { return vk.contains(value); }

    // Each on its own: the two need not be one pair.
    bool Contains(const K& key, const V& value) const {
        return ContainsKey(key) && ContainsValue(value);
    }

private:
    template <class T>
    static bool IsNull(const T& side) {
        if constexpr (std::constructible_from<T, std::nullptr_t> && requires { !side; }) {
            return !side;
        }
        return false;
    }

    template <class T>
    static std::string TextOf(const T& side) {
        if constexpr (requires { *side; }) {
            return side ? fmt::to_string(fmt::ptr(&*side)) : "";
        } else {
            return Engine::ToText(side);
        }
    }

    template <class From, class To>
    static std::vector<From> KeysOf(const std::unordered_map<From, To>& map) {
        std::vector<From> keys;
        for (const auto& pair : map) keys.push_back(pair.first);
        return keys;
    }

    template <class From, class To>
    static To Find(const std::unordered_map<From, To>& map, const From& side) {
        const auto found = map.find(side);
        return found == map.end() ? To{} : found->second;
    }

    static void Remove(auto& map, auto& opposite, const auto& side) {
        if (const auto pair = map.extract(side)) opposite.erase(pair.mapped());
    }

    std::unordered_map<K, V> kv;
    std::unordered_map<V, K> vk;
};

}  // namespace Utils
