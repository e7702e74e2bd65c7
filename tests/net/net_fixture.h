#pragma once

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/net_entity.h"
#include "support/engine_test.h"

namespace Testing {

// A frame, as a server would write it.
inline std::string FrameOf(const std::string& body, int width = 4) {
    std::string frame;
    for (int byte = width - 1; byte >= 0; --byte)
        frame += static_cast<char>(body.size() >> 8 * byte);
    return frame + body;
}

// Bytes in which a misplaced piece shows.
inline std::string Pattern(std::size_t size) {
    std::string bytes(size, 0);
    for (std::size_t index = 0; index < size; ++index)
        bytes[index] = static_cast<char>(index % 251);
    return bytes;
}

// Binds a listener to a free port on loopback, and gives the port.
inline int BindToLoopback(int listener) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

// The server's end of a connection, in bare system calls. It refuses clients until it listens.
class Peer {
public:
    int port;

    Peer() { port = BindToLoopback(_listener); }
    ~Peer() {
        Close();
        close(_listener);
    }

    // Past `backlog` clients that it has not accepted, a client's connect waits.
    void Listen(int backlog = 4) { listen(_listener, backlog); }

    void Accept() {
        Close();
        _client = accept(_listener, nullptr, nullptr);
        const int on = 1;
        setsockopt(_client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    // The number of bytes that were taken, or -1.
    ssize_t Send(std::string_view bytes, int flags = MSG_DONTWAIT) {
        return send(_client, bytes.data(), bytes.size(), flags | MSG_NOSIGNAL);
    }

    // What has arrived so far.
    std::string Receive() {
        std::string bytes;
        std::array<char, 65536> piece;
        ssize_t count;
        while ((count = recv(_client, piece.data(), piece.size(), MSG_DONTWAIT)) > 0) {
            bytes.append(piece.data(), count);
        }
        return bytes;
    }

    // Waits for `count` bytes, ten seconds at most, and gives what has arrived by then.
    std::string Receive(std::size_t count) {
        std::string bytes = Receive();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (bytes.size() < count && std::chrono::steady_clock::now() < deadline) {
            pollfd ready{.fd = _client, .events = POLLIN};
            poll(&ready, 1, 100);
            bytes += Receive();
        }
        return bytes;
    }

    bool ClientHasClosed() {
        char byte;
        return recv(_client, &byte, 1, MSG_DONTWAIT) == 0;
    }

    void Close() {
        if (_client >= 0) close(std::exchange(_client, -1));
    }

    void Reset() {
        const linger abort{.l_onoff = 1};
        setsockopt(_client, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        Close();
    }

private:
    const int _listener = socket(AF_INET, SOCK_STREAM, 0);
    int _client = -1;
};

// The built network, updated each frame, and a record of what its callbacks were told.
class NetTest : public EngineTest {
protected:
    using Texts = std::vector<std::string>;

    NetTest() { Build(); }

    void Build() {
        net.Build();
        network = net.gameNetworkComponent;
        network->Dispatcher().handler = [this](NetMessage::Session&, int opcode, auto* frame) {
            EXPECT_EQ(opcode, 0);
            EXPECT_EQ(frame->Position(), 0);
            afterFrame(frames.emplace_back(Engine::AsText(frame->Remaining())));
        };
    }

    void UpdateUntil(const std::function<bool()>& done) {
        StepUntil([&] {
            net.Update();
            return done();
        });
    }

    // Long enough for what should not happen to show itself.
    void UpdateAWhile() {
        UpdateUntil([left = 20]() mutable { return --left == 0; });
    }

    void Create() {
        session = network->Create(
            "127.0.0.1", peer.port, [this](int error) { Note("error " + std::to_string(error)); },
            [this](bool up) { Note(up ? "connected" : "not connected"); });
    }

    void Connect() {
        peer.Listen();
        if (!session) Create();
        session->Start();
        peer.Accept();
        UpdateUntil([&] { return !events.empty(); });
        ASSERT_EQ(std::exchange(events, {}), Texts{"connected"});
    }

    void PeerSends(std::string_view bytes) {
        UpdateUntil([&] {
            bytes.remove_prefix(std::max<ssize_t>(peer.Send(bytes), 0));
            return bytes.empty();
        });
    }

    std::string PeerReceives(std::size_t count) {
        std::string bytes;
        UpdateUntil([&] { return (bytes += peer.Receive()).size() >= count; });
        return bytes;
    }

    void SendBody(std::string_view body) {
        NetMessage::MemoryStream stream(Engine::AsBytes(body));
        session->Send(stream);
    }

    void Note(const std::string& event) {
        events.push_back(event);
        afterEvent(event);
    }

    NetMessage::NetEntity& net = NetMessage::NetEntity::Instance();
    std::shared_ptr<NetMessage::GameNetworkComponent> network;
    std::shared_ptr<NetMessage::Session> session;
    Peer peer;
    Texts events;
    Texts frames;
    Engine::Delegate<const std::string&> afterEvent;
    Engine::Delegate<const std::string&> afterFrame;
};

}  // namespace Testing
