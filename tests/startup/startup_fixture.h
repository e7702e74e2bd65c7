#pragma once

#include <string>

#include "startup/entry/game_entry.h"
#include "startup/platform_server.h"
#include "support/asset_host.h"
#include "support/pointer_input.h"

namespace Testing {

inline const std::string kModulePath = "Assets/DynamicRes/ReleaseAssembly/Hotfix_dll.bytes";
inline const std::string kScreens = "Assets/DynamicRes/Prefabs/UI/";
inline const std::string kVideos = "Assets/DynamicRes/Video/EntryLoading/";

// The image of modules/game.cpp, in edition 1 or 2.
std::string GameImage(int edition = 1);

// A video that loads, and then fails as it plays.
std::string DamagedVideo();

// A client at application version 1.7.2, with all that it needs to start: a package, a platform
// server, and an asset server whose version 1 holds the first edition of the game.
class StartupTest : public UiTest {
protected:
    StartupTest();
    void TearDown() override;

    // A version of the packaged assets, that edition of the game (none for 0), and `more`.
    void Publish(int version, int edition, AssetFiles more = {}) const;

    // Writes the package, and builds the entry scene with its built-in screens. `fields` are more
    // of the entry component's, each followed by a comma.
    void Launch(const std::string& fields = R"("UseGM": false,)");

    // Runs frames until the game is entered, and gives what it logged then.
    std::string AwaitEntry();

    // Runs frames until an error with that text is logged, and takes it.
    void AwaitError(const std::string& part);

    // Runs a few seconds of frames, with time for the servers to answer whatever is asked.
    static void Linger();

    // An object of the entry scene.
    Engine::SceneObject& Find(const std::string& path) const;
    bool Shows(const std::string& path) const { return Find(path).ActiveInHierarchy(); }
    std::string TextOf(const std::string& path) const;

    PlatformServer platform;
    AssetHost assets;
    AssetFiles packaged;  // the videos
    Engine::Ref<GameEntry> entry;
};

}  // namespace Testing
