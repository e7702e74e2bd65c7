/*
 * Turns the video track of a source into RGBA pictures, one at a time. The state holds one frame
 * decoded ahead, and null there means the end. The first frame fixes the size; Peek converts the
 * held frame, and Read does the same and then fetches the following one to learn how long the
 * picture lasts. Both follow the held frame without a check, so call them only while AtEnd is
 * false.
 */
#include "engine/media/decoding/picture_decoder.h"

#include <algorithm>

extern "C" {
#include <libswscale/swscale.h>
}

#include "engine/media/decoding/track_reader.h"

namespace Engine {
namespace {

// Whatever a file's timestamps say, it neither spins nor stands still for good.
constexpr double kShortestPicture = 0.001;
constexpr double kLongestPicture = 10;

// The value 1.0 in the 16.16 fixed point that swscale takes for contrast and saturation.
constexpr int kFixedPointOne = 1 << 16;

// sws_freeContext takes the context itself, while av_frame_free and its like take a pointer to the
// pointer, so this adapts it for AvPointer.
void FreeScaler(SwsContext** scaler) {
    sws_freeContext(*scaler);
}

// Without this, every video would be taken for standard definition of limited range.
void FollowColorSpace(SwsContext* scaler, const AVFrame& frame) {
    const int* coefficients = sws_getCoefficients(frame.colorspace);
    sws_setColorspaceDetails(scaler, coefficients, frame.color_range == AVCOL_RANGE_JPEG,
                             coefficients, 1, 0, kFixedPointOne, kFixedPointOne);
}

}  // namespace

struct PictureDecoder::State {
    TrackReader reader;
    // Decoded as the state is built, so it must stay declared after `reader`.
    const AVFrame* frame = reader.Next();
    AvPointer<SwsContext, &FreeScaler> scaler;

    // The scaler writes past the end of a row, which a frame of FFmpeg's own allows for.
    AvPointer<AVFrame, &av_frame_free> rgba{av_frame_alloc()};
};

PictureDecoder::PictureDecoder(MediaSource source, std::stop_token stop)
    : _state(new State{{std::move(source), AVMEDIA_TYPE_VIDEO, std::move(stop)}}) {
    if (AtEnd()) throw FormatError("There is no picture");
    AVFrame& rgba = *_state->rgba;
    rgba.format = AV_PIX_FMT_RGBA;
    rgba.width = _width = _state->frame->width;
    rgba.height = _height = _state->frame->height;
    if (std::max(_width, _height) > Texture::kMaxSize)
        throw FormatError("The picture is too large");
    CheckAv(av_frame_get_buffer(&rgba, 0));
}

PictureDecoder::~PictureDecoder() = default;

bool PictureDecoder::HasSound() const {
    return _state->reader.FileHas(AVMEDIA_TYPE_AUDIO);
}

bool PictureDecoder::AtEnd() const {
    return !_state->frame;
}

double PictureDecoder::Read(Texture& picture) {
    Peek(picture);

    const AVFrame*& frame = _state->frame;
    // The start and duration are copied before Next, which refills the same frame.
    const std::int64_t start = frame->best_effort_timestamp;
    auto ticks = static_cast<double>(frame->pkt_duration);
    frame = _state->reader.Next();
    // With a time base of 1/1000, frames at 1000 and 1040 give 40 ticks, or 0.04 seconds. The last
    // picture, or one without a usable timestamp, keeps the packet's duration.
    if (frame && start != AV_NOPTS_VALUE && frame->best_effort_timestamp > start) {
        ticks = static_cast<double>(frame->best_effort_timestamp) - static_cast<double>(start);
    }
    const double seconds = ticks * av_q2d(_state->reader.Track().time_base);
    return seconds > kShortestPicture ? std::min(seconds, kLongestPicture) : kShortestPicture;
}

void PictureDecoder::Peek(Texture& picture) {
    const AVFrame& frame = *_state->frame;
    const AVFrame& rgba = *_state->rgba;
    // The fast conversion works on pairs of pixels.
    const int method = SWS_BILINEAR | (_width % 2 == 0 ? 0 : SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT);
    auto& scaler = _state->scaler;
    // Ownership passes into the call, which returns the old context if the parameters still match,
    // and otherwise frees it and makes a new one.
    scaler.reset(sws_getCachedContext(scaler.release(), frame.width, frame.height,
                                      static_cast<AVPixelFormat>(frame.format), _width, _height,
                                      AV_PIX_FMT_RGBA, method, nullptr, nullptr, nullptr));
    if (!scaler) throw FormatError("The pixel format is not supported");
    FollowColorSpace(scaler.get(), frame);
    CheckAv(sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, rgba.data,
                      rgba.linesize));

    const std::span pixels = picture.EditPixels();
    const std::ptrdiff_t row = std::ssize(pixels) / _height;
    for (std::ptrdiff_t y = 0; y < _height; ++y) {
        // Copies row by row, since linesize may include padding, and flips the picture: with a
        // height of 3, row 0 goes to row 2.
        std::copy_n(rgba.data[0] + y * rgba.linesize[0], row, &pixels[(_height - 1 - y) * row]);
    }
}

}  // namespace Engine
