/*
 * Checks the TCP path beneath a session: framing, size limits, queued sends, connection errors and
 * disposal at awkward moments. The peer writes raw bytes, and updates turn them into whole frames
 * for `frames` or a handler; in the other direction sends are queued and leave with an update.
 * Connection results and errors arrive as text in `events`. The disposal tests share `life`, a
 * weak reference that shows whether anything still owns the session once the test has let go of
 * it.
 */
#include <thread>

#include "net/net_fixture.h"
#include "net/tcp/t_service.h"
#include "support/allocations.h"

namespace Testing {
namespace {

using namespace NetMessage;
using namespace std::string_literals;

using TransportThreadTest = NetTest;

TEST_F(TransportThreadTest, FramesArriveWholeWhereverTheyAreSplit) {
    Connect();
    const std::string two = FrameOf("first") + FrameOf("2");
    // The frames take 9 and 5 bytes, so the 14 cuts fall inside both lengths, inside the first
    // body and on the boundaries.
    for (std::size_t cut = 0; cut < two.size(); ++cut) {
        PeerSends(two.substr(0, cut));
        UpdateAWhile();
        // Only a complete frame may be delivered: a cut at 8 allows none, one at 9 allows the
        // first.
        EXPECT_LE(frames.size(), cut / FrameOf("first").size());
        PeerSends(two.substr(cut));
        UpdateUntil([&] { return frames.size() >= 2; });
        EXPECT_EQ(std::exchange(frames, {}), (Texts{"first", "2"})) << cut;
    }
}

TEST_F(TransportThreadTest, FramesCrossTheEdgesOfChunks) {
    Connect();
    // The first ends on an edge; the odd size of the others puts every later byte on one.
    Texts bodies{Pattern(8188)};
    // Each of these frames is 7 bytes long, which shares no factor with the 8192 of a chunk, so
    // within 8192 frames their starts pass through every offset in a chunk.
    bodies.resize(9000, "abc");
    std::string bytes;
    for (const std::string& body : bodies) bytes += FrameOf(body);
    PeerSends(bytes);
    UpdateUntil([&] { return frames.size() >= bodies.size(); });
    EXPECT_TRUE(frames == bodies);
}

TEST_F(TransportThreadTest, LongBodiesArriveWholeAndLeaveTheStreamToSendsMeanwhile) {
    Connect();
    // Lengths on and off the edges of chunks, with short frames between them.
    Texts bodies;
    for (const std::size_t size : {16384, 3, 24581, 65536, 8193, 1, 40000}) {
        bodies.push_back(Pattern(size));
    }
    std::string bytes;
    for (const std::string& body : bodies) bytes += FrameOf(body);

    // Half of the last body waits for its rest while the game builds and sends a body of its own
    // in the packet stream.
    const std::size_t half = bytes.size() - 20000;
    PeerSends(bytes.substr(0, half));
    UpdateUntil([&] { return frames.size() == bodies.size() - 1; });
    UpdateAWhile();
    MemoryStream& stream = session->Stream();
    // If the half-received body were kept in this stream, emptying it here would destroy it.
    stream.SetLength(0);
    stream.Write(Engine::AsBytes(std::string_view("sent meanwhile")));
    stream.SetPosition(0);
    session->Send(stream);
    EXPECT_EQ(PeerReceives(18), FrameOf("sent meanwhile"));

    PeerSends(bytes.substr(half));
    UpdateUntil([&] { return frames.size() == bodies.size(); });
    EXPECT_TRUE(frames == bodies);
}

TEST_F(TransportThreadTest, AcceptsTheLargestFrameAndStopsAtABadLength) {
    // The largest accepted length is 2,097,120, or 0x1FFFE0. The bad ones are zero, one above that
    // limit, and all bits set, which is -1 as a signed number.
    for (const auto& bad : {"\0\0\0\0"s, "\0\x1f\xff\xe1"s, "\xff\xff\xff\xff"s}) {
        Create();
        Connect();
        PeerSends(FrameOf(Pattern(2'097'120)) + bad + FrameOf("never"));
        UpdateUntil([&] { return !events.empty(); });
        log.ExpectError(fmt::format("ip: 127.0.0.1:{} recv packet size error, ", peer.port));

        // A bad length ends receiving only: "never" is not delivered, yet a send must still reach
        // the peer.
        SendBody("still open");
        EXPECT_EQ(PeerReceives(14), FrameOf("still open"));
        EXPECT_TRUE(std::exchange(frames, {}) == Texts{Pattern(2'097'120)});
        EXPECT_EQ(std::exchange(events, {}), Texts{"error 100002"});
        session->Dispose();
    }
}

TEST_F(TransportThreadTest, SendsWaitForTheConnectionAndForAFullSocket) {
    Create();
    // One byte above the largest body a send takes. The refused send must leave nothing in the
    // queue, or the comparison below would find it.
    EXPECT_THAT([&] { SendBody(Pattern(1'048'561)); }, ThrowsWith("packet too large: 1048561"));
    std::string expected;
    // The first fills a chunk exactly, and together they are more than the socket holds.
    for (const int size : {8188, 0, 1'048'560, 1'048'560, 1'048'560, 1'048'560, 1'048'560, 1}) {
        SendBody(Pattern(size));
        expected += FrameOf(Pattern(size));
    }
    UpdateAWhile();
    Connect();
    UpdateAWhile();
    // 5,251,021 bytes, counting four bytes of length for each of the eight bodies, the empty one
    // included. A plain truth check keeps a mismatch from printing them.
    EXPECT_TRUE(PeerReceives(expected.size()) == expected);

    SendBody("next");
    EXPECT_EQ(peer.Receive(), "") << "before the update";
    EXPECT_EQ(PeerReceives(8), FrameOf("next"));
}

TEST_F(TransportThreadTest, TwoByteLengths) {
    network->Build(Network::NetworkProtocol::TCP, 2);
    Connect();
    // Two bytes of length reach 65,535, so 65,536 is the first size refused; 300 goes out as 01
    // 2C.
    EXPECT_THAT([&] { SendBody(Pattern(65'536)); }, ThrowsWith("send packet too large: 65536"));
    SendBody(Pattern(300));
    EXPECT_EQ(PeerReceives(302), "\x01\x2c" + Pattern(300));

    PeerSends(FrameOf(Pattern(65'535), 2) + FrameOf("", 2));
    UpdateUntil([&] { return !events.empty(); });
    EXPECT_TRUE(frames == Texts{Pattern(65'535)});
    log.ExpectError("recv packet size error:, 可能是外网探测端口: 0");
}

TEST_F(TransportThreadTest, ARefusedConnectReportsItsErrorThenFalseAndMayBeTriedAgain) {
    Create();
    session->Start();
    // The second start must not begin another connect, or the two events would be reported twice.
    session->Start();
    UpdateUntil([&] { return !events.empty(); });
    EXPECT_EQ(std::exchange(events, {}), (Texts{"error 10061", "not connected"}));
    EXPECT_EQ(session->Error(), 10061);
    Connect();
}

TEST_F(TransportThreadTest, ACloseIsReportedOnceAfterTheLastFrameAndSendingRaisesNoSignal) {
    Connect();
    // After a whole frame come two bytes of a length that is never completed. They must not
    // produce a frame or a second error.
    peer.Send(FrameOf("last") + "\0\0"s);
    peer.Close();
    UpdateUntil([&] { return !events.empty(); });
    UpdateAWhile();
    EXPECT_EQ(frames, Texts{"last"});
    EXPECT_EQ(events, Texts{"error 100001"});
    EXPECT_EQ(network->Count(), 1);

    const auto sendMore = [&] {
        SendBody("anyone?");
        return events.size() > 1;
    };
    // The local socket may still accept data after the peer has closed, so the sends repeat until
    // one fails. The send after that must add no event.
    UpdateUntil(sendMore);
    sendMore();
    UpdateAWhile();
    EXPECT_EQ(events, (Texts{"error 100001", "error 10058"}));
}

TEST_F(TransportThreadTest, AResetIsReported) {
    Connect();
    peer.Reset();
    UpdateUntil([&] { return !events.empty(); });
    EXPECT_EQ(events, Texts{"error 10054"});
}

TEST_F(TransportThreadTest, BadAddressesFailInCreate) {
    for (const char* address : {"127.0.0.1", "127.0.0.1:", "127.0.0.1:x", "127.0.0.1:65536",
                                "127.0.0.1:-1", "localhost:80", "::1:80", "[::1]:80", ":80"}) {
        EXPECT_THROW(network->Create(address), Engine::ArgumentError) << address;
    }
    // A refused address must not leave a session behind.
    EXPECT_EQ(network->Count(), 0);
    EXPECT_EQ(network->Create("10.0.0.2:65535")->RemoteAddress().ToString(), "10.0.0.2:65535");
}

TEST_F(TransportThreadTest, AnUpdateStopsReceivingAndTheNextGoesOn) {
    Connect();
    // Each frame uses up a whole budget, and no two fit in one chunk.
    afterFrame = [](auto&) { std::this_thread::sleep_for(std::chrono::milliseconds(3)); };
    const std::string frame = FrameOf(Pattern(8192));
    // The four frames of 8196 bytes go to the socket before the first update; otherwise a frame
    // could be held back by missing data instead of by the budget.
    ASSERT_EQ(peer.Send(frame + frame + frame + frame, 0), 4 * std::ssize(frame));
    std::size_t before = 0;
    UpdateUntil([&] {
        // `exchange` gives back the count at the previous check, so this is the number of frames
        // gained since then.
        EXPECT_LE(frames.size() - std::exchange(before, frames.size()), 1u);
        return frames.size() == 4;
    });
}

TEST_F(TransportThreadTest, SteadyTrafficAllocatesNothing) {
    Connect();
    int count = 0;
    network->Dispatcher().handler = [&](Session& from, int, MemoryStream* frame) {
        ++count;
        from.Send(*frame);
    };
    // Short frames pass through the receive buffer, long ones mostly past it.
    for (const std::size_t size : {3000, 40000}) {
        const std::string frame = FrameOf(Pattern(size));
        const auto echo = [&] {
            std::size_t allocations = 0;
            for (int round = 0; round < 100; ++round) {
                PeerSends(frame);
                // `wanted` is fixed when the lambda is made, before the updates that deliver the
                // frame. Only `net.Update` is measured, so what the peer and the test itself
                // allocate does not count.
                StepUntil([&, wanted = count + 1] {
                    allocations += AllocationsDuring([&] { net.Update(); });
                    return count == wanted;
                });
                EXPECT_EQ(PeerReceives(frame.size()), frame);
            }
            return allocations;
        };
        // The first hundred rounds let the buffers reach the size they need; the next hundred must
        // do without a single allocation.
        echo();
        EXPECT_EQ(echo(), 0u) << size;
    }
}

TEST_F(TransportThreadTest, ADroppedServiceClosesItsChannels) {
    auto service = std::make_shared<Network::TCP::TService>(4);
    const auto channel = service->ConnectChannel("127.0.0.1", peer.port);
    EXPECT_EQ(service->GetChannel(channel->Id), channel);
    // The test still owns the channel, so the end of the service has to close it, not the end of
    // the channel itself.
    service.reset();
    MemoryStream body;
    EXPECT_THAT([&] { channel->Send(body); }, ThrowsWith("TChannel已经被Dispose, 不能发送消息"));
}

TEST_F(TransportThreadTest, AChannelWithoutASessionHandsFramesToItsReadListeners) {
    peer.Listen();
    const auto service = std::make_shared<Network::TCP::TService>(4);
    const auto channel = service->ConnectChannel("127.0.0.1", peer.port);
    Texts read;
    channel->ReadCallback().Add([&](MemoryStream& frame) {
        read.emplace_back(Engine::AsText(frame.Remaining()));
        // Disposing inside the listener must stop delivery at once, although "never" was sent
        // together with the other two.
        if (read.size() == 2) channel->Dispose();
    });
    channel->Start();
    peer.Accept();
    ASSERT_GT(peer.Send(FrameOf("one") + FrameOf("two") + FrameOf("never"), 0), 0);
    StepUntil([&] {
        net.Update();
        // The test made this service itself, apart from the network component, and so updates it
        // itself.
        service->Update();
        return read.size() >= 2;
    });
    UpdateAWhile();
    EXPECT_EQ(read, (Texts{"one", "two"}));
}

// Whether it is the whole component that is disposed, or only the session.
class DisposeThreadTest : public NetTest, public testing::WithParamInterface<bool> {
protected:
    // Lets go of the session too, so that only the framework can be keeping it alive.
    Engine::Delegate<const std::string&> DisposeOn(const std::string& trigger) {
        // The reference is taken before `session` is emptied, and the network's ownership must
        // keep the object alive until `Dispose`. `DisposeOn("")("")` matches its own trigger and
        // so disposes at once.
        return [this, trigger](const std::string& event) {
            if (event != trigger) return;
            Session& doomed = *session;
            life = std::exchange(session, {});
            GetParam() ? network->Dispose() : doomed.Dispose();
        };
    }

    void ExpectAllGone() {
        // `DisposeOn` empties `session`, so this waits for the trigger. The further updates give
        // pending work time to drop its references before `life` is checked.
        UpdateUntil([&] { return !session; });
        UpdateAWhile();
        EXPECT_EQ(network->Count(), 0);
        EXPECT_TRUE(life.expired());
    }

    std::weak_ptr<Session> life;
};

TEST_P(DisposeThreadTest, InTheHandlerEndsDelivery) {
    Connect();
    network->Dispatcher().handler = [&](Session& from, int, MemoryStream* frame) {
        // The frame is read after the disposal, so its bytes must outlast the session. The zero
        // length behind "two" would be an error if it were still parsed, but `events` must stay
        // empty.
        DisposeOn("")("");
        frames.emplace_back(Engine::AsText(frame->Remaining()));
        EXPECT_TRUE(from.IsDisposed());
    };
    PeerSends(FrameOf("one") + FrameOf("two") + FrameOf(""));
    ExpectAllGone();
    EXPECT_EQ(frames, Texts{"one"});
    EXPECT_EQ(events, Texts{});
    UpdateUntil([&] { return peer.ClientHasClosed(); });
}

TEST_P(DisposeThreadTest, InTheConnectCallbackComesBeforeAnyFrame) {
    afterEvent = DisposeOn("connected");
    peer.Listen();
    Create();
    session->Start();
    peer.Accept();
    peer.Send(FrameOf("early"));
    ExpectAllGone();
    EXPECT_EQ(frames, Texts{});
}

TEST_P(DisposeThreadTest, InTheErrorCallbackOfAConnect) {
    afterEvent = DisposeOn("error 10061");
    Create();
    session->Start();
    ExpectAllGone();
    // The answer to the connect still follows, even though the callback disposed of the session at
    // the error before it.
    EXPECT_EQ(events, (Texts{"error 10061", "not connected"}));
}

TEST_P(DisposeThreadTest, InTheErrorCallbackWhileASendWaits) {
    afterEvent = [&](const std::string& event) {
        // The event serves as its own trigger, so whichever error comes first ends the session.
        if (event.starts_with("error")) DisposeOn(event)(event);
    };
    Connect();
    // Eight million bytes with a peer that reads none of them leave a send waiting when the reset
    // comes.
    for (int count = 0; count < 8; ++count) SendBody(Pattern(1'000'000));
    UpdateAWhile();
    peer.Reset();
    ExpectAllGone();
    EXPECT_EQ(events.size(), 1u);
}

TEST_P(DisposeThreadTest, WhileConnectingReportsFalse) {
    peer.Listen();
    Create();
    session->Start();
    // The session goes before the connect has been reported, and the connect callback must still
    // get its one answer.
    DisposeOn("")("");
    UpdateUntil([&] { return !events.empty(); });
    ExpectAllGone();
    EXPECT_EQ(events, Texts{"not connected"});
}

// `true` disposes the network component, `false` only the session.
INSTANTIATE_TEST_SUITE_P(SessionOrComponent, DisposeThreadTest, testing::Bool());

}  // namespace
}  // namespace Testing
