#include "engine/media/decoding/sound_decoder.h"

extern "C" {
#include <libswresample/swresample.h>
}

#include "engine/media/decoding/track_reader.h"

namespace Engine {
namespace {

// Converts decoded frames to the samples of a clip.
class Resampler {
public:
    // Null gives the samples that are still held back.
    void Append(const AVFrame* frame, std::vector<AudioClip::Sample>& samples) {
        av_frame_unref(_converted.get());
        _converted->format = AV_SAMPLE_FMT_S16;
        _converted->sample_rate = AudioClip::kSampleRate;
        av_channel_layout_default(&_converted->ch_layout, 2);
        CheckAv(swr_convert_frame(_context.get(), _converted.get(), Labelled(frame)));

        const auto* first = reinterpret_cast<const AudioClip::Sample*>(_converted->data[0]);
        samples.insert(samples.end(), first, first + _converted->nb_samples);
    }

private:
    // A file may give only the number of its channels, and the converter must know which they are.
    const AVFrame* Labelled(const AVFrame* frame) {
        if (!frame || frame->ch_layout.order != AV_CHANNEL_ORDER_UNSPEC) return frame;
        _labelled.reset(av_frame_clone(frame));
        av_channel_layout_default(&_labelled->ch_layout, frame->ch_layout.nb_channels);
        return _labelled.get();
    }

    AvPointer<SwrContext, &swr_free> _context{swr_alloc()};
    AvPointer<AVFrame, &av_frame_free> _converted{av_frame_alloc()};
    AvPointer<AVFrame, &av_frame_free> _labelled;
};

}  // namespace

std::shared_ptr<AudioClip> DecodeSound(MediaSource source, std::stop_token stop) {
    TrackReader reader(std::move(source), AVMEDIA_TYPE_AUDIO, std::move(stop));
    Resampler resampler;
    std::vector<AudioClip::Sample> samples;
    double seconds = 0;
    while (const AVFrame* frame = reader.Next()) {
        // Before converting: a false sample rate can make one frame last for hours.
        seconds += static_cast<double>(frame->nb_samples) / std::max(frame->sample_rate, 1);
        if (seconds > AudioClip::kMaxSeconds) throw FormatError("The sound is too long");
        resampler.Append(frame, samples);
    }
    if (seconds == 0) throw FormatError("The sound is empty");
    resampler.Append(nullptr, samples);
    samples.shrink_to_fit();
    return std::make_shared<AudioClip>(std::move(samples));
}

}  // namespace Engine
