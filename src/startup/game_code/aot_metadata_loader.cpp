/*
 * Reads one packaged bundle and passes its listed entries to the metadata registry, logging each
 * result by name. UsePackagedFile gives the finished request to RegisterAll, which walks
 * aotDllList in order.
 */
#include "startup/game_code/aot_metadata_loader.h"

#include "core/logs/log.h"
#include "engine/assets/asset_bundle.h"
#include "engine/host/modules/metadata_registry.h"
#include "startup/context/packaged_file.h"

namespace Framework::AotMetadataLoader {
namespace {

// In the order of LoadImageErrorCode, which is that of the registry's own results.
constexpr std::array kCodeNames{
    "OK",
    "BAD_IMAGE",
    "NOT_IMPLEMENT",
    "AOT_ASSEMBLY_NOT_FIND",
    "HOMOLOGOUS_ONLY_SUPPORT_AOT_ASSEMBLY",
    "HOMOLOGOUS_ASSEMBLY_HAS_LOADED",
};

void RegisterAll(Engine::WebRequest file) {
    const auto bundle = Engine::AssetBundle::FromMemory(std::move(file.data));
    for (const char* name : aotDllList) {
        // The returned code is dropped, so an assembly that the registry turns down does not keep
        // the later ones from being registered.
        UnSafeLoadMetadataForAOTAssembly(name, bundle->Load<Engine::TextAsset>(name)->bytes);
    }
}

}  // namespace

Engine::Task<> LoadMetadataForAOTAssembly() {
    co_await UsePackagedFile(AOTAssemblyBundleName, &RegisterAll);
}

LoadImageErrorCode UnSafeLoadMetadataForAOTAssembly(std::string_view name, Engine::ByteView bytes) {
    const auto code = static_cast<std::size_t>(Engine::MetadataRegistry::Register(bytes));
    // The result doubles as an index: 1 logs BAD_IMAGE. A result past the end of the table makes
    // at() throw.
    Log::Startup().I("LoadMetadataForAOTAssembly:{0}. ret:{1}", name, kCodeNames.at(code));
    return static_cast<LoadImageErrorCode>(code);
}

}  // namespace Framework::AotMetadataLoader
