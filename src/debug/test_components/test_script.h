#pragma once

#include "engine/scene/component.h"

// Drives the matrix "sm" of its renderer's material: a scale that breathes, on real time.
class TestScript : public Engine::Component {
    void OnFrame() override;
};
