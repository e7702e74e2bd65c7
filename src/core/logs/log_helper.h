/*
 * Turns game-code calls into lines of the Debug logger at three severities. For each severity the
 * coloured, formatted and joined forms first build a finished text, then pass it to the plain
 * form, which alone calls the logger.
 */
#pragma once

#include <string>

#include "core/extensions/color_extension.h"
#include "core/extensions/to_string2.h"
#include "core/logs/log.h"

// The Debug category in the engine's manner of speaking, for game code. Every line prints.
namespace LogHelper {
namespace Detail {

using Framework::Log::Debug;

// The pattern is read at run time, so one that does not fit its arguments compiles and then throws
// fmt::format_error from the logging call.
std::string Filled(std::string_view format, const auto&... args) {
    return fmt::vformat(format, fmt::make_format_args(args...));
}

// The message is turned to text before it is wrapped, so collections can be coloured too: orange
// around 5 gives "<color=#FF8000>5</color>".
std::string Colored(const auto& message, Engine::Color color) {
    return fmt::format("<color=#{0}>{1}</color>", ColorExtension::ToHtmlStringRGB(color),
                       ObjectExtension::ToString2(message));
}

// Each followed by a blank; an absent one is "null".
std::string Joined(const auto&... args) {
    // The fold starts from an empty string, so no arguments give an empty text, while 1 and 2 give
    // "1 2 " with the blank at the end.
    return (std::string() + ... + (ObjectExtension::ToString2(args) + ' '));
}

}  // namespace Detail

using Context = Engine::Ref<Engine::Object>;  // taken for the caller's convenience, and ignored

void Log(const auto& message, const Context& = {}) {
    Detail::Debug().D(message);
}
// A colour as second argument selects this overload; the call inside has one argument and so
// reaches the plain one.
void Log(const auto& message, Engine::Color color) {
    Log(Detail::Colored(message, color));
}
void LogFormat(std::string_view format, const auto&... args) {
    Log(Detail::Filled(format, args...));
}
void log(const auto&... args) {
    Log(Detail::Joined(args...));
}

void LogWarning(const auto& message, const Context& = {}) {
    Detail::Debug().W(message);
}
void LogWarning(const auto& message, Engine::Color color) {
    LogWarning(Detail::Colored(message, color));
}
void LogWarningFormat(std::string_view format, const auto&... args) {
    LogWarning(Detail::Filled(format, args...));
}
void warn(const auto&... args) {
    LogWarning(Detail::Joined(args...));
}

void LogError(const auto& message, const Context& = {}) {
    Detail::Debug().E(message);
}
void LogError(const auto& message, Engine::Color color) {
    LogError(Detail::Colored(message, color));
}
void LogErrorFormat(std::string_view format, const auto&... args) {
    LogError(Detail::Filled(format, args...));
}
void error(const auto&... args) {
    LogError(Detail::Joined(args...));
}

}  // namespace LogHelper
