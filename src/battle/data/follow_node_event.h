/*
 * Declares the follow event, which names a node by side and name and holds a position and a
 * rotation that start at zero.
 */
#pragma once

// Makes something follow a node.

#include <string>

#include "battle/data/base_event.h"

namespace Quenmar::BattleSkill {

class FollowNodeEvent : public StoredEvent<FollowNodeEvent> {
public:
    int nodeType = 1;  // NodeType
    std::string nodeName;
    float posX = 0;
    float posY = 0;
    float posZ = 0;
    float rotateX = 0;
    float rotateY = 0;
    float rotateZ = 0;

    static void Describe(Engine::Fields<FollowNodeEvent>& fields);

    std::string GetMark() const override;
};

}  // namespace Quenmar::BattleSkill
