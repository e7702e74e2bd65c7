#pragma once

// The kinds that tutorials are made of. Each is only data: its adapter acts, and gives the fields
// their meaning.

#include "engine/media/graphics/sprite.h"
#include "flowchart/node.h"

namespace Flowcharts {

// Points the player at a control, with a tip.
class GuideUI : public GameOnlyNode {
public:
    enum class EStyle { GAINE, HEAD, CIRCLE_HEAD };
    enum class EMaskStyle { RECTANGLE, CIRCLE };
    enum class EHighlightStyle { RECTANGLE, CIRCLE };
    enum class EAnimInStyle { MIDLE_FADE_IN, MIDLE };
    enum class EAnimOutStyle { MIDLE_FADE_OUT, MIDLE };

    friend const char* EnumNames(EStyle) { return "GAINE HEAD CIRCLE_HEAD"; }
    friend const char* EnumNames(EMaskStyle) { return "RECTANGLE CIRCLE"; }
    friend const char* EnumNames(EHighlightStyle) { return "RECTANGLE CIRCLE"; }
    friend const char* EnumNames(EAnimInStyle) { return "MIDLE_FADE_IN MIDLE"; }
    friend const char* EnumNames(EAnimOutStyle) { return "MIDLE_FADE_OUT MIDLE"; }

    EStyle eStyle = EStyle::GAINE;
    Engine::Vector2 uiPosition{-9999, -9999};
    std::string syncType = "1";
    bool useContentLangId = false;
    std::string content;
    std::string contentLangId;
    std::string uiType;
    std::string uiGroup;
    std::string guideClickTarget;
    std::string correctClickTarget;
    std::string correctIndex;
    int scrollIndex = -1;
    std::string cellClickTarget;
    bool isGlobleClick = false;
    bool isStayInMiddle = false;
    float StayInMiddleTime = 0;
    std::shared_ptr<Engine::Sprite> avatar;
    bool showMask = false;
    EMaskStyle eMaskStyle = EMaskStyle::RECTANGLE;
    bool showHighlightEffect = false;
    EHighlightStyle eHighlightStyle = EHighlightStyle::RECTANGLE;
    EAnimInStyle eAnimInStyle = EAnimInStyle::MIDLE;
    EAnimOutStyle eAnimOutStyle = EAnimOutStyle::MIDLE;
    bool hideTipsDialog = false;
    bool hideFinger = false;
    bool justDialogMode = false;
    bool clickToContinue = false;
    bool isShowMaskBg = false;
    bool disableTouch = false;
    std::string para;

    static void Describe(Engine::Fields<GuideUI>& fields);
};

// Marks a change in the tutorial's progress.
class GuideDirty : public GameOnlyNode {
public:
    std::string type;
    std::string parm;

    static void Describe(Engine::Fields<GuideDirty>& fields);
};

// Guides the player through the line-up.
class GuideFormation : public GameOnlyNode {
public:
    std::string uiType;
    std::string uiGroup;
    std::string guideTarget1;
    std::string guideTarget2;
    std::string param;
    int type = 0;

    static void Describe(Engine::Fields<GuideFormation>& fields);
};

// Says what sets a tutorial off.
class GuideTrigger : public GameOnlyNode {
public:
    std::string eStyle;
    std::string uiType;
    std::string parm;

    static void Describe(Engine::Fields<GuideTrigger>& fields);
};

// Blocks the player's touches, or lets them through again.
class SwallowTouch : public Node {
public:
    std::string uiType = "Guide.GuideSwallow";
    std::string uiGroup = "Tip";
    std::string shakeTarget = "GuideSwallow";
    bool isSwallowTouch = false;

    static void Describe(Engine::Fields<SwallowTouch>& fields);
};

}  // namespace Flowcharts
