#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/fields.h"

namespace Engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;  // slopes; an infinite one makes a step
    float outTangent = 0;
    int tangentMode = 0;  // carried for authoring tools

    static void Describe(Fields<Keyframe>& fields);
};

// A cubic Hermite curve through keys. It holds its end values, and is 0 without keys.
// In JSON, the list of its keys.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Keyframe> keys);

    // From (0, 0) to (1, 1).
    static Curve Linear();
    static Curve EaseInOut();

    // False, and no change, when a key has that time already or the time is not a finite number.
    bool AddKey(const Keyframe& key);

    // In order of time.
    const std::vector<Keyframe>& Keys() const { return _keys; }

    float Evaluate(float time) const;

private:
    std::vector<Keyframe> _keys;
};

template <>
struct Codec<Curve> : CopiedByValue<Curve> {
    static void Read(Curve& curve, const JsonReader& json);
    static void Write(const Curve& curve, JsonWriter json);
    static bool Same(const Curve& a, const Curve& b);
};

}  // namespace Engine
