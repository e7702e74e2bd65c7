#pragma once

// Pieces of the editor's captions that several events share.

#include <string>

namespace Quenmar::BattleSkill {

// "攻", "防" or "UI" for a NodeType, else empty.
std::string NodeSide(int nodeType);

}  // namespace Quenmar::BattleSkill
