#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace Quenmar::BattleSkill {

// Appends `item` unless the list holds it already, so the first occurrence keeps its place.
inline void AddOnce(std::vector<std::string>& list, std::string item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(std::move(item));
}

}  // namespace Quenmar::BattleSkill
