#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "net/transport/error_code.h"
#include "net/transport/ip_end_point.h"

namespace NetMessage::Network::TCP {

enum class SocketOperation { None, Connect, Receive, Send };

// The record of one operation at a time, reused so that traffic allocates nothing.
struct SocketArgs {
    SocketOperation lastOperation = SocketOperation::None;
    std::span<std::uint8_t> buffer;
    std::int32_t error = SocketError::Success;
    int bytesTransferred = 0;

    // Called on the socket thread, once for each operation that had to wait.
    std::function<void(SocketArgs&)> completed;

    // Whatever must live until then, this record included. Only the main thread touches it.
    std::shared_ptr<void> keepAlive;

    // Room for the socket's own note of the wait.
    alignas(std::max_align_t) std::array<std::byte, 256> waitStorage;

    // Throws IndexError for a range outside the array.
    void SetBuffer(std::span<std::uint8_t> array, int offset, int count);
};

// An IPv4 TCP socket that never blocks and never raises SIGPIPE, with small segments sent at once.
//
// An operation returns true if it finished at once, with its outcome in the record. A connect that
// did not calls the record's `completed` later. A receive or send that did not has done nothing,
// and Wait calls `completed` when it is worth trying again. So bytes move only inside these calls,
// and the socket thread, which all sockets share, never sees a buffer, and watches a socket only
// while something on it waits. Destroying the socket completes what waits, with an error, on the
// socket thread and perhaps after the destructor has returned: a record must live until then.
class Socket {
public:
    Socket();
    ~Socket();

    bool Connect(const IPEndPoint& remote, SocketArgs& args);
    bool Receive(SocketArgs& args);
    bool Send(SocketArgs& args);
    void Wait(SocketArgs& args);

private:
    struct Native;

    std::unique_ptr<Native> _native;
};

}  // namespace NetMessage::Network::TCP
