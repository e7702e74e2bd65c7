/*
 * Passes text as bytes to the engine's file replacement, and sorts event type codes into editor
 * types by inclusive ranges: 19 gives Ani, 20 Effect, 30 AudioSet.
 */
#include "battle/editor/editor_tools.h"

#include "engine/base/files.h"

namespace Quenmar::BattleSkill::Tools {

void WriteStringFile(const std::string& path, std::string_view content) {
    Engine::ReplaceFile(path, Engine::AsBytes(content));
}

EditorType GetAniEventEditorType(int eventType) {
    if (eventType >= 10 && eventType <= 19) return EditorType::Ani;
    if (eventType >= 20 && eventType <= 29) return EditorType::Effect;
    return EditorType::AudioSet;
}

}  // namespace Quenmar::BattleSkill::Tools
