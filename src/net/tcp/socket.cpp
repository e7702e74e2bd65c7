#include "net/tcp/socket.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <thread>
#include <utility>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <sys/socket.h>
#include <unistd.h>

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

// A socket's count of the waits that have yet to complete. Asio completes an aborted wait on the
// socket thread after the socket is gone, so each wait holds a share of the count.
using WaitCount = std::shared_ptr<std::atomic<int>>;

struct Completion {
    using allocator_type = InRecord<void>;

    SocketArgs* args;
    WaitCount waits;

    allocator_type get_allocator() const { return allocator_type(args); }

    void operator()(const asio::error_code& error) const {
        args->error = ToSocketError(error);
        --*waits;
        args->completed(*args);
    }
};

// A stream's end comes as 0 bytes, which the caller reports.
bool FinishTransfer(SocketArgs& args, ssize_t count) {
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return false;
    args.error = count < 0 ? ToSocketError({errno, asio::system_category()}) : SocketError::Success;
    args.bytesTransferred = static_cast<int>(std::max<ssize_t>(count, 0));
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

// While nothing waits, the socket thread does not watch the descriptor: it would wake for every
// segment that arrives, only to find that nobody asked, and take the processor from the receiver.
struct Socket::Native {
    std::shared_ptr<SocketThread> thread = SocketThread::Share();
    AsioSocket socket{thread->GetExecutor()};
    int unwatched = -1;  // the descriptor, while the socket thread does not hold it
    WaitCount waits = std::make_shared<std::atomic<int>>(0);  // connects and waits

    Native() = default;
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;
    ~Native() { Forget(); }

    int Descriptor() {
        if (unwatched < 0 && socket.is_open() && *waits == 0) {
            asio::error_code error;
            if (const int released = socket.release(error); !error) unwatched = released;
        }
        return unwatched >= 0 ? unwatched : socket.native_handle();
    }

    void Watch() {
        if (unwatched < 0) return;
        asio::error_code error;
        socket.assign(Tcp::v4(), unwatched, error);
        if (error) ::close(unwatched);  // the wait then fails, and reports it
        unwatched = -1;
    }

    void Forget() {
        if (unwatched >= 0) ::close(std::exchange(unwatched, -1));
    }

    Completion CompletionOf(SocketArgs& args) {
        ++*waits;
        return {&args, waits};
    }
};

Socket::Socket() : _native(std::make_unique<Native>()) {}

Socket::~Socket() = default;

bool Socket::Connect(const IPEndPoint& remote, SocketArgs& args) {
    args.lastOperation = SocketOperation::Connect;
    AsioSocket& socket = _native->socket;
    asio::error_code error;
    _native->Forget();
    socket.close(error);  // one whose connect has failed cannot be used again
    socket.open(Tcp::v4(), error);
    if (!error) socket.set_option(Tcp::no_delay(true), error);
    if (!error) socket.non_blocking(true, error);
    if (error) {
        args.error = ToSocketError(error);
        return true;
    }
    socket.async_connect({asio::ip::address_v4(remote.Address), remote.Port},
                         _native->CompletionOf(args));
    return false;
}

bool Socket::Receive(SocketArgs& args) {
    args.lastOperation = SocketOperation::Receive;
    const int descriptor = _native->Descriptor();
    return FinishTransfer(args, ::recv(descriptor, args.buffer.data(), args.buffer.size(), 0));
}

bool Socket::Send(SocketArgs& args) {
    args.lastOperation = SocketOperation::Send;
    const int descriptor = _native->Descriptor();
    return FinishTransfer(args,
                          ::send(descriptor, args.buffer.data(), args.buffer.size(), MSG_NOSIGNAL));
}

void Socket::Wait(SocketArgs& args) {
    const bool toSend = args.lastOperation == SocketOperation::Send;
    _native->Watch();
    _native->socket.async_wait(toSend ? AsioSocket::wait_write : AsioSocket::wait_read,
                               _native->CompletionOf(args));
}

}  // namespace NetMessage::Network::TCP
