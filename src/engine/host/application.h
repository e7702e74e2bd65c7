#pragma once

#include <filesystem>
#include <string>

// What the host process tells the engine about itself, and what the game asks of the host.
namespace Engine::Application {

struct Environment {
    std::filesystem::path packagePath;  // the packaged, read-only data
    std::filesystem::path dataPath;     // writable, and kept between runs
    std::string version = "1.0.0";
};

// For the host, before anything else runs. Creates the data folder and puts the settings back to
// their defaults.
void Start(const Environment& environment);

// Absolute. Any thread may read them.
const std::filesystem::path& StreamingAssetsPath();
const std::filesystem::path& PersistentDataPath();
std::filesystem::path TemporaryCachePath();

// The application's own data: here, the package.
const std::filesystem::path& DataPath();

const std::string& Version();

// True from Start until the engine shuts down.
bool IsPlaying();

// There is no editor, but code written for one may ask.
inline constexpr bool kIsEditor = false;

enum class LoadingPriority { Low, Normal };

inline constexpr int kNeverSleep = -1;
inline constexpr int kSystemSleepTimeout = -2;

// Set by the game and followed by the host. Main thread only.
struct Settings {
    int targetFrameRate = 60;
    bool runInBackground = false;  // whether frames go on while the window is hidden
    int sleepTimeout = kSystemSleepTimeout;
    LoadingPriority backgroundLoadingPriority = LoadingPriority::Normal;
};

Settings& GetSettings();

}  // namespace Engine::Application
