#pragma once

// The shaders that draw what the effects write. Materials ask for them by the names below; see
// docs/formats/ui_effects.md for the channels and properties that each reads.

#include <memory>

#include "engine/media/graphics/material.h"

namespace Quenmar::EffectShaders {

// "UI/TextOutline", "UI/ClipTintGray", "UI/GuideMask", "Particles/Clipped" and
// "Particles/ClippedAdditive".
void Define();

// For an effect that was given no material. Each is shared, so that what it draws is batched.
const std::shared_ptr<Engine::Material>& TextOutlineMaterial();
const std::shared_ptr<Engine::Material>& ClipTintGrayMaterial();

// A new one at each call, since it holds the hole.
std::shared_ptr<Engine::Material> NewGuideMaskMaterial();

}  // namespace Quenmar::EffectShaders
