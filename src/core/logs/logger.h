#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

namespace Framework::Logs {

// A logger of level UNUSE prints nothing.
enum class LEVEL { DEBUG, INFO, WARN, ERROR, FATAL, UNUSE };

// The lines of one category. Any thread may log, and a line below the logger's level costs one
// comparison.
//
//     Log::System().E("a {0} b");      // [E-SYSTEM] a {0} b
//     Log::System().E("a {0} b", 7);   // [E-SYSTEM]: a 7 b
//     Log::Debug().D(1.5f);            // [0000-D-DEBUG]# 1.5
class Logger {
public:
    // Throws ArgumentError without a category.
    static std::unique_ptr<Logger> Create(std::string_view category, LEVEL level,
                                          Engine::Color color = Engine::Color::Black(),
                                          Engine::Ref<Engine::Object> context = {});

    // The message is any value. With arguments it is their format; without, it is taken as it is.
    void D(const auto& message, const auto&... args) { Print(LEVEL::DEBUG, message, args...); }
    void I(const auto& message, const auto&... args) { Print(LEVEL::INFO, message, args...); }
    void W(const auto& message, const auto&... args) { Print(LEVEL::WARN, message, args...); }
    void E(const auto& message, const auto&... args) { Print(LEVEL::ERROR, message, args...); }
    void F(const auto& message, const auto&... args) { Print(LEVEL::FATAL, message, args...); }

    void Debug(const auto& message, const auto&... args) { D(message, args...); }
    void Info(const auto& message, const auto&... args) { I(message, args...); }
    void Warn(const auto& message, const auto&... args) { W(message, args...); }
    void Error(const auto& message, const auto&... args) { E(message, args...); }
    void Fatal(const auto& message, const auto&... args) { F(message, args...); }

    // Prints at any level, as an error line of the message and the stack trace.
    void Exception(const std::exception_ptr& exception) const;
    void Exception(const Engine::Error& error) const { Exception(std::make_exception_ptr(error)); }

    const std::string category;
    const LEVEL level;
    const Engine::Color color;

private:
    Logger(std::string_view category, LEVEL level, Engine::Color color,
           Engine::Ref<Engine::Object> context);

    static Engine::Logger* BuildEngineLogger();
    static const Engine::Logger& logger();

    template <class Message, class... Args>
    void Print(LEVEL lineLevel, const Message& message, const Args&... args) {
        if (lineLevel < level) return;
        LogFormat(lineLevel, GetString(message), fmt::make_format_args(args...));
    }

    template <class Message>
    static std::string GetString(const Message& message) {
        if constexpr (std::is_null_pointer_v<Message>) {
            return "Null";
        } else if constexpr (Engine::Nullable<Message>) {
            return message ? Engine::ToText(Engine::Pointee(message)) : "Null";
        } else {
            return Engine::ToText(message);
        }
    }

    void LogFormat(LEVEL lineLevel, const std::string& message, fmt::format_args args);

    static constexpr std::array<std::string_view, 6> levelAbbr{"D", "I", "W", "E", "F", "U"};

    const Engine::Ref<Engine::Object> context;
    const bool showSn;
    std::atomic<std::uint32_t> sn = 0;
};

}  // namespace Framework::Logs
