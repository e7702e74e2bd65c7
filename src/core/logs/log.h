#pragma once

#include "core/logs/logger.h"

// The system's category loggers. All eight are made at the first use of any, which also prepares
// the log folder. Editor and Debug print everything; the others, warnings and worse.
namespace Framework::Log {

Logs::Logger& Editor();
Logs::Logger& Debug();
Logs::Logger& Startup();
Logs::Logger& Reddot();
Logs::Logger& System();
Logs::Logger& AutoPatch();
Logs::Logger& Widgets();
Logs::Logger& Flowchart();

}  // namespace Framework::Log
