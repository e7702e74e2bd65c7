#pragma once

#include "engine/media/animation/animation.h"
#include "engine/scene/transform.h"

namespace Framework::Widgets {

// What the template of a list's or a tree's item view names.
struct ItemVisuals {
    Engine::Ref<Engine::Transform> ComponentParent;  // the root of what the view shows
    Engine::Ref<Engine::Animation> loadAnimation;
    Engine::Ref<Engine::SceneObject> stateSelected;
    Engine::Ref<Engine::SceneObject> stateDeSelected;

    static void Describe(Engine::Fields<ItemVisuals>& fields);

    // The load effect: `loadAnimation`, or else the animation on ComponentParent or on its first
    // child. None without a ComponentParent.
    Engine::Ref<Engine::Animation> Animation();
    void SetAnimation(const Engine::Ref<Engine::Animation>& animation) {
        loadAnimation = animation;
    }
};

// Logs that a list or a tree cannot start.
void ReportMissingDefaultItem();

}  // namespace Framework::Widgets
