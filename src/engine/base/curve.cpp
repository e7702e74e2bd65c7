/*
 * Keeps keys sorted by time and evaluates the cubic between the two around a given time. All keys
 * enter through AddKey, also those from JSON, and Evaluate depends on the order and the distinct
 * times that it enforces.
 */
#include "engine/base/curve.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

using KeyList = Codec<std::vector<Keyframe>>;

// The first key strictly later than the time, or the end. With keys at 0 and 1, time 0 finds the
// key at 1, and time 1 finds the end.
auto FirstKeyAfter(const std::vector<Keyframe>& keys, float time) {
    return std::upper_bound(keys.begin(), keys.end(), time,
                            [](float t, const Keyframe& key) { return t < key.time; });
}

}  // namespace

void Keyframe::Describe(Fields<Keyframe>& fields) {
    fields.Add("time", &Keyframe::time);
    fields.Add("value", &Keyframe::value);
    fields.Add("inTangent", &Keyframe::inTangent);
    fields.Add("outTangent", &Keyframe::outTangent);
    fields.Add("tangentMode", &Keyframe::tangentMode);
}

Curve::Curve(std::initializer_list<Keyframe> keys) {
    // A key whose time is taken or not finite is dropped silently here.
    for (const Keyframe& key : keys) AddKey(key);
}

Curve Curve::Linear() {
    return {{0, 0, 1, 1}, {1, 1, 1, 1}};
}

Curve Curve::EaseInOut() {
    return {{0, 0}, {1, 1}};
}

bool Curve::AddKey(const Keyframe& key) {
    // Not-a-number would break the ordering that the binary search needs.
    if (!std::isfinite(key.time)) return false;
    const auto next = FirstKeyAfter(_keys, key.time);
    // Only the key just before the insertion point can have the same time, as all earlier ones are
    // smaller.
    if (next != _keys.begin() && std::prev(next)->time == key.time) return false;
    _keys.insert(next, key);
    return true;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    const auto next = FirstKeyAfter(_keys, time);
    if (next == _keys.begin()) return next->value;
    if (next == _keys.end()) return _keys.back().value;

    const Keyframe& from = *std::prev(next);
    // An infinite slope on either side holds the earlier value until the next key's time, and
    // keeps infinity out of the formula.
    if (!std::isfinite(from.outTangent) || !std::isfinite(next->inTangent)) return from.value;

    // Never zero, because no two keys share a time.
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // The first part eases between the values, the second bends the curve to the slopes, which are
    // scaled by the span as t runs from 0 to 1. For Linear() at 0.25, they give 0.15625 + 0.09375
    // = 0.25.
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outTangent * rest - next->inTangent * t);
}

void Codec<Curve>::Read(Curve& curve, const JsonReader& json) {
    curve = {};
    json.ForEachElement([&](const JsonReader& element) {
        // Keys may stand in any order in the file, as AddKey sorts them in.
        if (!curve.AddKey(element.As<Keyframe>())) element.Fail("another key has this time");
    });
}

void Codec<Curve>::Write(const Curve& curve, JsonWriter json) {
    KeyList::Write(curve.Keys(), json);
}

// Compares key by key through their codec; the inherited Same would need an == that Curve does not
// have.
bool Codec<Curve>::Same(const Curve& a, const Curve& b) {
    return KeyList::Same(a.Keys(), b.Keys());
}

}  // namespace Engine
