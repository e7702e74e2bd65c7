#include <deque>
#include <map>
#include <random>
#include <set>

#include <fcntl.h>

#include "net/entity/component_factory.h"
#include "net/net_fixture.h"
#include "net/tcp/t_channel.h"

namespace Testing {
namespace {

using namespace NetMessage;
using Clock = std::chrono::steady_clock;

// A server for any number of clients, in bare system calls, that sends each one's bytes back to
// it. The test pumps it between updates.
class EchoServer {
public:
    int port;

    EchoServer() {
        port = BindToLoopback(_listener);
        listen(_listener, SOMAXCONN);
        fcntl(_listener, F_SETFL, O_NONBLOCK);
    }

    ~EchoServer() {
        for (const Client& client : _clients) close(client.socket);
        close(_listener);
    }

    void Pump() {
        for (int socket; (socket = accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;) {
            _clients.push_back({socket});
        }
        std::erase_if(_clients, [](Client& client) { return !client.Echo(); });
    }

private:
    struct Client {
        int socket;
        std::string pending;  // received and not yet sent back

        // Whether it is still open.
        bool Echo() {
            std::array<char, 65536> piece;
            ssize_t count;
            while ((count = recv(socket, piece.data(), piece.size(), 0)) > 0) {
                pending.append(piece.data(), count);
            }
            if (count == 0 || errno != EAGAIN) return Close();
            while (!pending.empty()) {
                count = send(socket, pending.data(), pending.size(), MSG_NOSIGNAL);
                if (count < 0) return errno == EAGAIN || Close();
                pending.erase(0, count);
            }
            return true;
        }

        bool Close() {
            close(socket);
            return false;
        }
    };

    const int _listener = ::socket(AF_INET, SOCK_STREAM, 0);
    std::vector<Client> _clients;
};

// Sessions that come and go while others send numbered frames, which the server sends back. Every
// frame that comes back must be the next that its session sent, and every callback is noted.
class ChurnThreadTest : public NetTest {
protected:
    struct Line {
        std::shared_ptr<Session> session;
        std::size_t serial;               // its callbacks' index in `reports`
        std::deque<std::string> awaited;  // sent and not yet back
        int sent = 0;
        Clock::time_point heard;  // when a frame last came back
    };

    ChurnThreadTest() { Listen(*network); }

    void Listen(GameNetworkComponent& component) {
        component.Dispatcher().handler = [this](Session& from, int, MemoryStream* frame) {
            const auto found = lines.find(from.Id);
            ASSERT_NE(found, lines.end()) << "a frame for a session that is gone";
            Line& line = found->second;
            ASSERT_FALSE(line.awaited.empty()) << "a frame that was never sent";
            EXPECT_TRUE(Engine::AsText(frame->Remaining()) == line.awaited.front())
                << line.awaited.front().substr(0, 20);
            line.awaited.pop_front();
            line.heard = Clock::now();
            ++returned;
        };
    }

    void Turn() {
        server.Pump();
        net.Update();
        for (const auto& component : others) component->Update();
    }

    void TurnUntil(const std::function<bool()>& done) {
        StepUntil([&] {
            Turn();
            return done();
        });
    }

    Line& Open(NetworkComponent& component, int port) {
        const std::size_t serial = reports.size();
        reports.emplace_back();
        const auto note = [this, serial](std::string report) {
            reports[serial].push_back(std::move(report));
        };
        auto made = component.Create(
            "127.0.0.1", port, [=](int error) { note("error " + std::to_string(error)); },
            [=](bool up) { note(up ? "connected" : "not connected"); });
        made->Start();
        Line& line = lines[made->Id];
        line.session = std::move(made);
        line.serial = serial;
        return line;
    }

    Line& Open() { return Open(*network, server.port); }

    bool IsUp(const Line& line) const { return reports[line.serial] == Texts{"connected"}; }

    void Send(Line& line, std::size_t size) {
        const std::string& body = line.awaited.emplace_back(
            fmt::format("{}.{}:", line.serial, line.sent++) + Pattern(size));
        MemoryStream stream(Engine::AsBytes(body));
        line.session->Send(stream);
    }

    // Both ways.
    void Exchange(Line& line) {
        Send(line, 100);
        TurnUntil([&] { return line.awaited.empty(); });
    }

    // Lets a line go quiet for long enough that its channel waits for the socket thread.
    void Quieten(const Line& line) {
        const Clock::time_point quiet =
            line.heard + Network::TCP::TChannel::kQuietTime + std::chrono::milliseconds(5);
        StepUntil([&] {
            const bool wasQuiet = Clock::now() > quiet;
            Turn();
            return wasQuiet;
        });
    }

    void Close(Line& line) {
        line.session->Dispose();
        lines.erase(line.session->Id);
    }

    // Every session was told that it is up, and nothing else, but for those that never came up.
    void ExpectTheTruthReported(const std::set<std::size_t>& neverUp = {}) {
        for (std::size_t serial = 0; serial < reports.size(); ++serial) {
            EXPECT_EQ(reports[serial],
                      neverUp.contains(serial) ? Texts{"not connected"} : Texts{"connected"})
                << serial;
        }
    }

    EchoServer server;
    std::map<std::int64_t, Line> lines;
    std::vector<Texts> reports;
    std::vector<std::shared_ptr<NetworkComponent>> others;
    std::int64_t returned = 0;
};

TEST_F(ChurnThreadTest, AnIdleSessionReplacedAtOnceLeavesTheNewOneWhole) {
    // Several idle ones at a time, so that each that goes has other sockets beside it.
    constexpr std::size_t kIdle = 20;
    std::deque<std::int64_t> idle;
    for (int round = 0; round < 300; ++round) {
        if (idle.size() == kIdle) {
            Line& oldest = lines.at(idle.front());
            idle.pop_front();
            Quieten(oldest);
            Close(oldest);
        }
        Line& fresh = Open();
        Exchange(fresh);
        idle.push_back(fresh.session->Id);
    }
    for (const std::int64_t id : idle) Exchange(lines.at(id));
    EXPECT_EQ(returned, 300 + kIdle);
    ExpectTheTruthReported();
}

TEST_F(ChurnThreadTest, AComponentDisposedWhileItsSessionsWaitLeavesTheOthersWhole) {
    Line& kept = Open();
    Exchange(kept);

    const auto doomed = ComponentFactory::CreateWithOwner<GameNetworkComponent>(nullptr, false);
    others.push_back(doomed);
    Listen(*doomed);
    std::vector<Line*> receiving;
    for (int count = 0; count < 4; ++count) {
        receiving.push_back(&Open(*doomed, server.port));
        Exchange(*receiving.back());
    }
    Quieten(*receiving.back());

    // A connect waits while the peer's queue is full, and a send while the socket is.
    Peer full;
    full.Listen(0);
    Line& queued = Open(*doomed, full.port);
    TurnUntil([&] { return IsUp(queued); });
    Line& connecting = Open(*doomed, full.port);
    Line& sending = Open(*doomed, server.port);
    Exchange(sending);
    for (int count = 0; count < 8; ++count) Send(sending, 1'048'500);
    net.Update();
    doomed->Update();

    const std::size_t neverUp = connecting.serial;
    doomed->Dispose();
    others.clear();
    std::erase_if(lines, [](const auto& entry) { return entry.second.session->IsDisposed(); });
    for (int count = 0; count < 4; ++count) Exchange(Open());
    Exchange(kept);
    TurnUntil([&] { return !reports[neverUp].empty(); });
    UpdateAWhile();
    ExpectTheTruthReported({neverUp});
}

TEST_F(ChurnThreadTest, SessionsOpeningTradingAndClosingAtRandomLoseAndInventNothing) {
    constexpr int kSteps = 4000;
    constexpr std::size_t kMost = 24;
    std::mt19937 random(20261230);
    const auto chance = [&](double probability) {
        return std::bernoulli_distribution(probability)(random);
    };
    const auto any = [&]() -> Line& {
        auto line = lines.begin();
        std::advance(line, std::uniform_int_distribution<std::size_t>(0, lines.size() - 1)(random));
        return line->second;
    };
    // Most frames are short, some cross chunks, and a few fill the socket.
    const auto size = [&]() -> std::size_t {
        if (chance(0.01)) return 1'000'000;
        if (chance(0.1)) return 20'000;
        return std::uniform_int_distribution<std::size_t>(0, 300)(random);
    };
    // The odd ones speak seldom, and so are often waiting for the socket thread.
    const auto chatty = [](const Line& line) { return line.serial % 2 == 0; };

    std::int64_t sent = 0;
    int step = 0;
    TurnUntil([&] {
        if (lines.size() < 4 || (lines.size() < kMost && chance(0.02))) Open();
        if (Line& line = any(); IsUp(line) && chance(0.01)) Close(line);
        for (int count = 0; count < 2; ++count) {
            Line& line = any();
            if (chatty(line) || chance(0.02)) {
                Send(line, size());
                ++sent;
            }
        }
        return ++step == kSteps;
    });
    TurnUntil([&] {
        return std::ranges::all_of(lines,
                                   [](const auto& entry) { return entry.second.awaited.empty(); });
    });
    EXPECT_GT(reports.size(), 40u);
    EXPECT_GT(returned, sent / 2);
    ExpectTheTruthReported();
}

}  // namespace
}  // namespace Testing
