#pragma once

// Behaviours for an animator's states that set its bool parameters. By convention a state is asked
// for through the parameter of its own name.

#include <string>
#include <vector>

#include "engine/media/animation/animator.h"

namespace Quenmar {

// Two lists of parameters, to be cleared and then set.
class StateSwitches : public Engine::StateBehaviour {
public:
    std::vector<std::string> falseParameter;
    std::vector<std::string> trueParameter;

    static void Describe(Engine::Fields<StateSwitches>& fields);

protected:
    void SetSwitches(Engine::Animator& animator) const;
};

}  // namespace Quenmar

// Sets the switches on entering.
class StateEnterCallBack : public Quenmar::StateSwitches {
public:
    void OnStateEnter(Engine::Animator& animator,
                      const Engine::AnimatorState& state) const override;
};

namespace Quenmar {

// Sets the switches on entering, and clears the state's own parameter on leaving.
class StateEnterLoop : public StateEnterCallBack {
public:
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorState& state) const override;
};

// Sets the switches on leaving.
class StateExitCallBack : public StateSwitches {
public:
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorState& state) const override;
};

// Clears the state's own parameter on entering, and sets "idle" on leaving.
class StateEnterOnce : public Engine::StateBehaviour {
public:
    static const int Idle;  // the hash of "idle"

    void OnStateEnter(Engine::Animator& animator,
                      const Engine::AnimatorState& state) const override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorState& state) const override;
};

}  // namespace Quenmar
