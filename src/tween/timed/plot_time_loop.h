#pragma once

#include "engine/base/delegate.h"
#include "engine/scene/component.h"

// Counts seconds of game time from its start, and calls a handler every `TargetCount` of them.
class PlotTimeLoop : public Engine::Component {
public:
    Engine::Delegate<> TimerHandle;
    int TimeCount = 0;
    int TargetCount = 0;

    static void Describe(Engine::Fields<PlotTimeLoop>& fields);

private:
    void OnStarted() override;
    void OnTimer();
};
