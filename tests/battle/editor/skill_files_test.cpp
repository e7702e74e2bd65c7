/*
 * Runs skills through real files in a fresh project folder that the fixture makes the current one.
 * SaveData writes a skill to the data folder under its id, and ReadData loads the files there
 * whose names qualify. The tests compare what comes back with what was saved, look at the raw
 * JSON, and check that replacing a file leaves either the new content or, after a failure, the old
 * one. The last test needs no files and sorts event codes into editor types.
 */
#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "battle/data/audio_event.h"
#include "battle/data/filled_events.h"
#include "battle/data/skill_data.h"
#include "battle/editor/editor_tools.h"
#include "battle/editor/in_project_folder.h"
#include "engine/base/error.h"

namespace {

namespace fs = std::filesystem;
using namespace Quenmar::BattleSkill;

using SkillFiles = Testing::InProjectFolder;
using Testing::kDataFolder;

TEST_F(SkillFiles, EveryEventClassIsWrittenAndReadBackTheSame) {
    SkillData skill(1001, AtkType::SoulSkill);
    skill.name = "火焰";
    skill.zwSolution = 2;
    skill.targetNum = 3;
    skill.actorId = 1002;
    skill.movementData->totalTime = 4.5f;
    skill.movementData->skillHasMask = true;
    skill.movementData->events = Testing::FilledEvents();
    // And with the curves that a new event lacks.
    for (const int code : Testing::kEventCodes)
        skill.movementData->events.push_back(BaseEvent::NewEvent(code, 0.1f));
    skill.SaveData();

    const auto skills = SkillData::ReadData();
    ASSERT_EQ(skills.size(), 1u);
    const SkillData& read = *skills[0];
    EXPECT_TRUE(read.IsSame(&skill));
    ASSERT_EQ(read.movementData->events.size(), skill.movementData->events.size());
    for (std::size_t index = 0; index < read.movementData->events.size(); ++index) {
        // Comparing position by position is stricter than the show's own comparison, which ignores
        // the order of events.
        const BaseEvent& written = *skill.movementData->events[index];
        const BaseEvent& back = *read.movementData->events[index];
        EXPECT_EQ(typeid(back), typeid(written));
        EXPECT_TRUE(back.IsSame(&written)) << written.type;
    }

    // Every stored field is in the file under its own name, after the three of every event.
    const auto json = nlohmann::json::parse(Read("1001.json"));
    EXPECT_EQ(json["movementData"]["events"].size(), skill.movementData->events.size());
    for (const auto& event : json["movementData"]["events"]) {
        const auto written =
            BaseEvent::NewEvent(event["type"].get<int>(), event["startTime"].get<float>());
        // The expected names come from a new event with the stored code, so a field added to a
        // class is covered without a change here. The matcher rejects missing and surplus keys
        // alike.
        std::vector<std::string> names{"type", "extraType", "startTime"};
        for (const Engine::Field& field : written->StoredFields().fields)
            names.push_back(field.name);
        std::vector<std::string> keys;
        for (const auto& [key, value] : event.items()) keys.push_back(key);
        EXPECT_THAT(keys, testing::UnorderedElementsAreArray(names)) << event["type"];
        EXPECT_EQ(event["extraType"], 1);
    }
}

TEST_F(SkillFiles, ASkillWithoutAShowIsWrittenWithNull) {
    SkillData skill(7);
    skill.movementData.reset();
    skill.SaveData();
    // Compares the exact text, which fixes the order of the members and the absence of spaces.
    EXPECT_EQ(Read("7.json"),
              R"({"name":"","id":7,"zwSolution":1,"targetNum":1,"actorId":1,"movementData":null})");
    EXPECT_TRUE(SkillData::Deserialize("7.json", Read("7.json"))->IsSame(&skill));
}

TEST_F(SkillFiles, AShorterSkillReplacesTheWholeFile) {
    SkillData skill(5);
    auto sound = std::make_shared<AudioEvent>();
    // The long name makes the first file much larger than the second. Remains of it after the new
    // closing brace would make the text unreadable, as Deserialize rejects trailing content.
    sound->audioName = std::string(500, 'x');
    skill.movementData->events.push_back(sound);
    skill.SaveData();
    skill.movementData->events.clear();
    skill.SaveData();

    EXPECT_TRUE(SkillData::Deserialize("5.json", Read("5.json"))->IsSame(&skill));
    EXPECT_THAT(project.Files(), testing::ElementsAre(std::string(kDataFolder) + "5.json"));
}

TEST_F(SkillFiles, AFailedWriteLeavesTheOldFileWhole) {
    Tools::WriteStringFile("Data/a.txt", "old");
    // By default this signal ends the process when a write passes the size limit; ignored, it lets
    // the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Keeping the hard limit lets the soft one be raised again afterwards.
    const rlimit small{.rlim_cur = 100, .rlim_max = limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    // The 1000 bytes exceed the limit of 100. A non-fatal EXPECT makes sure that the next line
    // restores the limit, which holds for the whole process.
    EXPECT_THROW(Tools::WriteStringFile("Data/a.txt", std::string(1000, 'n')), Engine::Error);
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_EQ(project.Read("Data/a.txt"), "old");
    // No half-written helper file may stay behind either.
    EXPECT_THAT(project.Files(), testing::ElementsAre("Data/a.txt"));
}

TEST_F(SkillFiles, ReadsTheSkillsNamedAfterAPositiveId) {
    // Each file stores its own file name as the skill's name, so the names read back tell which
    // files were taken. Zero, negative and non-numeric names are passed over, as are other
    // extensions and subfolders, but "1001.bak.json" counts.
    for (const char* name : {"5.json", "12.json", "1001.bak.json", "abc.json", "0.json", "-5.json",
                             "set.json", "8.txt", "Set/9.json"})
        Write(name, fmt::format(R"({{"name": "{}"}})", name));
    // A folder with a fitting name must not be taken for a skill.
    fs::create_directories(fs::path(kDataFolder) / "3.json");
    // This name qualifies, so the file is opened and logs an error, without keeping the other
    // skills from loading.
    Write("20.json", "{broken");

    std::vector<std::string> names;
    for (const auto& skill : SkillData::ReadData()) names.push_back(skill->name);
    EXPECT_THAT(names, testing::UnorderedElementsAre("5.json", "12.json", "1001.bak.json"));
    log.ExpectError("加载数据出错 path:Assets/DynamicRes/Data/SkillData/20.json");
}

TEST_F(SkillFiles, WithoutTheDataFolderThereAreNoSkills) {
    EXPECT_TRUE(SkillData::ReadData().empty());
}

TEST(EditorTools, SortsEventCodesIntoEditorTypes) {
    // The rows sit on the edges of the ranges: 10 to 19 are Ani, 20 to 29 Effect, and the codes
    // tried outside them AudioSet.
    const std::pair<int, EditorType> cases[] = {
        {9, EditorType::AudioSet},  {10, EditorType::Ani},      {11, EditorType::Ani},
        {19, EditorType::Ani},      {20, EditorType::Effect},   {22, EditorType::Effect},
        {29, EditorType::Effect},   {31, EditorType::AudioSet}, {101, EditorType::AudioSet},
        {888, EditorType::AudioSet}};
    for (const auto& [code, type] : cases) EXPECT_EQ(Tools::GetAniEventEditorType(code), type);
}

}  // namespace
