#pragma once

#include <vector>

#include "engine/scene/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/graphics/raw_image.h"
#include "ui/sorting/sort_canvas_child_order.h"

namespace Quenmar::BattleSkill {

// The stage of a skill show, on the view of the show panel. Its references are set on the view's
// template; nothing assigns them at run time.
class SkillShowPanelMono : public Engine::Component {
public:
    using RectRef = Engine::Ref<Engine::RectTransform>;

    // Sorts the figures and effects; its object is the parent of every effect wrapper.
    Engine::Ref<SortCanvasChildOrder> heroSortCom;

    // Slot roots of each side; element 0 is the parent of that side's figure.
    std::vector<RectRef> leftHeroNodes;
    std::vector<RectRef> rightHeroNodes;

    RectRef frontShowSkillLayer;         // in front of the figures, for effects on the front layer
    RectRef centrePosRectTransform;      // the stage centre
    RectRef atkMaskRectTransform;        // the black mask of camera effects
    RectRef damageTipTempRectTransform;  // the inactive tip template, whose parent takes the tips
    Engine::Ref<Engine::RawImage> videoRawImage;
    Engine::Ref<Engine::Camera> battleCamera;  // shaken, and plays the show's sounds

    // The map layers from far to near.
    RectRef MapRectTransform1;
    RectRef MapRectTransform2;
    RectRef MapRectTransform3;
    RectRef MapRectTransform4;

    RectRef HeroesRectTransform;       // the figure layer
    RectRef HeroPosNodeRectTransform;  // the slot-node layer

    static void Describe(Engine::Fields<SkillShowPanelMono>& fields);
};

}  // namespace Quenmar::BattleSkill
