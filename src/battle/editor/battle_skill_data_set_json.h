#pragma once

// The skill index: one line per skill with the effects, sounds and extra mount nodes it uses, from
// which the game prepares a skill's assets. Its file is {"infos": [line, ...]}.

#include <string>
#include <vector>

#include "engine/base/fields.h"

namespace Quenmar::BattleSkill {

class BattleSkillData_SetJson {
public:
    // The parts of one line.
    class SingleInfo {
    public:
        int id = 0;
        int atk_type = 1;
        int skillUsefulCamp_type = 1;
        int skillTargetChoice_type = 1;
        std::vector<std::string> asssetPaths;  // "Effect:" or "Sound:", then a name
        std::vector<std::string> actorNodes;

        // "1001,3,1,1,effect:SkillTemp/1001/a;SkillTemp/1001/b|sound:hit|actorNode:weapon"
        std::string Mark() const;
    };

    std::vector<std::string> infos;

    static void Describe(Engine::Fields<BattleSkillData_SetJson>& fields);
};

}  // namespace Quenmar::BattleSkill
