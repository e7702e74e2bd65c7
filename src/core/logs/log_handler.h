#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/log.h"

namespace Framework::Logs {

// Passes the category loggers' lines on to the engine. In GM builds it also listens to every line
// of the process, appends it to the day's file and relays it.
class LogHandler final : public Engine::LogHandler {
public:
    static constexpr std::size_t REMAIN_FILES_COUNT = 15;
    static constexpr std::string_view LOG_FOLDER = "logs";
    static constexpr std::string_view LOG_EXT = ".log";

    // The GM switch: while it is off, nothing is written or relayed.
    static std::atomic<bool> IsGM;

    // The relay, raised on the thread that logged.
    static Engine::Log::MessageEvent& logMessageReceivedThreaded;

    // Creates the log folder, or deletes all but the newest files in it.
    LogHandler();
    ~LogHandler() override;

    void LogFormat(Engine::LogType type, const Engine::Object* context, std::string_view format,
                   fmt::format_args args) override;
    void LogException(const std::exception_ptr& exception, const Engine::Object* context) override;

private:
    void Init();
    void OnLogMessageReceivedThreaded(const std::string& condition, const std::string& stackTrace,
                                      Engine::LogType type);

    static void ToFile(const std::filesystem::path& directory, const std::string& text);

    std::filesystem::path directory;
};

}  // namespace Framework::Logs
