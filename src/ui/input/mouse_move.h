#pragma once

#include "engine/base/delegate.h"
#include "engine/base/maths.h"
#include "engine/scene/component.h"

// Reports the swipes of the mouse or the first finger, anywhere on the screen, that are more
// sideways than up or down.
class MouseMove : public Engine::Component {
public:
    enum Direction { Lelf, Right };

    Engine::Delegate<int> MoveHandle;  // takes a Direction

private:
    void OnFrame() override;

    Engine::Vector2 startPoint;
};
