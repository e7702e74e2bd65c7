/*
 * Flattens the active scene into a list of scopes, which are the objects with a canvas, group or
 * mask, and a list of graphics that each point to their nearest scope. The walk is repeated only
 * when the lists are stale, but each Refresh resolves every scope's context again. A changed
 * alpha, sorting order or mask rectangle therefore needs no Invalidate.
 */
#include "engine/ui/canvas/canvas_tree.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/canvas/rect_utility.h"
#include "engine/ui/graphics/graphic.h"

namespace Engine {
namespace {

template <class T>
T* FindEnabled(const SceneObject& object) {
    T* component = object.FindComponent<T>();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

CanvasContext ContextOfRoot(Canvas& root) {
    return {.root = &root,
            .sorter = &root,
            .overlay = root.IsOverlay(),
            .camera = root.EventCamera().Get(),
            .worldToRoot = root.GetTransform().WorldToLocal(),
            .scaleFactor = root.ScaleFactor()};
}

}  // namespace

CanvasTree& CanvasTree::Get() {
    // Never destroyed, so components that go away during program exit can still call Invalidate.
    static auto& tree = *new CanvasTree;
    return tree;
}

void CanvasTree::FitRootCanvases() {
    CollectIfStale();
    // NOLINTNEXTLINE(modernize-loop-convert): what is resized may cast a ray and refill the list.
    for (std::size_t i = 0; i < _scopes.size(); ++i) {
        if (_scopes[i].parent == kNoScope) _scopes[i].canvas->FitToScreen();
    }
}

void CanvasTree::Refresh() {
    CollectIfStale();
    // Parents come first in the list, so the parent context that Resolve copies is already this
    // refresh's.
    for (Scope& scope : _scopes) scope.context = Resolve(scope);
}

void CanvasTree::CollectIfStale() {
    if (!_stale && _hierarchyVersion == Scene::HierarchyVersion()) return;
    _stale = false;
    _hierarchyVersion = Scene::HierarchyVersion();
    _scopes.clear();
    _graphics.clear();
    for (Transform* root : Scene::Roots()) Collect(*root, kNoScope);
}

void CanvasTree::Collect(Transform& transform, int scope) {
    const SceneObject& object = transform.Owner();
    if (!object.ActiveInHierarchy()) return;

    // A canvas is taken even when disabled, unlike a group or mask. Its scope then carries visible
    // as false to all below; without it, those graphics would fall to the outer scope and still be
    // drawn.
    Scope here{scope, object.FindComponent<Canvas>()};
    // Outside a canvas, groups, masks and graphics are ignored. A scope without a parent therefore
    // has a canvas, which Resolve relies on.
    if (here.canvas || scope != kNoScope) {
        here.group = FindEnabled<CanvasGroup>(object);
        here.mask = transform.AsRect() ? FindEnabled<RectMask>(object) : nullptr;
        if (here.canvas || here.group || here.mask) {
            scope = static_cast<int>(_scopes.size());
            _scopes.push_back(here);
        }
        // This comes after the scope is added, so an object's own group and mask apply to its own
        // graphics too.
        for (const auto& component : object.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && graphic->IsActiveAndEnabled() && transform.AsRect()) {
                _graphics.push_back({graphic, scope});
            }
        }
    }
    for (Transform* child : transform.Children()) Collect(*child, scope);
}

CanvasContext CanvasTree::Resolve(const Scope& scope) const {
    CanvasContext context =
        scope.parent == kNoScope ? ContextOfRoot(*scope.canvas) : _scopes[scope.parent].context;
    if (scope.canvas) {
        context.visible &= scope.canvas->IsActiveAndEnabled();
        context.shaderChannels |= scope.canvas->additionalShaderChannels;
        if (scope.canvas->overrideSorting) {
            context.sorter = scope.canvas;
            // Drops only the clip from above: a mask on this same object is applied further down
            // and still counts.
            context.clip.reset();
        }
    }
    if (scope.group) {
        context.alpha *= Clamp01(scope.group->alpha);
        context.blocksRaycasts &= scope.group->blocksRaycasts;
    }
    if (scope.mask) {
        const Rect own =
            RectUtility::BoundsIn(context.root->GetTransform(), scope.mask->GetRectTransform());
        // Without a clip from above, the mask is intersected with itself and stays as it is.
        context.clip = RectUtility::Intersection(own, context.clip.value_or(own));
    }
    return context;
}

}  // namespace Engine
