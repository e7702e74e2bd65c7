#pragma once

#include <cstdint>

namespace Quenmar::BattleSkill {

// The kinds of panel that UIManager opens, each at most once at a time.
enum class UIType : std::int32_t { SkillShow = 0 };

}  // namespace Quenmar::BattleSkill
