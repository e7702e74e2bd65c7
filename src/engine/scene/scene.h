#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/transform.h"

namespace Engine {

class Template;

// The one scene. Searches go depth first over the active objects.
namespace Scene {

// Destroys every object that is not kept across scenes, then instantiates `scene`.
void Load(const Template& scene);

// Any change at the top of the scene invalidates the view.
std::span<Transform* const> Roots();

// Changes whenever an object is placed in the hierarchy or moved among its siblings.
std::uint64_t HierarchyVersion();

std::vector<SceneObject*> Objects(Inactive inactive = Inactive::Skip);

// The first object of that name; "Panel/Title" goes on below it.
Ref<SceneObject> Find(std::string_view path);
Ref<SceneObject> FindWithTag(std::string_view tag);

template <class T>
std::vector<Ref<T>> FindComponents() {
    std::vector<Ref<T>> found;
    for (const SceneObject* object : Objects()) {
        for (const Ref<T>& component : object->GetComponents<T>()) found.push_back(component);
    }
    return found;
}

}  // namespace Scene
}  // namespace Engine
