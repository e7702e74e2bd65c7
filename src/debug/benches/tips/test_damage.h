#pragma once

#include "debug/benches/tips/tip_bench.h"
#include "engine/ui/text/text.h"

namespace BattleAdjust {

// Plays damage tips: a number, with a title for a special hit and a symbol for up or down. The
// figure has a child "BattleHpBarComp"; the template's parts are listed in docs/formats/benches.md.
class TestDamage : public TipBench<DamageInfo> {
public:
    Engine::Vector2 damageTipCombosSpace{20, 30};  // a combo's shift, and the rise of the others
    DamageData damageData;

    TestDamage() : TipBench(/*rise=*/20, /*playSpace=*/0.2f, /*lingerSeconds=*/2) {}

    static void Describe(Engine::Fields<TestDamage>& fields);

private:
    const DamageData& Script() const override { return damageData; }
    TipStack& Tips() override { return _damageTipRectTrs; }
    float ComboRise() const override { return damageTipCombosSpace.y; }
    void OnPlay() override;
    void Show(const DamageInfo& info, int number) override;

    void FillIn(Engine::Text& text, const DamageInfo& info) const;

    TipStack _damageTipRectTrs;
    Engine::Vector4 _offsetPoses;
};

}  // namespace BattleAdjust
