/*
 * Hands a viewport's clip to things inside a list item by two routes. Renderers get a world
 * rectangle through their property blocks, while outlines and clip effects are given the mask
 * object itself. The rectangle is a snapshot: after the viewport moves, DoMask has to run again.
 */
#include "ui/effects/list_item_mask_helper.h"

using namespace Engine;

namespace {

// Entries whose object is gone or was never set are skipped.
template <class T, class Visit>
void ForEachLive(const std::vector<Ref<T>>& entries, Visit visit) {
    for (const Ref<T>& entry : entries) {
        if (entry) visit(*entry);
    }
}

template <class List>
void SetMasks(const std::vector<Ref<List>>& lists, const Ref<RectTransform>& mask) {
    ForEachLive(lists, [&](const List& list) {
        // The effect's type is left open because the two kinds of list hold different components.
        ForEachLive(list.CurRenderList, [&](auto& effect) { effect.SetMask(mask); });
    });
}

}  // namespace

void ListItemMaskHelper::Describe(Fields<ListItemMaskHelper>& fields) {
    fields.Add("Mask", &ListItemMaskHelper::Mask);
    fields.Add("Renderers", &ListItemMaskHelper::Renderers);
    fields.Add("MaskIndex", &ListItemMaskHelper::MaskIndex);
    fields.Add("RenderLists", &ListItemMaskHelper::RenderLists);
    fields.Add("TextOutLineList", &ListItemMaskHelper::TextOutLineList);
    fields.Add("RectMask2DEffectList", &ListItemMaskHelper::RectMask2DEffectList);
}

void ListItemMaskHelper::DoMask() {
    if (!Mask) return;
    GetWorldCorners();
    Refresh();
}

void ListItemMaskHelper::GetWorldCorners() {
    const auto maskCorners = Mask->WorldCorners();
    // Corners 0 and 2 are opposite, the lower left and the upper right, which gives minimum and
    // maximum in one vector.
    _newMaskArea = {Vector2(maskCorners[0]), Vector2(maskCorners[2])};
}

void ListItemMaskHelper::Refresh() {
    const auto clip = [this](Renderer& renderer) { Clip(renderer); };
    ForEachLive(Renderers, clip);
    ForEachLive(RenderLists, [&](const auto& list) { ForEachLive(list.CurRenderList, clip); });
}

void ListItemMaskHelper::SetTextOutLineMask(const Ref<RectTransform>& mask) {
    SetMasks(TextOutLineList, mask);
}

void ListItemMaskHelper::SetRectMask2DEffectMask(const Ref<RectTransform>& mask) {
    SetMasks(RectMask2DEffectList, mask);
}

void ListItemMaskHelper::Clip(Renderer& renderer) {
    static const PropertyId ClipRect0 = StringAttr2;
    static const PropertyId ClipRect1 = StringAttr1;
    static const PropertyId UseCustomClip = USE_CLIP;

    // The block is read first so that values already set on the renderer are kept when it is
    // written back. It also refills _block, which all renderers share in turn.
    renderer.GetPropertyBlock(_block);
    _block.SetVector(ClipRect0, _newMaskArea);
    if (MaskIndex != 0) _block.SetVector(ClipRect1, _newMaskArea);
    _block.SetInt(UseCustomClip, 1);
    renderer.SetPropertyBlock(_block);
}
