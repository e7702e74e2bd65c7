/*
 * Shifts the child pages themselves and works out the current index from where page 0 lies.
 * OnFrame first closes a gap at either end, then advances a glide, and after that runs the timer
 * and updates the index. A drag moves the pages at once, while its end, the timer and MoveToIndex
 * go through StartGlide, whose offset StepGlide takes off in equal parts. The order of the
 * siblings must match their positions, because the gap test, LoopCell and the search for the
 * nearest page depend on it.
 */
#include "ui/pages/scroll_rect_page_view.h"

#include <cmath>
#include <limits>

#include "engine/base/clock.h"
#include "engine/ui/canvas/rect_utility.h"

using namespace Engine;

namespace {

// A page counts as reached this much early, so that rounding in a glide cannot hide it.
constexpr float kIndexSlack = 1;

// Far beyond any real index, and well within an int.
constexpr float kMaxPages = 1e9f;

}  // namespace

void ScrollRectPageView::Describe(Fields<ScrollRectPageView>& fields) {
    fields.Add("mCellSize", &ScrollRectPageView::mCellSize);
    fields.Add("mSpacing", &ScrollRectPageView::mSpacing);
    fields.Add("MMoveAxisType", &ScrollRectPageView::MMoveAxisType);
    fields.Add("mLoopDirType", &ScrollRectPageView::mLoopDirType);
    fields.Add("mTweenStepNum", &ScrollRectPageView::mTweenStepNum);
    fields.Add("mAutoLoop", &ScrollRectPageView::mAutoLoop);
    fields.Add("mDrag", &ScrollRectPageView::mDrag);
    fields.Add("mLoopSpaceTime", &ScrollRectPageView::mLoopSpaceTime);
}

Ref<RectTransform> ScrollRectPageView::GetChild(const Ref<RectTransform>& parent, int index) {
    if (!parent || index < 0 || index >= parent->ChildCount()) return {};
    return parent->GetChild(index).AsRect();
}

void ScrollRectPageView::AddChild(const Ref<RectTransform>& t) {
    if (!t) return;
    // The last page is looked up before the new one joins, since afterwards the new page would
    // itself be the last.
    const Ref<RectTransform> last = Page(CellCount() - 1);
    t->SetParent(GetTransform(), Keep::Local);
    t->SetAsLastSibling();
    t->SetLocalPosition(last ? last->LocalPosition() + PageStep() : Vector3());
    if (!last) header = t;
}

void ScrollRectPageView::MoveToIndex(int ind) {
    if (m_IsNormalizing || ind == m_index) return;
    const float pages = static_cast<float>(ind) - m_index;
    // The offset starts from the nearest page, so a row that is slightly off its place is
    // corrected on the way. With a step of 110 and that page at 4, going from index 1 to 3 gives 4
    // + 220 = 224, which the glide then subtracts.
    StartGlide(CalcCorrectDeltaPos() + Vector2(PageStep()) * pages);
}

void ScrollRectPageView::OnBeginDrag(PointerEventData& event) {
    if (const std::optional<Vector2> point = DragPoint(event)) {
        m_Dragging = true;
        m_PrePos = *point;
    }
}

void ScrollRectPageView::OnDrag(PointerEventData& event) {
    const std::optional<Vector2> point = DragPoint(event);
    if (!point || !m_Dragging) return;
    // The finger takes over from a glide here. Until the first move, OnBeginDrag has only held the
    // glide up through m_Dragging.
    StopGlide();
    TweenToCorrect(AlongAxis(*point - std::exchange(m_PrePos, *point)));
}

void ScrollRectPageView::OnEndDrag(PointerEventData&) {
    m_Dragging = false;
    // The flag is cleared even if dragging has been turned off meanwhile, but only a row that can
    // move glides to its nearest page.
    if (mDrag && contentCheckCache) StartGlide(CalcCorrectDeltaPos());
}

bool ScrollRectPageView::ContentIsLongerThanRect() {
    // The last page has no spacing after it: three pages of 100 with a spacing of 10 measure 3 *
    // 110 - 10 = 320.
    const float length = PageStep()[Axis()] * CellCount() - mSpacing[Axis()];
    // The result is kept for DragPoint and OnEndDrag, which read it between frames without
    // measuring again.
    contentCheckCache = length > GetRectTransform().GetRect().Size()[Axis()];
    return contentCheckCache;
}

int ScrollRectPageView::GetBoundaryState() {
    const Ref<RectTransform> first = Page(0);
    const Ref<RectTransform> last = Page(CellCount() - 1);
    if (!first || !last) return 0;

    const Vector2 viewMin(viewRectXMin(), viewRectYMin());
    const Vector2 viewMax(viewRectXMax(), viewRectYMax());
    const int axis = Axis();
    if (first->WorldCorners()[0][axis] >= viewMin[axis]) return -1;
    // An exact fit counts as a gap at the start but not at the end. Take a view from 0 to 100 and
    // two pages of 100 at its edges 0 and 100: the last page moves to the front, and the other
    // then ends exactly at 100. If that counted too, the pages would change places at every frame.
    return last->WorldCorners()[2][axis] < viewMax[axis] ? 1 : 0;
}

void ScrollRectPageView::LoopCell(int dir) {
    const Ref<RectTransform> first = Page(0);
    const Ref<RectTransform> last = Page(CellCount() - 1);
    if (dir == 0 || !first || !last) return;
    if (dir > 0) {
        first->SetLocalPosition(last->LocalPosition() + PageStep());
        first->SetAsLastSibling();
    } else {
        last->SetLocalPosition(first->LocalPosition() - PageStep());
        last->SetAsFirstSibling();
    }
}

// The siblings are in the order of their positions, so the distance falls and then rises.
Vector2 ScrollRectPageView::CalcCorrectDeltaPos() {
    Vector2 nearest;
    float best = std::numeric_limits<float>::max();
    for (Transform* page : GetTransform().Children()) {
        if (!page->AsRect()) continue;
        const Vector2 position = page->LocalPosition();
        const float distance = std::abs(position.x) + std::abs(position.y);
        // Once the distance rises, the pages that follow can only lie farther away.
        if (distance > best) break;
        best = distance;
        nearest = position;
    }
    return nearest;
}

void ScrollRectPageView::TweenToCorrect(Vector2 delta) {
    for (Transform* page : GetTransform().Children()) {
        if (page->AsRect()) page->SetLocalPosition(page->LocalPosition() + Vector3(delta, 0));
    }
}

void ScrollRectPageView::OnEnabled() {
    mOnIndexChange.Add(this, &ScrollRectPageView::OnChangeIndex);
    for (int index = 0; index < CellCount(); ++index) {
        const Ref<RectTransform> page = GetChild(viewRectTran, index);
        if (!page) continue;
        page->SetSizeDelta(mCellSize);
        page->SetLocalPosition(PageStep() * static_cast<float>(index));
    }
    StopGlide();
}

void ScrollRectPageView::OnStarted() {
    viewRectTran = GetRectTransform();
    header = Page(0);
}

void ScrollRectPageView::OnFrame() {
    if (!header) header = Page(0);
    if (!header || !ContentIsLongerThanRect()) return;
    // At most one page changes ends per frame, and the page that header refers to stays the same
    // even when it is no longer the first sibling.
    LoopCell(GetBoundaryState());
    // The frame in which a glide ends stops here, so the timer and the index go on from the next
    // one.
    if (m_IsNormalizing && EnsureListCanAdjust() && !StepGlide()) return;
    StepTimer();
    UpdateIndex();
}

void ScrollRectPageView::OnDisabled() {
    mOnIndexChange.Remove(this, &ScrollRectPageView::OnChangeIndex);
    m_Dragging = false;  // the end of the drag will not reach it
}

Vector2 ScrollRectPageView::AlongAxis(Vector2 vector) const {
    // Clearing the other component confines page steps and drags to the one axis.
    vector[1 - Axis()] = 0;
    return vector;
}

Ref<RectTransform> ScrollRectPageView::Page(int index) const {
    return GetChild(GetRectTransform(), index);
}

std::optional<Vector2> ScrollRectPageView::DragPoint(const PointerEventData& event) const {
    if (!mDrag || !contentCheckCache || !event.IsPrimary() || !IsActiveAndEnabled()) return {};
    // The point is in the space of this object, which does not move with its pages, so the
    // difference between two points is the way that the pages have to go.
    return RectUtility::ScreenPointToLocalPoint(GetTransform(), event.position,
                                                event.pointerPressRaycast.camera);
}

void ScrollRectPageView::StartGlide(Vector2 offset) {
    m_IsNormalizing = true;
    m_CurrentPos = offset;
    m_currentStep = 0;
}

void ScrollRectPageView::StopGlide() {
    m_IsNormalizing = false;
    m_CurrentPos = {};
    m_currentStep = 0;
}

// False once the glide is over. A glide of no frames gets there in one.
bool ScrollRectPageView::StepGlide() {
    const int frames = std::max(mTweenStepNum, 1);
    if (m_currentStep >= frames) {
        StopGlide();
        return false;
    }
    // Equal parts give a constant speed: an offset of 300 over 150 frames moves the pages by -2
    // each time. One more call then finds the count used up and ends the glide.
    TweenToCorrect(-m_CurrentPos / static_cast<float>(frames));
    ++m_currentStep;
    return true;
}

void ScrollRectPageView::StepTimer() {
    if (!mAutoLoop || m_IsNormalizing || !EnsureListCanAdjust()) return;
    // Only time at rest is added. A drag or a glide interrupts the count without resetting it.
    currTimeDelta += Time::DeltaTime();
    if (currTimeDelta <= mLoopSpaceTime) return;
    currTimeDelta = 0;
    // The sum may be -1 or the number of pages. MoveToIndex uses only the difference, so the row
    // still turns by one page, and UpdateIndex brings the index back into range.
    MoveToIndex(m_index + static_cast<int>(mLoopDirType));
}

void ScrollRectPageView::UpdateIndex() {
    if (!header) return;
    // With a step of 110, a header at -219.5 gives -219.5 / 109, about -2.01, and so page 2.
    // Dividing by 110 would give -1.995, which the cast cuts to -1.
    const float pages = header->LocalPosition()[Axis()] / (PageStep()[Axis()] - kIndexSlack);
    // A divisor of zero gives an infinity or a NaN, which fails this comparison and counts as page
    // 0. Casting such a value to int would be undefined.
    const int raw = std::abs(pages) < kMaxPages ? static_cast<int>(pages) : 0;
    // A header after the origin has come around from the other end: of five pages, a header three
    // steps on means index 5 - 3 = 2, the same as two steps before it.
    m_index = raw <= 0 ? -raw : CellCount() - raw;
    // The old index is replaced before the event goes out, and listeners hear of changes only.
    if (std::exchange(m_preIndex, m_index) != m_index) mOnIndexChange(m_index);
}
