/*
 * Lists the stored fields of a node switch and captions it with the node's name followed by the
 * state it sets.
 */
#include "battle/data/enable_event.h"

#include <fmt/format.h>

namespace Quenmar::BattleSkill {

void EnableEvent::Describe(Engine::Fields<EnableEvent>& fields) {
    fields.Add("enable", &EnableEvent::enable);
    fields.Add("ignoreNode", &EnableEvent::ignoreNode);
    fields.Add("nodeType", &EnableEvent::nodeType);
    fields.Add("nodeName", &EnableEvent::nodeName);
    fields.Add("isMulTarget", &EnableEvent::isMulTarget);
}

std::string EnableEvent::GetMark() const {
    return nodeName + (enable ? "【显示】" : "【隐藏】");
}

// Gives the bare node name, without the shown or hidden suffix that GetMark appends.
std::string EnableEvent::Name() const {
    return nodeName;
}

}  // namespace Quenmar::BattleSkill
