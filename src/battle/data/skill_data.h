#pragma once

// One battle skill as its file stores it: what the game code needs of it, and its show.
//
//     std::unique_ptr<SkillData> skill = SkillData::Deserialize(path, text);
//     if (skill && skill->movementData) ...

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/data/skill_enums.h"
#include "battle/data/skill_movement_data.h"

namespace Quenmar::BattleSkill {

class SkillData {
public:
    std::string name;  // also the caption in the editor
    int id = 0;        // names the file
    int zwSolution = 1;
    int targetNum = 1;
    int actorId = 1;                                  // the hero id of the attacking figure
    std::unique_ptr<SkillMovementData> movementData;  // null: no show

    // With a new, empty show of the same id.
    explicit SkillData(int id);
    SkillData(int id, AtkType atkType);

    static void Describe(Engine::Fields<SkillData>& fields);

    // Null, with an error logged, for text that is not a skill. `path` is only for the message.
    static std::unique_ptr<SkillData> Deserialize(std::string_view path, std::string_view text);

    std::unique_ptr<SkillData> Clone() const;
    bool IsSame(const SkillData* other) const;
    std::string GetMark() const { return name; }

    // The editor's files, with paths relative to the project folder. A failing file operation
    // throws Engine::Error.

    // Replaces Define::DATA_DIR + id + Define::DATA_PATTERNS.
    void SaveData() const;
    // Every skill of the data folder whose file is named after a positive id. A file that is no
    // skill is left out, with the error of Deserialize.
    static std::vector<std::unique_ptr<SkillData>> ReadData();
    // Writes the skill index into the data folder, when there is one, and warns of each attacker
    // that moves away more often than it comes back.
    static void SaveSetJsonData(const std::vector<std::unique_ptr<SkillData>>& skillDatas);

private:
    static std::vector<std::string> GetSkillDataAssets(const SkillData& skill);
    static std::vector<std::string> GetSkillDataActorNodes(const SkillData& skill);
    static std::string GetNoBackSkill(const SkillData& skill);
};

}  // namespace Quenmar::BattleSkill
