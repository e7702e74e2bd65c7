#include "startup/context/runtime_info.h"

#include <nlohmann/json.hpp>

#include "core/global_config.h"
#include "core/logs/log.h"
#include "core/utils/utility.h"
#include "engine/base/files.h"
#include "engine/host/application.h"
#include "engine/host/device.h"
#include "engine/scene/screen.h"
#include "startup/context/channel_query.h"
#include "startup/context/packaged_file.h"

using namespace Engine;
using namespace Config::GlobalConfig;

namespace RuntimeInfo {

std::optional<ServerConfig> ServerUrlConfig;
std::shared_ptr<const Json> LanguageConfig;
std::optional<::ChannelVersion> ChannelVersion;
Ref<Component> EntryComponent;

Task<bool> LoadPlatformConfig() {
    return Framework::UsePackagedFile(ServerCfgFile, [](const WebRequest& file) {
        ServerUrlConfig = ServerConfig::Parse(file.Text());
    });
}

Task<bool> LoadLanguageConfig() {
    return Framework::UsePackagedFile(LanguageCfgFile, [](const WebRequest& file) {
        const JsonDocument table(file.Text(), {LanguageCfgFile});
        if (!table.Root().IsObject()) table.Root().Fail("expected an object");
        LanguageConfig = std::make_shared<Json>(table.Root().Raw());
    });
}

Task<ErrorType> GetChannelVersionWithErrorCode() {
    if (!ServerUrlConfig) throw Error("The channel version cannot be queried without cfg.txt");

    const WebRequest reply = co_await WebRequest::Get(
        ChannelQuery::Url(*ServerUrlConfig, Framework::Utility::AppVersion()));
    if (reply.Failed()) {
        Framework::Log::Startup().E(reply.error);
        co_return ErrorType::NETWORK;
    }
    try {
        ChannelVersion = ChannelQuery::DecodeReply(reply.Text());
        co_return ErrorType::NONE;
    } catch (const FormatError&) {
        Framework::Log::Startup().Exception(std::current_exception());
        co_return ErrorType::DATA_FORMAT;
    }
}

Task<bool> GetChannelVersion() {
    co_return co_await GetChannelVersionWithErrorCode() == ErrorType::NONE;
}

std::string GetLanguageByLandId(std::string_view landId) {
    if (!LanguageConfig) return {};
    const auto text = LanguageConfig->find(landId);
    return text != LanguageConfig->end() && text->is_string() ? text->get<std::string>() : "";
}

std::string AppResPath() {
    return Application::StreamingAssetsPath().string();
}

bool NetAvailable() {
    return Device::IsNetworkReachable();
}

std::string MobileInfo() {
    std::string report;
    const auto line = [&](std::string_view format, const auto&... values) {
        report += fmt::vformat(format, fmt::make_format_args(values...)) + '\n';
    };
    line("DumpSolutionInfo:");
    line("  targetFrameRate: {0}", Application::GetSettings().targetFrameRate);
    line("  screen aspect: {0}-{1}", Screen::Width(), Screen::Height());
    line("  encoding: {0}", "Unicode (UTF-8)");
    line("DumpAppInfo:");
    line("  platform: {0}", Device::Platform());
    line("  dataPath: {0}", Application::DataPath().string());
    line("  persistentDataPath: {0}", Application::PersistentDataPath().string());
    line("  temporaryCachePath: {0}", Application::TemporaryCachePath().string());
    line("  CPU核数 : {0}", Device::ProcessorCount());
    line("  CPU型号 : {0}", Device::ProcessorType());
    line("  设备ID  : {0}", Device::UniqueIdentifier());
    line("  操作系统: {0}", Device::OperatingSystem());
    line("  内存容量: {0}", Device::MemoryMegabytes());
    line("  显存容量: {0}", Device::Graphics().memoryMegabytes);
    line("  显卡设备: {0}", Device::Graphics().name);
    return report;
}

void NeverSleep(bool need) {
    Application::GetSettings().sleepTimeout =
        need ? Application::kNeverSleep : Application::kSystemSleepTimeout;
}

std::optional<Bytes> ReadFile(const std::filesystem::path& fileName) {
    if (!std::filesystem::exists(fileName)) return std::nullopt;
    return Engine::ReadFile(fileName);
}

bool IsAppStopRun() {
    return !EntryComponent || !Application::IsPlaying();
}

}  // namespace RuntimeInfo
