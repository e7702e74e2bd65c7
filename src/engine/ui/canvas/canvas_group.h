#pragma once

#include "engine/scene/transform.h"

namespace Engine {

// Fades, or turns off input to, its object and everything below it. Nested groups combine.
class CanvasGroup : public Component {
public:
    // For components that show whether they can be used.
    struct Listener {
        virtual ~Listener() = default;
        virtual void OnCanvasGroupChanged() = 0;
    };

    float alpha = 1;
    bool blocksRaycasts = true;  // if not, pointers pass through to what lies behind

    static void Describe(Fields<CanvasGroup>& fields);

    // If not, the controls below are disabled.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

    // Whether every group on and above the object is interactable.
    static bool AllowsInteraction(const SceneObject& object);

private:
    void OnEnabled() override { OnSwitched(); }
    void OnDisabled() override { OnSwitched(); }

    void OnSwitched() const;
    void NotifyListeners() const;

    bool _interactable = true;
};

}  // namespace Engine
