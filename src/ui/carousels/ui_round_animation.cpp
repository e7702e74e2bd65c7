/*
 * Carries items around a closed loop with a front and a back, all placed from the single position
 * m_CurPosX. SetOffset moves that position, and UpdateChild turns each item's way along the track
 * into a point, a scale, a highlight and a sibling order. ReloadData makes the items, but they are
 * measured and shown only once OnStarted has run. OnFrame plays either the opening animation or
 * the glide, and the two share m_CurDuration.
 */
#include "ui/carousels/ui_round_animation.h"

#include "core/utils/utility.h"
#include "engine/base/clock.h"

using namespace Engine;

namespace {

constexpr float kBackHeight = 240;
constexpr float kFrontHeight = 200;
constexpr float kFrontBottom = -100;
constexpr float kOpeningSeconds = 0.5f;
constexpr float kMinTrackLength = 1;

}  // namespace

void UIRoundAnimation::Describe(Fields<UIRoundAnimation>& fields) {
    fields.Inherit<UIItemCarousel>();
    fields.Add("BackCurve", &UIRoundAnimation::BackCurve);
    fields.Add("TopCurve", &UIRoundAnimation::TopCurve);
    fields.Add("TopCurveX", &UIRoundAnimation::TopCurveX);
    fields.Add("ScaleCurve", &UIRoundAnimation::ScaleCurve);
    fields.Add("MinScale", &UIRoundAnimation::MinScale);
    fields.Add("TopNum", &UIRoundAnimation::TopNum);
    fields.Add("TopScaleCoe", &UIRoundAnimation::TopScaleCoe);
}

void UIRoundAnimation::ReloadData(int num, bool runInitAnimation) {
    // The tag rises before the old items go, so AddComp refuses anything still arriving for them.
    const bool canCreate = BeginReload();
    for (const Ref<Transform>& child : GetTransform().ChildRefs()) {
        if (child && child != m_SkeletonTransform)
            Framework::Utility::DestroyObject(child->Owner());
    }
    m_InitAnimations.clear();
    m_HighlightIndex = -1;
    // Even without a callback this runs, with 0, to empty the old lists.
    CreateItems(canCreate ? num : 0, "round");

    m_RunInitAnimation = runInitAnimation;
    if (m_IsRunStart) ShowItems();
}

// An item is at the focus when m_CurPosX plus its own place makes a whole track. With 5 items of
// 200 and m_CurPosX 0, index 4 gives an offset of +200 and index 1 gives -200.
float UIRoundAnimation::SetFocus(int index, bool isAnimation) {
    m_TargetFocus = index;
    const float target = Wrap(m_ItemWidth * index);
    return MoveFocus(CalcDistanceDirection(m_RoundLength - m_CurPosX, target), isAnimation);
}

Ref<RectTransform> UIRoundAnimation::GetSkeletonRoot() const {
    return m_SkeletonTransform.As<RectTransform>();
}

void UIRoundAnimation::UpdateSkeletonSiblingIndex(int index) const {
    if (m_SkeletonTransform) m_SkeletonTransform->SetSiblingIndex(index);
}

bool UIRoundAnimation::SetOffset(float offset) {
    if (ItemCount() == 0) return false;
    m_CurPosX = Wrap(m_CurPosX + offset);
    // The count is read afresh each time, since a callback in UpdateChild may reload the items.
    for (int index = 0; index < ItemCount(); ++index) {
        UpdateChild(index, Wrap(m_CurPosX + m_ItemWidth * index));
    }
    UpdateSkeletonSiblingIndex(ItemCount() - TopNum + 1);
    // A loop has no end, so a glide is not cut short.
    return false;
}

void UIRoundAnimation::DragEnd() {
    UIItemCarousel::DragEnd();
    EndInitAnimation();
}

void UIRoundAnimation::OnCreated() {
    m_RunInitAnimation = false;
    m_SkeletonTransform = GetTransform().Find("RootSkeleton");
    // This override replaces the base OnCreated, so it has to call Init itself.
    Init();
}

void UIRoundAnimation::OnStarted() {
    m_IsRunStart = true;
    // Comes before the callback, so that the track is already measured if game code calls SetFocus
    // there.
    ShowItems();
    OnStartCallback(*this);
}

void UIRoundAnimation::OnFrame() {
    m_RunInitAnimation ? StepInitAnimation() : UIItemCarousel::OnFrame();
}

void UIRoundAnimation::InitChildData() {
    if (ItemCount() == 0) return;
    ResetTrack(TopNum);
    // Margins can use up the whole width; Wrap still needs a length above 0.
    m_RoundLength = std::max(kMinTrackLength, m_RoundLength);
    // The front runs from the centre of its first item to that of its last: 3 items of 200 make
    // 400. Half of it is then taken off the offset, which puts the focus, at 200, in the middle.
    m_BackBeginX = m_ItemWidth * (std::max(1, TopNum) - 1);
    m_OffsetX -= m_BackBeginX / 2;
}

void UIRoundAnimation::ShowItems() {
    InitChildData();
    if (m_RunInitAnimation) {
        InitAnimationData();
    } else {
        SetOffset(0);
    }
}

// `x` is the item's way along the track from the focus point.
void UIRoundAnimation::UpdateChild(int index, float x) {
    const float focus = m_BackBeginX / 2;
    const float along = Wrap(x + focus);
    const Vector2 point = PointOnTrack(along);
    const float distance = CalcDistance(focus, along);
    PlaceItem(index, point.x, point.y, ScaleAt(distance));
    UpdateHighlight(index, distance);

    // Looked up only now, because the highlight callback may have reloaded or destroyed items.
    const Ref<RectTransform> item = ItemAt(index);
    if (!item) return;
    // Falls by 2 for each place away from the focus. Of 7 items with the focus on 0, item 0 gets
    // 7, items 1 and 6 get 5, and items 3 and 4 get 1.
    item->SetSiblingIndex(ItemCount() - 2 * CalcIndexDistance(GetFocus(), index, ItemCount()));
    UpdateChildCallback(index, distance);
}

// The back is squeezed or stretched to the width of the front.
Vector2 UIRoundAnimation::PointOnTrack(float along) const {
    const float front = m_BackBeginX;
    if (along > front) {
        // Runs from right to left, so that the end of the track meets its start. With a front of
        // 400 on a length of 1000, 700 along gives 400 - 300 * 400 / 600 = 200.
        const float x = front - (along - front) * Ratio(front, m_RoundLength - front);
        return {x, BackCurve.Evaluate(Ratio(x, front)) * kBackHeight};
    }
    const float x = along * TopCurveX.Evaluate(Ratio(along, front));
    // The height is read at the bent `x`, not at `along`.
    return {x, TopCurve.Evaluate(Ratio(x, front)) * kFrontHeight + kFrontBottom};
}

// Full size near the focus, then a straight fall to MinScale at the far side, shaped by
// ScaleCurve. With full size up to 100, a length of 1000 and MinScale 0.6, a distance of 300 gives
// 0.8 before the curve.
float UIRoundAnimation::ScaleAt(float distance) const {
    const float fullSize = m_ItemWidth * TopScaleCoe;
    if (distance < fullSize) return 1;
    const float remoteness = Ratio(distance - fullSize, m_RoundLength / 2 - fullSize);
    const float scale = 1 - remoteness * (1 - MinScale);
    return scale < 1 ? ScaleCurve.Evaluate(scale) : scale;
}

// Item 0 grows at the focus while the others fan out from the middle of the back.
void UIRoundAnimation::InitAnimationData() {
    m_CurDuration = 0;
    const float back = Wrap((ItemCount() - 1) * 0.5f * m_ItemWidth);
    // Item 0 comes first, so that an entry's index is also its item's. The third number is a
    // change, not a final value.
    m_InitAnimations = {{AnimationData::kScale, 0, 1, kOpeningSeconds}};
    for (int index = 1; index < ItemCount(); ++index) {
        // With 5 items of 200 the back is 400; item 1 changes by -200 and item 4 by +400, which
        // ends at their places for m_CurPosX 0.
        const float change = Wrap(m_ItemWidth * index) - back;
        m_InitAnimations.push_back({AnimationData::kPosition, back, change, kOpeningSeconds});
    }
    for (int index = 0; index < ItemCount(); ++index) UpdateChild(index, index == 0 ? 0 : back);
}

void UIRoundAnimation::StepInitAnimation() {
    m_CurDuration += Time::DeltaTime();
    bool finished = true;
    for (int index = 0; index < std::ssize(m_InitAnimations); ++index) {
        // A copy, as a callback in UpdateChild may reload and so clear the list.
        const AnimationData part = m_InitAnimations[index];
        const float progress = Clamp01(m_CurDuration / part.Time);
        const float value = part.InitValue + progress * part.EndValue;
        finished &= progress >= 1;
        part.Type == AnimationData::kScale ? ScaleItem(index, value)
                                           : UpdateChild(index, Wrap(value));
    }
    if (finished) EndInitAnimation();
}

void UIRoundAnimation::EndInitAnimation() {
    // Without a running opening nothing is touched, so the clock of a glide stays as it is.
    if (!std::exchange(m_RunInitAnimation, false)) return;
    // A drag can end the opening early, with item 0 only partly grown.
    ScaleItem(0, 1);
    m_CurDuration = 0;  // a glide that has waited for the animation shares this clock
}

void UIRoundAnimation::ScaleItem(int index, float scale) const {
    if (const Ref<RectTransform> item = ItemAt(index)) item->SetLocalScale({scale, scale, 1});
}
