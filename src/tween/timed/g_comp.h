#pragma once

// Timed behaviours.
//
// The G components show, hide, switch and destroy things at set times. Each measures on a clock of
// its own, whose speed is changed from outside, so that a paused skill show can freeze an effect's
// schedule along with its particles while the rest of the game runs on.

#include "engine/scene/component.h"

class GComp : public Engine::Component {
public:
    bool ignoreTimeScale = false;  // follows real time instead of game time

    static void Describe(Engine::Fields<GComp>& fields);

    // The speed of its own clock; 0 pauses it.
    virtual void ChangeGameTimeScale(float gameTimeScale) { _gameTimeScale = gameTimeScale; }

protected:
    // Starts the clock from zero, at full speed.
    void InitCompData();

    // Adds the time since the last update, at the present speed.
    void UpdateTime();

    // To the engine's tick, so that rounding never costs a frame.
    bool HasReached(float seconds) const;

    double _time = 0;      // seconds on its own clock
    double _nowTime = 0;   // the engine's clock at the last update
    double _passTime = 0;  // and how far that had moved
    float _gameTimeScale = 0;
};
