/*
 * Checks the skill index that SkillData::SaveSetJsonData writes to Set/set.json in a project
 * folder. A test fills the fixture's list through Add and the event helpers; Lines then saves the
 * list, reads the file back and returns its strings. Such a line holds the skill's id, attack type
 * and camp, and the effects, sounds and nodes gathered from its events. The save also warns of
 * attackers with more moves away than moves back.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "battle/data/actor_ani_event.h"
#include "battle/data/audio_event.h"
#include "battle/data/play_effect_event.h"
#include "battle/data/skill_data.h"
#include "battle/editor/in_project_folder.h"

namespace {

using namespace Quenmar::BattleSkill;

class SkillIndex : public Testing::InProjectFolder {
protected:
    // The last test finds this file under kDataFolder, so a save has a data folder to write into.
    SkillIndex() { Write("1.json"); }

    // A skill of hero 1001 and the attack type.
    SkillData& Add(int id, AtkType atkType = AtkType::BigSkill) {
        auto& skill = skills.emplace_back(std::make_unique<SkillData>(id, atkType));
        // The soul skill 1004 lists its effect z under SkillTemp/Zarqu/1001, which takes this
        // number and not the skill's own id.
        skill->actorId = 1001;
        return *skill;
    }

    static void Effect(SkillData& skill, std::string name, int nodeType = 1,
                       std::string nodeName = {}) {
        auto effect = std::make_shared<PlayEffectEvent>();
        effect->effectName = std::move(name);
        effect->nodeType = nodeType;
        effect->nodeName = std::move(nodeName);
        skill.movementData->events.push_back(effect);
    }

    static void Sound(SkillData& skill, std::string name) {
        auto sound = std::make_shared<AudioEvent>();
        sound->audioName = std::move(name);
        skill.movementData->events.push_back(sound);
    }

    static void Move(SkillData& skill, int moveTargetType, int actorType = 1) {
        auto actor = std::make_shared<ActorAniEvent>();
        actor->moveTargetType = moveTargetType;
        actor->actorType = actorType;
        skill.movementData->events.push_back(actor);
    }

    // The index's lines, after writing it.
    std::vector<std::string> Lines() {
        SkillData::SaveSetJsonData(skills);
        const auto json = nlohmann::json::parse(Read("Set/set.json"));
        EXPECT_EQ(json.size(), 1u);
        return json.at("infos").get<std::vector<std::string>>();
    }

    std::vector<std::unique_ptr<SkillData>> skills;
};

TEST_F(SkillIndex, ListsEachSkillsEffectsSoundsAndExtraNodes) {
    SkillData& big = Add(1001);
    Effect(big, "a", 1, "n");
    Sound(big, "b");
    // A repeated effect or sound is listed once, and the empty sound name leaves no entry.
    Effect(big, "a", 2, "n");
    Sound(big, "");
    Sound(big, "b");

    Add(1002, AtkType::Normal).movementData->skillUsefulCamp_type = 2;
    // Without movement data the camp falls back to 1 and the three lists stay empty.
    Add(1003).movementData.reset();

    SkillData& soul = Add(1004, AtkType::SoulSkill);
    // A name with a folder of its own keeps it, with the backslash turned into a slash, while z
    // and w get the hero's folder. None of this skill's nodes is listed, not even ef_2, whose type
    // is 1 like that of n above.
    Effect(soul, "x\\y");
    Effect(soul, "z", 1, "ef_2");
    Effect(soul, "z", 3, "weapon");
    Effect(soul, "w", 2, "root");

    EXPECT_THAT(Lines(),
                testing::ElementsAre(
                    "1001,3,1,1,effect:SkillTemp/1001/a|sound:b|actorNode:n",
                    "1002,1,2,1,effect:|sound:|actorNode:", "1003,1,1,1,effect:|sound:|actorNode:",
                    "1004,4,1,1,effect:SkillTemp/x/y;SkillTemp/Zarqu/"
                    "1001/z;SkillTemp/Zarqu/1001/w|sound:|actorNode:"));
}

TEST_F(SkillIndex, ListsAReversedEffectBeforeItsNormalOne) {
    const auto effect = [](std::string name, std::string reversed, int reversedType) {
        auto event = std::make_shared<PlayEffectEvent>();
        event->effectName = std::move(name);
        event->reversedEffectName = std::move(reversed);
        event->reversedType = reversedType;
        return event;
    };
    SkillData& skill = Add(9, AtkType::Fetter);
    // Type 2 with a reversed name lists both, b before a. The effect c has no reversed name, e is
    // left out because its type is 1, and the empty effect adds nothing.
    skill.movementData->events = {effect("a", "b", 2), effect("c", "", 2), effect("d", "e", 1),
                                  effect("", "", 0)};
    EXPECT_THAT(Lines(), testing::ElementsAre("9,10,1,1,effect:SkillTemp/LineupBuff/b;SkillTemp/"
                                              "LineupBuff/a;SkillTemp/LineupBuff/c;SkillTemp/"
                                              "LineupBuff/d|sound:|actorNode:"));
}

TEST_F(SkillIndex, WarnsOfAttackersThatDoNotComeBack) {
    SkillData& fine = Add(1);
    // One move away (1) and one back (4) balance; types 0 and 11 and the move of actor type 2 do
    // not upset that.
    Move(fine, 1);
    Move(fine, 4);
    Move(fine, 0);
    Move(fine, 11);
    Move(fine, 2, 2);
    SkillData& away = Add(1001);
    // Nine types count as away and 4 alone as back, so the warning gives the id and both counts:
    // 1001_9_1.
    for (const int move : {1, 2, 3, 5, 6, 7, 8, 9, 10}) Move(away, move);
    Move(away, 4);
    SkillData& twice = Add(1002);
    Move(twice, 1);
    Move(twice, 9);
    Move(twice, 4);

    EXPECT_EQ(Lines().size(), 3u);
    log.ExpectWarning("1001_9_1");
    log.ExpectWarning("1002_2_1");
}

TEST_F(SkillIndex, IsWrittenOnlyIntoADataFolderForSomeSkills) {
    SkillData::SaveSetJsonData(skills);
    EXPECT_THAT(project.Files(),
                testing::ElementsAre(Testing::kDataFolder + std::string("1.json")));

    Add(1);
    // With the folder gone the save does not make it anew, though there is now a skill to list.
    std::filesystem::remove_all("Assets");
    SkillData::SaveSetJsonData(skills);
    EXPECT_TRUE(project.Files().empty());
}

}  // namespace
