/*
 * Sets an animator's bool parameters as its states are entered and left. The switch classes share
 * SetSwitches and differ in when they call it, while the others clear the state's own parameter or
 * set "idle".
 */
#include "tween/helpers/state_callbacks.h"

using namespace Engine;

void StateEnterCallBack::OnStateEnter(Animator& animator, const AnimatorState& /*state*/) const {
    SetSwitches(animator);
}

namespace Quenmar {

const int StateEnterOnce::Idle = Animator::StringToHash("idle");

void StateSwitches::Describe(Fields<StateSwitches>& fields) {
    fields.Add("falseParameter", &StateSwitches::falseParameter);
    fields.Add("trueParameter", &StateSwitches::trueParameter);
}

void StateSwitches::SetSwitches(Animator& animator) const {
    for (const std::string& name : falseParameter) animator.SetBool(name, false);
    // This list comes second, so a name in both lists ends up true.
    for (const std::string& name : trueParameter) animator.SetBool(name, true);
}

void StateEnterLoop::OnStateExit(Animator& animator, const AnimatorState& state) const {
    animator.SetBool(state.name, false);
}

void StateExitCallBack::OnStateExit(Animator& animator, const AnimatorState& /*state*/) const {
    SetSwitches(animator);
}

void StateEnterOnce::OnStateEnter(Animator& animator, const AnimatorState& state) const {
    // Clearing the request at once keeps it from asking for the same state again after this pass.
    animator.SetBool(state.name, false);
}

void StateEnterOnce::OnStateExit(Animator& animator, const AnimatorState& /*state*/) const {
    animator.SetBool(Idle, true);
}

}  // namespace Quenmar
