/*
 * Keeps one set of category loggers and hands out references into it. Each accessor goes through
 * the same lazily built set, so repeated calls give the same logger.
 */
#include "core/logs/log.h"

namespace Framework::Log {
namespace {

using Logs::LEVEL;
using Logs::Logger;

// Built in the order written. If one creation throws, those already made are released, and the
// next access tries the whole set again.
struct Loggers {
    std::unique_ptr<Logger> editor = Logger::Create("Editor", LEVEL::DEBUG);
    std::unique_ptr<Logger> debug = Logger::Create("Debug", LEVEL::DEBUG);
    std::unique_ptr<Logger> startup = Logger::Create("Startup", LEVEL::WARN);
    std::unique_ptr<Logger> reddot = Logger::Create("Reddot", LEVEL::WARN);
    std::unique_ptr<Logger> system = Logger::Create("System", LEVEL::WARN);
    std::unique_ptr<Logger> autoPatch = Logger::Create("AutoPatch", LEVEL::WARN);
    std::unique_ptr<Logger> widgets = Logger::Create("Widgets", LEVEL::WARN);
    std::unique_ptr<Logger> flowchart = Logger::Create("Flowchart", LEVEL::WARN);
};

const Loggers& All() {
    // Allocated and never deleted, so the references stay valid even in destructors that run while
    // the process exits.
    static const auto& loggers = *new Loggers;
    return loggers;
}

}  // namespace

Logger& Editor() {
    return *All().editor;
}

Logger& Debug() {
    return *All().debug;
}

Logger& Startup() {
    return *All().startup;
}

Logger& Reddot() {
    return *All().reddot;
}

Logger& System() {
    return *All().system;
}

Logger& AutoPatch() {
    return *All().autoPatch;
}

Logger& Widgets() {
    return *All().widgets;
}

Logger& Flowchart() {
    return *All().flowchart;
}

}  // namespace Framework::Log
