/*
 * Declares the event that switches a node on or off, with its stored fields and two texts for it.
 */
#pragma once

// Shows or hides a node.

#include <string>

#include "battle/data/base_event.h"

namespace Quenmar::BattleSkill {

class EnableEvent : public StoredEvent<EnableEvent> {
public:
    // A new event hides its node until this is set.
    bool enable = false;
    bool ignoreNode = false;
    int nodeType = 1;  // NodeType
    std::string nodeName;
    bool isMulTarget = false;

    static void Describe(Engine::Fields<EnableEvent>& fields);

    std::string GetMark() const override;
    std::string Name() const override;
};

}  // namespace Quenmar::BattleSkill
