/*
 * Exercises sessions against a live peer: the tests send through a session and compare the raw
 * bytes that arrive, or have the peer send frames and look at what the handlers got. They wait by
 * running updates until a condition holds. Traffic needs `Connect` first, while the tests of
 * refused sends and cancelled calls stop at `Create`. The fixture's `session`, `network`,
 * `frames`, `events` and `log` are shared between the test bodies and the callbacks.
 */
#include <dlfcn.h>

#include "engine/scene/frame.h"
#include "net/messages/dumper.h"
#include "net/net_fixture.h"
#include "test_messages.pb.h"

namespace Testing {
namespace {

using namespace NetMessage;
using namespace std::string_literals;

using Login = ProtoRequest<pb::Login>;
using SessionThreadTest = NetTest;

TEST_F(SessionThreadTest, EachSendWritesItsBody) {
    Connect();
    Login login;
    // The name is not set yet, so the body serializes to no bytes and the frame holds the opcode
    // alone.
    session->Send(1001, login.body);
    login.body.set_name("Ann");
    // `Login` has no registered opcode at this point and goes out with 0; after the registration
    // below, the same call writes -2.
    session->Send(login);
    net.GetComponent<OpcodeTypeComponent>()->Register(-2, Type::Of<Login>());
    session->Send(login);
    session->Send(login.body);
    EXPECT_THAT([&] { session->Send(ErrorResponse()); }, ThrowsWith("not a protobuf message"));

    const std::string ann = "\n\3Ann";
    // Opcodes are big-endian: 1001 is 00 00 03 E9 and -2 is FF FF FF FE. The last frame has none,
    // because a body sent without an opcode goes out bare. The `s` suffix keeps the zero bytes,
    // which would end an ordinary literal.
    const std::string expected = FrameOf("\0\0\x03\xe9"s) + FrameOf("\0\0\0\0"s + ann) +
                                 FrameOf("\xff\xff\xff\xfe" + ann) + FrameOf(ann);
    EXPECT_EQ(PeerReceives(expected.size()), expected);
}

TEST_F(SessionThreadTest, AHandlerMayThrowSendAndReplaceItself) {
    Connect();
    auto& handler = network->Dispatcher().handler;
    // The first assignment inside replaces the very function that is running, and `note` is read
    // after it. The dispatcher therefore has to keep the running closure alive until it is left,
    // or the size in the error would come from a destroyed string.
    handler = [&, note = Pattern(100), next = handler](Session& from, int, MemoryStream*) {
        handler = next;
        from.Send(1, pb::Login());
        throw Engine::Error("broken {}", note.size());
    };
    // "one" meets the throwing handler and "two" the restored one. The throw must neither lose the
    // reply already sent nor stop the frame behind it.
    PeerSends(FrameOf("one") + FrameOf("two"));
    EXPECT_EQ(PeerReceives(8), FrameOf("\0\0\0\1"s));
    EXPECT_EQ(frames, Texts{"two"});
    log.ExpectError("broken 100");

    handler = nullptr;
    PeerSends(FrameOf("three"));
    UpdateUntil([&] { return log.Contains("no handler"); });
    log.ExpectError("no handler");
}

TEST_F(SessionThreadTest, ADispatcherOfTheGamesOwnTakesFramesAsMessages) {
    struct Recorder final : IMessageDispatcher {
        Texts frames;

        void Dispatch(Session&, std::int32_t opcode, const AnyMessage& message) override {
            EXPECT_EQ(opcode, 0);
            frames.emplace_back(Engine::AsText(message.As<MemoryStream>()->Remaining()));
        }
    };
    const auto recorder = std::make_shared<Recorder>();
    network->MessageDispatcher = recorder;
    Connect();
    PeerSends(FrameOf("one") + FrameOf("two"));
    UpdateUntil([&] { return recorder->frames.size() >= 2; });
    EXPECT_EQ(recorder->frames, (Texts{"one", "two"}));
    EXPECT_TRUE(frames.empty());
}

TEST_F(SessionThreadTest, SessionsComeFromTheNetworkPoolAndLeaveByRemove) {
    const auto first = network->Create("127.0.0.1:1"), second = network->Create("127.0.0.1", 1);
    EXPECT_NE(first->Id, second->Id);
    EXPECT_NE(first->Id, first->InstanceId);
    for (const auto& made : {first, second}) {
        EXPECT_TRUE(made->IsFromPool());
        EXPECT_EQ(made->Network(), network.get());
        EXPECT_EQ(network->Get(made->Id), made);
    }
    // Removing an id twice or removing an unknown one must do no harm: only `first` goes, and the
    // count falls from 2 to 1.
    network->Remove(first->Id);
    network->Remove(first->Id);
    network->Remove(12345);
    EXPECT_EQ(network->Count(), 1);
    EXPECT_TRUE(first->IsDisposed());
}

TEST_F(SessionThreadTest, ADisposedSessionRefusesEverySend) {
    Create();
    network->Remove(session->Id);
    EXPECT_EQ(network->Get(session->Id), nullptr);
    const Login login;
    const std::function<void()> sends[] = {[&] { session->Send(login); },
                                           [&] { session->Send(1, login); },
                                           [&] { session->Send(1, login.body); },
                                           [&] { session->Send(login.body); },
                                           [&] { SendBody("x"); },
                                           [&] { session->Call(login).Forget(); }};
    for (const auto& send : sends) EXPECT_THAT(send, ThrowsWith("session已经被Dispose了"));
}

// A reply frame leaves the call pending; disposal ends it with the session's error. `Call` throws
// for 100001 but returns a result that carries the error for 0 and 200001, while
// `CallWithoutException` throws the close message in all three rounds.
TEST_F(SessionThreadTest, OnlyDisposeEndsACall) {
    for (const int error : {0, 100001, 200001}) {
        Create();
        Connect();
        const auto call = session->Call(Login());
        const auto quiet = session->CallWithoutException(Login());
        PeerSends(FrameOf("a reply"));
        // Emptying `frames` as it is checked lets the next round start with none.
        UpdateUntil([&] { return !std::exchange(frames, {}).empty(); });
        EXPECT_FALSE(call.IsDone());

        session->SetError(error);
        session->Dispose();
        if (error == 100001) {
            EXPECT_THAT([&] { call.Result(); },
                        ThrowsWith("Rpc Error: " + Type::Of<Login>().ToString() + " 100001"));
        } else {
            EXPECT_EQ(call.Result()->Error(), error);
        }
        EXPECT_THAT([&] { quiet.Result(); },
                    ThrowsWith(fmt::format("session close, errorcode: {} ", error)));
    }
}

// Holds the session while it waits.
Engine::Task<> Ask(std::shared_ptr<Session> session, std::stop_token cancellation,
                   std::function<void()> then) {
    // The coroutine owns `session` and `then` while it waits here. A cancelled call does not
    // resume it, so it has to be destroyed for these to be released.
    co_await session->Call(Login(), cancellation);
    then();
}

TEST_F(SessionThreadTest, ACancelledCallNeverEndsAndFreesItsWaiter) {
    Create();
    std::stop_source first, second;
    const auto held = std::make_shared<int>();
    const auto never = [held] { ADD_FAILURE(); };
    // Two owners so far, `held` and the copy in `never`. A waiter adds copies of its own, so a
    // return to this number shows that its coroutine is gone.
    const long holders = held.use_count();

    Ask(session, first.get_token(), never).Forget();
    first.request_stop();
    // The token is already stopped here, so this call is cancelled before it begins.
    Ask(session, first.get_token(), never).Forget();
    EXPECT_EQ(held.use_count(), holders);

    // Disposal ends this call first, and its continuation cancels the second one in the middle of
    // that disposal. The second waiter must then be dropped, not resumed, so the disposal has to
    // stand changes to the pending calls while it completes them.
    const auto canceller = Ask(session, {}, [&] { second.request_stop(); });
    Ask(session, second.get_token(), never).Forget();
    session->Dispose();
    EXPECT_TRUE(canceller.IsDone());
    EXPECT_EQ(held.use_count(), holders);
}

TEST_F(SessionThreadTest, ACallThatCannotBeSentIsNotPending) {
    Create();
    Login huge;
    huge.body.set_name(std::string(2'000'000, 'x'));
    EXPECT_THAT([&] { session->CallWithoutException(huge).Forget(); }, ThrowsWith("too large"));
    session->Dispose();  // a pending call would fail here, and be logged as unobserved
}

TEST_F(SessionThreadTest, HandlersRunInOrderPastAFailure) {
    Create();
    const auto registry = net.GetComponent<MessageDispatcherComponent>();
    const auto note = [&](Session&, const AnyMessage& message) {
        events.push_back(message.As<pb::Login>()->name());
    };
    registry->RegisterHandler(5, {Type::Of<Login>(), note});
    registry->RegisterHandler(5,
                              {Type::Of<Login>(), [](auto&, auto&) { throw Engine::Error("no"); }});
    registry->RegisterHandler(5, {Type::Of<Login>(), note});

    Login login;
    login.body.set_name("Ann");
    network->Dispatcher().Dispatch2(*session, 5, login);
    // 65541 cut to 16 bits would be 5 and reach the handlers above, so the log entry proves that
    // the whole opcode is looked up.
    network->Dispatcher().Dispatch2(*session, 65536 + 5, login);
    EXPECT_EQ(events, (Texts{"Ann", "Ann"}));
    log.ExpectError("no");
    log.ExpectError("消息没有处理: 65541");
}

TEST_F(SessionThreadTest, AReloadedModuleReplacesItsOldCodeAndMessages) {
    Connect();
    const struct {
        const char* path;
        char step;
        std::string dump;
    } versions[] = {{NET_TEST_MODULE, 1, "<Count>{value:5, }"},
                    {NET_TEST_MODULE_NEXT, 10, R"(<Count>{value:5, note:"new", })"}};
    for (const auto& [path, step, dump] : versions) {
        const auto copy = data.Path() / fmt::format("game{}.so", int{step});
        std::filesystem::copy_file(path, copy);
        // `RTLD_LOCAL` keeps this module's symbols from serving modules loaded later, and
        // `Startup` is looked up through this handle, so each round starts the code just copied.
        void* module = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(module, nullptr) << dlerror();
        reinterpret_cast<void (*)(int)>(dlsym(module, "Startup"))(step);

        // Opcode 7, then the tag of field 1 as a varint. The module answers with the value plus
        // its step: 5 becomes 6 in the first round and 15 in the second.
        const std::string count = "\0\0\0\7\x08"s;
        PeerSends(FrameOf(count + char{5}));
        EXPECT_EQ(PeerReceives(10), FrameOf(count + static_cast<char>(5 + step)));

        // Field 1 is 5 and field 2 is the text "new". Opcode 7 has to give the type of the module
        // just started: the first one's dump shows only the value, the second one's also the note.
        const std::string_view body = "\x08\x05\x12\3new";
        const AnyMessage message = network->MessagePacker->DeserializeFrom(
            net.GetComponent<OpcodeTypeComponent>()->GetType(7), Engine::AsBytes(body), 0,
            static_cast<int>(body.size()));
        EXPECT_EQ(Utils::Dumper::DumpAsString(*message.As<MessageLite>()), dump);
    }
}

TEST_F(SessionThreadTest, TheRootIsBuiltOnceUntilTheEngineShutsDown) {
    EXPECT_THAT([&] { net.Build(); },
                ThrowsWith("component already exist, component: GameNetworkComponent"));
    EXPECT_THAT([&] { network->Build(Network::NetworkProtocol::WebSocket, 4); },
                ThrowsWith("not implement protocol WebSocket"));
    Connect();
    // Shutdown disposes the session and the root with it, so `Create` fails until the fixture's
    // `Build` has run again.
    Engine::Frame::Shutdown();
    EXPECT_TRUE(session->IsDisposed());
    EXPECT_THAT([&] { Create(); }, ThrowsWith("disposed"));

    Build();
    Create();
    Connect();
}

}  // namespace
}  // namespace Testing
