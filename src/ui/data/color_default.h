#pragma once

#include "engine/scene/component.h"

// A colour that a template keeps for game code.
class ColorDefault : public Engine::Component {
public:
    Engine::Color Color = Engine::Color::Clear();

    static void Describe(Engine::Fields<ColorDefault>& fields) {
        fields.Add("Color", &ColorDefault::Color);
    }
};
