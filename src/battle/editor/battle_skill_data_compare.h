#pragma once

// Holds a skill for the editor's comparison view.

#include <memory>

#include "battle/data/skill_data.h"

namespace Quenmar::BattleSkill {

class BattleSkillData_Compare {
public:
    std::shared_ptr<SkillData> skillData;

    // Null for a null skill.
    static std::unique_ptr<BattleSkillData_Compare> Build(std::shared_ptr<SkillData> _data) {
        if (!_data) return nullptr;
        auto holder = std::make_unique<BattleSkillData_Compare>();
        holder->skillData = std::move(_data);
        return holder;
    }
};

}  // namespace Quenmar::BattleSkill
