#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

// A new empty folder, deleted with this object. Names are relative to it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return _path / name;
    }

    // Makes the folders above the file too, and returns its path.
    std::filesystem::path Write(const std::filesystem::path& name,
                                std::string_view content = {}) const;
    std::string Read(const std::filesystem::path& name) const;

    // Every file and link at any depth, sorted.
    std::vector<std::string> Files() const;

private:
    std::filesystem::path _path;
};

}  // namespace Testing
