// The skill files of the editor's data folder.

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "battle/data/define.h"
#include "battle/data/skill_data.h"
#include "battle/editor/editor_tools.h"
#include "battle/editor/json_text.h"
#include "core/tools/value_tools.h"
#include "engine/base/files.h"

namespace Quenmar::BattleSkill {

namespace fs = std::filesystem;

// The parts are joined without a separator, so DATA_DIR has to end with its own. The id alone
// names the file: saving a second skill with the same id replaces the first.
void SkillData::SaveData() const {
    Tools::WriteStringFile(fmt::format("{}{}{}", Define::DATA_DIR, id, Define::DATA_PATTERNS),
                           JsonText(*this));
}

std::vector<std::unique_ptr<SkillData>> SkillData::ReadData() {
    std::vector<std::unique_ptr<SkillData>> skills;
    if (!fs::is_directory(Define::DATA_DIR)) return skills;

    std::vector<fs::path> files;
    // The iterator does not descend into subfolders, so the index at Set/set.json is not taken for
    // a skill.
    for (const fs::directory_entry& entry : fs::directory_iterator(Define::DATA_DIR)) {
        const std::string name = entry.path().filename().string();
        // The text before the first dot must convert to a number above 0: a name starting "1001."
        // passes and "0." does not.
        if (entry.is_regular_file() && name.ends_with(Define::DATA_PATTERNS) &&
            Quenmar::Tools::StrToInt(name.substr(0, name.find('.'))) > 0)
            files.push_back(entry.path());
    }
    // Directory order is unspecified, so sorting makes the result repeatable. It compares text,
    // not numbers: 1001 comes before 999.
    std::sort(files.begin(), files.end());

    for (const fs::path& file : files) {
        // One that has gone since the listing is no longer a skill of the folder.
        if (!fs::exists(file)) continue;
        const Engine::Bytes text = Engine::ReadFile(file);
        if (auto skill = Deserialize(file.string(), Engine::AsText(text)))
            skills.push_back(std::move(skill));
    }
    return skills;
}

}  // namespace Quenmar::BattleSkill
