#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>

#include "engine/base/bytes.h"

namespace Engine {

// Keeps connections open from one transfer to the next. For one thread at a time.
class HttpConnections {
private:
    friend struct HttpTransfer;

    std::shared_ptr<void> _multi;  // made by the first transfer
};

// One blocking HTTP or HTTPS request, for a background thread. Certificates are checked, redirects
// are followed, and no other protocol is spoken, whoever supplied the address.
struct HttpTransfer {
    struct Reply {
        int status = 0;                   // 0 until a server has answered
        std::int64_t contentLength = -1;  // -1 where the server gave none
        std::string error;                // why the transfer broke off; empty if it did not
    };

    std::string url;
    bool headOnly = false;
    std::int64_t rangeStart = 0;             // above 0, asks for the bytes from there on
    std::chrono::milliseconds timeout{};     // for the whole transfer; zero means none
    std::chrono::seconds stallTimeout{};     // without data; zero means a minute
    HttpConnections* connections = nullptr;  // null for a connection of its own

    // Given the body piece by piece, with the reply so far. False, or an exception, ends the
    // transfer with an error.
    std::function<bool(const Reply&, ByteView)> onBody;

    // A stop request ends it promptly, with an error.
    Reply Perform(const std::stop_token& stop = {}) const;
};

}  // namespace Engine
