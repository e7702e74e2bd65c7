#pragma once

#include <string_view>

#include "engine/media/animation/animator_controller.h"
#include "engine/media/animation/clip_playback.h"
#include "engine/scene/component.h"

namespace Engine {

// Runs a state machine of clips on its object, steered by bool parameters. It enters the first
// state in its first frame, and from then on takes at most one transition a frame, without
// blending. Disabling it forgets the state and the parameters, and calls no behaviour.
class Animator : public Component {
public:
    static void Describe(Fields<Animator>& fields);

    // Stands for the name of a parameter or a state.
    static int StringToHash(std::string_view name);

    const std::shared_ptr<AnimatorController>& Controller() const { return _controller; }
    void SetController(std::shared_ptr<AnimatorController> controller);

    // An unknown parameter reads as false, and setting it logs a warning.
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int hash, bool value);

    // Null until the first is entered.
    const AnimatorState* CurrentState() const { return _state; }

private:
    void OnDisabled() override { Rewind(); }
    void OnAnimate() override;

    void Rewind();
    const AnimatorState* NextState() const;
    bool Allows(const AnimatorTransition& transition) const;
    void MoveTo(const AnimatorState& next);
    bool Notify(decltype(&StateBehaviour::OnStateEnter) callback);

    std::shared_ptr<AnimatorController> _controller;
    AnimatorParameters _changed;  // the others are as in the controller
    const AnimatorState* _state = nullptr;
    std::shared_ptr<ClipPlayback> _playback;
};

}  // namespace Engine
