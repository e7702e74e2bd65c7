/*
 * Links each stored member of a transform event to its name in a skill's JSON, and derives the
 * event's mark from nodeType alone.
 */
#include "battle/data/transform_event.h"

#include "battle/data/captions.h"

namespace Quenmar::BattleSkill {

// The strings are the names in the saved text, so changing one cuts it off from values already
// stored. The isChange flags are stored apart from the numbers: scaleX can hold 1 while
// isChangeScale is false.
void TransformEvent::Describe(Engine::Fields<TransformEvent>& fields) {
    fields.Add("nodeType", &TransformEvent::nodeType);
    fields.Add("nodeName", &TransformEvent::nodeName);
    fields.Add("isLocal", &TransformEvent::isLocal);
    fields.Add("isChangePos", &TransformEvent::isChangePos);
    fields.Add("isChangeRotate", &TransformEvent::isChangeRotate);
    fields.Add("isChangeScale", &TransformEvent::isChangeScale);
    fields.Add("posX", &TransformEvent::posX);
    fields.Add("posY", &TransformEvent::posY);
    fields.Add("posZ", &TransformEvent::posZ);
    fields.Add("rotateX", &TransformEvent::rotateX);
    fields.Add("rotateY", &TransformEvent::rotateY);
    fields.Add("rotateZ", &TransformEvent::rotateZ);
    fields.Add("scaleX", &TransformEvent::scaleX);
    fields.Add("scaleY", &TransformEvent::scaleY);
    fields.Add("scaleZ", &TransformEvent::scaleZ);
}

std::string TransformEvent::GetMark() const {
    return NodeSide(nodeType);
}

}  // namespace Quenmar::BattleSkill
