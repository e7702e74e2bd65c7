/*
 * Copies the target's position each frame and leaves the rotation alone; without a target the
 * object stays where it is.
 */
#include "battle/action/game_object_follower.h"

#include "engine/scene/transform.h"

void GameObjectFollower::Describe(Engine::Fields<GameObjectFollower>& fields) {
    fields.Add("target", &GameObjectFollower::target);
}

void GameObjectFollower::OnFrame() {
    if (target) GetTransform().SetPosition(target->GetTransform().Position());
}
