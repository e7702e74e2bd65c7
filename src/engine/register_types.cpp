/*
 * Registers the engine's scene, media and UI types by calling each part's own function.
 */
#include "engine/register_types.h"

#include "engine/media/register_types.h"
#include "engine/scene/register_types.h"
#include "engine/ui/register_types.h"

namespace Engine {

void RegisterTypes() {
    RegisterSceneTypes();
    RegisterMediaTypes();
    RegisterUiTypes();
}

}  // namespace Engine
