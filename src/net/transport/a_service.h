#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "net/entity/component.h"
#include "net/transport/ip_end_point.h"

namespace NetMessage::Network {

class AChannel;

// Only TCP is implemented.
enum class NetworkProtocol : std::int32_t { KCP, TCP, WebSocket };

// A transport: it owns its channels, and gives them their turn once a frame.
class AService : public Component {
public:
    // Null for an unknown id.
    virtual std::shared_ptr<AChannel> GetChannel(std::int64_t id) const = 0;

    // A new channel, not yet started.
    virtual std::shared_ptr<AChannel> ConnectChannel(const IPEndPoint& endPoint) = 0;
    virtual std::shared_ptr<AChannel> ConnectChannel(std::string_view address) = 0;
    virtual std::shared_ptr<AChannel> ConnectChannel(std::string_view ip, int port) = 0;

    // Forgets the channel and disposes it.
    virtual void Remove(std::int64_t channelId) = 0;

    virtual void Update() = 0;
};

}  // namespace NetMessage::Network
