#include "net/tcp/socket.h"

#include <cerrno>
#include <thread>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "net/streams/stream.h"

namespace NetMessage::Network::TCP {
namespace {

using Tcp = asio::ip::tcp;
using Executor = asio::io_context::executor_type;
using AsioSocket = asio::basic_stream_socket<Tcp, Executor>;

// The thread on which sockets wait. It runs while any socket exists.
class SocketThread {
public:
    static std::shared_ptr<SocketThread> Share() {
        static auto& running = *new std::weak_ptr<SocketThread>;
        std::shared_ptr<SocketThread> thread = running.lock();
        if (!thread) running = thread = std::make_shared<SocketThread>();
        return thread;
    }

    Executor GetExecutor() { return _context.get_executor(); }

    // Every socket is closed by now, so all that is left is to deliver their aborted waits.
    ~SocketThread() {
        _work.reset();
        _thread.join();
    }

private:
    asio::io_context _context;
    asio::executor_work_guard<Executor> _work{_context.get_executor()};
    std::thread _thread{[this] { _context.run(); }};
};

std::int32_t ToSocketError(const asio::error_code& error) {
    using namespace SocketError;
    if (!error || error == asio::error::eof) return Success;
    if (error.category() != asio::system_category()) return Unknown;
    switch (error.value()) {
        case ECANCELED: return OperationAborted;
        case EACCES:
        case EPERM: return AccessDenied;
        case EINVAL: return InvalidArgument;
        case EMFILE:
        case ENFILE: return TooManyOpenSockets;
        case EAFNOSUPPORT: return AddressFamilyNotSupported;
        case EADDRINUSE: return AddressAlreadyInUse;
        case EADDRNOTAVAIL: return AddressNotAvailable;
        case ENETDOWN: return NetworkDown;
        case ENETUNREACH: return NetworkUnreachable;
        case ENETRESET: return NetworkReset;
        case ECONNABORTED: return ConnectionAborted;
        case ECONNRESET: return ConnectionReset;
        case ENOBUFS:
        case ENOMEM: return NoBufferSpaceAvailable;
        case ENOTCONN: return NotConnected;
        case EPIPE:
        case ESHUTDOWN: return Shutdown;
        case ETIMEDOUT: return TimedOut;
        case ECONNREFUSED: return ConnectionRefused;
        case EHOSTDOWN: return HostDown;
        case EHOSTUNREACH: return HostUnreachable;
        default: return Unknown;
    }
}

// Places Asio's note of a wait in the record, which has only one at a time.
template <class T>
struct InRecord {
    using value_type = T;

    SocketArgs* args;

    explicit InRecord(SocketArgs* record) : args(record) {}

    template <class U>
    InRecord(const InRecord<U>& other) : args(other.args) {}

    T* allocate(std::size_t) {
        static_assert(sizeof(T) <= sizeof(SocketArgs::waitStorage));
        return reinterpret_cast<T*>(args->waitStorage.data());
    }
    void deallocate(T*, std::size_t) {}

    bool operator==(const InRecord&) const = default;
};

struct Completion {
    using allocator_type = InRecord<void>;

    SocketArgs* args;

    allocator_type get_allocator() const { return allocator_type(args); }

    void operator()(const asio::error_code& error) const {
        args->error = ToSocketError(error);
        args->completed(*args);
    }
};

bool FinishTransfer(SocketArgs& args, std::size_t count, const asio::error_code& error) {
    if (error == asio::error::would_block || error == asio::error::interrupted) return false;
    args.error = ToSocketError(error);
    args.bytesTransferred = static_cast<int>(count);
    return true;
}

}  // namespace

void SocketArgs::SetBuffer(std::span<std::uint8_t> array, int offset, int count) {
    try {
        RequireRange(array.size(), offset, count);
    } catch (const Engine::IndexError&) {
        std::throw_with_nested(Engine::IndexError("socket set buffer error: {0}, {1}, {2}",
                                                  array.size(), offset, count));
    }
    buffer = array.subspan(offset, count);
}

struct Socket::Native {
    std::shared_ptr<SocketThread> thread = SocketThread::Share();
    AsioSocket socket{thread->GetExecutor()};
};

Socket::Socket() : _native(std::make_unique<Native>()) {}

Socket::~Socket() = default;

bool Socket::Connect(const IPEndPoint& remote, SocketArgs& args) {
    args.lastOperation = SocketOperation::Connect;
    AsioSocket& socket = _native->socket;
    asio::error_code error;
    socket.close(error);  // one whose connect has failed cannot be used again
    socket.open(Tcp::v4(), error);
    if (!error) socket.set_option(Tcp::no_delay(true), error);
    if (!error) socket.non_blocking(true, error);
    if (error) {
        args.error = ToSocketError(error);
        return true;
    }
    socket.async_connect({asio::ip::address_v4(remote.Address), remote.Port}, Completion{&args});
    return false;
}

bool Socket::Receive(SocketArgs& args) {
    args.lastOperation = SocketOperation::Receive;
    asio::error_code error;
    const std::size_t count =
        _native->socket.read_some(asio::buffer(args.buffer.data(), args.buffer.size()), error);
    return FinishTransfer(args, count, error);
}

bool Socket::Send(SocketArgs& args) {
    args.lastOperation = SocketOperation::Send;
    asio::error_code error;
    const std::size_t count =
        _native->socket.write_some(asio::buffer(args.buffer.data(), args.buffer.size()), error);
    return FinishTransfer(args, count, error);
}

void Socket::Wait(SocketArgs& args) {
    const bool toSend = args.lastOperation == SocketOperation::Send;
    _native->socket.async_wait(toSend ? AsioSocket::wait_write : AsioSocket::wait_read,
                               Completion{&args});
}

}  // namespace NetMessage::Network::TCP
