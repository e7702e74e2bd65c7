/*
 * Sets up dummy figures with health bars on a map and draws the buttons around whatever a derived
 * bench plays there. OnStarted keeps the parent of heroGo, under which SpawnHero later puts the
 * dummies, so it has to run before any are placed. Clear rebuilds them from jackstrawInfos.
 */
#include "debug/benches/camera/camera_bench.h"

#include "debug/benches/stage/slots.h"

namespace BattleAdjust {

using namespace Engine;
using Quenmar::ButtonPanel;

void CameraBench::HeroInfo::Describe(Fields<HeroInfo>& fields) {
    fields.Add("isLeft", &HeroInfo::isLeft);
    fields.Add("posIndex", &HeroInfo::posIndex);
    fields.Add("heroModelId", &HeroInfo::heroModelId);
}

void CameraBench::Describe(Fields<CameraBench>& fields) {
    fields.Inherit<MapBench>();
    fields.Add("heroGo", &CameraBench::heroGo);
    fields.Add("tempBattleJumpTextGo", &CameraBench::tempBattleJumpTextGo);
    fields.Add("tempBattleDamageTipGo", &CameraBench::tempBattleDamageTipGo);
    fields.Add("tempBattleHpGo", &CameraBench::tempBattleHpGo);
    fields.Add("jackstrawInfos", &CameraBench::jackstrawInfos);
}

void CameraBench::OnStarted() {
    _heroParentTr = heroGo->GetTransform().Parent();
    for (const auto& hidden :
         {heroGo, tempBattleJumpTextGo, tempBattleDamageTipGo, tempBattleHpGo}) {
        Tools::SetGameObjActive(hidden, false);
    }
    // Called last, so that whatever the base starts finds the parent set and the templates hidden.
    MapBench::OnStarted();
}

void CameraBench::OnReady() {
    CheckRefresh();
    Clear();
}

void CameraBench::DrawButtons() {
    ButtonPanel panel;
    DrawMapButtons(panel, ButtonPanel::kButtonsPerRow, ButtonPanel::kYellow);
    DrawPlayButtons(panel);
    panel.Space();
    // The button is drawn only during a play, as the first test cuts the second short.
    if (_isPlay && panel.Button("停止")) Stop();
    panel.EndRow();
    DrawLastButtons(panel);
}

void CameraBench::Clear() {
    // The exchange empties the list first, so it never holds destroyed dummies, even if the next
    // line returns.
    for (const Ref<SceneObject>& dummy : std::exchange(_heroGos, {})) DestroyImmediate(dummy);
    if (!IsReady()) return;
    for (const HeroInfo& info : jackstrawInfos) SpawnHero(info);
}

void CameraBench::SpawnHero(const HeroInfo& info) {
    const std::shared_ptr<Template> model = Tools::LoadHeroAsset(info.heroModelId, _heroAssets);
    const Ref<SceneObject> dummy = model ? Instantiate(*model, _heroParentTr) : nullptr;
    if (!dummy) return;
    _heroGos.push_back(dummy);
    PlaceFigure(dummy->GetRectTransform(), info.posIndex, info.isLeft);

    // The bar hangs below its dummy and is not recorded in _heroGos.
    const Ref<SceneObject> bar = Instantiate(*tempBattleHpGo, dummy->GetTransform());
    // The template was hidden in OnStarted, so its copy is switched on here.
    bar->SetActive(true);
    PlaceHpBar(bar->GetRectTransform(), info.isLeft);
}

}  // namespace BattleAdjust
