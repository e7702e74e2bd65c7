/*
 * Both components restart their clock at one event, advance it every frame and act once it has
 * reached the set time.
 */
#include "tween/timed/g_timeouts.h"

using namespace Engine;

void GDestroy::Describe(Fields<GDestroy>& fields) {
    fields.Inherit<GComp>();
    fields.Add("lifetime", &GDestroy::lifetime);
}

void GDestroy::OnCreated() {
    InitCompData();
}

void GDestroy::OnFrame() {
    UpdateTime();
    if (HasReached(lifetime)) Destroy(Owner());
}

void GHide::Describe(Fields<GHide>& fields) {
    fields.Inherit<GComp>();
    fields.Add("time", &GHide::time);
}

void GHide::OnEnabled() {
    // An object that is hidden early and shown again gets the full time.
    InitCompData();
}

void GHide::OnFrame() {
    UpdateTime();
    if (HasReached(time)) Owner().SetActive(false);
}
