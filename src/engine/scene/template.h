#pragma once

#include <memory>
#include <vector>

#include "engine/base/asset.h"
#include "engine/scene/transform.h"

namespace Engine {

// Objects kept outside the scene to be copied into it: one tree in a ".prefab" file, several in a
// ".scene" file. Everything is checked when the file is loaded, so instantiating cannot fail. The
// format is described in docs/formats/templates.md.
class Template final : public Asset {
public:
    static std::shared_ptr<Template> ReadPrefab(const JsonReader& json);
    static std::shared_ptr<Template> ReadScene(const JsonReader& json);

    Template() = default;
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;
    ~Template() override;

    // The first tree, to look at. It is never active, and its components get no callbacks.
    const SceneObject& Root() const;

private:
    friend Ref<SceneObject> Instantiate(const Template&, const Ref<Transform>&);
    friend Ref<SceneObject> Instantiate(const SceneObject&, const Ref<Transform>&);
    class Reader;

    static Ref<SceneObject> CopyIntoScene(std::span<const SceneObject* const> originals,
                                          const Ref<Transform>& parent);
    static SceneObject& CopyStructure(const SceneObject& original, CopyMap& copies);

    std::vector<const SceneObject*> _roots;
};

// Copies a template or a tree of the scene, with its names and its local placement, to below
// `parent` or to the top of the scene. Only described fields are copied; references within the tree
// point into the copy, and assets are shared. The result is empty if the copy destroyed itself.
Ref<SceneObject> Instantiate(const Template& original, const Ref<Transform>& parent = {});
Ref<SceneObject> Instantiate(const SceneObject& original, const Ref<Transform>& parent = {});

}  // namespace Engine
