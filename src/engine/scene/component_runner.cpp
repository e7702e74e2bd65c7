/*
 * Starts components and calls them in each pass of a frame. One that has not started waits in a
 * queue until RunStarted gives it a slot in the pass lists. Each component stores its own index
 * per list, so it is taken out without a search. The emptied slot stays null until that pass next
 * runs, which keeps indices valid during a loop.
 */
#include "engine/scene/component_runner.h"

#include <algorithm>

#include "engine/base/log.h"

namespace Engine {

void ComponentRunner::Add(Component& component) {
    if (component._started) return Enlist(component);
    _unstarted.emplace_back(component);
}

void ComponentRunner::Remove(Component& component) {
    for (int pass = 0; pass < Component::kPassCount; ++pass) Unlist(component, pass);
}

// The slot is emptied first, since the mark overwrites its index. Enlist skips a marked pass, so
// enabling the component again does not bring it back.
void ComponentRunner::Decline(Component& component, Component::Pass pass) {
    Unlist(component, pass);
    component._slots[pass] = Component::kDeclined;
}

void ComponentRunner::Enlist(Component& component) {
    for (int pass = 0; pass < Component::kPassCount; ++pass) {
        if (component._slots[pass] != Component::kUnlisted) continue;
        component._slots[pass] = static_cast<std::int32_t>(_lists[pass].components.size());
        _lists[pass].components.push_back(&component);
    }
}

void ComponentRunner::Unlist(Component& component, int pass) {
    if (component._slots[pass] < 0) return;
    _lists[pass].components[std::exchange(component._slots[pass], Component::kUnlisted)] = nullptr;
    _lists[pass].hasHoles = true;
}

void ComponentRunner::CloseHoles(int pass) {
    List& list = _lists[pass];
    if (!std::exchange(list.hasHoles, false)) return;
    std::erase(list.components, nullptr);
    // Slots follow the new positions: with [A, null, C], C moves from 2 to 1.
    for (std::int32_t slot = 0; Component * component : list.components)
        component->_slots[pass] = slot++;
}

void ComponentRunner::RunStarted() {
    // What OnStarted makes is started in the same frame.
    while (!_unstarted.empty()) {
        std::vector<Component*> batch;
        for (const Ref<Component>& component : std::exchange(_unstarted, {})) {
            if (component) batch.push_back(component.Get());
        }
        std::sort(batch.begin(), batch.end(), [](const Component* a, const Component* b) {
            return a->InstanceId() < b->InstanceId();
        });
        for (Component* component : batch) {
            // A component added twice before it starts is queued twice; the flag stops the second
            // entry. One not live stays unstarted, so a later Add queues it again.
            if (!component->_live || std::exchange(component->_started, true)) continue;
            // Listed before the callback, so that a Remove made during OnStarted finds slots to
            // empty.
            Enlist(*component);
            Log::Guard([&] { component->OnStarted(); });
        }
    }
}

template <void (Component::*Callback)()>
void ComponentRunner::Run(Component::Pass pass) {
    CloseHoles(pass);
    const std::vector<Component*>& components = _lists[pass].components;
    // Those enabled during the run wait for the next frame. One try around the loop, entered again
    // after a failure, keeps the common path a plain loop of calls.
    const std::size_t count = components.size();
    // If slot 3 throws, the inner increment is skipped and this one moves on to 4.
    for (std::size_t slot = 0; slot < count; ++slot) {
        try {
            for (; slot < count; ++slot) {
                if (Component* component = components[slot]) (component->*Callback)();
            }
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

void ComponentRunner::RunFrame() {
    Run<&Component::OnFrame>(Component::kFramePass);
}

void ComponentRunner::RunAnimate() {
    Run<&Component::OnAnimate>(Component::kAnimatePass);
}

void ComponentRunner::RunLateFrame() {
    Run<&Component::OnLateFrame>(Component::kLateFramePass);
}

void ComponentRunner::RunGui() {
    Run<&Component::OnGui>(Component::kGuiPass);
}

}  // namespace Engine
