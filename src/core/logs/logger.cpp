/*
 * Gives each category its own prefix and level, and sends the lines of all of them through one
 * engine logger whose handler is LogHandler. A line gets its prefix here, then goes on as a format
 * with arguments or as finished text.
 */
#include "core/logs/logger.h"

#include "core/logs/log_handler.h"

namespace Framework::Logs {
namespace {

Engine::LogType TypeOf(LEVEL level) {
    // Relies on the order of LEVEL: whatever lies below WARN is an ordinary line, and whatever
    // lies above it an error.
    if (level < LEVEL::WARN) return Engine::LogType::Log;
    return level == LEVEL::WARN ? Engine::LogType::Warning : Engine::LogType::Error;
}

// The text as a format that gives it back.
std::string Escaped(std::string_view text) {
    std::string escaped;
    // Doubles each brace, so "{x}" becomes "{{x}}", which formatting turns back into "{x}".
    for (const char c : text) escaped.append(c == '{' || c == '}' ? 2 : 1, c);
    return escaped;
}

}  // namespace

std::unique_ptr<Logger> Logger::Create(std::string_view category, LEVEL level, Engine::Color color,
                                       Engine::Ref<Engine::Object> context) {
    if (category.empty()) throw Engine::ArgumentError("A logger needs a category");
    // Called for its side effect: the shared engine logger, and with it the handler, exists before
    // the first line is logged.
    logger();
    return std::unique_ptr<Logger>(new Logger(category, level, color, std::move(context)));
}

Logger::Logger(std::string_view category, LEVEL level, Engine::Color color,
               Engine::Ref<Engine::Object> context)
    : category(Engine::ToUpper(category)),
      level(level),
      color(color),
      context(std::move(context)),
      showSn(level < LEVEL::WARN) {}

Engine::Logger* Logger::BuildEngineLogger() {
    return new Engine::Logger(std::make_unique<LogHandler>());
}

// Shared by all categories, and there until the process ends.
const Engine::Logger& Logger::logger() {
    // Nothing deletes it, so the handler's destructor does not run and it keeps listening until
    // the end.
    static const Engine::Logger* const shared = BuildEngineLogger();
    return *shared;
}

void Logger::Exception(const std::exception_ptr& exception) const {
    logger().LogException(exception, context.Get());
}

void Logger::LogFormat(LEVEL lineLevel, const std::string& message, fmt::format_args args) {
    // Taken for every line, even when the short prefix leaves it out; in the long one, 7 shows as
    // 0007.
    const std::uint32_t serial = sn++;
    const std::string_view letter = levelAbbr[static_cast<int>(lineLevel)];
    const std::string prefix = showSn ? fmt::format("[{0:04}-{1}-{2}]#", serial, letter, category)
                                      : fmt::format("[{1}-{2}]", serial, letter, category);
    // With arguments the message is a format, so the prefix joined to it must be escaped. Without
    // any, the message is plain text and travels as the argument of "{0}", which lets a message
    // such as "a{b" print unchanged.
    if (args.get(0)) {
        logger().LogFormat(TypeOf(lineLevel), context.Get(), Escaped(prefix) + ": " + message,
                           args);
    } else {
        const std::string line = prefix + " " + message;
        logger().LogFormat(TypeOf(lineLevel), context.Get(), "{0}", fmt::make_format_args(line));
    }
}

}  // namespace Framework::Logs
