/*
 * Registers the fields of the schedule entries and switches their targets off at each enable,
 * before GSchedule restarts its clock.
 */
#include "tween/timed/g_schedules.h"

using namespace Engine;

void GObjectEntry::Describe(Fields<GObjectEntry>& fields) {
    fields.Add("obj", &GObjectEntry::obj);
    fields.Add("time", &GObjectEntry::time);
}

void GComponentEntry::Describe(Fields<GComponentEntry>& fields) {
    fields.Add("obj", &GComponentEntry::obj);
    fields.Add("com", &GComponentEntry::com);
    fields.Add("coms", &GComponentEntry::coms);
    fields.Add("time", &GComponentEntry::time);
}

void GActiveObjs::Prepare(ActiveInfo info) {
    // An entry without an object is passed over here, and NeedsAction later settles it without
    // acting.
    if (info.obj) info.obj->SetActive(false);
}

void GActiveComs::Prepare(ActiveInfo info) {
    if (info.com) info.com->SetEnabled(false);
}
