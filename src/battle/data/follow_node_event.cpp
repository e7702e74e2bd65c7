/*
 * Lists the stored fields of a follow event, namely the node and separate position and rotation
 * numbers, and gives it a fixed caption.
 */
#include "battle/data/follow_node_event.h"

namespace Quenmar::BattleSkill {

// Position and rotation are stored as six flat members, not as nested vectors.
void FollowNodeEvent::Describe(Engine::Fields<FollowNodeEvent>& fields) {
    fields.Add("nodeType", &FollowNodeEvent::nodeType);
    fields.Add("nodeName", &FollowNodeEvent::nodeName);
    fields.Add("posX", &FollowNodeEvent::posX);
    fields.Add("posY", &FollowNodeEvent::posY);
    fields.Add("posZ", &FollowNodeEvent::posZ);
    fields.Add("rotateX", &FollowNodeEvent::rotateX);
    fields.Add("rotateY", &FollowNodeEvent::rotateY);
    fields.Add("rotateZ", &FollowNodeEvent::rotateZ);
}

std::string FollowNodeEvent::GetMark() const {
    return "跟随";
}

}  // namespace Quenmar::BattleSkill
