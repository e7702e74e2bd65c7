/*
 * Each frame the follower settles which path its name means, picks the current waypoint and steps
 * towards it. The waypoint is checked anew every time, because the path, its list and the index
 * can all change from outside.
 */
#include "tween/motion/follow_path.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"

using namespace Engine;

void Editor_Path_Script::Describe(Fields<Editor_Path_Script>& fields) {
    fields.Add("path_objs", &Editor_Path_Script::path_objs);
}

void Editor_Path_Script::OnCreated() {
    if (path_objs.empty()) path_objs = GetTransform().ChildRefs();
}

void Follow_Path::Describe(Fields<Follow_Path>& fields) {
    fields.Add("StartFollow", &Follow_Path::StartFollow);
    fields.Add("PathToFollow", &Follow_Path::PathToFollow);
    fields.Add("CurrentWayPointID", &Follow_Path::CurrentWayPointID);
    fields.Add("Speed", &Follow_Path::Speed);
    fields.Add("reachDistance", &Follow_Path::reachDistance);
    fields.Add("PathName", &Follow_Path::PathName);
}

void Follow_Path::OnFrame() {
    if (!StartFollow) return;
    LookUpPath();

    const Ref<Transform> waypoint = Waypoint();
    // Keeps the last state, so that the error is logged when the waypoint is lost and not on every
    // frame after. Finding one again arms it for the next loss.
    const bool wasLost = std::exchange(_isLost, !waypoint);
    if (_isLost) {
        if (!wasLost) {
            Log::Error(R"({} finds no waypoint {} on a path named "{}")", ToString(),
                       CurrentWayPointID, PathName);
        }
        return;
    }

    const Vector3 here = GetTransform().Position();
    const Vector3 there = waypoint->Position();
    GetTransform().SetPosition(MoveTowards(here, there, Time::DeltaTime() * Speed));
    // Measured from the position before this step, so the change to the next waypoint comes on a
    // later frame than the arrival.
    if (glm::distance(here, there) <= reachDistance) {
        // With four waypoints, 3 is followed by 0. The list cannot be empty here, since a waypoint
        // was found in it.
        CurrentWayPointID =
            (CurrentWayPointID + 1) % static_cast<int>(PathToFollow->path_objs.size());
    }
}

void Follow_Path::LookUpPath() {
    // True on the first frame, so the lookup then replaces a path set beforehand. A name that
    // finds nothing is not tried again once it has settled.
    if (ChangePath) {
        const Ref<SceneObject> holder = Scene::Find(PathName);
        PathToFollow = holder ? holder->GetComponent<Editor_Path_Script>() : nullptr;
    }
    ChangePath = LastName != PathName;
    LastName = PathName;
}

Ref<Transform> Follow_Path::Waypoint() const {
    if (!PathToFollow || CurrentWayPointID < 0 ||
        CurrentWayPointID >= std::ssize(PathToFollow->path_objs))
        return {};
    return PathToFollow->path_objs[CurrentWayPointID];
}
