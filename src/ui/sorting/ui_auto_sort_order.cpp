/*
 * Records the order that each managed object starts with, then rewrites those orders whenever the
 * followed canvas's trigger reports a new one. Collect and Manage fill adjustObjects at creation,
 * so the list is ready before Subscribe makes the first pass. ApplyAll computes the orders, and
 * Apply writes them through an object's own trigger where it has one, which carries the change on
 * to the components that follow that object.
 */
#include "ui/sorting/ui_auto_sort_order.h"

#include <algorithm>

#include "core/extensions/scene_object_extension.h"
#include "core/logs/log.h"
#include "engine/base/scope_exit.h"
#include "engine/media/drawing/renderer.h"
#include "ui/sorting/canvas_above.h"
#include "ui/sorting/observable_sorting_order_trigger.h"

using namespace Engine;
using Framework::Log::System;

void UIAutoSortOrder::Describe(Fields<UIAutoSortOrder>& fields) {
    fields.Add("UiSortOrderOffset", &UIAutoSortOrder::UiSortOrderOffset);
    fields.Add("AutoFindChild", &UIAutoSortOrder::AutoFindChild);
    fields.Add("GameObjectLists", &UIAutoSortOrder::GameObjectLists);
    fields.Add("Canvas", &UIAutoSortOrder::Canvas);
}

// Recurses to the top first and appends on the way back: a Label in a Panel in a Root gives
// "Root.Panel.Label" with a splitter of ".".
std::string UIAutoSortOrder::GetRoute(const Transform& transform, std::string_view splitter) {
    const std::string& name = transform.Owner().name;
    const Ref<Transform> parent = transform.Parent();
    return parent ? GetRoute(*parent, splitter).append(splitter).append(name) : name;
}

void UIAutoSortOrder::OnCreated() {
    try {
        // With an empty list only the component's own object is collected, and the loop below has
        // nothing to do. An exception ends the collecting, but what was gathered before it stays
        // managed.
        if (GameObjectLists.empty()) Collect(Owner());
        for (const auto& target : GameObjectLists) Collect(target);
    } catch (const std::exception& error) {
        System().E("{0}: {1}", Owner(), error.what());
    }
}

void UIAutoSortOrder::OnStarted() {
    hasStart = true;
    Subscribe();
}

void UIAutoSortOrder::Collect(const Ref<SceneObject>& target) {
    if (!target) {
        System().W("{0}节点树列表中包含空对像,请在编辑器中移除", GetRoute(GetTransform(), "."));
    } else if (AutoFindChild) {
        for (const auto& found : target->GetComponentsInChildren<Renderer>())
            Manage(found->Owner());
    } else {
        Manage(*target);
    }
}

void UIAutoSortOrder::Manage(SceneObject& object) {
    const auto same = [&](const Managed& managed) { return managed.object.Get() == &object; };
    // An object listed twice, or found again below another listed one, keeps its first entry and
    // is not written twice in a pass.
    if (std::ranges::any_of(adjustObjects, same)) {
        System().W("重复指定了 {0} 在 {1}, 请移除多余的对像", object, Owner());
    } else if (const auto renderer = object.GetComponent<Renderer>()) {
        adjustObjects.push_back({object, renderer->sortingOrder});
    } else {
        auto canvas = object.GetComponent<Engine::Canvas>();
        if (!canvas) {
            canvas = object.AddComponent<Engine::Canvas>();
            // A new canvas starts at 0, so its recorded own order adds nothing to the sum in
            // ApplyAll.
            Override(*canvas, 0);
        }
        adjustObjects.push_back({object, canvas->sortingOrder});
    }
}

void UIAutoSortOrder::Subscribe() {
    // Both OnEnabled and OnStarted come here. Enabling before the start is ignored, and enabling
    // again while subscribed must not add a second subscription.
    if (!hasStart || triggerDisposable) return;
    parentCanvas = Canvas ? Canvas : Quenmar::CanvasAbove(*this);
    if (!parentCanvas) {
        System().E("节点树中未找到包含Canvas组件的父节点 {0}", GetRoute(GetTransform(), "."));
        return;
    }

    auto& trigger = *SceneObjectExtension::GetOrAddComponent<ObservableSortingOrderTrigger>(
        parentCanvas->Owner());
    // The stream reports only changes, so the present order has to be applied by hand once.
    ApplyAll(trigger.SortingOrder());
    triggerDisposable =
        trigger.OnSortingOrderChangedAsObservable().Subscribe({this, &UIAutoSortOrder::ApplyAll});
    parentDestroyDisposable =
        trigger.OnDestroyAsObservable().Subscribe({this, &UIAutoSortOrder::Unsubscribe});
}

void UIAutoSortOrder::Unsubscribe() {
    triggerDisposable.Dispose();
    parentDestroyDisposable.Dispose();
    parentCanvas = nullptr;
}

void UIAutoSortOrder::ApplyAll(int baseOrder) {
    // Panels that manage each other's canvases come back here.
    if (std::exchange(_applying, true)) return;
    // Clears the flag even if a write throws; left set, it would block every later pass.
    const ScopeExit done([this] { _applying = false; });

    for (const auto& [object, ownOrder] : adjustObjects) {
        // No canvas can lie at an offset from itself.
        if (!object || (parentCanvas && object.Get() == &parentCanvas->Owner())) continue;
        // With an offset of 5, a canvas at 100 and an object that began at 2, the order is 107.
        // The recorded order is not updated, so repeated passes do not add up.
        Apply(*object, UiSortOrderOffset + baseOrder + ownOrder);
    }
}

void UIAutoSortOrder::Apply(const SceneObject& object, int order) {
    // The trigger is tried first because a direct write to the canvas would not reach its
    // subscribers.
    if (auto* trigger = object.FindComponent<ObservableSortingOrderTrigger>()) {
        trigger->SetSortingOrder(order);
    } else if (auto* renderer = object.FindComponent<Renderer>()) {
        renderer->sortingOrder = order;
        renderer->sortingLayer = Default;
    } else if (auto* canvas = object.FindComponent<Engine::Canvas>()) {
        if (canvas->sortingOrder != order) Override(*canvas, order);
    }
}

void UIAutoSortOrder::Override(Engine::Canvas& canvas, int order) {
    using namespace ShaderChannels;
    canvas.overrideSorting = true;
    canvas.sortingOrder = order;
    canvas.sortingLayer = Default;
    canvas.additionalShaderChannels = kTexCoord1 | kTexCoord2 | kTexCoord3;
}
