#pragma once

// Sorting by a chain of rules. A rule gives a negative number, zero or a positive one; the first
// rule that does not give zero decides, and empty rules are skipped.

#include <algorithm>
#include <functional>
#include <iterator>
#include <type_traits>
#include <vector>

namespace ListExtension {

template <class T>
using CompareRules = std::vector<std::function<int(const T&, const T&)>>;

namespace Detail {

template <class T>
int __Sort(const T& a, const T& b, const CompareRules<T>& rules) {
    for (const auto& rule : rules) {
        if (const int order = rule ? rule(a, b) : 0) return order;
    }
    return 0;
}

// A merge sort of its own, because the standard sorts may run off the end of the list when rules
// contradict each other. It orders pointers, so a rule that throws leaves the items as they were.
template <class T>
void Sort(T* items, std::size_t count, const CompareRules<T>& rules) {
    std::vector<T*> order(count), merged(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = items + i;

    for (std::size_t run = 1; run < count; run *= 2, order.swap(merged)) {
        for (std::size_t first = 0; first < count; first += 2 * run) {
            const std::size_t middle = std::min(first + run, count);
            const std::size_t last = std::min(middle + run, count);
            for (std::size_t to = first, left = first, right = middle; to < last; ++to) {
                const bool takeLeft =
                    right == last ||
                    (left < middle && __Sort(*order[left], *order[right], rules) <= 0);
                merged[to] = order[takeLeft ? left++ : right++];
            }
        }
    }

    std::vector<T> sorted;
    sorted.reserve(count);
    for (T* item : order) sorted.push_back(std::move(*item));
    std::move(sorted.begin(), sorted.end(), items);
}

}  // namespace Detail

template <class T>
void SortListWithCompareRules(std::vector<T>& list,
                              const std::type_identity_t<CompareRules<T>>& rules) {
    Detail::Sort(list.data(), list.size(), rules);
}

}  // namespace ListExtension

namespace ArrayExtension {

// For a built-in array, a std::array or a span, which it returns.
template <class Array, class T = std::remove_pointer_t<decltype(std::data(std::declval<Array&>()))>>
Array& SortArrayWithCompareRules(
    Array& array, const std::type_identity_t<ListExtension::CompareRules<T>>& rules) {
    ListExtension::Detail::Sort(std::data(array), std::size(array), rules);
    return array;
}

}  // namespace ArrayExtension
