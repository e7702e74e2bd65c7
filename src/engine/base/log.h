#pragma once

// The engine's log. Every line of the process ends up in the default handler, which prints it on
// standard error and raises MessageReceivedThreaded. Any thread may log.

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "engine/base/event.h"

namespace Engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

// Where log lines go. `context` is the object that a line is about, or null.
class LogHandler {
public:
    virtual ~LogHandler() = default;

    virtual void LogFormat(LogType type, const Object* context, std::string_view format,
                           fmt::format_args args) = 0;
    virtual void LogException(const std::exception_ptr& exception, const Object* context) = 0;
};

// Writes lines of every type through one handler.
class Logger {
public:
    explicit Logger(std::unique_ptr<LogHandler> handler) : _handler(std::move(handler)) {}

    void LogFormat(LogType type, const Object* context, std::string_view format,
                   fmt::format_args args) const {
        _handler->LogFormat(type, context, format, args);
    }
    void LogException(const std::exception_ptr& exception, const Object* context) const {
        _handler->LogException(exception, context);
    }

private:
    std::unique_ptr<LogHandler> _handler;
};

namespace Log {

// (text, stack trace, type). Errors and exceptions have a stack trace; other lines have none.
using MessageEvent = Event<const std::string&, const std::string&, LogType>;

// Raised for every line, on the thread that logged it. A line that a listener logs is printed but
// not raised again, and a listener's exception never reaches the code that logged.
MessageEvent& MessageReceivedThreaded();

LogHandler& DefaultHandler();

// Whether lines are printed on standard error. On at first.
void SetPrinting(bool printing);

// The text as it stands: braces are not placeholders.
void Write(LogType type, const std::string& text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

void Exception(const std::exception_ptr& exception);

// Calls foreign code, and logs what it throws.
template <class Call>
void Guard(Call&& call) noexcept {
    try {
        call();
    } catch (...) {
        Exception(std::current_exception());
    }
}

}  // namespace Log
}  // namespace Engine
