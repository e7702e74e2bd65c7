/*
 * Gives a test a folder of its own in the system's temporary directory and removes it with its
 * content at the end. The constructor fixes the path, and Write, Read and Files work relative to
 * it.
 */
#include "support/temporary_folder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Testing {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "quenmar-XXXXXX";
    // mkdtemp replaces the six X's in place, so afterwards `pattern` holds the real name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports failure without throwing, which matters in a
    // destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

fs::path TemporaryFolder::Write(const fs::path& name, std::string_view content) const {
    fs::path path = _path / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

std::string TemporaryFolder::Read(const fs::path& name) const {
    const std::ifstream file(_path / name, std::ios::binary);
    if (!file) throw std::runtime_error("Cannot read " + name.string());
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

std::vector<std::string> TemporaryFolder::Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(_path)) {
        // is_directory follows links, so the link test is needed to list a link that points to a
        // folder.
        if (entry.is_symlink() || !entry.is_directory())
            names.push_back(entry.path().lexically_relative(_path));
    }
    // Directory iteration has no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Testing
