/*
 * Loads scenes and searches the live hierarchy, starting from the root list that World keeps. The
 * searches walk a list of objects collected beforehand by Objects, parents before their children.
 */
#include "engine/scene/scene.h"

#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace Engine::Scene {

void Load(const Template& scene) {
    // Destroying a root changes the list behind Roots, so the loop runs over a copy. Its
    // references also show when an earlier root's callbacks have destroyed a later one.
    for (const Ref<Transform>& root : std::vector<Ref<Transform>>(Roots().begin(), Roots().end())) {
        if (root && !root->Owner().IsKeptAcrossScenes()) DestroyImmediate(root->Owner());
    }
    Instantiate(scene);
}

std::span<Transform* const> Roots() {
    return World::Get().roots;
}

std::uint64_t HierarchyVersion() {
    return World::Get().hierarchyVersion;
}

std::vector<SceneObject*> Objects(Inactive inactive) {
    std::vector<SceneObject*> objects;
    for (const Transform* root : Roots()) {
        // Subtree includes its starting object whatever its state, so an inactive root is skipped
        // here.
        if (inactive == Inactive::Skip && !root->Owner().ActiveInHierarchy()) continue;
        const std::vector<SceneObject*> tree = root->Owner().Subtree(inactive);
        objects.insert(objects.end(), tree.begin(), tree.end());
    }
    return objects;
}

Ref<SceneObject> Find(std::string_view path) {
    const std::string_view name = path.substr(0, path.find('/'));
    for (const SceneObject* object : Objects()) {
        if (object->name != name) continue;
        // For "Panel/Title" the rest is "/Title". If this Panel has no such child, the search goes
        // on to the next Panel.
        if (const auto found = object->GetTransform().Find(path.substr(name.size())))
            return found->Owner();
    }
    return {};
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
    for (SceneObject* object : Objects()) {
        if (object->tag == tag) return object;
    }
    return {};
}

}  // namespace Engine::Scene
