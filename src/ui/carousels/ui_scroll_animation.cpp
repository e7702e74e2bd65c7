/*
 * Lays items out in a bounded row and restyles each by its distance from the focus. Moves end in
 * SetOffset, which shifts the shared m_CurPosX and places every item anew through UpdateChild.
 * ReloadData before the start only creates items; OnStarted then measures the track.
 */
#include "ui/carousels/ui_scroll_animation.h"

using namespace Engine;

void UIScrollAnimation::Describe(Fields<UIScrollAnimation>& fields) {
    fields.Inherit<UIItemCarousel>();
    fields.Add("AdaptNum", &UIScrollAnimation::AdaptNum);
    fields.Add("ScaleWidthPercent", &UIScrollAnimation::ScaleWidthPercent);
    fields.Add("MaxScale", &UIScrollAnimation::MaxScale);
    fields.Add("MinScale", &UIScrollAnimation::MinScale);
    fields.Add("MaxY", &UIScrollAnimation::MaxY);
}

void UIScrollAnimation::ReloadData(int num) {
    if (!BeginReload()) return;
    CreateItems(num, "scroll");
    if (!m_IsRunStart) return;
    ResetTrack(AdaptNum);
    SetOffset(0);
}

float UIScrollAnimation::SetFocus(int index, bool isAnimation) {
    // MoveFocus takes a shift, not a position: with items 100 wide and m_CurPosX at -50, item 3
    // needs -300 + 50 = -250.
    return MoveFocus(-m_ItemWidth * index - m_CurPosX, isAnimation);
}

bool UIScrollAnimation::SetOffset(float offset) {
    // With items 100 wide and m_RoundLength 500, the position stays within -400 and 0. The outer
    // min lets 0 win when the lower bound is positive, as on an empty track.
    m_CurPosX = std::min(std::max(m_CurPosX + offset, m_ItemWidth - m_RoundLength), 0.0f);
    for (int index = 0; index < ItemCount(); ++index) {
        UpdateChild(index, m_CurPosX + m_ItemWidth * index);
    }
    return false;
}

void UIScrollAnimation::OnCreated() {
    ScaleWidthPercent = MaxScale = MinScale = 1;
    MaxY = 0;
    Init();
}

void UIScrollAnimation::OnStarted() {
    // Set before the callback, so that a ReloadData made from it also lays out its items.
    m_IsRunStart = true;
    ResetTrack(AdaptNum);
    m_StartCallback();
}

void UIScrollAnimation::UpdateChild(int index, float x) {
    const float distance = CalcDistance(0, x);
    UpdateHighlight(index, distance);

    const float counted = std::max(0.0f, std::min(distance, m_ItemWidth * ScaleWidthPercent));
    const float remoteness = Ratio(counted, m_ItemWidth) * ScaleWidthPercent;
    PlaceItem(index, x, remoteness * MaxY, MinScale + (1 - remoteness) * (MaxScale - MinScale));
}
