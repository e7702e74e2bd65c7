// Which items of a loop scroll view have cells. Every loop here ends with the first step that
// gains nothing, whatever the reason.

#include <climits>
#include <cmath>

#include "engine/base/log.h"
#include "engine/host/application.h"
#include "ui/loop_scroll/loop_scroll_view.h"

using namespace Engine;

namespace {

// The content may reach this many lines out of the view.
constexpr float kThresholdLines = 1.5f;

// An endless view jumps no further than this item, which leaves room to scroll on within an int.
constexpr int kFurthestItem = INT_MAX / 2;

// Keeps a provider that scrolls the view from starting a fill inside the one that called it.
class FillScope {
public:
    explicit FillScope(bool& filling) : _filling(filling), _outer(std::exchange(filling, true)) {}
    FillScope(const FillScope&) = delete;
    FillScope& operator=(const FillScope&) = delete;
    ~FillScope() { _filling = _outer; }

private:
    bool& _filling;
    bool _outer;
};

}  // namespace

void LoopScrollView::RefillCells(int offset, bool fillViewRect) {
    if (!CanRefill()) return;
    const float spare =
        Refill(reverseDirection ? Side::Start : Side::End, offset,
               "Grid will become strange since we can't fill cells in the first line");
    if (!content) return;

    if (fillViewRect && CurrentLines() > 0 && _lastLineSize > 0) {
        const int earlier = std::max(0, offset - static_cast<int>(spare / _lastLineSize));
        if (earlier != offset) return RefillCells(earlier, false);
    }
    ShiftContent(GetVector(-GetDimension(content->AnchoredPosition())));
}

void LoopScrollView::RefillCellsFromEnd(int offset) {
    if (!CanRefill()) return;
    const float spare =
        Refill(reverseDirection ? Side::End : Side::Start, offset,
               "Grid will become strange since we can't fill cells in the last line");
    if (!content) return;

    const float hidden = std::max(0.0f, -spare) * (reverseDirection ? -1 : 1);
    ShiftContent(GetVector(hidden - GetDimension(content->AnchoredPosition())));
}

void LoopScrollView::RefreshCells(bool isReset) {
    if (!Application::IsPlaying() || !content) return;
    const FillScope scope(_filling);
    if (isReset) cellTypeStart = 0;
    if (!IsEndless()) {
        // A list that has shrunk to before its first cell shows its last line, rather than nothing.
        if (cellTypeStart >= Count) cellTypeStart = (TotalLines() - 1) * CellsPerLine();
        cellTypeStart = std::max(0, cellTypeStart);
    }
    cellTypeEnd = cellTypeStart;

    for (const Ref<Transform>& child : content->ChildRefs()) {
        const auto cell = child ? child->GetComponent<LoopScrollCell>() : nullptr;
        if (!cell || child->Parent() != Ref<Transform>(content)) continue;
        if (IsEndless() || cellTypeEnd < Count) {
            Log::Guard([&] { CellProvider(*cell, cellTypeEnd++); });
        } else {
            ReleaseCell(cell);
        }
    }
}

void LoopScrollView::ClearCells() {
    if (!Application::IsPlaying()) return;
    cellTypeStart = cellTypeEnd = Count = 0;
    ReleaseAllCells();
}

bool LoopScrollView::UpdateCells(const Rect& viewBounds, const Rect& contentBounds) {
    const Span view = SpanOf(viewBounds);
    Span cells = SpanOf(contentBounds);
    bool changed = SkipLines(view, cells);

    const auto moved = [&changed](float& edge, float size, float direction) {
        if (!(size > 0)) return false;
        edge += size * direction;
        return changed = true;
    };
    while (cells.end < view.end && moved(cells.end, NewCellAtEnd(), 1)) {
    }
    while (cells.start > view.start && moved(cells.start, NewCellAtStart(), -1)) {
    }
    while (moved(cells.end, DeleteLine(Side::End, cells.end - view.end), -1)) {
    }
    while (moved(cells.start, DeleteLine(Side::Start, view.start - cells.start), 1)) {
    }
    return changed;
}

bool LoopScrollView::UpdateContent(const Rect& view, const Rect& cells) {
    if (_filling) return false;
    const FillScope scope(_filling);
    return UpdateCells(view, cells);
}

float LoopScrollView::NewCellAtStart() {
    const int perLine = CellsPerLine();
    if (!IsEndless() && (cellTypeStart < perLine || cellTypeStart > Count)) return 0;

    float size = 0;
    for (int added = 0; added < perLine && (IsEndless() || cellTypeStart > 0); ++added) {
        const Ref<Transform> cell = InstantiateNextCell(cellTypeStart - 1);
        if (!cell) break;
        --cellTypeStart;
        size = std::max(size, GetSize(*cell));
        cell->SetAsFirstSibling();
    }
    if (!reverseDirection) ShiftContent(GetVector(size));
    return NoteNewLine(size);
}

float LoopScrollView::NewCellAtEnd() {
    const int begun = CellCount() % CellsPerLine();
    float size = 0;
    for (int cells = begun; cells < CellsPerLine() && (IsEndless() || cellTypeEnd < Count);
         ++cells) {
        const Ref<Transform> cell = InstantiateNextCell(cellTypeEnd);
        if (!cell) break;
        ++cellTypeEnd;
        size = std::max(size, GetSize(*cell));
    }
    // Completing a line does not lengthen the content.
    if (reverseDirection && begun == 0) ShiftContent(GetVector(-size));
    return NoteNewLine(size);
}

// `excess` is how far the content reaches out of the view on that side.
float LoopScrollView::DeleteLine(Side side, float excess) {
    const int count = CellCount();
    if (excess <= threshold || count == 0) return 0;

    // What is pulled past its far end will spring back, and need these cells again.
    const int perLine = CellsPerLine();
    const bool atStart = side == Side::Start;
    const bool farEndShown = atStart ? cellTypeEnd >= Count : cellTypeStart < perLine;
    if ((IsDragging() || Velocity() != Vector2()) && !IsEndless() && farEndShown) return 0;

    const int length = atStart ? std::min(perLine, count) : (count - 1) % perLine + 1;
    std::vector<Ref<LoopScrollCell>> line;
    float size = 0;
    for (int i = 0; i < length; ++i) {
        const Transform& cell = content->GetChild(atStart ? i : count - 1 - i);
        if (!CanRelease(cell)) return 0;
        line.push_back(cell.GetComponent<LoopScrollCell>());
        size = std::max(size, GetSize(cell));
    }
    if (size > excess) return 0;  // a line far longer than the last one added is still in sight

    atStart ? cellTypeStart += length : cellTypeEnd -= length;
    if (atStart != reverseDirection) ShiftContent(GetVector(atStart ? -size : size));
    for (const Ref<LoopScrollCell>& cell : line) ReleaseCell(cell);
    return size;
}

float LoopScrollView::NoteNewLine(float size) {
    if (size > 0) {
        _lastLineSize = size;
        threshold = size * kThresholdLines;
    }
    return size;
}

// After a jump, as by a scrollbar, begins anew at the line that is now in sight rather than making
// a cell for every item on the way.
bool LoopScrollView::SkipLines(const Span& view, Span& cells) {
    const float gap = std::max(view.start - cells.end, cells.start - view.end);
    if (gap <= view.end - view.start || Count == 0 || !CanMakeCells()) return false;
    const double lineSize = AverageLineSize();
    if (!(lineSize > 0)) return false;
    for (const Transform* cell : content->Children()) {
        if (!CanRelease(*cell)) return false;
    }

    const double perLine = CellsPerLine();
    const double lowest = IsEndless() ? -kFurthestItem : 0;
    const double highest = IsEndless() ? kFurthestItem : Count - 1;
    const double lines = std::max(std::min(std::floor((view.start - cells.start) / lineSize),
                                           std::floor((highest - cellTypeStart) / perLine)),
                                  std::ceil((lowest - cellTypeStart) / perLine));
    if (lines >= 0 && lines < CurrentLines()) return false;

    const float place = cells.start + lines * lineSize;
    ShiftContent(GetVector((reverseDirection ? cells.end : cells.start) - place));
    cells = {place, place};
    cellTypeEnd = cellTypeStart = static_cast<int>(cellTypeStart + lines * perLine);
    ReleaseAllCells();
    return true;
}

bool LoopScrollView::CanRefill() const {
    return Application::IsPlaying() && CellProvider && CanMakeCells();
}

// Returns how much of the view is left uncovered; less than 0 if the cells reach out of it.
float LoopScrollView::Refill(Side growing, int offset, const char* gridWarning) {
    const FillScope scope(_filling);
    StopMovement();
    cellTypeStart = growing == Side::End ? offset : Count - offset;
    if (!IsEndless()) {
        cellTypeStart = std::clamp(cellTypeStart, 0, Count);
        if (cellTypeStart % CellsPerLine() != 0) Log::Write(LogType::Warning, gridWarning);
    }
    cellTypeEnd = cellTypeStart;
    ReleaseAllCells();

    float spare = ViewBounds().Size()[Axis()];
    while (spare > 0) {
        const float size = growing == Side::End ? NewCellAtEnd() : NewCellAtStart();
        if (!(size > 0)) break;
        spare -= size;
    }
    return spare;
}
