#pragma once

#include "engine/scene/component.h"
#include "engine/ui/gui/gui.h"

// A panel along the bottom of the screen that replays an effect, by hand or over and over, and
// turns it.
class play_controul : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> taget;  // the effect
    float replaytime = 3;                    // seconds from one automatic replay to the next
    bool isloop = false;
    float rotate1 = 0;  // degrees about the vertical axis

    static void Describe(Engine::Fields<play_controul>& fields);

    // Switches the effect off and on, and has the GDelays in it wait anew.
    void Replay() const;

private:
    void OnFrame() override;
    void OnGui() override;

    Engine::Gui::Style style1{.fontSize = 18, .alignment = Engine::Alignment::UpperLeft};
    float temptime = 0;  // seconds since the last automatic replay
};
