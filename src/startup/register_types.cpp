/*
 * Registers the start-up components and data assets with the engine, names the precompiled
 * assemblies to the metadata registry, and arranges for the run's shared state to be emptied at
 * shutdown.
 */
#include "startup/register_types.h"

#include <mutex>

#include "engine/base/data_asset.h"
#include "engine/host/modules/metadata_registry.h"
#include "engine/scene/frame.h"
#include "startup/context/runtime_info.h"
#include "startup/entry/game_entry.h"
#include "startup/game_code/aot_metadata_loader.h"
#include "startup/game_code/global_script.h"
#include "startup/game_code/hot_update_assembly_manifest.h"
#include "startup/game_code/proxy.h"
#include "startup/game_code/sprite_atlas_settings.h"
#include "startup/game_code/weight_property.h"
#include "startup/screens/play_video.h"

using namespace Engine;

namespace {

// Lets go of the module at a known stage. Left to the destruction of globals, the order across
// source files would not be defined.
void ForgetThisRun() {
    RuntimeInfo::ServerUrlConfig.reset();
    RuntimeInfo::ChannelVersion.reset();
    RuntimeInfo::LanguageConfig.reset();
    GlobalScript::Init(nullptr, {});
}

}  // namespace

void Quenmar::RegisterStartupTypes() {
    RegisterComponent<GameEntry>();
    RegisterComponent<Framework::UpdateManager>();
    RegisterComponent<Framework::Loading>();
    RegisterComponent<Framework::utils::MessageBoxDialog>();
    RegisterComponent<Framework::Proxy>();
    RegisterComponent<PlayVideo>();
    RegisterComponent<WeightProperty>();

    RegisterDataAsset<Framework::utils::SpriteAtlasSettings>();
    RegisterDataAsset<HotUpdateAssemblyManifest>();

    // The metadata loader walks this same list, so both sides name the same assemblies.
    for (const char* assembly : Framework::AotMetadataLoader::aotDllList) {
        MetadataRegistry::AddPrecompiled(assembly);
    }

    // The registrations above run on every call, but the handler is added once per process, so
    // repeated calls do not pile up handlers.
    static std::once_flag joined;
    std::call_once(joined, [] { Frame::On(Frame::Stage::Shutdown).Add(&ForgetThisRun); });
}
