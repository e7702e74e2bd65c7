/*
 * Adds the playing voices into the host's buffer, while each Playback keeps its own time beside
 * its voice. A Playback starts a voice when built, adjusts it as it advances and ends it when
 * destroyed, and knows it only by id. One mutex guards the voices, as Mix may run on another
 * thread. Mix removes no voice, which is left to End and Clear.
 */
#include "engine/media/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float kFullScale = 32768;
constexpr float kMaxPitch = 16;

// A pitch of 20 becomes 1.25, is clamped to 1 and comes out as 16. A pitch of -2 comes out as 0,
// which AddTo skips.
SoundSettings Limited(SoundSettings settings) {
    return {Clamp01(settings.volume), Clamp01(settings.pitch / kMaxPitch) * kMaxPitch,
            settings.loop};
}

Vector2 ToVector(AudioClip::Sample sample) {
    return Vector2(sample.left, sample.right) / kFullScale;
}

}  // namespace

Mixer& Mixer::Get() {
    // Never destroyed, so the host's thread or a late Playback can still use it while the program
    // exits.
    static auto& mixer = *new Mixer;
    return mixer;
}

void Mixer::Mix(std::span<Vector2> output) {
    std::ranges::fill(output, Vector2());
    const std::lock_guard lock(_mutex);
    _isPulled = true;
    for (Voice& voice : _voices) voice.AddTo(output);
    for (Vector2& sample : output) sample = glm::clamp(sample, -1.0f, 1.0f);
}

// _lastId is kept, so a Playback that outlives this finds no voice under its id, rather than a
// newer sound's.
void Mixer::Clear() {
    const std::lock_guard lock(_mutex);
    _voices.clear();
    _isPulled = false;
}

std::uint64_t Mixer::Start(std::shared_ptr<const AudioClip> clip, SoundSettings settings) {
    const std::lock_guard lock(_mutex);
    _voices.push_back({++_lastId, std::move(clip), Limited(settings)});
    return _lastId;
}

void Mixer::Adjust(std::uint64_t id, SoundSettings settings) {
    const std::lock_guard lock(_mutex);
    const auto voice = std::ranges::find(_voices, id, &Voice::id);
    if (voice != _voices.end()) voice->settings = Limited(settings);
}

void Mixer::End(std::uint64_t id, bool playOut) {
    const std::lock_guard lock(_mutex);
    if (const auto voice = std::ranges::find(_voices, id, &Voice::id); voice != _voices.end()) {
        voice->isLetGo = true;
        if (!playOut) _voices.erase(voice);
    }
    // Sweeps all voices, not just this one: those let go earlier may have played out since.
    std::erase_if(_voices, [&](const Voice& voice) {
        const bool isHeard =
            _isPulled && voice.cursor < static_cast<double>(voice.clip->Samples().size());
        return voice.isLetGo && !isHeard;
    });
}

void Mixer::Voice::AddTo(std::span<Vector2> output) {
    const std::span samples = clip->Samples();
    if (samples.empty() || settings.pitch == 0) return;

    const auto end = static_cast<double>(samples.size());
    for (Vector2& sum : output) {
        if (cursor >= end) {
            if (!settings.loop) return;
            // A high pitch can step over a short clip more than once. With 4 samples, a cursor of
            // 10.5 wraps to 2.5.
            cursor = std::fmod(cursor, end);
        }
        const auto index = static_cast<std::size_t>(cursor);
        // A cursor of 2.25 blends three quarters of sample 2 with a quarter of sample 3. The last
        // sample blends with the first in a loop, and otherwise with itself.
        const std::size_t next = index + 1 < samples.size() ? index + 1 : settings.loop ? 0 : index;
        const auto fraction = static_cast<float>(cursor - static_cast<double>(index));
        sum += Lerp(ToVector(samples[index]), ToVector(samples[next]), fraction) * settings.volume;
        cursor += settings.pitch;
    }
}

Playback::Playback(const std::shared_ptr<const AudioClip>& clip, SoundSettings settings)
    : _voice(Mixer::Get().Start(clip, settings)), _length(clip->Length()) {}

Playback::~Playback() {
    Mixer::Get().End(_voice, _isOver);
}

void Playback::Advance(double seconds, SoundSettings settings) {
    if (_isOver) return;
    Mixer::Get().Adjust(_voice, settings);
    _time += seconds * Limited(settings).pitch;
    // The wrapped time stays below the length, so a loop is not over. An empty clip skips this and
    // is over at once, as 0 >= 0.
    if (settings.loop && _length > 0) _time = std::fmod(_time, _length);
    _isOver = _time >= _length;
}

}  // namespace Engine
