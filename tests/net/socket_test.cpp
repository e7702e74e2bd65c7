#include "net/tcp/socket.h"

#include <condition_variable>
#include <future>
#include <mutex>

#include "net/net_fixture.h"

namespace Testing {
namespace {

using namespace NetMessage;
using namespace NetMessage::Network::TCP;
using namespace std::chrono_literals;

constexpr std::int32_t kNoCompletion = -2;

std::span<std::uint8_t> BytesOf(std::string& text) {
    return {reinterpret_cast<std::uint8_t*>(text.data()), text.size()};
}

// A record whose completions, which come on the socket thread, the test waits for.
class Record {
public:
    SocketArgs args;
    std::function<void()> before;  // run on the socket thread first; set it while nothing waits

    Record() {
        args.completed = [this](SocketArgs& done) {
            if (before) before();
            const std::lock_guard lock(_mutex);
            _outcomes.push_back(done.error);
            _changed.notify_all();
        };
    }

    // The outcome of the next completion, waited for ten seconds at most.
    std::int32_t Next() {
        std::unique_lock lock(_mutex);
        if (!_changed.wait_for(lock, 10s, [&] { return _outcomes.size() > _taken; })) {
            return kNoCompletion;
        }
        return _outcomes[_taken++];
    }

    std::size_t Count() {
        const std::lock_guard lock(_mutex);
        return _outcomes.size();
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<std::int32_t> _outcomes;
    std::size_t _taken = 0;
};

// A socket driven as the channel drives it: transfer until it would block, then wait.
struct Client {
    std::unique_ptr<Socket> socket = std::make_unique<Socket>();
    Record in;   // receives
    Record out;  // the connect, then sends

    // Whether the connect finished at once.
    bool StartConnect(const Peer& peer) {
        return socket->Connect({{127, 0, 0, 1}, static_cast<std::uint16_t>(peer.port)}, out.args);
    }

    void Connect(Peer& peer) {
        peer.Listen();
        if (!StartConnect(peer)) ASSERT_EQ(out.Next(), SocketError::Success);
        ASSERT_EQ(out.args.error, SocketError::Success);
        peer.Accept();
    }

    void Send(std::string bytes) {
        while (!bytes.empty()) {
            out.args.SetBuffer(BytesOf(bytes), 0, static_cast<int>(bytes.size()));
            if (!socket->Send(out.args)) {
                socket->Wait(out.args);
                ASSERT_EQ(out.Next(), SocketError::Success);
                continue;
            }
            ASSERT_EQ(out.args.error, SocketError::Success);
            bytes.erase(0, out.args.bytesTransferred);
        }
    }

    std::string Receive(std::size_t count) {
        std::string bytes;
        while (bytes.size() < count) {
            in.args.SetBuffer(piece, 0, static_cast<int>(piece.size()));
            if (!socket->Receive(in.args)) {
                socket->Wait(in.args);
                if (const std::int32_t error = in.Next(); error != SocketError::Success) {
                    return "receive failed: " + std::to_string(error);
                }
                continue;
            }
            if (in.args.error != SocketError::Success || in.args.bytesTransferred == 0) {
                return "receive failed: " + std::to_string(in.args.error);
            }
            bytes += Engine::AsText(std::span(piece).first(in.args.bytesTransferred));
        }
        return bytes;
    }

    // A receive waits, and a send goes out meanwhile.
    void ExpectExchange(Peer& peer, const std::string& sent, const std::string& received) {
        in.args.SetBuffer(piece, 0, static_cast<int>(piece.size()));
        ASSERT_FALSE(socket->Receive(in.args)) << "nothing has been sent to it yet";
        socket->Wait(in.args);
        Send(sent);
        EXPECT_EQ(peer.Receive(sent.size()), sent);
        ASSERT_EQ(peer.Send(received), std::ssize(received));
        ASSERT_EQ(in.Next(), SocketError::Success);
        EXPECT_EQ(Receive(received.size()), received);
    }

    std::array<std::uint8_t, 8192> piece;
};

enum class Waiting { Receive, Connect, Send };

// Asio completes a dropped socket's waits later, on the thread that all sockets share. Another
// socket keeps that thread going, and a new one may take the dropped one's memory.
class SocketThreadTest : public testing::TestWithParam<Waiting> {
protected:
    // Keeps the socket thread in a completion of the keeper's until the returned call, so that
    // what the test does meanwhile completes after it.
    std::function<void()> HoldTheSocketThread(Client& keeper, Peer& peer) {
        const auto held = std::make_shared<std::promise<void>>();
        const auto release = std::make_shared<std::promise<void>>();
        keeper.in.before = [held, released = release->get_future().share()] {
            held->set_value();
            released.wait();
        };
        keeper.in.args.SetBuffer(keeper.piece, 0, static_cast<int>(keeper.piece.size()));
        EXPECT_FALSE(keeper.socket->Receive(keeper.in.args));
        keeper.socket->Wait(keeper.in.args);
        EXPECT_EQ(peer.Send("held"), 4);
        EXPECT_EQ(held->get_future().wait_for(10s), std::future_status::ready);
        return [&keeper, release] {
            release->set_value();
            EXPECT_EQ(keeper.in.Next(), SocketError::Success);
            keeper.in.before = nullptr;
            EXPECT_EQ(keeper.Receive(4), "held");
        };
    }
};

TEST_P(SocketThreadTest, ASocketDroppedWhileItWaitsLeavesTheOthersAlone) {
    Peer keeperPeer, doomedPeer, newPeer;
    Client keeper;
    keeper.Connect(keeperPeer);
    keeper.ExpectExchange(keeperPeer, "before", "drop");

    Client doomed, queued;
    Record* waiting = &doomed.out;
    switch (GetParam()) {
        case Waiting::Receive:
            doomed.Connect(doomedPeer);
            ASSERT_FALSE(doomed.socket->Receive(doomed.in.args));
            doomed.socket->Wait(doomed.in.args);
            waiting = &doomed.in;
            break;
        case Waiting::Connect:
            // A client that the peer has not accepted fills its queue.
            doomedPeer.Listen(0);
            ASSERT_FALSE(queued.StartConnect(doomedPeer));
            ASSERT_EQ(queued.out.Next(), SocketError::Success);
            ASSERT_FALSE(doomed.StartConnect(doomedPeer));
            break;
        case Waiting::Send: {
            doomed.Connect(doomedPeer);
            std::string block(1 << 20, 'x');
            doomed.out.args.SetBuffer(BytesOf(block), 0, static_cast<int>(block.size()));
            while (doomed.socket->Send(doomed.out.args)) {
                ASSERT_EQ(doomed.out.args.error, SocketError::Success);
            }
            doomed.socket->Wait(doomed.out.args);
            break;
        }
    }
    const std::size_t before = doomed.in.Count() + doomed.out.Count();
    const auto release = HoldTheSocketThread(keeper, keeperPeer);
    doomed.socket.reset();
    Client next;
    release();
    EXPECT_EQ(waiting->Next(), SocketError::OperationAborted);
    next.Connect(newPeer);

    for (int round = 0; round < 3; ++round) {
        keeper.ExpectExchange(keeperPeer, "keeper " + std::to_string(round), "to keeper");
        next.ExpectExchange(newPeer, "next " + std::to_string(round), "to next");
    }
    EXPECT_EQ(doomed.in.Count() + doomed.out.Count(), before + 1);
}

INSTANTIATE_TEST_SUITE_P(Waits, SocketThreadTest,
                         testing::Values(Waiting::Receive, Waiting::Connect, Waiting::Send));

}  // namespace
}  // namespace Testing
