#pragma once

// List, tile and tree widgets.
//
// A widget shows any number of items through a scroll view, with only as many item views as are in
// sight: those that scroll out wait in a cache for the items that scroll in. Every item has the
// size of the default item, so what is in sight follows from the position alone and a frame costs
// the same however long the list is. The widget sizes and anchors the scroll view's content itself;
// the content needs no layout group.
//
// ListViewBase knows items only by index. ListView, TileView and TreeView add the data. Game code
// may change the data, or destroy the widget, from inside any callback.
//
// Positions are floats: more than 16 million units down a list, it moves in steps above one unit.

#include <map>
#include <vector>

#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/widgets/list_view_item.h"
#include "engine/ui/widgets/observable_list.h"

namespace Engine {

class ListViewBase : public Component {
public:
    Ref<ScrollRect> scrollRect;  // its own if empty
    Vector2 spacing;
    bool multipleSelect = false;

    // With the item's index and its view, which is empty if the item is out of sight.
    Event<int, Ref<ListViewItem>> onSelect;
    Event<int, Ref<ListViewItem>> onDeselect;

    // The pointer has let go of the list, which has not yet begun to glide or spring back.
    Event<> onEndScrolling;

    static void Describe(Fields<ListViewBase>& fields);

    virtual int ItemCount() const = 0;

    // Removes every item.
    virtual void Clear() = 0;

    // Shows what has come into sight or changed. From its start on, the widget does so by itself.
    void UpdateView();

    // Those in sight and up to a line more, in rising order.
    std::vector<int> DisplayedIndices() const;

    // Whether its scroll view moves sideways only.
    bool IsHorizontal() const;
    Vector2 DefaultItemSize() const;
    Vector2 ViewportSize() const;

    // How many items it takes to cover the viewport.
    int MaxVisibleItems() const;

    // As little as brings the whole item into sight. An index outside the list is ignored.
    void ScrollTo(int index);

    // Units from the start of the list.
    float ScrollPosition() const;
    void SetScrollPosition(float position, bool updateView = true);

    // A selection follows its item as others come and go. Select throws IndexError.
    void Select(int index);
    void Deselect(int index);
    bool IsSelected(int index) const;

    // The latest, or -1.
    int SelectedIndex() const { return _selected.empty() ? -1 : _selected.back(); }

    // In the order selected.
    std::vector<int> SelectedIndices() const { return _selected; }

protected:
    virtual Ref<ListViewItem> ItemTemplate() const = 0;
    virtual void ShowItem(ListViewItem& view, int index) = 0;

    // Whether a line holds as many items as fit, rather than one that is stretched across.
    virtual bool IsTiled() const { return false; }

    // With the normalized position, whenever the content has moved.
    virtual void OnScrollRectUpdate(Vector2 position);

    Ref<ListViewItem> ViewOf(int index) const;

    // Null without a scroll view, or if that has no content.
    RectTransform* Content() const;

    // Each item from `change.index` on, or from `staleFrom` if that is less, is shown anew.
    void ItemsChanged(ListChange change, int staleFrom);

    // An override calls these too.
    void OnEnabled() override { UpdateView(); }
    void OnStarted() override;
    void OnFrame() override;

private:
    struct Grid;

    Ref<ScrollRect> Scroller() const;
    Grid MeasureGrid() const;
    void FitContent(const Grid& grid) const;
    void Refresh();
    void CacheViewsOutside(int first, int end);
    Ref<ListViewItem> TakeView();

    std::map<int, Ref<ListViewItem>> _displayed;
    std::vector<Ref<ListViewItem>> _cache;
    std::vector<int> _selected;
    int _staleFrom = 0;
    bool _isStarted = false;
    bool _refreshing = false;
    bool _refreshAgain = false;
    bool _wasDragging = false;
};

// A widget whose item views are TComponents.
template <class TComponent>
class ListViewOf : public ListViewBase {
public:
    Ref<TComponent> DefaultItem;  // is hidden, and copied for each view

    static void Describe(Fields<ListViewOf>& fields) {
        fields.template Inherit<ListViewBase>();
        fields.Add("DefaultItem", &ListViewOf::DefaultItem);
    }

    // Empty if the item is out of sight.
    Ref<TComponent> GetItemView(int index) const { return ViewOf(index).template As<TComponent>(); }

    // Calls `visit` with each view in use, in the order of their items.
    template <class Visit>
    void ForEachView(Visit visit) const {
        for (const int index : DisplayedIndices()) {
            if (const Ref<TComponent> view = GetItemView(index)) visit(*view);
        }
    }

private:
    Ref<ListViewItem> ItemTemplate() const final { return DefaultItem; }
};

}  // namespace Engine
