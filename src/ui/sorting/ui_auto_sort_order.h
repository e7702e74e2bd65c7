#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/subject.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas/canvas.h"

// Keeps renderers and canvases at the order of a canvas above, plus an offset, plus the order that
// each had when this component was created. It follows that canvas's
// ObservableSortingOrderTrigger, also while disabled, so a change cascades down nested panels.
class UIAutoSortOrder : public Engine::Component {
public:
    int UiSortOrderOffset = 0;
    bool AutoFindChild = false;  // manage the renderers on and below each listed object instead
    Engine::Ref<Engine::Canvas> Canvas;  // to follow; the nearest above when not set

    static void Describe(Engine::Fields<UIAutoSortOrder>& fields);

    // The names from the top of the scene down to `transform`.
    static std::string GetRoute(const Engine::Transform& transform, std::string_view splitter);

private:
    struct Managed {
        Engine::Ref<Engine::SceneObject> object;
        int ownOrder = 0;
    };

    static constexpr std::string_view Default = "Default";

    void OnCreated() override;
    void OnEnabled() override { Subscribe(); }
    void OnStarted() override;
    void OnDestroyed() override { Unsubscribe(); }

    void Collect(const Engine::Ref<Engine::SceneObject>& target);
    void Manage(Engine::SceneObject& object);
    void Subscribe();
    void Unsubscribe();
    void ApplyAll(int baseOrder);
    static void Apply(const Engine::SceneObject& object, int order);
    static void Override(Engine::Canvas& canvas, int order);

    std::vector<Engine::Ref<Engine::SceneObject>> GameObjectLists;  // empty for its own object
    std::vector<Managed> adjustObjects;
    Engine::Ref<Engine::Canvas> parentCanvas;
    Engine::Subscription triggerDisposable;
    Engine::Subscription parentDestroyDisposable;
    bool hasStart = false;
    bool _applying = false;
};
