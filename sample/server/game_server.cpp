/*
 * Rolls dice for TCP clients on loopback. The constructor queues an accept loop and starts one
 * thread to run the io_context; each connection then gets its own Serve coroutine on that thread,
 * which reads a frame, checks it, answers and waits for the next. A client that leaves makes a
 * read or write throw, which ends its coroutine alone.
 */
#include "server/game_server.h"

#include <random>
#include <thread>
#include <utility>

#include <arpa/inet.h>
#include <asio/awaitable.hpp>
#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/use_awaitable.hpp>
#include <asio/write.hpp>
#include <fmt/core.h>

#include "game/messages.pb.h"

namespace Sample {
namespace {

using asio::use_awaitable;
using asio::ip::tcp;

constexpr std::uint32_t kMaxMessageSize = 1024;
constexpr int kMaxDice = 10;

// Both big-endian. The length counts the opcode and the message; see docs/formats/wire.md.
struct FrameHead {
    std::uint32_t length;
    std::uint32_t opcode;
};

sample::Rolled Throw(const sample::Roll& request) {
    std::random_device random;
    std::uniform_int_distribution face(1, 6);
    sample::Rolled reply;
    // A request for 25 dice gets 10 faces, and one for zero or fewer gets an empty reply.
    for (int die = 0; die < std::min(request.dice(), kMaxDice); ++die)
        reply.add_faces(face(random));
    return reply;
}

// Until the client leaves, or sends what is not a Roll.
asio::awaitable<void> Serve(tcp::socket client) {
    for (FrameHead head{};;) {
        co_await asio::async_read(client, asio::buffer(&head, sizeof head), use_awaitable);
        // The subtraction is unsigned: a length of 4 means an empty message, while 3 wraps round
        // to a huge size that the next check refuses before anything is allocated.
        const std::size_t size = ntohl(head.length) - sizeof head.opcode;
        if (size > kMaxMessageSize || ntohl(head.opcode) != sample::OPCODE_ROLL) co_return;

        std::string message(size, '\0');
        co_await asio::async_read(client, asio::buffer(message), use_awaitable);
        sample::Roll request;
        if (!request.ParseFromString(message)) co_return;

        message = Throw(request).SerializeAsString();
        // Taken while `message` is still the bare reply: 5 bytes give a length of 9. The head then
        // goes in front, so one write sends both.
        head = {htonl(sizeof head.opcode + message.size()), htonl(sample::OPCODE_ROLLED)};
        message.insert(0, reinterpret_cast<const char*>(&head), sizeof head);
        co_await asio::async_write(client, asio::buffer(message), use_awaitable);
    }
}

asio::awaitable<void> Accept(tcp::acceptor& acceptor) {
    for (;;) {
        tcp::socket client = co_await acceptor.async_accept(use_awaitable);
        asio::co_spawn(acceptor.get_executor(), Serve(std::move(client)), asio::detached);
    }
}

}  // namespace

// The order matters: the acceptor needs the context, the port is read from the bound acceptor, and
// the thread, being last, is joined before the others are destroyed.
struct GameServer::State {
    asio::io_context context;
    tcp::acceptor acceptor{context, {asio::ip::address_v4::loopback(), 0}};
    const int port = acceptor.local_endpoint().port();
    std::jthread thread;
};

GameServer::GameServer() : _state(std::make_unique<State>()) {
    // Queued before the thread starts, since run() returns at once when there is no work.
    asio::co_spawn(_state->context, Accept(_state->acceptor), asio::detached);
    _state->thread = std::jthread([&context = _state->context] { context.run(); });
}

GameServer::~GameServer() {
    // The accept loop never runs out of work, so without this the thread's join would wait
    // forever.
    _state->context.stop();
}

std::string GameServer::Address() const {
    return fmt::format("127.0.0.1:{}", _state->port);
}

}  // namespace Sample
