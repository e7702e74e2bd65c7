#include "ui/lists/list_view_adapter.h"

#include <span>

#include "core/logs/log.h"

namespace Framework::Widgets {
namespace {

using namespace Engine;

// What ResizeViewWidth adds to the width of the items.
constexpr float kWidthMargin = 4;

}  // namespace

void ListViewAdapter::Describe(Fields<ListViewAdapter>& fields) {
    fields.Inherit<TileView>();
    fields.Add("useSelectedEffect", &ListViewAdapter::useSelectedEffect);
    fields.Add("useLoadEffect", &ListViewAdapter::useLoadEffect);
    fields.Add("loadEffectDelay", &ListViewAdapter::loadEffectDelay);
}

void ListViewAdapter::AddData(const Boxed& data) {
    if (!data.IsNull()) DataSource().Add(ItemOf(data));
}

void ListViewAdapter::AddData(ListItem data) {
    if (data) DataSource().Add(std::move(data));
}

void ListViewAdapter::RemoveData(const Boxed& data) {
    if (data.IsNull()) return;
    const int index = GetIndex([&](const Boxed& each) { return each.IsSame(data); });
    if (index >= 0) DataSource().RemoveAt(index);
}

void ListViewAdapter::RemoveData(ListItem data) {
    if (data) DataSource().Remove(data);
}

void ListViewAdapter::RemoveDataRange(int index, int count) {
    if (DataSource().HasRange(index, count)) DataSource().RemoveRange(index, count);
}

void ListViewAdapter::Clear() {
    ForEachView([](ListViewComponentAdapter& view) { view.Recycle(); });
    TileView::Clear();
    hasPlayLoadAnimationItemIndexs.clear();
}

int ListViewAdapter::GetIndex(const Search& search) const {
    return DataSource().FindIndex(
        [&](const ListItem& item) { return search.Matches(item ? item->data : Boxed()); });
}

void ListViewAdapter::Select(int index, bool scrollTo) {
    if (index == -1) return;
    if (scrollTo) ScrollTo(index);
    Select(index);
}

void ListViewAdapter::SelectLastSelectedIndex() {
    if (ItemCount() > 0) Select(std::max(SelectedIndex(), 0), true);
}

void ListViewAdapter::DeselectIndicies(const std::vector<int>& indicies) {
    for (const int index : indicies) Deselect(index);
}

void ListViewAdapter::ScrollToBottom() {
    if (RectTransform* content = Content()) {
        Layout::RebuildNow(*content);
        const Vector2 hidden = content->GetRect().Size() - ViewportSize();
        const float distance = hidden[IsHorizontal() ? 0 : 1];
        if (distance > 0) SetScrollPosition(distance, false);
    }
    UpdateView();
}

void ListViewAdapter::ScrollToTop() {
    if (RectTransform* content = Content()) Layout::RebuildNow(*content);
    SetScrollPosition(0);
}

void ListViewAdapter::ResizeViewWidth(int num) {
    if (ItemCount() > num) return;
    GetRectTransform().SetSize(0, DefaultItemSize().x * ItemCount() + kWidthMargin);
}

void ListViewAdapter::UpdateDisplayedView() {
    ForEachView([this](ListViewComponentAdapter& view) {
        const ListItem item = DataSource()[view.Index()];
        view.SetData(item, true);
    });
}

void ListViewAdapter::Enter() const {
    ForEachView([](const ListViewComponentAdapter& view) { view.Enter(); });
}

void ListViewAdapter::Exit() const {
    ForEachView([](const ListViewComponentAdapter& view) { view.Exit(); });
}

void ListViewAdapter::DoEvent(int eventId) const {
    ForEachView([eventId](const ListViewComponentAdapter& view) { view.DoEvent(eventId); });
}

void ListViewAdapter::DisableLoadEffect() {
    useLoadEffect = false;
    loadEffectDelay = 0;
}

void ListViewAdapter::OnStarted() {
    if (!DefaultItem) return ReportMissingDefaultItem();
    if (useSelectedEffect) {
        onSelect.Add(this, &ListViewAdapter::OnSelectComponent);
        onDeselect.Add(this, &ListViewAdapter::OnDeselectComponent);

        // Views that were shown before the start have missed these events.
        ForEachView([this](auto& view) { view.SetSelected(IsSelected(view.Index())); });
    }
    onEndScrolling.Add(this, &ListViewAdapter::OnEndDrag);
    TileView::OnStarted();
}

void ListViewAdapter::SetData(ListViewComponentAdapter& component, const ListItem& item) {
    const int index = component.Index();
    if (item) {
        item->playAnimation = useLoadEffect && index < MaxVisibleItems() &&
                              hasPlayLoadAnimationItemIndexs.insert(index).second;
        item->delay = loadEffectDelay * static_cast<float>(index + 1);
    }
    component.owner = this;
    component.SetData(item);
    if (useSelectedEffect) {
        component.SetSelected(multipleSelect ? IsSelected(index) : index == SelectedIndex());
    }
}

// Only the vertical axis is measured, in a horizontal list too.
void ListViewAdapter::OnScrollRectUpdate(Vector2 position) {
    TileView::OnScrollRectUpdate(position);
    const RectTransform* content = Content();
    if (!content) return;

    const float height = content->GetRect().height;
    const float viewHeight = ViewportSize().y;
    const float y = content->AnchoredPosition().y;
    dragValue = y > 0 && height >= viewHeight ? viewHeight + (y - height) : y;
    if (dragValue > 0) OnDragToBottom();
}

Boxed ListViewAdapter::DataAt(int index) const {
    const ListItem& item = DataSource()[index];
    return item ? item->data : Boxed();
}

void ListViewAdapter::ReplaceData(std::vector<Boxed> datas, bool (*replaceable)(const Boxed&)) {
    if (datas.empty()) return Clear();
    const int wanted = static_cast<int>(datas.size());
    const int count = ItemCount();
    for (int index = 0; index < std::min(wanted, count); ++index) {
        const ListItem& item = DataSource()[index];
        if (item && replaceable(item->data)) item->data = std::move(datas[index]);
    }

    if (wanted > count) {
        AddDataRange(std::span(datas).subspan(count));
    } else if (wanted < count) {
        RemoveDataRange(wanted, count - wanted);
    } else {
        DataSource().CollectionChanged();
    }
    UpdateDisplayedView();
}

void ListViewAdapter::ReportWrongType(int index, const std::type_info& wanted) const {
    Log::Widgets().E("ListViewAdapter Get Data Fail, Source Type:{0}, Wanted Type: {1}",
                     FullTypeName(DataAt(index).Type()), FullTypeName(wanted));
}

void ListViewAdapter::OnSelectComponent(int, const Ref<ListViewItem>& component) const {
    MarkSelected(component, true);
}

void ListViewAdapter::OnDeselectComponent(int, const Ref<ListViewItem>& component) const {
    MarkSelected(component, false);
}

void ListViewAdapter::MarkSelected(const Ref<ListViewItem>& component, bool selected) const {
    const auto view = component.As<ListViewComponentAdapter>();
    if (useSelectedEffect && view) view->SetSelected(selected);
}

void ListViewAdapter::OnEndDrag() {
    const float measure = std::exchange(dragValue, 0);
    if (measure < 0) OnDragDown(-measure);
    if (measure > 0) OnDragUp(measure);
}

}  // namespace Framework::Widgets
