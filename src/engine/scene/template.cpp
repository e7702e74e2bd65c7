/*
 * Copies trees of objects into the scene. CopyStructure first builds and links each tree outside
 * the scene, noting in a map which copy stands for which original. CopyIntoScene then copies the
 * fields with that map at hand, links the trees into the scene and, last of all, activates the
 * components. Both forms of Instantiate take this path.
 */
#include "engine/scene/template.h"

namespace Engine {

Template::~Template() {
    for (const SceneObject* root : _roots) {
        // Nothing in a template is active in the hierarchy, so Skip would pass over the objects
        // below the root.
        for (SceneObject* object : root->Subtree(Inactive::Include)) object->Release();
    }
}

const SceneObject& Template::Root() const {
    if (_roots.empty()) throw Error("The template {} is empty", name);
    return *_roots.front();
}

SceneObject& Template::CopyStructure(const SceneObject& original, CopyMap& copies) {
    SceneObject& copy = SceneObject::Make(original.name, original.GetTransform().GetKind());
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy._activeSelf = original._activeSelf;
    copies[&original] = &copy;

    for (const auto& component : original.Components()) {
        // Make has already given the copy a transform of the same kind; attaching another would
        // leave it with two.
        const bool isTransform = component.get() == original._transform;
        Component& twin = isTransform ? *copy._transform : copy.Attach(component->GetKind());
        twin.SetEnabled(component->Enabled());
        copies[component.get()] = &twin;
    }
    for (const Transform* child : original.GetTransform().Children()) {
        // Link appends, so walking the children in order keeps their sibling order.
        CopyStructure(child->Owner(), copies)._transform->Link(copy._transform);
    }
    return copy;
}

Ref<SceneObject> Template::CopyIntoScene(std::span<const SceneObject* const> originals,
                                         const Ref<Transform>& parent) {
    CopyMap copies;
    std::vector<Ref<SceneObject>> roots;
    for (const SceneObject* original : originals)
        roots.emplace_back(CopyStructure(*original, copies));

    for (const auto& [from, to] : copies) {
        if (const auto* component = dynamic_cast<const Component*>(from)) {
            // The cast to void gives the address of the whole object, whatever base the pointer
            // had.
            component->GetKind().info.Copy(dynamic_cast<const void*>(from), dynamic_cast<void*>(to),
                                           copies);
        }
    }

    // Every tree is in place before the first callback, which may look for any of them.
    for (const Ref<SceneObject>& root : roots) {
        root->_transform->Link(parent.Get());
        for (const SceneObject* object : root->Subtree(Inactive::Include)) {
            object->_transform->OnPlacementChanged();
        }
    }
    std::vector<Component*> affected;
    // Activity is settled in all trees before the first component is activated.
    for (const Ref<SceneObject>& root : roots) root->SpreadActivity(affected);
    for (Component* component : affected) SceneObject::Activate(*component);
    if (parent) parent->Owner().NotifyChildrenChanged();
    return roots.empty() ? nullptr : roots.front();
}

Ref<SceneObject> Instantiate(const Template& original, const Ref<Transform>& parent) {
    return Template::CopyIntoScene(original._roots, parent);
}

Ref<SceneObject> Instantiate(const SceneObject& original, const Ref<Transform>& parent) {
    const SceneObject* const originals[] = {&original};
    return Template::CopyIntoScene(originals, parent);
}

}  // namespace Engine
