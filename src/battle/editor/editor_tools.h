#pragma once

// File operations of the skill editor.

#include <string>
#include <string_view>

#include "battle/data/skill_enums.h"

namespace Quenmar::BattleSkill::Tools {

// Replaces the file in one step, making its folder if need be: a failed write leaves the old file
// whole. UTF-8 without a byte-order mark. Throws Engine::Error.
void WriteStringFile(const std::string& path, std::string_view content);

// Ani for the type codes 10 to 19, Effect for 20 to 29, else AudioSet.
EditorType GetAniEventEditorType(int eventType);

}  // namespace Quenmar::BattleSkill::Tools
