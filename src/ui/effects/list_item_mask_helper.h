#pragma once

#include <string_view>
#include <vector>

#include "engine/media/drawing/renderer.h"
#include "ui/effects/rect_mask_2d_effect.h"
#include "ui/text/text_out_line.h"

class MaskRenderList : public Quenmar::RenderList<Engine::Renderer> {};

// Clips what a canvas's own masks do not reach in a list item to the list's viewport. Its renderers
// need a shader that reads the clip, such as "Particles/Clipped"; their materials are not copied.
class ListItemMaskHelper : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> Mask;  // the viewport
    std::vector<Engine::Ref<Engine::Renderer>> Renderers;
    int MaskIndex = 0;  // any other value also fills the second clip rectangle
    std::vector<Engine::Ref<MaskRenderList>> RenderLists;
    std::vector<Engine::Ref<Framework::utils::TextOutLineList>> TextOutLineList;
    std::vector<Engine::Ref<Framework::utils::RectMask2DEffectList>> RectMask2DEffectList;

    static void Describe(Engine::Fields<ListItemMaskHelper>& fields);

    // GetWorldCorners and Refresh, if there is a `Mask`. Also run at each enable.
    void DoMask();

    // Notes where `Mask` lies in the world.
    void GetWorldCorners();

    // Gives every renderer the rectangle last noted.
    void Refresh();

    // DoMask leaves outlines and clip effects alone; these give them their clip source.
    void SetTextOutLineMask(const Engine::Ref<Engine::RectTransform>& mask);
    void SetRectMask2DEffectMask(const Engine::Ref<Engine::RectTransform>& mask);

private:
    static constexpr std::string_view StringAttr1 = "_ClipRect1";
    static constexpr std::string_view StringAttr2 = "_ClipRect";
    static constexpr std::string_view USE_CLIP = "_UseClip";

    void OnEnabled() override { DoMask(); }

    void Clip(Engine::Renderer& renderer);

    Engine::Vector4 _newMaskArea;  // (xMin, yMin, xMax, yMax)
    Engine::PropertyBlock _block;
};
