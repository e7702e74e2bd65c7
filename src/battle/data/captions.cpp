/*
 * Turns a stored node type into the short side label that event captions embed; a number without a
 * label gives an empty string.
 */
#include "battle/data/captions.h"

#include "battle/data/skill_enums.h"

namespace Quenmar::BattleSkill {

std::string NodeSide(int nodeType) {
    switch (static_cast<NodeType>(nodeType)) {
        case NodeType::Use: return "攻";
        case NodeType::Effect: return "防";
        case NodeType::UiCamera: return "UI";
    }
    return "";
}

}  // namespace Quenmar::BattleSkill
