/*
 * Declares the call that registers the scene's component and asset loaders.
 */
#pragma once

namespace Engine {
void RegisterSceneTypes();
}
