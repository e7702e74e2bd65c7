#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/event.h"

namespace Engine {

// From `index` on, `removed` items have made way for `added` new ones.
struct ListChange {
    int index = 0;
    int removed = 0;
    int added = 0;
};

// A list that reports each change once it is made. Items that point to something with an
// `onChanged` event of its own, as tree nodes do, report through the list.
//
// An index or a range outside the list throws IndexError and changes nothing.
template <class T>
class ObservableList {
public:
    Event<ListChange> onChanged;

    ObservableList() = default;
    ObservableList(const ObservableList&) = delete;
    ObservableList& operator=(const ObservableList&) = delete;
    ~ObservableList() {
        for (const T& item : _items) Watch(item, false);
    }

    int Count() const { return static_cast<int>(_items.size()); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    const T& operator[](int index) const {
        CheckRange(index, 1);
        return _items[index];
    }

    // -1 if no item matches.
    template <class Match>
    int FindIndex(Match match) const {
        for (int index = 0; index < Count(); ++index) {
            if (match(_items[index])) return index;
        }
        return -1;
    }

    bool HasRange(int index, int count) const {
        return index >= 0 && count >= 0 && count <= Count() - index;
    }

    void Add(T item) { AddRange({std::move(item)}); }
    void AddRange(std::vector<T> items) { Replace(Count(), 0, std::move(items)); }
    void RemoveAt(int index) { RemoveRange(index, 1); }
    void RemoveRange(int index, int count) { Replace(index, count, {}); }
    void Clear() { RemoveRange(0, Count()); }

    // The first item that equals this one; false if none does.
    bool Remove(const T& item) {
        const int index = FindIndex([&](const T& each) { return each == item; });
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

    // Reports that items have changed in themselves.
    void CollectionChanged() const { onChanged({}); }

private:
    void CheckRange(int index, int count) const {
        if (HasRange(index, count)) return;
        throw IndexError("A list of {} items has no {} from index {}", Count(), count, index);
    }

    void Replace(int index, int count, std::vector<T> items) {
        CheckRange(index, count);
        const auto first = _items.begin() + index;
        std::for_each(first, first + count, [this](const T& item) { Watch(item, false); });
        for (const T& item : items) Watch(item, true);
        _items.insert(_items.erase(first, first + count), std::make_move_iterator(items.begin()),
                      std::make_move_iterator(items.end()));
        onChanged({index, count, static_cast<int>(items.size())});
    }

    void Watch(const T& item, bool watch) const {
        if constexpr (requires { item->onChanged(); }) {
            if (!item) return;
            const Delegate<> forward{this, &ObservableList::CollectionChanged};
            watch ? item->onChanged.Add(forward) : item->onChanged.Remove(forward);
        }
    }

    std::vector<T> _items;
};

}  // namespace Engine
