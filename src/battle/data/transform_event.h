#pragma once

// Places, turns or scales a node of a figure or of the UI layer.

#include <string>

#include "battle/data/base_event.h"

namespace Quenmar::BattleSkill {

class TransformEvent : public StoredEvent<TransformEvent> {
public:
    int nodeType = 1;  // NodeType
    std::string nodeName;
    bool isLocal = false;
    bool isChangePos = false;
    bool isChangeRotate = false;
    bool isChangeScale = false;
    float posX = 0;
    float posY = 0;
    float posZ = 0;
    float rotateX = 0;
    float rotateY = 0;
    float rotateZ = 0;
    float scaleX = 1;
    float scaleY = 1;
    float scaleZ = 1;

    static void Describe(Engine::Fields<TransformEvent>& fields);

    std::string GetMark() const override;
};

}  // namespace Quenmar::BattleSkill
