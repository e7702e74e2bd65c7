/*
 * Makes room for new tips by moving older ones up. Add deals with the tips of the current step,
 * and EndStep then lifts the combos that got nothing new in it and forgets the step.
 */
#include "debug/benches/tips/tip_stack.h"

#include "engine/ui/canvas/canvas.h"

namespace BattleAdjust {

using namespace Engine;

namespace {
constexpr int kBaseSortingOrder = 22;
}

void TipStack::Add(RectTransform& tip, int combosIndex, float rise) {
    // Comes before the new tip joins the list, so that one stays put. Of three tips added with a
    // rise of 10, the first ends 20 up, the second 10 and the third 0.
    Raise(_stepTips, rise);
    _stepTips.emplace_back(tip);
    _stepCombos.insert(combosIndex);
    _byCombo[combosIndex].emplace_back(tip);

    tip.Owner().AddComponent<Canvas>([&](Canvas& canvas) {
        canvas.overrideSorting = true;
        // The combo is already counted here, so the first gets 23 and the second 24.
        canvas.sortingOrder = kBaseSortingOrder + static_cast<int>(_byCombo.size());
    });
}

void TipStack::EndStep(float rise) {
    if (_stepTips.empty()) return;
    for (const auto& [combo, tips] : _byCombo) {
        if (!_stepCombos.contains(combo)) Raise(tips, rise);
    }
    _stepTips.clear();
    _stepCombos.clear();
}

void TipStack::Clear() {
    for (const auto& [combo, tips] : _byCombo) {
        for (const Ref<RectTransform>& tip : tips) {
            if (tip) Destroy(tip->Owner());
        }
    }
    *this = {};
}

void TipStack::Raise(const Tips& tips, float rise) {
    for (const Ref<RectTransform>& tip : tips) {
        // Tips that are gone or switched off are passed over.
        if (!tip || !tip->Owner().ActiveSelf()) continue;
        tip->SetAnchoredPosition(tip->AnchoredPosition() + Vector2(0, rise));
    }
}

}  // namespace BattleAdjust
