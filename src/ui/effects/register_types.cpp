/*
 * Defines the effect shaders and then registers this directory's components with the engine,
 * shaders first so that they exist before any of these components can be created by its registered
 * type.
 */
#include "ui/effects/register_types.h"

#include "ui/effects/guide_mask.h"
#include "ui/effects/image_variants.h"
#include "ui/effects/list_item_mask_helper.h"
#include "ui/effects/material_drivers.h"
#include "ui/effects/qie_bian_material.h"
#include "ui/effects/rect_mask_2d_effect.h"
#include "ui/shading/shaders.h"

namespace Quenmar {

using Engine::RegisterComponent;

void RegisterEffectTypes() {
    EffectShaders::Define();

    RegisterComponent<Framework::utils::RectMask2DEffect>();
    // The render lists are components in their own right, which ListItemMaskHelper refers to from
    // its fields.
    RegisterComponent<Framework::utils::RectMask2DEffectList>();
    RegisterComponent<MaskRenderList>();
    RegisterComponent<ListItemMaskHelper>();
    RegisterComponent<GuideMask>();
    RegisterComponent<MaterialColor>();
    RegisterComponent<Framework::utils::GraphicMaterailSwitch>();
    RegisterComponent<QieBianMaterial>();
    RegisterComponent<CustomSkeletonHelper>();
    RegisterComponent<AlphaImage>();
    RegisterComponent<MaskImage>();
}

}  // namespace Quenmar
