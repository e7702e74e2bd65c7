#pragma once

#include <string>
#include <vector>

#include "engine/base/asset.h"

// A list of assemblies that take supplementary metadata, for the game's own tools.
class HotUpdateAssemblyManifest : public Engine::Asset {
public:
    std::vector<std::string> AOTMetadataDlls{"Runtime.Base", "Runtime.System", "Runtime.Core"};

    static void Describe(Engine::Fields<HotUpdateAssemblyManifest>& fields) {
        fields.Add("AOTMetadataDlls", &HotUpdateAssemblyManifest::AOTMetadataDlls);
    }
};
