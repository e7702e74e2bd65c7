#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/media/animation/animation_clip.h"

namespace Engine {

class Animator;
struct AnimatorState;

// Code attached to a state. It belongs to the controller, and so is shared by every animator that
// uses that. Files find a kind of it through TypeRegistry<StateBehaviour>.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorState& /*state*/) const {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorState& /*state*/) const {}
};

// Bool parameters by name.
using AnimatorParameters = std::map<std::string, bool, std::less<>>;

struct AnimatorTransition {
    std::string to;
    AnimatorParameters when;        // all must have these values
    std::optional<float> exitTime;  // the passes of the state's clip that must have played

    static void Describe(Fields<AnimatorTransition>& fields);
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;  // may be null
    std::vector<std::unique_ptr<StateBehaviour>> behaviours;
    std::vector<AnimatorTransition> transitions;

    static void Describe(Fields<AnimatorState>& fields);
};

// An animator's state machine; see docs/formats/animation.md.
class AnimatorController : public Asset {
public:
    AnimatorParameters parameters;             // with their first values
    std::vector<AnimatorState> states;         // the first is where it starts
    std::vector<AnimatorTransition> anyState;  // tried before a state's own

    static void Describe(Fields<AnimatorController>& fields);

    // Null for an unknown name.
    const AnimatorState* FindState(std::string_view stateName) const;
};

// Its fields, with every name in them checked.
template <>
struct Codec<AnimatorController> {
    static void Read(AnimatorController& controller, const JsonReader& json);
};

}  // namespace Engine
