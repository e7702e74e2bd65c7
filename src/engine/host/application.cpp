#include "engine/host/application.h"

#include "engine/scene/frame.h"

namespace Engine::Application {
namespace {

namespace fs = std::filesystem;

Environment& current = *new Environment;
Settings settings;
bool isPlaying = false;

fs::path Tidy(const fs::path& folder) {
    const fs::path path = fs::absolute(folder).lexically_normal();
    return path.has_filename() ? path : path.parent_path();
}

void Stop() {
    isPlaying = false;
}

}  // namespace

void Start(const Environment& environment) {
    current = {Tidy(environment.packagePath), Tidy(environment.dataPath), environment.version};
    fs::create_directories(current.dataPath);
    settings = {};
    isPlaying = true;
    Frame::On(Frame::Stage::Quitting).Remove(&Stop);
    Frame::On(Frame::Stage::Quitting).Add(&Stop);
}

const fs::path& StreamingAssetsPath() {
    return current.packagePath;
}

const fs::path& PersistentDataPath() {
    return current.dataPath;
}

fs::path TemporaryCachePath() {
    return current.dataPath / "cache";
}

const fs::path& DataPath() {
    return current.packagePath;
}

const std::string& Version() {
    return current.version;
}

bool IsPlaying() {
    return isPlaying;
}

Settings& GetSettings() {
    return settings;
}

}  // namespace Engine::Application
