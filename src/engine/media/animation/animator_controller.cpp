/*
 * Fills an animator controller from JSON and refuses one whose names do not fit together. The
 * Describe functions tie JSON names to members, and the codec reads through them first. It then
 * walks the same JSON a second time beside the filled states, so that a failure is reported at the
 * element that caused it.
 */
#include "engine/media/animation/animator_controller.h"

namespace Engine {
namespace {

// Needs the controller's states and parameters to be filled already, so a transition may lead to a
// state that comes later in the list.
void CheckTransitions(const AnimatorController& controller, const std::optional<JsonReader>& list) {
    if (!list) return;
    list->ForEachElement([&](const JsonReader& json) {
        const auto transition = json.As<AnimatorTransition>();
        if (!controller.FindState(transition.to)) json.Member("to").Fail("unknown state");
        for (const auto& [name, value] : transition.when) {
            if (controller.parameters.contains(name)) continue;
            json.Member("when").Member(name).Fail("unknown parameter");
        }
    });
}

}  // namespace

void AnimatorTransition::Describe(Fields<AnimatorTransition>& fields) {
    fields.Add("to", &AnimatorTransition::to);
    fields.Add("when", &AnimatorTransition::when);
    fields.Add("exitTime", &AnimatorTransition::exitTime);
}

void AnimatorState::Describe(Fields<AnimatorState>& fields) {
    fields.Add("name", &AnimatorState::name);
    fields.Add("clip", &AnimatorState::clip);
    fields.Add("behaviours", &AnimatorState::behaviours);
    fields.Add("transitions", &AnimatorState::transitions);
}

void AnimatorController::Describe(Fields<AnimatorController>& fields) {
    fields.Add("parameters", &AnimatorController::parameters);
    fields.Add("states", &AnimatorController::states);
    fields.Add("anyState", &AnimatorController::anyState);
}

const AnimatorState* AnimatorController::FindState(std::string_view stateName) const {
    const auto found = std::ranges::find(states, stateName, &AnimatorState::name);
    return found == states.end() ? nullptr : &*found;
}

void Codec<AnimatorController>::Read(AnimatorController& controller, const JsonReader& json) {
    TypeOf<AnimatorController>().Read(&controller, json);
    if (controller.states.empty()) json.Fail("a controller needs a state");

    // Moves in step with the JSON elements below, which relies on the read above having made one
    // state for each element, in the same order.
    auto state = controller.states.begin();
    json.Member("states").ForEachElement([&](const JsonReader& element) {
        // FindState gives the first state of a name. If the states at 0 and 2 are both "Run", the
        // check at 2 gets the address of 0, and the later one fails.
        if (controller.FindState(state->name) != &*state)
            element.Fail("another state has this name");
        std::erase(state->behaviours, nullptr);
        CheckTransitions(controller, element.Find("transitions"));
        ++state;
    });
    CheckTransitions(controller, json.Find("anyState"));
}

}  // namespace Engine
