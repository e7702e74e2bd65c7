/*
 * Opens a file or address with FFmpeg and hands out the decoded frames of one track. The
 * constructor opens the container and then the decoder, which needs the chosen stream. Next asks
 * the decoder for a frame, and calls Feed for another packet whenever it has none ready. Bytes in
 * memory reach FFmpeg through ReadBytes and SeekBytes, which share _offset. Failures of FFmpeg
 * calls go through CheckAv and become a FormatError.
 */
#include "engine/media/decoding/track_reader.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "engine/base/error.h"
#include "engine/media/graphics/texture.h"

namespace Engine {
namespace {

constexpr int kInputBufferSize = 32 << 10;
constexpr const char* kSilenceLimit = "30000000";  // microseconds that a server may send nothing

// FFmpeg reads hundreds of formats, among them playlists that name other files. Outside bytes get
// to see only these.
constexpr const char* kContainers = "mov,matroska,mp3,ogg,wav,jpeg_pipe,png_pipe";
constexpr const char* kProtocols = "file,http,https,tcp,tls";

}  // namespace

// Hands back results of 0 or more, so a call can be wrapped in place, as with the stream index in
// OpenDecoder.
int CheckAv(int result) {
    if (result >= 0) return result;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
    av_strerror(result, reason.data(), reason.size());
    throw FormatError(reason.data());
}

TrackReader::TrackReader(MediaSource source, AVMediaType kind, std::stop_token stop)
    : _source(std::move(source)), _stop(std::move(stop)) {
    static std::once_flag silenced;  // failures reach the log as exceptions
    std::call_once(silenced, &av_log_set_level, AV_LOG_QUIET);
    OpenFile();
    OpenDecoder(kind);
}

bool TrackReader::FileHas(AVMediaType kind) const {
    return av_find_best_stream(_file.get(), kind, -1, -1, nullptr, 0) >= 0;
}

// The frame belongs to the reader and is overwritten by the next call. One packet may give several
// frames or none, hence the loop.
const AVFrame* TrackReader::Next() {
    while (true) {
        if (_stop.stop_requested()) CheckAv(AVERROR_EXIT);
        const int result = avcodec_receive_frame(_decoder.get(), _frame.get());
        if (result == AVERROR_EOF) return nullptr;
        if (result != AVERROR(EAGAIN)) {
            CheckAv(result);
            return _frame.get();
        }
        Feed();
    }
}

void TrackReader::OpenFile() {
    AVFormatContext* file = avformat_alloc_context();
    // FFmpeg polls this during blocking calls and gives up when it returns nonzero, so a stop
    // request also ends a wait on the network.
    file->interrupt_callback = {
        [](void* stop) -> int { return static_cast<std::stop_token*>(stop)->stop_requested(); },
        &_stop};
    if (_source.bytes) {
        // Must come from av_malloc, because FFmpeg may free this buffer and put another in its
        // place.
        auto* buffer = static_cast<std::uint8_t*>(av_malloc(kInputBufferSize));
        _input.reset(
            avio_alloc_context(buffer, kInputBufferSize, 0, this, &ReadBytes, nullptr, &SeekBytes));
        file->pb = _input.get();
    }

    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", kContainers, 0);
    av_dict_set(&options, "protocol_whitelist", kProtocols, 0);
    av_dict_set(&options, "rw_timeout", kSilenceLimit, 0);
    av_dict_set(&options, "tls_verify", "1", 0);
    const int result = avformat_open_input(&file, _source.address.c_str(), nullptr, &options);
    av_dict_free(&options);
    // avformat_open_input frees the context itself on failure and nulls `file`. The options are
    // freed and the pointer stored before CheckAv, which may throw.
    _file.reset(file);  // null after a failure
    CheckAv(result);

    // For an image, this look ahead would decode it all a second time.
    const bool isImage = std::string_view(file->iformat->name).ends_with("_pipe");
    if (!isImage) CheckAv(avformat_find_stream_info(file, nullptr));
}

void TrackReader::OpenDecoder(AVMediaType kind) {
    const AVCodec* codec = nullptr;
    _track = _file->streams[CheckAv(av_find_best_stream(_file.get(), kind, -1, -1, &codec, 0))];
    _decoder.reset(avcodec_alloc_context3(codec));
    CheckAv(avcodec_parameters_to_context(_decoder.get(), _track->codecpar));
    _decoder->pkt_timebase = _track->time_base;
    // Bounds the area only, so a long, narrow picture can pass here and still exceed kMaxSize on
    // one side.
    _decoder->max_pixels = std::int64_t{Texture::kMaxSize} * Texture::kMaxSize;
    _decoder->err_recognition |= AV_EF_EXPLODE;  // damage is reported, not papered over
    if (codec->id == AV_CODEC_ID_PNG) _decoder->err_recognition |= AV_EF_CRCCHECK;
    CheckAv(avcodec_open2(_decoder.get(), codec, nullptr));
}

void TrackReader::Feed() {
    av_packet_unref(_packet.get());
    const int result = av_read_frame(_file.get(), _packet.get());
    if (result == AVERROR_EOF) {
        // A failed read can also show up as the end of the file, so the input's own error is
        // checked before the end is believed.
        CheckAv(_file->pb->error);
        CheckAv(avcodec_send_packet(_decoder.get(), nullptr));  // gives up the frames held back
        return;
    }
    CheckAv(result);
    // A packet of another track is skipped, and Next simply calls again.
    if (_packet->stream_index != _track->index) return;
    if (_packet->flags & AV_PKT_FLAG_CORRUPT) CheckAv(AVERROR_INVALIDDATA);
    CheckAv(avcodec_send_packet(_decoder.get(), _packet.get()));
}

// avio_context_free leaves the buffer alone. It is taken from the context, since it may no longer
// be the one allocated in OpenFile.
void TrackReader::FreeInput(AVIOContext** input) {
    av_free((*input)->buffer);
    avio_context_free(input);
}

int TrackReader::ReadBytes(void* reader, std::uint8_t* buffer, int size) {
    auto& self = *static_cast<TrackReader*>(reader);
    const ByteView rest = ByteView(*self._source.bytes).subspan(self._offset);
    // The end has its own code, as FFmpeg does not take a count of 0 for it.
    if (rest.empty()) return AVERROR_EOF;
    const std::size_t count = std::min<std::size_t>(size, rest.size());
    std::ranges::copy(rest.first(count), buffer);
    self._offset += count;
    return static_cast<int>(count);
}

// FFmpeg turns a relative seek into an absolute one before it gets here.
std::int64_t TrackReader::SeekBytes(void* reader, std::int64_t offset, int whence) {
    auto& self = *static_cast<TrackReader*>(reader);
    const std::int64_t size = std::ssize(*self._source.bytes);
    // This asks for the size and moves nothing, so it is answered before `whence` is checked.
    if (whence == AVSEEK_SIZE) return size;
    // An offset equal to the size is allowed, and the next read then reports the end.
    if (whence != SEEK_SET || offset < 0 || offset > size) return AVERROR(EINVAL);
    self._offset = offset;
    return offset;
}

}  // namespace Engine
