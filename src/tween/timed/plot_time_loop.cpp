#include "tween/timed/plot_time_loop.h"

using namespace Engine;

void PlotTimeLoop::Describe(Fields<PlotTimeLoop>& fields) {
    fields.AddMethod("OnTimer", &PlotTimeLoop::OnTimer);
}

// The engine drops the calls of a destroyed component.
void PlotTimeLoop::OnStarted() {
    InvokeRepeating("OnTimer", 1, 1);
}

void PlotTimeLoop::OnTimer() {
    if (++TimeCount < TargetCount) return;
    TimeCount = 0;
    TimerHandle();
}
