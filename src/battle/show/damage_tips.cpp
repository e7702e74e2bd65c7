/*
 * Stacks copies of a tip template over a figure. Show first raises the tips it made before, then
 * places the new one, remembers it in _effects and activates it; Clear destroys them all. The size
 * of _effects also decides how far the next tip steps aside, so Clear starts that pattern afresh.
 */
#include "battle/show/damage_tips.h"

#include "engine/scene/template.h"

namespace Quenmar::BattleSkill {

using namespace Engine;

namespace {

constexpr float kTipRaise = 40;   // of the earlier tips, at each new one
constexpr float kTipAbove = 195;  // over the figure's origin
constexpr float kTipStepAside = 15;
constexpr float kAsides[] = {0, -kTipStepAside, kTipStepAside};

void SetTextActive(const SceneObject& tip, const char* path, bool active) {
    if (const Ref<Transform> text = tip.GetTransform().Find(path)) text->Owner().SetActive(active);
}

}  // namespace

void DamageTips::Show(const Ref<RectTransform>& tipTemplate, const SceneObject& figure, bool isLeft,
                      bool isCure) {
    if (!tipTemplate) return;
    const Vector3 p = figure.GetTransform().LocalPosition();
    // Inactive, as the template is, until it is in its place.
    const SceneObject* tips = tipTemplate->Owner().Parent();
    const Ref<SceneObject> tip =
        Instantiate(tipTemplate->Owner(), tips ? Ref(tips->GetTransform()) : nullptr);
    if (!tip) return;

    float x = isLeft ? p.x : -p.x;
    if (const std::size_t n = _effects.size(); n > 0) {
        for (const Ref<SceneObject>& earlier : _effects) {
            if (!earlier) continue;
            const Vector3 at = earlier->GetTransform().LocalPosition();
            earlier->GetTransform().SetLocalPosition({at.x, at.y + kTipRaise, 0});
        }
        // n counts all tips since the last Clear, destroyed ones too. The second tip steps aside
        // by -15, the third by 15 and the fourth by 0.
        x += kAsides[n % std::size(kAsides)];
    }
    tip->GetTransform().SetLocalPosition({x, p.y + kTipAbove, 0});
    // The copy may come with either text switched on, so both are set.
    SetTextActive(*tip, "node/cureText", isCure);
    SetTextActive(*tip, "node/damageText", !isCure);
    _effects.push_back(tip);
    tip->SetActive(true);
}

void DamageTips::Clear(const Ref<RectTransform>& tipTemplate) {
    if (tipTemplate) tipTemplate->Owner().SetActive(false);
    for (const Ref<SceneObject>& tip : _effects) Destroy(tip);
    _effects.clear();
}

}  // namespace Quenmar::BattleSkill
