#pragma once

// What the network benchmarks share: a loopback peer that sends frames as fast as it can, and the
// two ways of receiving them. The peer runs on the placement's sender and the receiving thread on
// its receiver, for our session and the bare loop alike.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/net_entity.h"
#include "support/placement.h"
#include "support/ratio.h"

namespace Bench {

// Sends frames to each client in turn, until it hangs up.
class FrameFlood {
public:
    const std::size_t frameSize;
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};

    explicit FrameFlood(std::size_t bodySize) : frameSize(sizeof(std::uint32_t) + bodySize) {
        auto* name = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(_listener, name, size) || listen(_listener, 1) ||
            getsockname(_listener, name, &size)) {
            throw std::runtime_error("Cannot listen on loopback");
        }
        while (_frames.size() < kBytesPerSend) {
            for (const int shift : {24, 16, 8, 0}) _frames.push_back(bodySize >> shift);
            _frames.resize(_frames.size() + bodySize, 'x');
        }
        _thread = std::thread([this] { Serve(); });
    }

    ~FrameFlood() {
        shutdown(_listener, SHUT_RDWR);
        _thread.join();
        close(_listener);
    }

private:
    static constexpr std::size_t kBytesPerSend = 256 * 1024;

    void Serve() const {
        Placement::Pin(Placement::Chosen().sender);
        for (int client; (client = accept(_listener, nullptr, nullptr)) >= 0; close(client)) {
            while (send(client, _frames.data(), _frames.size(), MSG_NOSIGNAL) > 0) continue;
        }
    }

    const int _listener = socket(AF_INET, SOCK_STREAM, 0);
    std::vector<std::uint8_t> _frames;
    std::thread _thread;
};

// A session of the game's network whose handler counts what the flood delivers.
class FloodedSession {
public:
    std::size_t received = 0;  // bytes, with the length fields

    explicit FloodedSession(const FrameFlood& flood) {
        using namespace NetMessage;
        NetEntity& net = NetEntity::Instance();
        if (!net.gameNetworkComponent) net.Build();
        net.gameNetworkComponent->Dispatcher().handler = [this](Session&, int, MemoryStream* body) {
            received += sizeof(std::uint32_t) + body->Length();
        };
        _session = net.gameNetworkComponent->Create("127.0.0.1", ntohs(flood.address.sin_port),
                                                    [](int) { std::abort(); });
        _session->Start();
    }

    ~FloodedSession() { _session->Dispose(); }

private:
    std::shared_ptr<NetMessage::Session> _session;
};

// The baseline: a blocking loop that does nothing with the bytes.
inline void ReceiveBare(const FrameFlood& flood, std::size_t total) {
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    if (connect(client, reinterpret_cast<const sockaddr*>(&flood.address), sizeof flood.address)) {
        throw std::runtime_error("Cannot connect on loopback");
    }
    std::array<std::uint8_t, 8192> buffer;
    for (std::size_t received = 0; received < total;) {
        const ssize_t count = recv(client, buffer.data(), buffer.size(), 0);
        if (count <= 0) throw std::runtime_error("The flood ended");
        received += count;
    }
    close(client);
}

// Runs the calling thread, which receives, on the placement's receiver, and says where both ends
// run.
inline std::string PinReceiver() {
    const Placement& placement = Placement::Chosen();
    Placement::Pin(placement.receiver);
    return fmt::format("sender on processor {}, receiver on {}", placement.sender,
                       placement.receiver);
}

// Reports our throughput, with updates back to back, as a share of the baseline's.
inline void CompareWithBareLoop(const char* name, std::size_t bodySize) {
    constexpr int kRounds = 9;
    constexpr std::size_t kTotal = 256 << 20;
    const std::string placement = PinReceiver();
    const FrameFlood flood(bodySize);
    const auto ours = [&] {
        const FloodedSession session(flood);
        while (session.received < kTotal) NetMessage::NetEntity::Instance().Update();
    };
    const Timings best = Compare(kRounds, ours, [&] { ReceiveBare(flood, kTotal); });
    Report(name, 1 / best.Ratio(),
           fmt::format(
               "of a bare recv loop's throughput, {}-byte bodies: {:.0f} against {:.0f} MB/s; {}",
               bodySize, kTotal / best.ours / 1e6, kTotal / best.baseline / 1e6, placement));
}

}  // namespace Bench
