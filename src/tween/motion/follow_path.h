#pragma once

#include <string>
#include <vector>

#include "engine/scene/transform.h"

// A loop of waypoints. Where a template lists none, they are its object's children.
class Editor_Path_Script : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Transform>> path_objs;

    static void Describe(Engine::Fields<Editor_Path_Script>& fields);

private:
    void OnCreated() override;
};

// Moves its object round the path on the object named `PathName`. Without a waypoint to head for it
// stands still, and logs one error.
class Follow_Path : public Engine::Component {
public:
    bool StartFollow = false;
    Engine::Ref<Editor_Path_Script> PathToFollow;
    int CurrentWayPointID = 0;  // a change of path does not reset it
    float Speed = 0;            // units a second
    float reachDistance = 0;
    std::string PathName;  // a new one is looked up a frame later

    static void Describe(Engine::Fields<Follow_Path>& fields);

private:
    void OnFrame() override;

    void LookUpPath();
    Engine::Ref<Engine::Transform> Waypoint() const;

    std::string LastName;
    bool ChangePath = true;
    bool _isLost = false;
};
