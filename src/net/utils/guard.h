#pragma once

namespace NetMessage {

// Logs the exception that is being handled as an error on the System logger.
void LogCurrentException();

// Runs game code whose failure must not stop the network.
void Guard(const auto& call) {
    try {
        call();
    } catch (...) {
        LogCurrentException();
    }
}

}  // namespace NetMessage
