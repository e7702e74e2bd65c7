/*
 * Maps the stage's references to field names, through which the values set on the view's template
 * reach the component.
 */
#include "battle/panel/skill_show_panel_mono.h"

namespace Quenmar::BattleSkill {

// Each string has to match the name stored in the template, capitals included: the map,
// HeroesRectTransform and HeroPosNodeRectTransform names start with a capital, the others do not.
// A member left out here is unknown to the field description, so it would stay at its default.
void SkillShowPanelMono::Describe(Engine::Fields<SkillShowPanelMono>& fields) {
    using Mono = SkillShowPanelMono;
    fields.Add("heroSortCom", &Mono::heroSortCom);
    fields.Add("leftHeroNodes", &Mono::leftHeroNodes);
    fields.Add("rightHeroNodes", &Mono::rightHeroNodes);
    fields.Add("frontShowSkillLayer", &Mono::frontShowSkillLayer);
    fields.Add("centrePosRectTransform", &Mono::centrePosRectTransform);
    fields.Add("atkMaskRectTransform", &Mono::atkMaskRectTransform);
    fields.Add("damageTipTempRectTransform", &Mono::damageTipTempRectTransform);
    fields.Add("videoRawImage", &Mono::videoRawImage);
    fields.Add("battleCamera", &Mono::battleCamera);
    fields.Add("MapRectTransform1", &Mono::MapRectTransform1);
    fields.Add("MapRectTransform2", &Mono::MapRectTransform2);
    fields.Add("MapRectTransform3", &Mono::MapRectTransform3);
    fields.Add("MapRectTransform4", &Mono::MapRectTransform4);
    fields.Add("HeroesRectTransform", &Mono::HeroesRectTransform);
    fields.Add("HeroPosNodeRectTransform", &Mono::HeroPosNodeRectTransform);
}

}  // namespace Quenmar::BattleSkill
