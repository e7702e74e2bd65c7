/*
 * Makes the fields of the tutorial nodes known to the engine by name. The nodes add no behaviour
 * of their own: Node::Execute calls the adapter, the adapter reads these fields and calls
 * SetFinish, and the nodes on "executes" follow. Each string repeats its member's spelling, so the
 * two have to be renamed together.
 */
#include "flowchart/nodes/guides.h"

namespace Flowcharts {

using Engine::Fields;

void GuideUI::Describe(Fields<GuideUI>& fields) {
    // The names of this enum come from a friend EnumNames in the class, found through the
    // argument's type. They stand in one string in the order of the enumerators, so a change to
    // one needs the same change in the other.
    fields.Add("eStyle", &GuideUI::eStyle);
    fields.Add("uiPosition", &GuideUI::uiPosition);
    fields.Add("syncType", &GuideUI::syncType);
    // This flag and the two texts after it are independent entries; nothing here checks that the
    // text it points to is filled in.
    fields.Add("useContentLangId", &GuideUI::useContentLangId);
    fields.Add("content", &GuideUI::content);
    fields.Add("contentLangId", &GuideUI::contentLangId);
    fields.Add("uiType", &GuideUI::uiType);
    fields.Add("uiGroup", &GuideUI::uiGroup);
    fields.Add("guideClickTarget", &GuideUI::guideClickTarget);
    fields.Add("correctClickTarget", &GuideUI::correctClickTarget);
    fields.Add("correctIndex", &GuideUI::correctIndex);
    // An int that starts at -1, whereas correctIndex above is a string that starts empty.
    fields.Add("scrollIndex", &GuideUI::scrollIndex);
    fields.Add("cellClickTarget", &GuideUI::cellClickTarget);
    fields.Add("isGlobleClick", &GuideUI::isGlobleClick);
    fields.Add("isStayInMiddle", &GuideUI::isStayInMiddle);
    fields.Add("StayInMiddleTime", &GuideUI::StayInMiddleTime);
    fields.Add("avatar", &GuideUI::avatar);
    fields.Add("showMask", &GuideUI::showMask);
    fields.Add("eMaskStyle", &GuideUI::eMaskStyle);
    fields.Add("showHighlightEffect", &GuideUI::showHighlightEffect);
    fields.Add("eHighlightStyle", &GuideUI::eHighlightStyle);
    fields.Add("eAnimInStyle", &GuideUI::eAnimInStyle);
    fields.Add("eAnimOutStyle", &GuideUI::eAnimOutStyle);
    fields.Add("hideTipsDialog", &GuideUI::hideTipsDialog);
    fields.Add("hideFinger", &GuideUI::hideFinger);
    fields.Add("justDialogMode", &GuideUI::justDialogMode);
    fields.Add("clickToContinue", &GuideUI::clickToContinue);
    fields.Add("isShowMaskBg", &GuideUI::isShowMaskBg);
    fields.Add("disableTouch", &GuideUI::disableTouch);
    fields.Add("para", &GuideUI::para);
}

void GuideDirty::Describe(Fields<GuideDirty>& fields) {
    fields.Add("type", &GuideDirty::type);
    fields.Add("parm", &GuideDirty::parm);
}

void GuideFormation::Describe(Fields<GuideFormation>& fields) {
    fields.Add("uiType", &GuideFormation::uiType);
    fields.Add("uiGroup", &GuideFormation::uiGroup);
    fields.Add("guideTarget1", &GuideFormation::guideTarget1);
    fields.Add("guideTarget2", &GuideFormation::guideTarget2);
    fields.Add("param", &GuideFormation::param);
    // A number here, but text in GuideDirty, although both fields are called "type".
    fields.Add("type", &GuideFormation::type);
}

void GuideTrigger::Describe(Fields<GuideTrigger>& fields) {
    // Plain text, unlike the field of the same name in GuideUI, which is an enum.
    fields.Add("eStyle", &GuideTrigger::eStyle);
    fields.Add("uiType", &GuideTrigger::uiType);
    fields.Add("parm", &GuideTrigger::parm);
}

// Derives from Node directly, so unlike the other kinds here it does not keep its graph from
// running in the editor. Its three strings start filled in, so a node left as created already
// names a view and a target.
void SwallowTouch::Describe(Fields<SwallowTouch>& fields) {
    fields.Add("uiType", &SwallowTouch::uiType);
    fields.Add("uiGroup", &SwallowTouch::uiGroup);
    fields.Add("shakeTarget", &SwallowTouch::shakeTarget);
    fields.Add("isSwallowTouch", &SwallowTouch::isSwallowTouch);
}

}  // namespace Flowcharts
