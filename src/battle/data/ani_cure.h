#pragma once

// A progress curve as a skill file stores it: its keys run over progress 0..1. Events hold curves
// by pointer, and a null curve plays as the linear default.

#include <memory>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/fields.h"

namespace Quenmar::BattleSkill {

class BAEvent_KeyFrame {
public:
    float inTangent = 0;
    float outTangent = 0;
    float time = 0;
    float value = 0;
    int tangentMode = 0;  // the engine's tangent mode of a curve key

    static void Describe(Engine::Fields<BAEvent_KeyFrame>& fields);

    static BAEvent_KeyFrame New(const Engine::Keyframe& key);
    // A key of zeros for anything but an object.
    static BAEvent_KeyFrame Deserialize(const Engine::Json& json);

    BAEvent_KeyFrame Clone() const { return *this; }
    bool IsSame(const BAEvent_KeyFrame& other) const;
};

class BAEvent_AniCure {
public:
    std::vector<BAEvent_KeyFrame> keyframes;

    // The linear default for a null curve or one of fewer than two keys.
    static Engine::Curve GetCure(const BAEvent_AniCure* cure);
    static std::unique_ptr<BAEvent_AniCure> New(const Engine::Curve& curve);

    // Null for a null node, and for one whose keys are no list. Null keys are skipped.
    static std::unique_ptr<BAEvent_AniCure> Deserialize(const Engine::Json* json);

    std::unique_ptr<BAEvent_AniCure> Clone() const;

    // The same keys in any order, each key of one matched by its own key of the other.
    static bool IsSame(const BAEvent_AniCure* a, const BAEvent_AniCure* b);
};

}  // namespace Quenmar::BattleSkill

namespace Engine {

// {"keyframes": [...]} or null.
template <>
struct Codec<std::unique_ptr<Quenmar::BattleSkill::BAEvent_AniCure>> {
    using Pointer = std::unique_ptr<Quenmar::BattleSkill::BAEvent_AniCure>;

    static void Read(Pointer& cure, const JsonReader& json);
    static void Write(const Pointer& cure, JsonWriter json);
    static void Copy(const Pointer& from, Pointer& to, const CopyMap&);
    static bool Same(const Pointer& a, const Pointer& b);
};

}  // namespace Engine
