/*
 * Registers the sequencer's components, its track and clip asset kinds and the sequence asset,
 * each under the name or extension that files use for it.
 */
#include "engine/media/sequencer/register_types.h"

#include "engine/media/sequencer/virtual_camera.h"

namespace Engine {

void RegisterSequencerTypes() {
    RegisterComponent<Director>("Director");
    RegisterComponent<VirtualCamera>("VirtualCamera");
    RegisterComponent<CameraBrain>("CameraBrain");
    TypeRegistry<Track>::Add<VirtualCameraTrack>("VirtualCameraTrack");
    TypeRegistry<ClipAsset>::Add<VirtualCameraShot>("VirtualCameraShot");
    RegisterJsonAsset<Sequence>(".sequence");
}

}  // namespace Engine
