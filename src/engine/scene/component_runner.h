#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

// Calls the enabled components: OnStarted once, then each per-frame callback from a flat list.
class ComponentRunner {
public:
    void Add(Component& component);
    void Remove(Component& component);
    void Decline(Component& component, Component::Pass pass);

    void RunStarted();
    void RunFrame();
    void RunAnimate();
    void RunLateFrame();
    void RunGui();

private:
    // Leaving only makes a hole, so a list may change while it runs; holes close before the next
    // run.
    struct List {
        std::vector<Component*> components;
        bool hasHoles = false;
    };

    void Enlist(Component& component);
    void Unlist(Component& component, int pass);
    void CloseHoles(int pass);

    template <void (Component::*Callback)()>
    void Run(Component::Pass pass);

    std::vector<Ref<Component>> _unstarted;
    std::array<List, Component::kPassCount> _lists;
};

}  // namespace Engine
