#pragma once

// For this folder only: it brings in FFmpeg's headers.

#include <memory>
#include <stop_token>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "engine/media/decoding/media_source.h"

namespace Engine {

template <auto Free>
struct AvDeleter {
    void operator()(auto* owned) const { Free(&owned); }
};

// Owns something that FFmpeg frees through the address of its pointer.
template <class T, auto Free>
using AvPointer = std::unique_ptr<T, AvDeleter<Free>>;

// Gives a result of 0 or more back, and throws a FormatError for a failure.
int CheckAv(int result);

// Decodes the sound or the pictures of a file, in order. Every call may block, and throws a
// FormatError for a file that is missing or damaged, or once `stop` is requested.
class TrackReader {
public:
    TrackReader(MediaSource source, AVMediaType kind, std::stop_token stop);
    TrackReader(const TrackReader&) = delete;
    TrackReader& operator=(const TrackReader&) = delete;

    bool FileHas(AVMediaType kind) const;
    const AVStream& Track() const { return *_track; }

    // Null at the end. The frame is good until the next call.
    const AVFrame* Next();

private:
    static void FreeInput(AVIOContext** input);
    static int ReadBytes(void* reader, std::uint8_t* buffer, int size);
    static std::int64_t SeekBytes(void* reader, std::int64_t offset, int whence);

    void OpenFile();
    void OpenDecoder(AVMediaType kind);
    void Feed();

    MediaSource _source;
    std::stop_token _stop;
    std::size_t _offset = 0;  // into the source's bytes

    AvPointer<AVIOContext, &FreeInput> _input;
    AvPointer<AVFormatContext, &avformat_close_input> _file;
    AvPointer<AVCodecContext, &avcodec_free_context> _decoder;
    AvPointer<AVPacket, &av_packet_free> _packet{av_packet_alloc()};
    AvPointer<AVFrame, &av_frame_free> _frame{av_frame_alloc()};
    const AVStream* _track = nullptr;
};

}  // namespace Engine
