#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/base/event.h"
#include "net/streams/memory_stream.h"
#include "net/transport/a_service.h"
#include "net/transport/error_code.h"
#include "net/utils/guard.h"

namespace NetMessage::Network {

// One connection, which carries whole frames. Its events are raised on the main thread; a listener
// may dispose anything, and its exception is logged. An error never closes the channel.
class AChannel : public Component {
public:
    // The one that takes every frame first, called directly: a frame is too small to pay for an
    // event's snapshot and delegates.
    class Reader {
    public:
        virtual void OnRead(MemoryStream& frame) = 0;

    protected:
        ~Reader() = default;
    };

    const std::int64_t Id;
    std::int32_t Error = ErrorCode::ERR_Success;  // the last one reported
    IPEndPoint RemoteAddress;

    // Null once the service is gone.
    std::shared_ptr<AService> Service() const { return service.lock(); }

    Engine::Event<bool>& ConnectCallback() { return connectCallback; }
    Engine::Event<AChannel&, std::int32_t>& ErrorCallback() { return errorCallback; }
    Engine::Event<MemoryStream&>& ReadCallback() { return readCallback; }  // after the reader

    // The channel keeps its reader alive until it is disposed, or the reader is replaced.
    void SetReader(std::shared_ptr<Reader> newReader) { reader = std::move(newReader); }

    // Leaves the service and drops the reader and the read listeners. A connect that is under way
    // reports false.
    void Dispose() override;

    // The one stream that holds each body received, and in which each body to send is built.
    virtual MemoryStream& Stream() = 0;

    virtual void Start() = 0;

    // Queues the whole stream, which must stand at its start, as one frame.
    virtual void Send(MemoryStream& stream) = 0;

protected:
    // Hands the frames of one receive to the reader, then to ReadCallback. It keeps the reader
    // alive, so that a reader that disposes the channel finishes its call.
    class FrameBurst {
    public:
        explicit FrameBurst(const AChannel& channel)
            : _reader(channel.reader), _listeners(channel.readCallback) {}

        // Inlined, since it runs for every frame.
        [[gnu::always_inline]] void OnRead(MemoryStream& frame) {
            try {
                if (_reader) _reader->OnRead(frame);
                if (!_listeners(frame) && !_reader) {
                    throw Engine::Error("The channel has no read listener");
                }
            } catch (...) {
                LogCurrentException();
            }
        }

    private:
        const std::shared_ptr<Reader> _reader;
        Engine::Event<MemoryStream&>::Burst _listeners;
    };

    AChannel(AService& service, const IPEndPoint& remoteAddress);

    void OnConnect(bool succeeded);
    void OnError(std::int32_t error);

private:
    const std::weak_ptr<AService> service;
    Engine::Event<bool> connectCallback;
    Engine::Event<AChannel&, std::int32_t> errorCallback;
    Engine::Event<MemoryStream&> readCallback;
    std::shared_ptr<Reader> reader;
};

}  // namespace NetMessage::Network
