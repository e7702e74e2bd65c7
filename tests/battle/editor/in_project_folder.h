#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "support/captured_log.h"
#include "support/temporary_folder.h"

namespace Testing {

// The editor's paths are relative to the project folder: here a new one, made the current folder.
inline constexpr const char* kDataFolder = "Assets/DynamicRes/Data/SkillData/";

class InProjectFolder : public testing::Test {
protected:
    InProjectFolder() { std::filesystem::current_path(project.Path()); }
    ~InProjectFolder() override { std::filesystem::current_path(_previous); }

    // Of the data folder.
    std::string Read(const std::string& name) const { return project.Read(kDataFolder + name); }
    void Write(const std::string& name, std::string_view content = "{}") const {
        project.Write(kDataFolder + name, content);
    }

    TemporaryFolder project;
    CapturedLog log;

private:
    std::filesystem::path _previous = std::filesystem::current_path();
};

}  // namespace Testing
