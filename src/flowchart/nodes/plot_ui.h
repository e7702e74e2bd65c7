#pragma once

#include "engine/media/graphics/sprite.h"
#include "engine/scene/template.h"
#include "flowchart/node.h"

namespace Flowcharts {

// One line of a plot, which may offer the player a choice.
class PlotUI : public GameOnlyNode {
public:
    enum class EStyle {
        SELF_NONE_GAINE,
        SELF_GAINE,
        OTHER_NONE_GAINE,
        OTHER_GAINE,
        OTHER_SILHOUETTE,
        OTHER_LEFT_TOP,
        VOICEOVER,
        FULL_SCREEN_VOICEOVER,
        FULL_SCREEN_CHAPTER
    };
    enum class EAnimInStyle { LEFT_TO_MIDLE, MIDLE_FADE_IN, MIDLE };
    enum class EAnimOutStyle { TO_LEFT_FADE_OUT, MIDLE_FADE_OUT, MIDLE };
    enum class EBoxAnimInStyle { MIDLE_FADE_IN, MIDLE };
    enum class EBoxAnimOutStyle { MIDLE_FADE_OUT, MIDLE };
    enum class EMainRole { SMILE, ANGER, SURPRISE, HELPLESS };

    friend const char* EnumNames(EStyle) {
        return "SELF_NONE_GAINE SELF_GAINE OTHER_NONE_GAINE OTHER_GAINE OTHER_SILHOUETTE "
               "OTHER_LEFT_TOP VOICEOVER FULL_SCREEN_VOICEOVER FULL_SCREEN_CHAPTER";
    }
    friend const char* EnumNames(EAnimInStyle) { return "LEFT_TO_MIDLE MIDLE_FADE_IN MIDLE"; }
    friend const char* EnumNames(EAnimOutStyle) { return "TO_LEFT_FADE_OUT MIDLE_FADE_OUT MIDLE"; }
    friend const char* EnumNames(EBoxAnimInStyle) { return "MIDLE_FADE_IN MIDLE"; }
    friend const char* EnumNames(EBoxAnimOutStyle) { return "MIDLE_FADE_OUT MIDLE"; }
    friend const char* EnumNames(EMainRole) { return "SMILE ANGER SURPRISE HELPLESS"; }

    static inline bool IsAutoPlay = false;  // one switch for every plot

    float select = 0;    // the player's choice, which the output of this name hands on
    float overFlag = 0;  // exactly 1 goes on at "ExecutesForOver" in place of "executes"
    EStyle eStyle = EStyle::SELF_NONE_GAINE;
    bool useTitleLangId = false;
    std::string title;
    std::string titleLangId;
    bool useContentLangId = false;
    std::string content;
    std::string contentLangId;
    std::string audio;
    bool useSkeleton = false;
    std::shared_ptr<Engine::Template> skeletonGaine;
    std::shared_ptr<Engine::Sprite> spriteGaine;
    EMainRole mainRole = EMainRole::SMILE;
    bool enableSkip = true;
    std::vector<std::string> selectList;
    int friendShipId = 0;
    int chapter = 0;
    bool isKeepLastBg = false;
    bool isRemoveSkeleton = false;
    std::shared_ptr<Engine::Template> backGroundSkeleton;
    std::string actionName = "idle";
    std::shared_ptr<Engine::Sprite> backGroundPersonSprite;
    EAnimInStyle eAnimInStyle = EAnimInStyle::LEFT_TO_MIDLE;
    EAnimOutStyle eAnimOutStyle = EAnimOutStyle::TO_LEFT_FADE_OUT;
    Engine::Vector2 personPos{0, 0};
    Engine::Vector2 personScale{1, 1};
    std::shared_ptr<Engine::Template> prefabBg;
    std::shared_ptr<Engine::Template> prefabEffect;
    std::shared_ptr<Engine::Sprite> spriteBackground;
    bool isEndClose = false;
    int autoTime = 5;
    EBoxAnimInStyle boxInStyle = EBoxAnimInStyle::MIDLE;
    EBoxAnimOutStyle boxOutStyle = EBoxAnimOutStyle::MIDLE;
    std::shared_ptr<Engine::Sprite> chapterIcon;
    std::string param;

    static void Describe(Engine::Fields<PlotUI>& fields);

    std::vector<Node*> GetOutputExecutedNodes() const override;

    // For an editor: refills ActionNameList with the animations of the figure on
    // `backGroundSkeleton`, and gives the first of them or the empty text.
    std::string RefreshActionNameList();

protected:
    void DeclarePorts(Engine::Ports& ports) override;

    ExecuteLink ExecutesForOver;
    std::vector<std::string> ActionNameList;  // the choices for `actionName`
};

}  // namespace Flowcharts
