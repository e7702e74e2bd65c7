#pragma once

#include "debug/register_types.h"
#include "startup/register_types.h"
#include "support/gui_probe.h"
#include "support/pointer_input.h"
#include "tween/register_types.h"
#include "ui/register_types.h"

namespace Testing {

class DebugTest : public UiTest {
protected:
    DebugTest() {
        Quenmar::RegisterTweenTypes();
        Quenmar::RegisterUiTypes();
        Quenmar::RegisterStartupTypes();
        Quenmar::RegisterDebugTypes();
    }

    // Clicks the GUI's button, and runs the frame that shows what came of it.
    void Press(std::string_view title) {
        mouse.Click(gui.PointOn(title));
        Step(0);
    }

    GuiProbe gui;
};

}  // namespace Testing
