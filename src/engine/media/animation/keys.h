/*
 * Holds a value that changes over time as a list of keys, works out the value at a given time, and
 * reads and writes the list as JSON. At relies on the keys being sorted by time, which Read
 * enforces but a list filled in code must see to itself.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/fields.h"

namespace Engine {

// How a value gets from a key to the next.
enum class KeyEase { Linear, Smooth, Step };

inline const char* EnumNames(KeyEase) {
    return "Linear Smooth Step";
}

// A number, vector or colour over time. It holds its end values. In JSON, a list of
// [time, value] or [time, value, ease], in rising order of time.
template <class T>
struct Keys {
    struct Key {
        float time = 0;
        T value{};
        KeyEase ease = KeyEase::Linear;

        bool operator==(const Key&) const = default;
    };

    std::vector<Key> list;

    float EndTime() const { return list.empty() ? 0 : list.back().time; }

    // Without keys it is `otherwise`.
    T At(float time, const T& otherwise = {}) const {
        if (list.empty()) return otherwise;
        // Finds the first key later than `time`, so a time exactly on a key belongs to the stretch
        // that starts there, and a value after a Step key changes right at its own time.
        const auto next = std::ranges::upper_bound(list, time, {}, &Key::time);
        if (next == list.begin()) return next->value;
        const Key& from = *std::prev(next);
        if (next == list.end() || from.ease == KeyEase::Step) return from.value;
        // The divisor is above zero, because `from` is at or before `time` and `next` is after it.
        // With keys at 1 and 3, time 1.5 gives t = 0.25, which Smooth turns into 0.0625 * 2.5 =
        // 0.15625.
        const float t = (time - from.time) / (next->time - from.time);
        return Lerp(from.value, next->value,
                    from.ease == KeyEase::Smooth ? t * t * (3 - 2 * t) : t);
    }

    bool operator==(const Keys&) const = default;
};

template <class T>
struct Codec<Keys<T>> : CopiedByValue<Keys<T>> {
    static void Read(Keys<T>& keys, const JsonReader& json) {
        // Old keys would otherwise stay in front of the new ones and take part in the check for
        // rising times.
        keys.list.clear();
        json.ForEachElement([&](const JsonReader& element) {
            typename Keys<T>::Key key;
            int count = 0;
            element.ForEachElement([&](const JsonReader& part) {
                if (count == 0) key.time = part.As<float>();
                if (count == 1) key.value = part.As<T>();
                if (count == 2) key.ease = part.As<KeyEase>();
                ++count;
            });
            if (count != 2 && count != 3)
                element.Fail("expected [time, value] or [time, value, ease]");
            // EndTime is 0 for an empty list, so without the test for empty a first key at time 0
            // would be refused.
            if (key.time < 0 || (!keys.list.empty() && key.time <= keys.EndTime())) {
                element.Fail("the times of keys must rise, from 0 or more");
            }
            keys.list.push_back(key);
        });
    }

    static void Write(const Keys<T>& keys, JsonWriter json) {
        json.BeginArray();
        for (const auto& key : keys.list) {
            JsonWriter element = json.Append();
            element.BeginArray();
            element.Append().Set(key.time);
            Codec<T>::Write(key.value, element.Append());
            // The ease is written even when it is Linear, so an element always has three parts.
            Codec<KeyEase>::Write(key.ease, element.Append());
        }
    }
};

}  // namespace Engine
