/*
 * Lists the stored fields of a mounted effect and composes its editor caption. The caption joins
 * the side from NodeSide, a label for the movement if there is one, and the effect's file name
 * without its folders.
 */
#include "battle/data/play_effect_event.h"

#include <string_view>

#include <fmt/format.h>

#include "battle/data/captions.h"
#include "battle/data/skill_enums.h"

namespace Quenmar::BattleSkill {

void PlayEffectEvent::Describe(Engine::Fields<PlayEffectEvent>& fields) {
    fields.Add("effectName", &PlayEffectEvent::effectName);
    fields.Add("nodeType", &PlayEffectEvent::nodeType);
    fields.Add("nodeName", &PlayEffectEvent::nodeName);
    fields.Add("isResetLocal", &PlayEffectEvent::isResetLocal);
    fields.Add("bindBuffId", &PlayEffectEvent::bindBuffId);
    fields.Add("layerType", &PlayEffectEvent::layerType);
    fields.Add("reversedType", &PlayEffectEvent::reversedType);
    fields.Add("reversedEffectName", &PlayEffectEvent::reversedEffectName);
    fields.Add("isMulTarget", &PlayEffectEvent::isMulTarget);
    fields.Add("moveOrbitType", &PlayEffectEvent::moveOrbitType);
    fields.Add("moveTime", &PlayEffectEvent::moveTime);
    fields.Add("posFromX", &PlayEffectEvent::posFromX);
    fields.Add("posFromY", &PlayEffectEvent::posFromY);
    fields.Add("posToX", &PlayEffectEvent::posToX);
    fields.Add("posToY", &PlayEffectEvent::posToY);
    // The four curves are owned pointers, not plain values, so ReadLeniently hands them to their
    // codec, with JSON null when the member is missing.
    fields.Add("cureExtraPosX", &PlayEffectEvent::cureExtraPosX);
    fields.Add("cureExtraPosY", &PlayEffectEvent::cureExtraPosY);
    fields.Add("curePosX", &PlayEffectEvent::curePosX);
    fields.Add("curePosY", &PlayEffectEvent::curePosY);
}

std::string PlayEffectEvent::GetMark() const {
    const char* orbit = "";
    switch (static_cast<EffectMoveOrbitType>(moveOrbitType)) {
        case EffectMoveOrbitType::MoveToTarget: orbit = "移-目标"; break;
        case EffectMoveOrbitType::OpposeTargetPos: orbit = "移-相对目标"; break;
        case EffectMoveOrbitType::OpposeLocal: orbit = "移-本地"; break;
        case EffectMoveOrbitType::Centre: orbit = "移-中间"; break;
        case EffectMoveOrbitType::MoveAddAimToTarget: orbit = "瞄准移-目标"; break;
        // Numbers without a case, such as 0 and 5 to 7, leave `orbit` empty, so the caption shows
        // the side alone.
        default: break;
    }
    const std::string side = NodeSide(nodeType);
    // Testing the first character tells whether a label was chosen. With nodeType 2 and
    // moveOrbitType 1 this gives "(防-移-目标)"; with moveOrbitType 0 it gives "(防)".
    const std::string inner =
        *orbit ? fmt::format("({}-{})", side, orbit) : fmt::format("({})", side);
    const std::size_t slash = effectName.rfind('/');
    // The view points into effectName itself, so it must not outlive that string. "fire/hit" gives
    // "hit", and a name without a slash is used whole.
    const std::string_view file =
        slash == std::string::npos ? effectName : std::string_view(effectName).substr(slash + 1);
    return fmt::format("({}){}", inner, file);
}

}  // namespace Quenmar::BattleSkill
