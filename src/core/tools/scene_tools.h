#pragma once

#include <string_view>

#include "engine/scene/transform.h"

namespace Quenmar::Tools {

// Puts `child` below `parent`, at its origin, unturned and unscaled, and on its layer.
void AddChild(Engine::SceneObject& parent, Engine::SceneObject& child);

// Both act on the direct children; the deleted ones go at the end of the frame.
void HideChild(const Engine::Transform& transform);
void DeleteAllChild(const Engine::Transform& transform);

// The first transform of that name, depth first from `transform` itself and active or not. The
// empty name gives `transform`.
Engine::Ref<Engine::Transform> GetNode(const Engine::Ref<Engine::Transform>& transform,
                                       std::string_view name);

// Negates the x scale of everything below `transform`, active or not.
void ReversedLocalScale(const Engine::Ref<Engine::Transform>& transform);

// Negates the length scale of the enabled particle renderers below `transform`, active or not, that
// draw streaks. It goes with mirroring an effect.
void ReversedStretchBillParticle(const Engine::Ref<Engine::Transform>& transform);

}  // namespace Quenmar::Tools
