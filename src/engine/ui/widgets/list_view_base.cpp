/*
 * Shows a long list with few item views, by moving each view to another item as the list scrolls.
 * Scrolling, data changes and the start all lead to UpdateView, which runs Refresh: it measures a
 * Grid, sizes the content, parks the views outside the new range in `_cache` and fills the range
 * from there. `_displayed` maps an item's index to its view, and `_staleFrom` carries the lowest
 * changed index from ItemsChanged to the next Refresh.
 */
#include "engine/ui/widgets/list_view_base.h"

#include <climits>
#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/template.h"

namespace Engine {
namespace {

constexpr Vector2 kTopLeft{0, 1};

// From the top left, items run to the right and down.
constexpr Vector2 kFlow{1, -1};

// Keeps the pitch above 0, by which positions are divided, even for an item of size 0 without
// spacing.
constexpr float kMinPitch = 1;
constexpr float kFitTolerance = 0.01f;

// Showing an item may change the list. What is still unsettled after this many rounds waits for
// the next frame.
constexpr int kMaxRounds = 4;

}  // namespace

// Where the items lie: in lines that follow each other along `axis`.
struct ListViewBase::Grid {
    int axis = 1;
    int count = 0;
    int perLine = 1;
    Vector2 view;
    Vector2 item;
    Vector2 pitch;

    double LineStart(int index) const {
        const int line = index / perLine;
        return static_cast<double>(line) * pitch[axis];
    }

    float Length() const { return count == 0 ? 0 : LineStart(count - 1) + item[axis]; }

    int LinesInView() const { return static_cast<int>(std::ceil(view[axis] / pitch[axis])); }

    // The first item of a line, kept within the list.
    int FirstOf(double line) const {
        // Compared as doubles, since the line of a far scroll position could exceed an int. The
        // result may equal `count`, which serves as the end of a range.
        return line > 0 ? static_cast<int>(std::min<double>(line * perLine, count)) : 0;
    }

    void Place(RectTransform& rect, int index) const {
        Vector2 corner;
        corner[axis] = LineStart(index);
        corner[1 - axis] = (index % perLine) * pitch[1 - axis];
        rect.SetAnchors(kTopLeft, kTopLeft);
        rect.SetSizeDelta(item);
        // The anchored position is that of the pivot, with y upwards. A corner at (110, 220), a
        // centred pivot and an item of 100 by 100 give (110, -220) + (50, -50) = (160, -270).
        rect.SetAnchoredPosition(corner * kFlow + (rect.Pivot() - kTopLeft) * item);
    }
};

void ListViewBase::Describe(Fields<ListViewBase>& fields) {
    fields.Add("scrollRect", &ListViewBase::scrollRect);
    fields.Add("spacing", &ListViewBase::spacing);
    fields.Add("multipleSelect", &ListViewBase::multipleSelect);
}

void ListViewBase::UpdateView() {
    _refreshAgain = true;
    if (std::exchange(_refreshing, true)) return;
    // The flag is cleared before Refresh, so a request made during it brings another round. The
    // round is tested first, so after the last one the flag stays set for OnFrame.
    for (int round = 0; round < kMaxRounds && std::exchange(_refreshAgain, false); ++round) {
        Log::Guard([this] { Refresh(); });
    }
    _refreshing = false;
}

std::vector<int> ListViewBase::DisplayedIndices() const {
    std::vector<int> indices;
    for (const auto& [index, view] : _displayed) {
        if (view && index < ItemCount()) indices.push_back(index);
    }
    return indices;
}

bool ListViewBase::IsHorizontal() const {
    const Ref<ScrollRect> scroller = Scroller();
    return scroller && scroller->horizontal && !scroller->vertical;
}

Vector2 ListViewBase::DefaultItemSize() const {
    const Ref<ListViewItem> item = ItemTemplate();
    return item ? item->GetRectTransform().GetRect().Size() : Vector2();
}

Vector2 ListViewBase::ViewportSize() const {
    const Ref<ScrollRect> scroller = Scroller();
    return scroller ? glm::max(scroller->ViewRect().GetRect().Size(), 0.0f) : Vector2();
}

int ListViewBase::MaxVisibleItems() const {
    const Grid grid = MeasureGrid();
    return grid.LinesInView() * grid.perLine;
}

void ListViewBase::ScrollTo(int index) {
    if (index < 0 || index >= ItemCount()) return;
    const Grid grid = MeasureGrid();
    // With a pitch of 110, items of 100 and a view of 250, index 5 is wholly in sight from 400 to
    // 550: position 0 becomes 400, 450 stays and 600 becomes 550. An item larger than the view is
    // aligned by its start.
    const float atStart = grid.LineStart(index);
    const float atEnd = atStart + grid.item[grid.axis] - grid.view[grid.axis];
    SetScrollPosition(std::min(atStart, std::max(atEnd, ScrollPosition())), _isStarted);
}

float ListViewBase::ScrollPosition() const {
    const RectTransform* content = Content();
    // Undoes the signs of SetScrollPosition: going down the list raises the content's y, going
    // right lowers its x.
    return content ? -(content->AnchoredPosition() * kFlow)[IsHorizontal() ? 0 : 1] : 0;
}

void ListViewBase::SetScrollPosition(float position, bool updateView) {
    RectTransform* content = Content();
    if (!content) return;
    Scroller()->StopMovement();
    content->SetAnchoredPosition(IsHorizontal() ? Vector2(-position, 0) : Vector2(0, position));
    if (updateView) UpdateView();
}

void ListViewBase::Select(int index) {
    if (index < 0 || index >= ItemCount()) {
        throw IndexError("A list of {} items cannot select index {}", ItemCount(), index);
    }
    if (IsSelected(index)) return;

    // The selection is whole before any listener hears of it.
    const std::vector<int> dropped =
        multipleSelect ? std::vector<int>() : std::exchange(_selected, {});
    _selected.push_back(index);
    for (const int other : dropped) onDeselect(other, ViewOf(other));
    // A listener of onDeselect may have changed the selection again, so onSelect is sent only if
    // the item is still selected.
    if (IsSelected(index)) onSelect(index, ViewOf(index));
}

void ListViewBase::Deselect(int index) {
    if (std::erase(_selected, index) > 0) onDeselect(index, ViewOf(index));
}

bool ListViewBase::IsSelected(int index) const {
    return std::find(_selected.begin(), _selected.end(), index) != _selected.end();
}

void ListViewBase::OnScrollRectUpdate(Vector2) {
    UpdateView();
}

Ref<ListViewItem> ListViewBase::ViewOf(int index) const {
    const auto found = _displayed.find(index);
    return found == _displayed.end() || index >= ItemCount() ? nullptr : found->second;
}

RectTransform* ListViewBase::Content() const {
    const Ref<ScrollRect> scroller = Scroller();
    return scroller ? scroller->content.Get() : nullptr;
}

void ListViewBase::ItemsChanged(ListChange change, int staleFrom) {
    // Removed items leave the selection without onDeselect. If 3 items at index 2 give way to 1, a
    // selected 3 is dropped and a selected 6 becomes 4.
    std::erase_if(_selected, [&](int index) {
        return index >= change.index && index - change.index < change.removed;
    });
    for (int& index : _selected) {
        if (index >= change.index) index += change.added - change.removed;
    }
    _staleFrom = std::min({_staleFrom, change.index, staleFrom});

    if (_isStarted || !_displayed.empty()) {
        UpdateView();
    } else if (Content()) {
        FitContent(MeasureGrid());
    }
}

void ListViewBase::OnStarted() {
    if (IsDestroyed()) return;
    scrollRect = Scroller();
    if (!ItemTemplate() || !Content()) {
        throw Error("{} needs a default item, and a scroll view with content", *this);
    }
    _isStarted = true;
    scrollRect->onValueChanged.Add(this, &ListViewBase::OnScrollRectUpdate);
    UpdateView();
}

void ListViewBase::OnFrame() {
    if (!_isStarted || !scrollRect) return;
    const bool dragging = scrollRect->IsDragging();
    if (std::exchange(_wasDragging, dragging) && !dragging) onEndScrolling();
    if (_refreshAgain) UpdateView();
}

Ref<ScrollRect> ListViewBase::Scroller() const {
    return scrollRect ? scrollRect : GetComponent<ScrollRect>();
}

ListViewBase::Grid ListViewBase::MeasureGrid() const {
    Grid grid{.axis = IsHorizontal() ? 0 : 1,
              .count = ItemCount(),
              .view = ViewportSize(),
              .item = DefaultItemSize()};
    grid.pitch = glm::max(grid.item + spacing, kMinPitch);

    const int across = 1 - grid.axis;
    if (IsTiled()) {
        // The last item of a line needs no spacing after it, so one spacing is added to the room:
        // 320 + 10 over a pitch of 110 gives 3. The tolerance keeps a width of 319.999 from giving
        // 2.
        const float room = grid.view[across] + spacing[across] + kFitTolerance;
        grid.perLine = std::max(1, static_cast<int>(room / grid.pitch[across]));
    } else {
        grid.item[across] = grid.view[across];
    }
    return grid;
}

void ListViewBase::FitContent(const Grid& grid) const {
    RectTransform& content = *Content();
    Vector2 size = grid.view;
    size[grid.axis] = grid.Length();
    if (content.AnchorMin() != kTopLeft || content.AnchorMax() != kTopLeft) {
        // A default item that is stretched over the content keeps the size that it was given.
        if (const Ref<ListViewItem> item = ItemTemplate()) {
            // Measured before any anchors change, since the size of a stretched item depends on
            // them.
            const Vector2 itemSize = DefaultItemSize();
            item->GetRectTransform().SetAnchors(kTopLeft, kTopLeft);
            item->GetRectTransform().SetSizeDelta(itemSize);
        }
        content.SetAnchors(kTopLeft, kTopLeft);
    }
    if (content.Pivot() != kTopLeft) content.SetPivot(kTopLeft);
    if (content.SizeDelta() != size) content.SetSizeDelta(size);
}

void ListViewBase::Refresh() {
    if (IsDestroyed() || !Content() || !ItemTemplate()) return;
    const Grid grid = MeasureGrid();
    FitContent(grid);
    ItemTemplate()->Owner().SetActive(false);

    // Always a line more than covers the view, so that a view is free whenever one is needed.
    const double line = std::floor(std::max(0.0, ScrollPosition() / double{grid.pitch[grid.axis]}));
    const int first = grid.FirstOf(line);
    const int end = grid.FirstOf(line + grid.LinesInView() + 1);
    // Taken before any item is shown, so that a change made by ShowItem marks items for the next
    // round.
    const int staleFrom = std::exchange(_staleFrom, INT_MAX);
    // Comes before the loop, so that TakeView can reuse these views instead of making copies.
    CacheViewsOutside(first, end);

    // ShowItem may shorten the list or remove the content, so both are checked on each turn.
    for (int index = first; index < std::min(end, ItemCount()) && Content(); ++index) {
        // The reference survives insertions into the map. Entries are erased only by
        // CacheViewsOutside, which `_refreshing` keeps from running inside this loop.
        Ref<ListViewItem>& view = _displayed[index];
        const bool stale = !view || index >= staleFrom;
        if (!view) view = TakeView();
        if (!view) break;

        view->_index = index;
        grid.Place(view->GetRectTransform(), index);
        if (!stale) continue;
        view->Owner().SetActive(true);
        if (view && index < ItemCount()) Log::Guard([&] { ShowItem(*view, index); });
    }

    // Only now, since switching an object off and on makes its canvas collect its graphics anew.
    for (const Ref<ListViewItem>& view : _cache) {
        if (view) view->Owner().SetActive(false);
    }
}

void ListViewBase::CacheViewsOutside(int first, int end) {
    for (auto next = _displayed.begin(); next != _displayed.end();) {
        // A copy, since a reference into the entry would dangle once it is erased.
        const auto [index, view] = *next;
        if (index >= first && index < end) {
            ++next;
            continue;
        }
        next = _displayed.erase(next);
        if (!view) continue;
        _cache.push_back(view);
        Log::Guard([parked = view] { parked->MovedToCache(); });
        // Cleared last, so that MovedToCache can still read the index.
        if (view) view->_index = -1;
    }
}

Ref<ListViewItem> ListViewBase::TakeView() {
    while (!_cache.empty()) {
        Ref<ListViewItem> view = std::move(_cache.back());
        _cache.pop_back();
        if (view) return view;
    }
    const Ref<ListViewItem> original = ItemTemplate();
    if (!original) return {};
    Ref<ListViewItem> view =
        Instantiate(original->Owner(), Content())->GetComponent<ListViewItem>();
    view->_list = this;
    return view;
}

}  // namespace Engine
