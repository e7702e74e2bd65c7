/*
 * Changes and searches the scene tree below a given object. Work on direct children goes through
 * references that are tested one by one, while searches and particle changes go through the whole
 * subtree, which includes the starting object.
 */
#include "core/tools/scene_tools.h"

#include "core/utils/utility.h"
#include "engine/media/particles/particle_system.h"
#include "engine/media/particles/particle_system_renderer.h"

namespace Quenmar::Tools {

using namespace Engine;

// The local values are reset after the move, so they are relative to the new parent. Only the
// child's own layer changes, not that of objects below it.
void AddChild(SceneObject& parent, SceneObject& child) {
    Transform& transform = child.GetTransform();
    transform.SetParent(parent.GetTransform(), Keep::Local);
    transform.SetLocalScale({1, 1, 1});
    transform.SetLocalPosition({});
    transform.SetLocalEulerAngles({});
    child.layer = parent.layer;
}

void HideChild(const Transform& transform) {
    for (const Ref<Transform>& child : transform.ChildRefs()) {
        if (child) child->Owner().SetActive(false);
    }
}

void DeleteAllChild(const Transform& transform) {
    // Each reference is tested just before its use, so a child that is gone by then is skipped.
    for (const Ref<Transform>& child : transform.ChildRefs()) {
        if (child) Framework::Utility::DestroyObject(child->Owner(), false);
    }
}

Ref<Transform> GetNode(const Ref<Transform>& transform, std::string_view name) {
    if (!transform || name.empty()) return transform;
    for (const SceneObject* object : transform->Owner().Subtree(Inactive::Include)) {
        if (object->name == name) return object->GetTransform();
    }
    return {};
}

void ReversedLocalScale(const Ref<Transform>& transform) {
    if (!transform) return;
    for (Transform* child : transform->Children()) {
        // Each level is negated in its own local scale, so (2, 1, 1) becomes (-2, 1, 1).
        // `transform` itself is untouched, and a second call restores the signs.
        child->SetLocalScale(child->LocalScale() * Vector3(-1, 1, 1));
        ReversedLocalScale(child);
    }
}

void ReversedStretchBillParticle(const Ref<Transform>& transform) {
    if (!transform) return;
    for (const SceneObject* object : transform->Owner().Subtree(Inactive::Include)) {
        // Subtree also yields the starting object, which must stay as it is.
        if (object == &transform->Owner() || !object->FindComponent<ParticleSystem>()) continue;
        auto* renderer = object->FindComponent<ParticleSystemRenderer>();
        if (renderer && renderer->Enabled() &&
            renderer->renderMode == ParticleRenderMode::Stretch) {
            renderer->lengthScale = -renderer->lengthScale;
        }
    }
}

}  // namespace Quenmar::Tools
