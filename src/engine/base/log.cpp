/*
 * Prints log lines and raises them as events. The console handler formats its arguments and hands
 * over to Write or Exception, and both of these end in Deliver. Deliver prints first and then
 * calls the listeners, so a line that a listener logs appears after the one that caused it.
 */
#include "engine/base/log.h"

#include <atomic>
#include <cstdio>

#include <fmt/format.h>

#include "engine/base/error.h"

namespace Engine {
namespace {

std::atomic<bool> isPrinting = true;

std::string_view LabelOf(LogType type) {
    switch (type) {
        case LogType::Log: return "";
        case LogType::Warning: return "warning: ";
        default: return "error: ";
    }
}

void Print(LogType type, const std::string& text, const std::string& trace) {
    if (!isPrinting) return;
    const std::string line =
        fmt::format("{}{}\n{}{}", LabelOf(type), text, trace, trace.empty() ? "" : "\n");
    std::fwrite(line.data(), 1, line.size(), stderr);  // one write, so that threads do not mingle
}

void Deliver(LogType type, const std::string& text, const std::string& trace) {
    // Kept per thread: it stops a listener that logs from calling itself without end, while lines
    // from other threads are still raised.
    thread_local bool isRaising = false;

    Print(type, text, trace);
    if (isRaising) return;
    isRaising = true;
    Log::MessageReceivedThreaded().CallGuarded(text, trace, type);
    isRaising = false;
}

class ConsoleHandler final : public LogHandler {
public:
    void LogFormat(LogType type, const Object*, std::string_view format,
                   fmt::format_args args) override {
        std::string text;
        try {
            text = fmt::vformat(format, args);
        } catch (const fmt::format_error& error) {
            // A bad format still yields a line, with the raw format and the reason, instead of
            // throwing at the code that logs.
            text = fmt::format("{} [bad format: {}]", format, error.what());
        }
        Log::Write(type, text);
    }

    void LogException(const std::exception_ptr& exception, const Object*) override {
        Log::Exception(exception);
    }
};

}  // namespace

// Neither this nor the handler is ever destroyed: destructors of statics may still log.
Log::MessageEvent& Log::MessageReceivedThreaded() {
    static auto& event = *new MessageEvent;
    return event;
}

LogHandler& Log::DefaultHandler() {
    static auto& handler = *new ConsoleHandler;
    return handler;
}

void Log::SetPrinting(bool printing) {
    isPrinting = printing;
}

void Log::Write(LogType type, const std::string& text) {
    // Leaves Error, Assert and Exception.
    const bool traced = type != LogType::Log && type != LogType::Warning;
    Deliver(type, text, traced ? StackTrace::Here(1).ToString() : std::string());
}

void Log::Exception(const std::exception_ptr& exception) {
    // The trace comes from the exception, not from this call, which may be far from the throw.
    Deliver(LogType::Exception, MessageOf(exception), TraceOf(exception));
}

}  // namespace Engine
