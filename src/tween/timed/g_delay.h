#pragma once

#include "tween/timed/g_comp.h"

// Hides its object and shows it again after `delayTime`. A hidden object gets no frames, so the
// wait is a delayed call of "DelayFunc", made anew at each change of speed.
class GDelayedShow : public GComp {
public:
    float delayTime = 1;  // seconds

    static void Describe(Engine::Fields<GDelayedShow>& fields);

    // Does nothing unless it is waiting.
    void ChangeGameTimeScale(float gameTimeScale) override;

protected:
    void HideAndWait();
    virtual void DelayFunc();

private:
    bool _isDeal = true;  // no show is pending
};

// Waits once, from its start. A delayed call of "Start" does it again.
class GDelay : public GDelayedShow {
public:
    static void Describe(Engine::Fields<GDelay>& fields);

private:
    void OnStarted() override { HideAndWait(); }
};

// Waits at each enable but the one that its own show causes.
class GDelayActive : public GDelayedShow {
private:
    void OnEnabled() override;
    void DelayFunc() override;

    bool _isSwitch = false;  // the next enable is its own doing
};
