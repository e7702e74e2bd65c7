#pragma once

// The kinds that talk to the game's events and battles, through their adapters.

#include "flowchart/nodes/branch.h"

namespace Flowcharts {

// Raises an event of the game.
class FireEvent : public Node {
public:
    std::string eventType;
    std::string param;

    static void Describe(Engine::Fields<FireEvent>& fields);
};

// Waits for an event of the game.
class WaitEvent : public Node {
public:
    std::string eventType;
    std::string param;

    static void Describe(Engine::Fields<WaitEvent>& fields);
};

// Tells the game that a branch is over.
class FinishBranch : public Node {};

// Cues the god fight.
class GodFighting : public Node {};

// Opens the line-up for a battle.
class OpenFormationPanel : public Node {
public:
    std::string battleType;
    int smallType = 0;
    std::string param;

    static void Describe(Engine::Fields<OpenFormationPanel>& fields);
};

// Halts or skips the battle.
class StopFighting : public Node {
public:
    bool isStop = false;
    bool isJump = false;
    std::string param;

    static void Describe(Engine::Fields<StopFighting>& fields);
};

// Waits for a battle's result, and may branch on it.
class WaitBattleEnd : public Branch {
public:
    std::string eventType = "E_BATTLE_RESULT";
    std::string battleType = "MainLine";
    std::string parm;
    int condition = -1;  // below 0 goes on at "executes", 1 at "true", any other at "false"

    static void Describe(Engine::Fields<WaitBattleEnd>& fields);

    std::vector<Node*> GetOutputExecutedNodes() const override;

protected:
    std::string_view ChosenOutput() const override { return OutputFor(condition == 1); }
};

}  // namespace Flowcharts
