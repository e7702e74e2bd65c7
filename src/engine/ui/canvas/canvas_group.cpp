/*
 * Tells the components below a group when it starts or stops blocking input, and answers whether
 * an object may be used by walking up through its parents. Alpha and raycast blocking notify no
 * one here.
 */
#include "engine/ui/canvas/canvas_group.h"

#include "engine/base/log.h"
#include "engine/ui/canvas/canvas_tree.h"

namespace Engine {

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::alpha);
    fields.Add("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    fields.Add("interactable", &CanvasGroup::_interactable);
}

void CanvasGroup::SetInteractable(bool interactable) {
    // The new value is stored before anyone is told, so a listener that calls AllowsInteraction
    // already gets the new answer.
    if (std::exchange(_interactable, interactable) != interactable) NotifyListeners();
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        const auto* group = at->FindComponent<CanvasGroup>();
        if (group && group->IsActiveAndEnabled() && !group->_interactable) return false;
    }
    return true;
}

void CanvasGroup::OnSwitched() const {
    CanvasTree::Get().Invalidate();
    // An interactable group changes nothing for controls by coming or going, so only a blocking
    // one is announced.
    if (!_interactable && Owner().ActiveInHierarchy()) NotifyListeners();
}

void CanvasGroup::NotifyListeners() const {
    for (const Ref<Component>& component : Owner().GetComponentsInChildren<Component>()) {
        if (auto* listener = dynamic_cast<Listener*>(component.Get())) {
            Log::Guard([&] { listener->OnCanvasGroupChanged(); });
        }
    }
}

}  // namespace Engine
