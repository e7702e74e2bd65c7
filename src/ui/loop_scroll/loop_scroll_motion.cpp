// What a loop scroll view animates: scrolling to a place, and fading its cells in.

#include <cmath>

#include "core/extensions/scene_object_extension.h"
#include "engine/base/log.h"
#include "ui/loop_scroll/loop_scroll_view.h"

using namespace Engine;
using SceneObjectExtension::GetOrAddComponent;

namespace {

// Seconds.
constexpr float kFadeTime = 0.3f;
constexpr float kWaitPerItem = 0.01f;
constexpr float kWaitPerChild = 0.03f;

}  // namespace

// Leaves the work to a routine that moves the content by a step each frame. An endless view takes
// any index, even a negative one.
void LoopScrollView::SrollToCell(int index, float speed) {
    if (!IsEndless() && (index < 0 || index >= Count)) {
        return Log::Warning("invalid index {0}", index);
    }
    // Also turns away NaN. At speed 0 the routine would never arrive.
    if (!(speed > 0)) return Log::Warning("invalid speed {0}", speed);
    StopAllRoutines();
    StartRoutine(ScrollToCellRoutine(index, speed));
}

EasedTween LoopScrollView::DOHorizontalNormalizedPos(float endValue, float duration,
                                                     bool snapping) {
    return TweenNormalizedPos(0, endValue, duration, snapping);
}

EasedTween LoopScrollView::DOVerticalNormalizedPos(float endValue, float duration, bool snapping) {
    return TweenNormalizedPos(1, endValue, duration, snapping);
}

// The wait grows with the item's number: item 20 waits 0.2 seconds. A group that the cell already
// has keeps its alpha, and the fade starts from there.
void LoopScrollView::InitCreatePlayFade(LoopScrollCell& cell, int idx) {
    Ref<CanvasGroup> group = cell.GetComponent<CanvasGroup>();
    if (!group)
        group = cell.Owner().AddComponent<CanvasGroup>([](auto& added) { added.alpha = 0; });
    CreateTween(group, idx * kWaitPerItem);
}

void LoopScrollView::PlayFade() {
    // Taking the list out first leaves m_Tweens empty for the new fades that PlayTween adds.
    for (const CanvasGroupTween& fade : std::exchange(m_Tweens, {})) {
        if (fade.canvasGroup) fade.canvasGroup->alpha = 0;
        fade.m_Tween.Kill();
    }
    m_sequence.Kill();
    PlayTween(0);
}

// Queues fades from the last child back to `index`; a negative index means all children. Child 4
// waits 0.12 seconds before its fade.
void LoopScrollView::PlayTween(int index) {
    for (int child = CellCount() - 1; child >= std::max(index, 0); --child) {
        CreateTween(GetOrAddComponent<CanvasGroup>(content->GetChild(child).Owner()),
                    child * kWaitPerChild);
    }
}

void LoopScrollView::HideContentCell() {
    for (int child = 0; child < CellCount(); ++child) {
        const Ref<CanvasGroup> group =
            GetOrAddComponent<CanvasGroup>(content->GetChild(child).Owner());
        // A fade still running would raise the alpha again. It is found by its target, which
        // CreateTween sets to the group.
        EasedTween::KillAllOf(*group);
        group->alpha = 0;
    }
}

Routine LoopScrollView::ScrollToCellRoutine(int index, float speed) {
    for (bool arrived = false; !arrived;) {
        co_yield Wait::Frame();
        // A drag only suspends the scroll, which then goes on from wherever the content is.
        if (IsDragging()) continue;
        UpdateBounds();
        if (CellCount() == 0 || (!IsEndless() && index >= Count)) break;

        const float step = Time::DeltaTime() * speed;
        const float distance = DistanceToItem(index);
        // Only an item with a cell can be reached, as the distance to others is a guess. At speed
        // 1000 and 0.02 seconds a frame, a step is 20: a distance of 50 is covered in 20, 20 and
        // 10, and the last ends the loop.
        arrived = index >= cellTypeStart && index < cellTypeEnd && std::abs(distance) <= step;
        ShiftContent(GetVector(std::clamp(distance, -step, step)));
        UpdateBounds();
    }
    StopMovement();
}

// For an item without a cell, a guess that is short enough not to leap over it at any speed.
float LoopScrollView::DistanceToItem(int index) const {
    const float lineSize = AverageLineSize();
    const float perLine = CellsPerLine();
    const float item = index;
    // At least one line, so that the scroll keeps moving. With cells from item 20 on and lines of
    // 50, item 10 is -500 away in a list; in a grid of 4 to a line, item 18 is half a line off and
    // counts as -50.
    if (index < cellTypeStart) return std::min(-1.0f, (item - cellTypeStart) / perLine) * lineSize;
    if (index >= cellTypeEnd) return std::max(1.0f, (item - cellTypeEnd) / perLine) * lineSize;

    const int last = CellCount() - 1;
    const Span view = SpanOf(ViewBounds());
    const Span cell = SpanOfCell(std::min(index - cellTypeStart, last));
    if (reverseDirection) {
        const float distance = cell.end - view.end;
        if (IsEndless() || cellTypeStart > 0) return distance;
        return std::max(distance, std::min(0.0f, SpanOfCell(0).start - view.start));
    }
    const float distance = cell.start - view.start;
    if (IsEndless() || cellTypeEnd < Count) return distance;
    // Keeps the end of the content from being pulled into the view: for an item 300 past the
    // view's start, with the last cell ending 120 past the view's end, the result is 120.
    return std::min(distance, std::max(0.0f, SpanOfCell(last).end - view.end));
}

EasedTween LoopScrollView::TweenNormalizedPos(int axis, float endValue, float duration,
                                              bool snapping) {
    return EasedTween::To([this, axis] { return NormalizedPosition()[axis]; }, endValue, duration,
                          [this, axis](float value) { SetNormalizedPosition(axis, value); })
        .SetSnapping(snapping)
        .SetTarget(this);
}

void LoopScrollView::CreateTween(const Ref<CanvasGroup>& group, float wait) {
    const EasedTween fade = EasedTween::To([group] { return group->alpha; }, 1, kFadeTime,
                                           [group](float alpha) { group->alpha = alpha; });
    const EasedTween tween =
        EasedTween::Sequence().Append(EasedTween::Wait(wait)).Append(fade).SetTarget(group);

    // A sequence that has ended or was killed plays nothing more.
    if (!m_sequence.IsActive()) m_sequence = EasedTween::Sequence().SetTarget(this);
    // Appended fades run one after another, so each wait begins when the fade before it ends.
    m_sequence.Append(tween);
    m_Tweens.push_back({group, tween});
}
