#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"
#include "engine/base/json.h"
#include "engine/base/task.h"
#include "engine/scene/component.h"
#include "startup/context/channel_version.h"
#include "startup/context/server_config.h"

// What start-up learns and everything afterwards reads, and a few facts about the device. Main
// thread only.
namespace RuntimeInfo {

enum class ErrorType { NONE, NETWORK, DATA_FORMAT };

// Each is empty until its first load succeeds. A failure is logged, and changes nothing.
extern std::optional<ServerConfig> ServerUrlConfig;
extern std::shared_ptr<const Engine::Json> LanguageConfig;
extern std::optional<::ChannelVersion> ChannelVersion;

Engine::Task<bool> LoadPlatformConfig();
Engine::Task<bool> LoadLanguageConfig();

// One query to the platform server, never repeated. Both throw if no configuration is loaded.
Engine::Task<ErrorType> GetChannelVersionWithErrorCode();
Engine::Task<bool> GetChannelVersion();

// Empty if the table has no text of that id.
std::string GetLanguageByLandId(std::string_view landId);

// The packaged, read-only data folder.
std::string AppResPath();

bool NetAvailable();

// A report on the screen, the application and the device, one fact a line.
std::string MobileInfo();

void NeverSleep(bool need);

// Nothing for a file that does not exist. Throws if it cannot be read.
std::optional<Engine::Bytes> ReadFile(const std::filesystem::path& fileName);

// The entry component, which sets this as it starts. Empty once it is gone.
extern Engine::Ref<Engine::Component> EntryComponent;

// Whether the entry component is gone, or the application has stopped playing.
bool IsAppStopRun();

}  // namespace RuntimeInfo
