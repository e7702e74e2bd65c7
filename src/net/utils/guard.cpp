/*
 * Logs the message and trace of the exception being handled, so call it inside a catch block.
 */
#include "net/utils/guard.h"

#include "core/logs/log.h"

namespace NetMessage {

void LogCurrentException() {
    const std::exception_ptr failure = std::current_exception();
    Framework::Log::System().E(Engine::MessageOf(failure) + "\n" + Engine::TraceOf(failure));
}

}  // namespace NetMessage
