#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/ui/controls/button.h"

// A button that tints every graphic on and below its target graphic's parent: those that are active
// when it first shows a state. Any other transition than the colour tint throws.
class MultiGraphicButton : public Engine::Button {
protected:
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    void CollectGraphics();

    std::vector<Engine::Ref<Engine::Graphic>> _graphics;

    // By instance id: the colour that each had then, which is its tint while selected.
    std::map<std::uint64_t, Engine::Color> graphic_orgin_color_dict;
};
