#pragma once

#include "debug/benches/const.h"
#include "debug/benches/tips/tip_bench.h"

namespace BattleAdjust {

// Plays jump texts: a few words in one of five styles. The template's parts are listed in
// docs/formats/benches.md.
class TestEffectTip : public TipBench<JumpTextInfo> {
public:
    float jumpTextOffsetY = Const::JumpTextOffsetY;  // above the figure
    JumpTextData jumpTextData;

    TestEffectTip()
        : TipBench(Const::JumpTextForceExtraY, Const::JumpTextCombosSpace, /*lingerSeconds=*/1) {}

    static void Describe(Engine::Fields<TestEffectTip>& fields);

private:
    const JumpTextData& Script() const override { return jumpTextData; }
    TipStack& Tips() override { return _effectTipRectTrs; }
    void Show(const JumpTextInfo& info, int number) override;
    void OnStarted() override;

    TipStack _effectTipRectTrs;
};

}  // namespace BattleAdjust
