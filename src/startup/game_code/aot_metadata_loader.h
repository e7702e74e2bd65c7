#pragma once

#include <array>
#include <string_view>

#include "engine/base/bytes.h"
#include "engine/base/task.h"

// Registers the supplementary metadata of the precompiled assemblies; see docs/formats/modules.md.
namespace Framework::AotMetadataLoader {

enum class LoadImageErrorCode {
    OK,
    BAD_IMAGE,
    NOT_IMPLEMENT,
    AOT_ASSEMBLY_NOT_FIND,
    HOMOLOGOUS_ONLY_SUPPORT_AOT_ASSEMBLY,
    HOMOLOGOUS_ASSEMBLY_HAS_LOADED,
};

inline constexpr char AOTAssemblyBundleName[] = "aotassembly";

// The entries of that bundle, in the order they are registered.
inline constexpr std::array aotDllList{
    "Runtime.Base.dll",      "Runtime.System.dll",  "Runtime.Core.dll",
    "Reactive.dll",          "Widgets.dll",         "Protobuf.dll",
    "Framework.dll",         "GraphProcessing.dll", "Json.dll",
    "Skeleton.dll",          "RichText.dll",        "Awaiters.dll",
    "Scripts.FirstPass.dll", "Scripts.dll",         "Tweening.dll",
    "Inspector.dll",         "NodeGraph.dll",       "Tasks.dll",
};

// Never fails: a bundle that is missing or lacks an entry is logged, and the rest is skipped.
Engine::Task<> LoadMetadataForAOTAssembly();

LoadImageErrorCode UnSafeLoadMetadataForAOTAssembly(std::string_view name, Engine::ByteView bytes);

}  // namespace Framework::AotMetadataLoader
