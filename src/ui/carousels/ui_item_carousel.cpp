/*
 * Generates the items of a carousel and does the arithmetic of a track whose ends meet.
 * BeginReload raises the generation tag, CreateItems fills the list through the callback, and
 * ResetTrack then measures the track, for which it needs the item count. MoveFocus and DragEnd
 * turn a wanted position into an offset or a glide of the base class.
 */
#include "ui/carousels/ui_item_carousel.h"

#include <cmath>

using namespace Engine;

namespace {

// An item within this share of its width from the focus point is highlighted.
constexpr float kHighlightReach = 0.25f;

constexpr float kFocusSpeed = 600;  // units a second
constexpr float kMinFocusSeconds = 0.01f;

// Two positions on the track that are nearer than this are the same.
constexpr float kSamePosition = 1;

}  // namespace

void UIItemCarousel::Describe(Fields<UIItemCarousel>& fields) {
    fields.Inherit<UIDragAnimationBase>();
    fields.Add("MarginX", &UIItemCarousel::MarginX);
}

void UIItemCarousel::AddComp(int tag, int index, std::any comp) {
    // Also works from inside the create callback, since CreateItems lists an item before it calls
    // back.
    if (tag == m_Tag && ItemCount() > 0) m_Comps[index] = std::move(comp);
}

std::any UIItemCarousel::GetComp(int index) const {
    const auto found = m_Comps.find(index);
    return found == m_Comps.end() ? std::any() : found->second;
}

// Both positions should lie on the track. On a length of 1000, 100 and 900 are 200 apart.
float UIItemCarousel::CalcDistance(float h, float x) const {
    return std::min(m_RoundLength - std::abs(x - h), std::abs(x - h));
}

int UIItemCarousel::CalcIndexDistance(int highlight, int index, int count) {
    return std::min(count - std::abs(index - highlight), std::abs(index - highlight));
}

// The two ends of the track are one place, so the comparison goes around too.
float UIItemCarousel::CalcDistanceDirection(float h, float x) const {
    const float distance = CalcDistance(h, x);
    // If going forward from `h` arrives at `x`, the item lies ahead and has to come back. On a
    // length of 1000, with `h` 900 and `x` 100, 900 + 200 wraps to 100, so the result is -200.
    return std::abs(CalcDistance(Wrap(h + distance), x)) < kSamePosition ? -distance : distance;
}

// fmod keeps the sign of `l`, hence the lift first: -50 on a length of 1000 becomes 950. A zero
// `r` would give not-a-number.
float UIItemCarousel::RoundCheck(float l, float r) const {
    if (l < 0 && m_RoundLength > 0) l = Repeat(l, m_RoundLength);
    return r != 0 ? std::fmod(l, r) : 0;
}

Ref<RectTransform> UIItemCarousel::ItemAt(int index) const {
    return index < ItemCount() ? m_Children[index] : nullptr;
}

bool UIItemCarousel::BeginReload() {
    ++m_Tag;
    return static_cast<bool>(m_CreateCallback);
}

void UIItemCarousel::CreateItems(int num, std::string_view name) {
    m_Comps.clear();
    m_Children.clear();
    const int tag = m_Tag;
    // The callback may reload the items or destroy the carousel; either ends this loop.
    for (int index = 0; index < num && tag == m_Tag && !IsDestroyed(); ++index) {
        const auto item = SceneObject::CreateRect(fmt::format("{}{}", name, index), GetTransform());
        m_Children.emplace_back(item->GetRectTransform());
        m_CreateCallback(*item, index, tag);
    }
}

void UIItemCarousel::ResetTrack(int across) {
    const Rect& rect = GetRectTransform().GetRect();
    m_CurPosX = 0;
    m_HighlightIndex = -1;
    // A width of 700 with margins of 50 and 3 across gives items of 200.
    m_ItemWidth = (rect.width - 2 * MarginX) / std::max(1, across);
    m_RoundLength = m_ItemWidth * ItemCount();
    m_OffsetX = rect.Center().x;
}

void UIItemCarousel::PlaceItem(int index, float x, float y, float scale) const {
    const Ref<RectTransform> item = ItemAt(index);
    if (!item) return;
    item->SetLocalScale({scale, scale, 1});
    item->SetLocalPosition({ConvertToUix(x), y, item->LocalPosition().z});
}

void UIItemCarousel::UpdateHighlight(int index, float distance) {
    if (index == m_HighlightIndex || distance > m_ItemWidth * kHighlightReach) return;
    // Set before the call, so GetFocus already gives the new index inside the callback.
    m_HighlightIndex = index;
    m_HighlightCallback(index);
}

float UIItemCarousel::MoveFocus(float delta, bool isAnimation) {
    if (!isAnimation) {
        ResetScrollData();
        // ResetScrollData switches scrolling on, and a jump must leave no glide running.
        m_IsScrolling = false;
        SetOffset(delta);
        return 0;
    }
    const float time =
        std::max(kMinFocusSeconds, std::min(std::abs(delta) / kFocusSpeed, AnimationDuration));
    ScrollTo(delta, time);
    return time;
}

// Moves the resting place to a whole item. At 130 with an inertia of 250 and items of 200, 380 /
// 200 rounds to 2, so the glide becomes 400 - 130 = 270.
void UIItemCarousel::DragEnd() {
    UIDragAnimationBase::DragEnd();
    const float item = std::nearbyint(Ratio(m_CurPosX + m_EndPosX, m_ItemWidth));  // halves to even
    m_EndPosX = item * m_ItemWidth - m_CurPosX;
}
