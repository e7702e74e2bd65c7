#pragma once

// Lists and trees for game code.
//
// Game code hands a list its data objects, of any type, and shows each in code of its own: the
// list wraps every object in an item, and the item's view passes it on to the delegates registered
// there. On top of the engine's widgets the list adds a staggered load effect for the items first
// seen, selection marks and over-scroll events.
//
//     list->AddDataRange(heroes);
//     view->RegisterDelegate([label](const ListItem& item, bool) {
//         label->SetText(item->data.As<Hero>()->name);
//     });

#include <functional>
#include <set>

#include "engine/ui/widgets/list_view.h"
#include "ui/lists/list_view_component_adapter.h"

namespace Framework::Widgets {

class ListViewAdapter : public Engine::TileView<ListViewComponentAdapter, ListItem> {
public:
    // When the pointer lets go: how far the content is pulled up past its end; or else how far it
    // is from that end, or pulled down past its top.
    Engine::Event<float> OnDragUp;
    Engine::Event<float> OnDragDown;

    // At every move while the content is pulled up past its end.
    Engine::Event<> OnDragToBottom;

    std::any Owner;  // for game code; the scene object is Component::Owner()
    bool useSelectedEffect = true;
    bool useLoadEffect = true;
    float loadEffectDelay = 0.03f;  // seconds from one item's load effect to the next

    static void Describe(Engine::Fields<ListViewAdapter>& fields);

    // Null is ignored. RemoveData takes the first item that holds the very same object.
    void AddData(const Boxed& data);
    void AddData(ListItem data);
    void RemoveData(const Boxed& data);
    void RemoveData(ListItem data);

    // A range of data objects, or of items.
    template <class Range>
    void AddDataRange(const Range& datas) {
        std::vector<ListItem> items;
        std::transform(std::begin(datas), std::end(datas), std::back_inserter(items),
                       [](const auto& data) { return ItemOf(data); });
        DataSource().AddRange(std::move(items));
    }

    // A range that is not wholly within the list is ignored.
    void RemoveDataRange(int index, int count);
    void RemoveAllData() { DataSource().Clear(); }

    // Also recycles the views, and lets the load effect play again.
    void Clear() override;

    // Replaces the data objects in place, so items keep their templates and their selection. An
    // item that holds another type stays as it is.
    template <class Range>
    void UpdateData(const Range& datas) {
        using T = Boxed::Kept<std::remove_cvref_t<decltype(*std::begin(datas))>>;
        ReplaceData(std::vector<Boxed>(std::begin(datas), std::end(datas)),
                    [](const Boxed& old) { return old.IsNull() || old.As<T>(); });
    }

    // Null data reads as T(). So does data of another type, of which GetData logs an error and
    // TryGetData returns false. An index outside the list throws IndexError.
    template <class T>
    T GetData(int index) const {
        T value{};
        if (!TryGetData(index, value)) ReportWrongType(index, typeid(T));
        return value;
    }

    template <class T>
    bool TryGetData(int index, T& value) const {
        const Boxed data = DataAt(index);
        const T* held = data.As<T>();
        value = held ? *held : T{};
        return held || data.IsNull();
    }

    template <class T>
    T GetSelectedData() const {
        return SelectedIndex() < 0 ? T{} : GetData<T>(SelectedIndex());
    }

    template <class T>
    std::vector<T> GetAllSelectedData() const {
        std::vector<T> values;
        for (const int index : SelectedIndices()) values.push_back(GetData<T>(index));
        return values;
    }

    // Reads the selected items, up to the first of another type.
    template <class T>
    bool TryGetAllData(std::vector<T>& values) const {
        values.clear();
        for (const int index : SelectedIndices()) {
            T value{};
            if (!TryGetData(index, value)) return false;
            values.push_back(std::move(value));
        }
        return true;
    }

    template <class T>
    std::vector<T> GetDataSource() const {
        std::vector<T> values;
        for (int index = 0; index < ItemCount(); ++index) values.push_back(GetData<T>(index));
        return values;
    }

    // What to look for: data that equals an object, or that a predicate on the Boxed accepts.
    class Search {
    public:
        template <class T>
        Search(T wanted) {
            if constexpr (std::is_invocable_r_v<bool, T&, const Boxed&>) {
                _match = std::move(wanted);
            } else {
                _match = [item = Boxed(std::move(wanted))](const Boxed& data) {
                    return data.Equals(item);
                };
            }
        }

        bool Matches(const Boxed& data) const { return _match && _match(data); }

    private:
        std::function<bool(const Boxed&)> _match;
    };

    template <class T>
    using Predicate = std::type_identity_t<std::function<bool(const T&)>>;

    // Of the first match, or -1.
    int GetIndex(const Search& search) const;

    template <class T>
    int GetIndex(const Predicate<T>& match) const {
        for (int index = 0; match && index < ItemCount(); ++index) {
            if (match(GetData<T>(index))) return index;
        }
        return -1;
    }

    // An int is an index here, of which -1 is ignored; to look for a number, pass Boxed(number).
    using ListViewBase::Select;
    void Select(int index, bool scrollTo);
    void Select(const Search& search, bool scrollTo) { Select(GetIndex(search), scrollTo); }

    template <class T>
    void Select(const Predicate<T>& match, bool scrollTo) {
        Select(GetIndex<T>(match), scrollTo);
    }

    // Scrolls to the selected item, after selecting the first if none is.
    void SelectLastSelectedIndex();
    void DeselectAll() { DeselectIndicies(SelectedIndices()); }
    void DeselectIndicies(const std::vector<int>& indicies);

    // The view of the selected item, if that is in sight.
    Engine::Ref<ListViewComponentAdapter> GetItemComponent() const {
        return GetItemView(SelectedIndex());
    }

    void ScrollToItem(const Search& search) { ScrollTo(GetIndex(search)); }
    void ScrollToBottom();
    void ScrollToTop();

    // Makes the list just wide enough for its items, if there are `num` at the most.
    void ResizeViewWidth(int num);

    // For every view in sight.
    void UpdateDisplayedView();
    void Enter() const;
    void Exit() const;
    void DoEvent(int eventId) const;

    void DisableLoadEffect();

protected:
    void OnStarted() override;
    void SetData(ListViewComponentAdapter& component, const ListItem& item) override;
    void OnScrollRectUpdate(Engine::Vector2 position) override;

private:
    static ListItem ItemOf(const Boxed& data) {
        return std::make_shared<ListViewItemAdapter>(data);
    }
    static ListItem ItemOf(const ListItem& item) { return item; }

    Boxed DataAt(int index) const;
    void ReplaceData(std::vector<Boxed> datas, bool (*replaceable)(const Boxed& old));
    void ReportWrongType(int index, const std::type_info& wanted) const;

    void OnSelectComponent(int index, const Engine::Ref<Engine::ListViewItem>& component) const;
    void OnDeselectComponent(int index, const Engine::Ref<Engine::ListViewItem>& component) const;
    void MarkSelected(const Engine::Ref<Engine::ListViewItem>& component, bool selected) const;
    void OnEndDrag();

    float dragValue = 0;  // the last over-scroll measure
    std::set<int> hasPlayLoadAnimationItemIndexs;
};

}  // namespace Framework::Widgets
