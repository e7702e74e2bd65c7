/*
 * Loads assets from the package folder, either by their path in it through the source that Package
 * returns or, under Resources, by a name without extension.
 */
#include "engine/host/resources.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/host/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace Engine::Resources {
namespace {

namespace fs = std::filesystem;

class PackageSource final : public AssetSource {
    Bytes Read(const std::string& path) override {
        if (!IsContainedPath(path)) throw ArgumentError("{} is not a path in the package", path);
        return ReadFile(Application::StreamingAssetsPath() / path);
    }
};

}  // namespace

AssetSource& Package() {
    // Never deleted, so it can still be used while other statics are destroyed at exit.
    static auto& source = *new PackageSource;
    return source;
}

std::shared_ptr<Asset> Load(const std::string& name) {
    const std::string stem = "Resources/" + name;
    const fs::path wanted = Application::StreamingAssetsPath() / stem;

    std::shared_ptr<Asset> asset;
    std::error_code noFolder;
    // With the error code, a missing folder gives an empty loop rather than an exception.
    for (const auto& entry : fs::directory_iterator(wanted.parent_path(), noFolder)) {
        // For "ui/logo" this searches Resources/ui and matches logo.png by its stem.
        if (!entry.is_regular_file() || entry.path().stem() != wanted.filename()) continue;
        Log::Guard([&] { asset = Package().Load(stem + entry.path().extension().string()); });
        // Ends at the first match even if its load failed; directory order is unspecified.
        break;
    }
    return asset;
}

void LoadScene(const std::string& name) {
    Scene::Load(*Package().Load<Template>("Scenes/" + name + ".scene"));
}

}  // namespace Engine::Resources
