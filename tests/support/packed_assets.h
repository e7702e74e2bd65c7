#pragma once

// Packed content for tests. With no server:
//
//     PackageAssets(package, {{"Assets/DynamicRes/a.txt", "text"}});
//     Await(AssetBundles::LoadAsync("Assets/DynamicRes/a.txt"));
//
// For updates, see asset_host.h.

#include <map>
#include <string>
#include <vector>

#include "support/temporary_folder.h"

namespace Testing {

// Contents by asset path.
using AssetFiles = std::map<std::string, std::string>;

// Makes these the packaged assets, and has the package trust what PublishAssets signs. Call it
// before the asset bundles are initialised.
void PackageAssets(const TemporaryFolder& package, const AssetFiles& files = {});

// Adds a version to an asset server's root. `background` selects assets or folders.
void PublishAssets(const TemporaryFolder& serverRoot, int version, const AssetFiles& files,
                   const std::vector<std::string>& background = {});

// The bytes of a stand-alone bundle.
std::string BundleOf(const AssetFiles& files);

}  // namespace Testing
