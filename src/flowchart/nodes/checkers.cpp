/*
 * Makes the fields of the checker kinds known to the engine by name: first what is asked, then the
 * `condition` that holds the answer. When a check finishes, Branch looks up the nodes on the
 * output that `condition` chooses, so the answer has to be set before SetFinish is called.
 */
#include "flowchart/nodes/checkers.h"

namespace Flowcharts::Checker {

using Engine::Fields;

void BattleResult::Describe(Fields<BattleResult>& fields) {
    fields.Add("markReward", &BattleResult::markReward);
    fields.Add("heroReward", &BattleResult::heroReward);
    fields.Add("levelReward", &BattleResult::levelReward);
    fields.Add("functionReward", &BattleResult::functionReward);
    // Inherited from TwoWayCheck, which has no Describe of its own, so the concrete kind lists it.
    fields.Add("condition", &BattleResult::condition);
}

void CheckFormation::Describe(Fields<CheckFormation>& fields) {
    fields.Add("battleType", &CheckFormation::battleType);
    fields.Add("index", &CheckFormation::index);
    fields.Add("isLineup", &CheckFormation::isLineup);
    // An int from ThreeWayCheck: 0 leads to "false", 1 to "skip", and 2 or -1 to "true".
    fields.Add("condition", &CheckFormation::condition);
}

void GeneralCheck::Describe(Fields<GeneralCheck>& fields) {
    fields.Add("type", &GeneralCheck::type);
    fields.Add("parm", &GeneralCheck::parm);
    fields.Add("condition", &GeneralCheck::condition);
}

void GhoulRoad::Describe(Fields<GhoulRoad>& fields) {
    fields.Add("stage", &GhoulRoad::stage);
    fields.Add("canRewardSoul", &GhoulRoad::canRewardSoul);
    fields.Add("canRewardStage", &GhoulRoad::canRewardStage);
    fields.Add("canRewardTask", &GhoulRoad::canRewardTask);
    fields.Add("condition", &GhoulRoad::condition);
}

void HeroLevel::Describe(Fields<HeroLevel>& fields) {
    fields.Add("heroType", &HeroLevel::heroType);
    fields.Add("heroLevel", &HeroLevel::heroLevel);
    fields.Add("condition", &HeroLevel::condition);
}

void UICheck::Describe(Fields<UICheck>& fields) {
    fields.Add("uiType", &UICheck::uiType);
    fields.Add("uiGroup", &UICheck::uiGroup);
    fields.Add("isTop", &UICheck::isTop);
    fields.Add("condition", &UICheck::condition);
}

}  // namespace Flowcharts::Checker
