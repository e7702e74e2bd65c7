/*
 * Lists the stored fields of the event that plays a clip on a figure, and builds its editor
 * caption from the figure's side, the kind of move and the clip name.
 */
#include "battle/data/actor_ani_event.h"

#include <array>

#include <fmt/format.h>

#include "battle/data/skill_enums.h"

namespace Quenmar::BattleSkill {

void ActorAniEvent::Describe(Engine::Fields<ActorAniEvent>& fields) {
    fields.Add("clipName", &ActorAniEvent::clipName);
    fields.Add("actorType", &ActorAniEvent::actorType);
    fields.Add("layerType", &ActorAniEvent::layerType);
    fields.Add("isPlayByTime", &ActorAniEvent::isPlayByTime);
    fields.Add("playTime", &ActorAniEvent::playTime);
    fields.Add("playOverIdle", &ActorAniEvent::playOverIdle);
    fields.Add("moveTargetType", &ActorAniEvent::moveTargetType);
    fields.Add("moveTime", &ActorAniEvent::moveTime);
    fields.Add("limitLine", &ActorAniEvent::limitLine);
    fields.Add("posFromX", &ActorAniEvent::posFromX);
    fields.Add("posFromY", &ActorAniEvent::posFromY);
    fields.Add("posToX", &ActorAniEvent::posToX);
    fields.Add("posToY", &ActorAniEvent::posToY);
    fields.Add("cureExtraPosX", &ActorAniEvent::cureExtraPosX);
    fields.Add("cureExtraPosY", &ActorAniEvent::cureExtraPosY);
    fields.Add("curePosX", &ActorAniEvent::curePosX);
    fields.Add("curePosY", &ActorAniEvent::curePosY);
}

std::string ActorAniEvent::GetMark() const {
    // Ordered by move code from 1 up, so a caption must stay at the index one below its code.
    static constexpr std::array<const char*, 10> kMoves{
        "移-目标",   "移-中间",   "移-相对",   "移-归位",     "移-目标行",
        "移-指定行", "移-阵营中", "移-阵营前", "移-最前目标", "移-最前目标中"};
    const char* side = actorType == ToInt(ActorType::Hurt) ? "防" : "攻";
    // Guards the lookup: code 0, or one past the table, leaves the side alone. With clip "hit" on
    // the attacking side, code 2 gives "(攻-移-中间)hit" and code 0 gives "(攻)hit". An actorType other
    // than Hurt counts as the attacking side.
    const bool moves = moveTargetType >= 1 && moveTargetType <= static_cast<int>(kMoves.size());
    const std::string where =
        moves ? fmt::format("{}-{}", side, kMoves[moveTargetType - 1]) : std::string(side);
    return fmt::format("({}){}", where, clipName);
}

}  // namespace Quenmar::BattleSkill
