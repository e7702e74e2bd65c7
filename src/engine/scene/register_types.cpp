/*
 * Makes the camera component available by name, and has files ending in .prefab and .scene read
 * into templates from the root of their parsed content.
 */
#include "engine/scene/register_types.h"

#include "engine/scene/camera.h"
#include "engine/scene/template.h"

namespace Engine {

void RegisterSceneTypes() {
    RegisterComponent<Camera>("Camera");

    RegisterAssetLoader(
        ".prefab", [](const AssetFile& file) { return Template::ReadPrefab(file.Parse().Root()); });
    RegisterAssetLoader(
        ".scene", [](const AssetFile& file) { return Template::ReadScene(file.Parse().Root()); });
}

}  // namespace Engine
