#pragma once

// Whether two lists hold the same items in any order. Each item of `b` must find its own match in
// `a`: [x, y] is not the same as [x, x].

#include <vector>

namespace Quenmar::BattleSkill {

template <class T, class Same>
bool SameInAnyOrder(const std::vector<T>& a, const std::vector<T>& b, Same same) {
    if (a.size() != b.size()) return false;
    std::vector<bool> matched(a.size(), false);
    for (const T& item : b) {
        bool found = false;
        for (std::size_t index = 0; index < a.size() && !found; ++index) {
            if (matched[index] || !same(item, a[index])) continue;
            matched[index] = true;
            found = true;
        }
        if (!found) return false;
    }
    return true;
}

}  // namespace Quenmar::BattleSkill
