#pragma once

#include "engine/ui/widgets/list_view_base.h"

namespace Engine {

// Shows its data source one item to a line. TComponent is a ListViewItem with a SetData(TItem).
template <class TComponent, class TItem>
class ListView : public ListViewOf<TComponent> {
public:
    ListView() {
        _dataSource.onChanged.Add(
            [this](ListChange change) { this->ItemsChanged(change, change.index); });
    }

    ObservableList<TItem>& DataSource() { return _dataSource; }
    const ObservableList<TItem>& DataSource() const { return _dataSource; }

    int ItemCount() const final { return _dataSource.Count(); }
    void Clear() override { _dataSource.Clear(); }

protected:
    // Whenever a view must show an item.
    virtual void SetData(TComponent& component, const TItem& item) { component.SetData(item); }

private:
    void ShowItem(ListViewItem& view, int index) final {
        const TItem item = _dataSource[index];  // a copy, since the call may change the list
        SetData(dynamic_cast<TComponent&>(view), item);
    }

    ObservableList<TItem> _dataSource;
};

// The same with as many items to a line as fit.
template <class TComponent, class TItem>
class TileView : public ListView<TComponent, TItem> {
private:
    bool IsTiled() const final { return true; }
};

}  // namespace Engine
