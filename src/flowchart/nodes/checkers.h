#pragma once

// The kinds that ask the game a question. The adapter sets `condition`, then finishes the node.

#include "flowchart/nodes/branch.h"

namespace Flowcharts::Checker {

class Check : public Branch {
public:
    bool CanRunInEditorMode() const override { return false; }
    std::string MenuPath() const override { return "Flowchart/Checker/" + DisplayName(); }
};

class TwoWayCheck : public Check {
public:
    bool condition = false;

protected:
    std::string_view ChosenOutput() const override { return OutputFor(condition); }
};

class ThreeWayCheck : public Check {
public:
    int condition = 0;  // 0 goes on at "false", 1 at "skip", any other at "true"

protected:
    void DeclarePorts(Engine::Ports& ports) override {
        Branch::DeclarePorts(ports);
        ports.Output("skip", skip, "Skip");
    }

    std::string_view ChosenOutput() const override {
        return condition == 1 ? "skip" : OutputFor(condition != 0);
    }

    ExecuteLink skip;
};

// Asks about the rewards of a battle.
class BattleResult : public TwoWayCheck {
public:
    bool markReward = false;
    bool heroReward = false;
    bool levelReward = false;
    bool functionReward = false;

    static void Describe(Engine::Fields<BattleResult>& fields);
};

// Asks about a place in the line-up.
class CheckFormation : public ThreeWayCheck {
public:
    std::string battleType;
    int index = 0;
    bool isLineup = false;

    static void Describe(Engine::Fields<CheckFormation>& fields);
};

// Asks whatever `type` names.
class GeneralCheck : public ThreeWayCheck {
public:
    std::string type;
    std::string parm;

    static void Describe(Engine::Fields<GeneralCheck>& fields);
};

// Asks about the rewards of a stage of the ghoul road.
class GhoulRoad : public TwoWayCheck {
public:
    int stage = 0;
    bool canRewardSoul = false;
    bool canRewardStage = false;
    bool canRewardTask = false;

    static void Describe(Engine::Fields<GhoulRoad>& fields);
};

// Asks about a hero's level.
class HeroLevel : public TwoWayCheck {
public:
    int heroType = 0;
    int heroLevel = 0;

    static void Describe(Engine::Fields<HeroLevel>& fields);
};

// Asks about a view.
class UICheck : public TwoWayCheck {
public:
    std::string uiType;
    std::string uiGroup;
    bool isTop = false;

    static void Describe(Engine::Fields<UICheck>& fields);
};

}  // namespace Flowcharts::Checker
