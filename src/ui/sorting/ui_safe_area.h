#pragma once

#include "engine/scene/component.h"

// How a panel wants to be fitted to the screen's safe area. Only game code reads it.
class UISafeArea : public Engine::Component {
public:
    enum class E_STYLE { NONE, AUTO, EXPAND, SHRINK };
    friend const char* EnumNames(E_STYLE) { return "NONE AUTO EXPAND SHRINK"; }

    Engine::Ref<Engine::SceneObject> rootNode;
    E_STYLE style = E_STYLE::AUTO;

    static void Describe(Engine::Fields<UISafeArea>& fields) {
        fields.Add("rootNode", &UISafeArea::rootNode);
        fields.Add("style", &UISafeArea::style);
    }
};
