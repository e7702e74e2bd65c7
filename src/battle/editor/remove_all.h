#pragma once

#include <string>
#include <string_view>

namespace Quenmar::BattleSkill {

// The text without the occurrences of `part`, which is not empty, in one pass from the left: what
// the removal joins up stays.
inline std::string RemoveAll(std::string_view text, std::string_view part) {
    std::string kept;
    std::size_t from = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, from)) {
        kept.append(text.substr(from, at - from));
        from = at + part.size();
    }
    kept.append(text.substr(from));
    return kept;
}

}  // namespace Quenmar::BattleSkill
