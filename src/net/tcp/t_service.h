#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "net/streams/memory_stream.h"
#include "net/transport/a_service.h"

namespace NetMessage::Network::TCP {

class TChannel;

// Owns the TCP channels. It must be held by a shared_ptr, and closes them when it goes.
class TService final : public AService {
public:
    const int PacketSizeLength;  // the width of a frame's length field: 2 or 4
    MemoryStreamPool MemoryStreamManager;

    explicit TService(int packetSizeLength) : PacketSizeLength(packetSizeLength) {}

    // There is no listening side, so the local end point is ignored.
    TService(int packetSizeLength, const IPEndPoint&) : TService(packetSizeLength) {}

    ~TService() override;

    std::shared_ptr<AChannel> GetChannel(std::int64_t id) const override;
    std::shared_ptr<AChannel> ConnectChannel(const IPEndPoint& endPoint) override;
    std::shared_ptr<AChannel> ConnectChannel(std::string_view address) override;
    std::shared_ptr<AChannel> ConnectChannel(std::string_view ip, int port) override;
    void Remove(std::int64_t channelId) override;

    void MarkNeedStartSend(std::int64_t id);

    // Goes on with the receiving that the last update cut short, then starts the waiting sends.
    void Update() override;

    void Dispose() override;

private:
    using Ids = std::vector<std::int64_t>;

    std::shared_ptr<TChannel> Find(std::int64_t id) const;

    std::map<std::int64_t, std::shared_ptr<TChannel>> idChannels;
    Ids needStartSendChannel;  // each id once
    Ids spareIds;              // memory for Update's copies of the two above
};

}  // namespace NetMessage::Network::TCP
