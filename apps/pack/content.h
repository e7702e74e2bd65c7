#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/bytes.h"

namespace Pack {

using Paths = std::set<std::string>;

// A folder of assets. An asset's path is that of its file in the folder; files and folders whose
// names begin with a dot are left out.
struct Content {
    // Throws for a name that cannot be an asset's path, and for a selection that selects nothing.
    Paths List() const;

    std::map<std::string, Engine::Bytes> Read(const Paths& paths) const;

    std::filesystem::path folder;

    // Selections, each the path of an asset or of a folder; "." is everything.
    std::vector<std::string> packaged;    // also shipped inside the application
    std::vector<std::string> background;  // not needed before the game starts
};

bool IsSelected(const std::string& path, const std::vector<std::string>& selections);

// Those of `assets` that are loaded along with this one: the ones whose paths are texts in its
// JSON.
std::vector<std::string> FindNeeds(const std::string& path, Engine::ByteView bytes,
                                   const Paths& assets);

}  // namespace Pack
