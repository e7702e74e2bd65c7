#include "core/logs/log_handler.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <vector>

#include <fmt/chrono.h>

#include "core/one_thread_synchronization_context.h"
#include "engine/base/error.h"
#include "engine/host/application.h"

namespace Framework::Logs {
namespace {

namespace fs = std::filesystem;

// A log that cannot be tidied is no reason to stop the game, so failures are passed over.
void DeleteOldFiles(const fs::path& directory) {
    std::error_code error;
    std::vector<fs::path> files;
    for (fs::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().extension() == LogHandler::LOG_EXT && entry->is_regular_file(error)) {
            files.push_back(entry->path());
        }
    }
    std::sort(files.begin(), files.end());  // named by date, so the oldest come first
    files.resize(files.size() - std::min(files.size(), LogHandler::REMAIN_FILES_COUNT));
    for (const fs::path& file : files) fs::remove(file, error);
}

}  // namespace

std::atomic<bool> LogHandler::IsGM = false;
Engine::Log::MessageEvent& LogHandler::logMessageReceivedThreaded = *new Engine::Log::MessageEvent;

LogHandler::LogHandler() {
    Init();
}

LogHandler::~LogHandler() {
    Engine::Log::MessageReceivedThreaded().Remove(this, &LogHandler::OnLogMessageReceivedThreaded);
}

void LogHandler::Init() {
    // A tool that never started the application has no folder of its own.
    if (!Engine::Application::PersistentDataPath().empty()) {
        directory = Engine::Application::PersistentDataPath() / LOG_FOLDER;
        std::error_code error;
        if (!fs::create_directories(directory, error)) DeleteOldFiles(directory);
    }
    Engine::Log::MessageReceivedThreaded().Add(this, &LogHandler::OnLogMessageReceivedThreaded);
}

void LogHandler::LogFormat(Engine::LogType type, const Engine::Object* context,
                           std::string_view format, fmt::format_args args) {
    Engine::Log::DefaultHandler().LogFormat(type, context, format, args);
}

void LogHandler::LogException(const std::exception_ptr& exception, const Engine::Object* context) {
    const std::string text = Engine::MessageOf(exception) + "\n" + Engine::TraceOf(exception);
    LogFormat(Engine::LogType::Error, context, "{0}", fmt::make_format_args(text));
}

void LogHandler::OnLogMessageReceivedThreaded(const std::string& condition,
                                              const std::string& stackTrace, Engine::LogType type) {
    if (!IsGM) return;
    Utils::OneThreadSynchronizationContext::Instance().Post(
        [directory = directory, text = condition + "\n" + stackTrace] { ToFile(directory, text); });
    logMessageReceivedThreaded.CallGuarded(condition, stackTrace, type);
}

// An entry that cannot be written is lost from the file alone: it is on the console already, and a
// complaint would be one more entry to write.
void LogHandler::ToFile(const fs::path& directory, const std::string& text) {
    if (directory.empty()) return;
    const std::tm now = fmt::localtime(std::time(nullptr));
    std::ofstream file(fmt::format("{0}/{1:%Y-%m-%d}{2}", directory.string(), now, LOG_EXT),
                       std::ios::app);
    file << fmt::format("[{0:%H:%M:%S}] {1}\n", now, text);
}

}  // namespace Framework::Logs
