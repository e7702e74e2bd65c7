/*
 * Lists the data of the nodes that open, close and move views, as name and member pairs. Each
 * Describe is static and independent of the others, and covers every member its kind declares
 * itself. A member added to one of these classes needs a line here too, or it stays out of the
 * list.
 */
#include "flowchart/nodes/views.h"

namespace Flowcharts {

using Engine::Fields;

void OpenUI::Describe(Fields<OpenUI>& fields) {
    fields.Add("uiTypeName", &OpenUI::uiTypeName);
    fields.Add("param", &OpenUI::param);
    fields.Add("waitClose", &OpenUI::waitClose);
}

void CloseUI::Describe(Fields<CloseUI>& fields) {
    fields.Add("uiType", &CloseUI::uiType);
    fields.Add("closeAll", &CloseUI::closeAll);
    // Starts as "UI", unlike the uiGroup of Active, MoveUI and RoamMainCity, which starts empty.
    fields.Add("uiGroup", &CloseUI::uiGroup);
    fields.Add("param", &CloseUI::param);
}

void Active::Describe(Fields<Active>& fields) {
    fields.Add("uiType", &Active::uiType);
    fields.Add("uiGroup", &Active::uiGroup);
    fields.Add("shakeTarget", &Active::shakeTarget);
    fields.Add("isContainer", &Active::isContainer);
    fields.Add("isUIRoot", &Active::isUIRoot);
    fields.Add("isActive", &Active::isActive);
    fields.Add("isTop", &Active::isTop);
    fields.Add("param", &Active::param);
}

void MoveUI::Describe(Fields<MoveUI>& fields) {
    fields.Add("uiType", &MoveUI::uiType);
    fields.Add("uiGroup", &MoveUI::uiGroup);
    fields.Add("animationTime", &MoveUI::animationTime);
    fields.Add("animationCurve", &MoveUI::animationCurve);
    fields.Add("isRelativeScale", &MoveUI::isRelativeScale);
    fields.Add("scale", &MoveUI::scale);
    // Starts at 0.5, 0.5, with scale at 1 and isRelativeScale true.
    fields.Add("focusPosition", &MoveUI::focusPosition);
    fields.Add("param", &MoveUI::param);
}

void Jump::Describe(Fields<Jump>& fields) {
    fields.Add("jumpIdx", &Jump::jumpIdx);
    fields.Add("closeGroup", &Jump::closeGroup);
    fields.Add("param", &Jump::param);
}

void RoamMainCity::Describe(Fields<RoamMainCity>& fields) {
    fields.Add("uiType", &RoamMainCity::uiType);
    fields.Add("uiGroup", &RoamMainCity::uiGroup);
    fields.Add("guideClickTarget", &RoamMainCity::guideClickTarget);
    // The capital is part of the name, as it is of the member; the curve of MoveUI is listed as
    // "animationCurve".
    fields.Add("Curve", &RoamMainCity::Curve);
    fields.Add("beginX", &RoamMainCity::beginX);
    fields.Add("endX", &RoamMainCity::endX);
    fields.Add("time", &RoamMainCity::time);
    fields.Add("param", &RoamMainCity::param);
}

}  // namespace Flowcharts
