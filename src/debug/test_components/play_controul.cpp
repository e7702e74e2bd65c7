#include "debug/test_components/play_controul.h"

#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "engine/scene/screen.h"
#include "engine/scene/transform.h"
#include "tween/timed/g_delay.h"

using namespace Engine;

namespace {

constexpr float kFullTurn = 360;

// Each y counts from the bottom edge of the screen.
constexpr Rect kReplayButton{5, -55, 100, 50};
constexpr Rect kLoopToggle{140, -40, 120, 30};
constexpr Rect kLoopLabel{160, -40, 100, 30};
constexpr Rect kTimeSlider{140, -15, 120, 50};
constexpr Rect kTurnSlider{300, -15, 200, 50};
constexpr Rect kTurnLabel{300, -40, 200, 50};

Rect AtBottom(Rect area) {
    area.y += Screen::Size().y;
    return area;
}

}  // namespace

void play_controul::Describe(Fields<play_controul>& fields) {
    fields.Add("taget", &play_controul::taget);
    fields.Add("replaytime", &play_controul::replaytime);
    fields.Add("isloop", &play_controul::isloop);
    fields.Add("rotate1", &play_controul::rotate1);
}

void play_controul::Replay() const {
    // Either switch may run a callback that destroys it.
    for (const bool active : {false, true}) {
        if (taget) taget->SetActive(active);
    }
    if (!taget) return;
    for (const auto& delay : taget->GetComponentsInChildren<GDelay>()) delay->Invoke("Start", 0);
}

void play_controul::OnFrame() {
    if (!isloop) return;
    if (temptime < replaytime) {
        temptime += Time::DeltaTime();
    } else {
        temptime = 0;
        Replay();
    }
}

void play_controul::OnGui() {
    if (Gui::Button(AtBottom(kReplayButton), "重播一次")) {
        isloop = false;
        Replay();
    }
    isloop = Gui::Toggle(AtBottom(kLoopToggle), isloop);
    Gui::Label(AtBottom(kLoopLabel), "自动重播" + ToText(replaytime) + "秒", style1);
    Gui::Slider(AtBottom(kTimeSlider), temptime, 0, replaytime);

    rotate1 = Gui::Slider(AtBottom(kTurnSlider), rotate1, 0, kFullTurn);
    if (taget && !Approximately(taget->GetTransform().Rotation().y, rotate1)) {
        taget->GetTransform().SetEulerAngles({0, rotate1, 0});
    }
    Gui::Label(AtBottom(kTurnLabel), "目标旋转：" + ToText(static_cast<int>(rotate1)), style1);
}
