// A loop scroll view's fields, input and measurements.

#include "ui/loop_scroll/loop_scroll_view.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/ui/canvas/rect_utility.h"
#include "engine/ui/layout/linear_layout_group.h"

using namespace Engine;
using Constraint = GridLayoutGroup::Constraint;

namespace {

constexpr float kDefaultCellLength = 100;

// How far away the ends of an endless view always seem: further than a frame can scroll.
constexpr float kEndlessReach = 1e6f;

}  // namespace

void LoopScrollView::Describe(Fields<LoopScrollView>& fields) {
    fields.Inherit<ScrollRect>();
    fields.Add("CellLoadType", &LoopScrollView::CellLoadType);
    fields.Add("CellSource", &LoopScrollView::CellSource);
    fields.Add("Count", &LoopScrollView::Count);
    fields.Add("threshold", &LoopScrollView::threshold);
    fields.Add("reverseDirection", &LoopScrollView::reverseDirection);
    fields.Add("PlayAnimation", &LoopScrollView::PlayAnimation);
}

void LoopScrollView::OnBeginDrag(PointerEventData& event) {
    // Cleared ahead of the base call, so that whatever the drag sets off already finds it false.
    PlayAnimation = false;
    ScrollRect::OnBeginDrag(event);
}

void LoopScrollView::OnDrag(PointerEventData& event) {
    PlayAnimation = false;
    ScrollRect::OnDrag(event);
}

void LoopScrollView::OnEndDrag(PointerEventData& event) {
    ScrollRect::OnEndDrag(event);
    if (event.IsPrimary()) mOnEndDrag();
}

void LoopScrollView::OnScroll(PointerEventData& event) {
    PlayAnimation = false;
    ScrollRect::OnScroll(event);
}

// How much a cell adds to the content's length: 80 with a spacing of 10 gives 90. ContentSpacing
// must run first, as it also fills in m_GridLayout.
float LoopScrollView::GetSize(const Transform& cell) const {
    const float spacing = ContentSpacing();
    return spacing + (m_GridLayout ? m_GridLayout->CellSize()[Axis()]
                                   : Layout::Measure(cell.Owner(), Axis()).preferred);
}

// Signed so that shifting the content by a positive amount brings later items into view; GetVector
// is the inverse. With a directionSign of 1, an x of 5 gives -5, and GetVector(-5) gives back an x
// of 5.
float LoopScrollView::GetDimension(Vector2 vector) const {
    return -directionSign * vector[Axis()];
}

Vector2 LoopScrollView::GetVector(float value) const {
    Vector2 vector;
    vector[Axis()] = -directionSign * value;
    return vector;
}

Vector2 LoopScrollView::GetDafaultCellSize() {
    // Worked out once and kept. A vertical list in a view 300 wide, with 10 of padding on either
    // side, gets 280 by 100. Without a layout group the size stays zero, and the next call looks
    // again.
    if (m_DefaultCellSize != Vector2() || !content) return m_DefaultCellSize;
    if (const auto grid = content->GetComponent<GridLayoutGroup>()) {
        m_DefaultCellSize = grid->CellSize();
    } else if (const auto group = content->GetComponent<LinearLayoutGroup>()) {
        const int across = 1 - Axis();
        m_DefaultCellSize[Axis()] = kDefaultCellLength;
        m_DefaultCellSize[across] = ViewBounds().Size()[across] - group->Padding().Total(across);
    }
    return m_DefaultCellSize;
}

// Extends the bounds of the existing cells by an estimate for the lines without any. Of 100 items,
// one to a line of 50, with cells for 20 to 29, it adds 1000 before and 3500 after.
Bounds LoopScrollView::WholeContentBounds() const {
    float before = kEndlessReach;
    float after = kEndlessReach;
    if (!IsEndless()) {
        const float lineSize = AverageLineSize();
        const int linesBefore = cellTypeStart / CellsPerLine();
        before = lineSize * linesBefore;
        after = lineSize * LinesOf(std::max(0, Count - std::max(0, cellTypeEnd)));
    }
    Bounds bounds = ContentBounds();
    bounds.min[Axis()] -= directionSign > 0 ? before : after;
    bounds.max[Axis()] += directionSign > 0 ? after : before;
    return bounds;
}

// A horizontal view grows by columns, so its grid needs a fixed number of rows for a column to be
// a full line; a vertical view needs fixed columns. A mismatch is only reported.
void LoopScrollView::OnCreated() {
    const auto grid = content ? content->GetComponent<GridLayoutGroup>() : nullptr;
    const bool isRow = Axis() == 0;
    const Constraint needed = isRow ? Constraint::FixedRowCount : Constraint::FixedColumnCount;
    if (!grid || grid->GetConstraint() == needed) return;
    Log::Write(isRow ? LogType::Log : LogType::Error,
               fmt::format("{}: unsupported grid constraint", *this));
}

void LoopScrollView::ReadContentLayout() const {
    // A count above 0 marks the layout as read, so later changes to it go unseen. Without content
    // nothing is marked, and the next call tries again.
    if (m_ContentConstraintCount > 0 || !content) return;
    m_ContentConstraintCount = 1;
    if (const auto group = content->GetComponent<LinearLayoutGroup>()) {
        m_ContentSpacing = group->Spacing();
    }
    m_GridLayout = content->GetComponent<GridLayoutGroup>();
    if (!m_GridLayout) return;

    m_ContentSpacing = std::abs(GetDimension(m_GridLayout->Spacing()));
    if (m_GridLayout->GetConstraint() == Constraint::Flexible) {
        Log::Warning("{}: flexible grids are not supported", *this);
    } else {
        m_ContentConstraintCount = m_GridLayout->ConstraintCount();
    }
}

float LoopScrollView::ContentSpacing() const {
    ReadContentLayout();
    return m_ContentSpacing;
}

int LoopScrollView::CellsPerLine() const {
    ReadContentLayout();
    // Never below 1, as callers divide by it.
    return std::max(1, m_ContentConstraintCount);
}

// Rounded up.
int LoopScrollView::LinesOf(int items) const {
    const int perLine = CellsPerLine();
    // At 4 to a line, 10 items make 2 + 1 = 3 lines, and 8 make 2.
    return items / perLine + (items % perLine > 0 ? 1 : 0);
}

// Counts one spacing to each line, as GetSize does: three lines of 50 with two gaps of 10 are 170
// long, and (170 + 10) / 3 gives 60. Without cells it falls back on the line made last.
float LoopScrollView::AverageLineSize() const {
    const auto group = content ? content->GetComponent<LayoutGroup>() : nullptr;
    if (!group || CellCount() == 0) return _lastLineSize;
    const float length = content->GetRect().Size()[Axis()] - group->Padding().Total(Axis());
    return std::max(0.0f, length + ContentSpacing()) / LinesOf(CellCount());
}

LoopScrollView::Span LoopScrollView::SpanOf(const Rect& bounds) const {
    // Places rise from the first item towards the last, whichever way the axis runs. With a
    // directionSign of -1, y from -100 to 0 becomes a span from 0 to 100.
    const float a = -GetDimension(bounds.Min());
    const float b = -GetDimension(bounds.Max());
    return {std::min(a, b), std::max(a, b)};
}

LoopScrollView::Span LoopScrollView::SpanOfCell(int child) const {
    return SpanOf(RectUtility::BoundsIn(ViewRect(), content->GetChild(child).GetRectTransform()));
}
