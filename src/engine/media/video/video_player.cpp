/*
 * Drives a video stream from the animate pass. Each pass advances a clock, takes what has come due
 * by that time, shows the latest picture and then handles an error, a lap's end or the first
 * picture. The clock leads: pictures are chosen by it and the sound is advanced beside it at the
 * same speed. Play creates or resumes the stream, and Stop resets stream, sound and clock
 * together.
 */
#include "engine/media/video/video_player.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace Engine {
namespace {

constexpr float kMaxSpeed = 10;

// Seconds that the clock may run ahead of the decoder before it waits, as on a slow connection.
constexpr double kMaxLead = 0.5;

// Takes source pixels without blending, rounding down: from 4 columns to 2 it picks columns 0 and
// 2. Both textures must have the same bytes per pixel, since only the source's is asked for.
void CopyScaled(const Texture& from, Texture& to) {
    if (from.Size() == to.Size()) {
        std::ranges::copy(from.Pixels(), to.EditPixels().begin());
        return;
    }
    const int pixelSize = from.BytesPerPixel();
    auto output = to.EditPixels().begin();
    for (int y = 0; y < to.Height(); ++y) {
        const std::size_t row = y * from.Height() / to.Height();
        for (int x = 0; x < to.Width(); ++x) {
            const std::size_t pixel = row * from.Width() + x * from.Width() / to.Width();
            output = std::copy_n(&from.Pixels()[pixel * pixelSize], pixelSize, output);
        }
    }
}

}  // namespace

void VideoPlayer::Describe(Fields<VideoPlayer>& fields) {
    fields.Add("source", &VideoPlayer::source);
    fields.Add("clip", &VideoPlayer::clip);
    fields.Add("url", &VideoPlayer::url);
    fields.Add("playOnEnable", &VideoPlayer::playOnEnable);
    fields.Add("waitForFirstFrame", &VideoPlayer::waitForFirstFrame);
    fields.Add("isLooping", &VideoPlayer::isLooping);
    fields.Add("playbackSpeed", &VideoPlayer::playbackSpeed);
    fields.Add("targetTexture", &VideoPlayer::targetTexture);
}

void VideoPlayer::Play() {
    // The stream outlives a pause and an end without looping, so playing again simply goes on into
    // its next lap.
    if (!_stream || _stream->Source() != WantedSource()) {
        Stop();
        _stream.emplace(WantedSource());
    }
    _isPlaying = true;
}

void VideoPlayer::Stop() {
    _stream.reset();
    _sound.reset();
    _time = 0;
    _isPrepared = _isPlaying = false;
}

std::shared_ptr<Texture> VideoPlayer::GetTexture() const {
    return targetTexture ? targetTexture : _ownTexture;
}

void VideoPlayer::OnEnabled() {
    if (playOnEnable && WantedSource() != MediaSource()) Play();
}

void VideoPlayer::OnAnimate() {
    if (!_stream) return;
    AdvanceClock();
    // A pause before the first picture does not return here, so preparing can finish. Until then
    // the stream is asked for time 0, where the first picture starts, even if the clock has run
    // on.
    if (_isPrepared && !_isPlaying) return;

    // One event a frame at the most, and that last: a listener may change everything.
    const VideoStream::News news = _stream->TakeUntil(_isPrepared ? _time : 0);
    if (news.picture) Show(*news.picture);
    if (news.error) {
        Fail(*news.error);
    } else if (news.lapEnd) {
        EndLap(*news.lapEnd);
    } else if (news.picture && !std::exchange(_isPrepared, true)) {
        prepareCompleted();
    }
}

void VideoPlayer::OnDisabled() {
    Stop();
}

MediaSource VideoPlayer::WantedSource() const {
    if (source == VideoSource::Url) return {.address = url};
    return clip ? clip->Source() : MediaSource();
}

void VideoPlayer::AdvanceClock() {
    // With 2 s decoded, the clock stops once it reaches 2.5 s and runs again when the decoder has
    // moved on.
    const bool runs = _isPlaying && playbackSpeed > 0 && (_isPrepared || !waitForFirstFrame) &&
                      _time < _stream->DecodedUntil() + kMaxLead;
    const float speed = runs ? std::min(playbackSpeed, kMaxSpeed) : 0;
    const double seconds = Time::UnscaledDeltaTime();
    _time += seconds * speed;

    // Tried on each running frame, because the sound may not be decoded yet and because every lap
    // needs a new playback.
    if (runs && !_sound) {
        if (const auto sound = _stream->Sound())
            _sound.emplace(sound, SoundSettings{.pitch = speed});
    }
    if (_sound) _sound->Advance(seconds, {.pitch = speed});
}

void VideoPlayer::Show(const Texture& picture) {
    if (targetTexture) return CopyScaled(picture, *targetTexture);
    // The picture is copied into the same object each time, so a pointer from GetTexture goes on
    // showing the later ones.
    if (!_ownTexture) _ownTexture = std::make_shared<Texture>(1, 1);
    *_ownTexture = picture;
}

void VideoPlayer::EndLap(double time) {
    // AdvanceClock starts the sound afresh for the next lap. When looping, the clock is left
    // alone, as the stream's times run on across laps.
    _sound.reset();
    if (!isLooping) {
        _isPlaying = false;
        _time = time;  // where the next lap begins, should it be played again
    }
    loopPointReached();
}

void VideoPlayer::Fail(const std::string& reason) {
    const std::string message = fmt::format("The video \"{}\" cannot be played: {}",
                                            source == VideoSource::Url ? url
                                            : clip                     ? clip->name
                                                                       : "",
                                            reason);
    // Comes before the event, so that a video started by a listener is not stopped again.
    Stop();
    Log::Error("{}", message);
    errorReceived(message);
}

}  // namespace Engine
