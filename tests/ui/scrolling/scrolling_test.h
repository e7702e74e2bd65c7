#pragma once

#include "engine/ui/graphics/image.h"
#include "support/pointer_input.h"
#include "ui/register_types.h"

namespace Testing {

// For views in the middle of the screen.
class ScrollingTest : public UiTest {
protected:
    static constexpr Engine::Vector2 kMiddle{360, 640};

    ScrollingTest() { Quenmar::RegisterUiTypes(); }

    // Begins a drag along `along` by a move across it, which moves nothing. The finger stays down.
    void Grab(Engine::Vector2 along) {
        finger.Press(kMiddle - Engine::Vector2(along.y, along.x) * 20.0f);
        finger.MoveTo(kMiddle);
    }

    static constexpr Engine::Vector2 kSideways{1, 0};
    static constexpr Engine::Vector2 kUpright{0, 1};

    int ObjectCount() const {
        return static_cast<int>(canvas->Owner().Subtree(Engine::Inactive::Include).size());
    }
};

}  // namespace Testing
