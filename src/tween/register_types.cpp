/*
 * Registers the component and state behaviour classes of this folder with the engine, in one call
 * that should come before a template using them is loaded. The two helpers expand a list of types
 * into one registration each.
 */
#include "tween/register_types.h"

#include "tween/helpers/animation_player.h"
#include "tween/helpers/progress_bar_tween.h"
#include "tween/helpers/state_callbacks.h"
#include "tween/motion/far_back_group_move_helper.h"
#include "tween/motion/follow_path.h"
#include "tween/motion/followers.h"
#include "tween/motion/same_time_motions.h"
#include "tween/shake.h"
#include "tween/timed/g_delay.h"
#include "tween/timed/g_schedules.h"
#include "tween/timed/g_timeouts.h"
#include "tween/timed/plot_time_loop.h"
#include "tween/tween_manager.h"

namespace Quenmar {
namespace {

// The fold over the comma operator registers the types in the order in which they are listed.
template <class... Components>
void RegisterComponents() {
    (Engine::RegisterComponent<Components>(), ...);
}

// These are stored under their full type name, so renaming a class changes the key by which it is
// found.
template <class... Behaviours>
void RegisterStateBehaviours() {
    using Registry = Engine::TypeRegistry<Engine::StateBehaviour>;
    (Registry::Add<Behaviours>(Engine::FullTypeName(typeid(Behaviours))), ...);
}

}  // namespace

// A new class has to be added to a list here. SameTimeMotion and SameTimePingPong are absent
// because they leave Move abstract and cannot be created.
void RegisterTweenTypes() {
    RegisterComponents<TransformTweener, ValueTweener, Shake>();
    RegisterComponents<GActiveComs, GActiveObjs, GDisActiveComs, GDestroy, GHide, GDelay,
                       GDelayActive, PlotTimeLoop>();
    RegisterComponents<PositionSameTime, RotateFromToSameTime, RotateSameTime, NodeLookAtCamera,
                       UIFollow, FarBackGroupMoveHelper, Editor_Path_Script, Follow_Path>();
    RegisterComponents<ProgressBarTween, Framework::utils::AnimationPlayer>();
    RegisterStateBehaviours<StateEnterCallBack, StateEnterLoop, StateEnterOnce,
                            StateExitCallBack>();
}

}  // namespace Quenmar
