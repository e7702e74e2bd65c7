#pragma once

// Sound.
//
// A playing sound is in two places. The game's side, a Playback, moves on the engine's clock and
// alone decides when the sound is over, so a game behaves the same with a sound device and without.
// The device's side is a voice in the mixer, which moves as the host pulls samples, a little
// behind.

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/media/audio/audio_clip.h"

namespace Engine {

struct SoundSettings {
    float volume = 1;  // 0 to 1
    float pitch = 1;   // also the speed; at 0 or below the sound is frozen and silent
    bool loop = false;
};

// Adds up the sounds that are playing.
class Mixer {
public:
    static Mixer& Get();

    // For the host, from any one thread: the next samples at AudioClip::kSampleRate, as left and
    // right from -1 to 1. It neither allocates nor frees.
    void Mix(std::span<Vector2> output);

    void Clear();

private:
    friend class Playback;

    struct Voice {
        std::uint64_t id;
        std::shared_ptr<const AudioClip> clip;
        SoundSettings settings;
        double cursor = 0;  // in samples
        bool isLetGo = false;

        void AddTo(std::span<Vector2> output);
    };

    std::uint64_t Start(std::shared_ptr<const AudioClip> clip, SoundSettings settings);
    void Adjust(std::uint64_t id, SoundSettings settings);

    // With `playOut`, what the device has yet to pull of the sound is still heard.
    void End(std::uint64_t id, bool playOut);

    std::mutex _mutex;
    std::vector<Voice> _voices;
    std::uint64_t _lastId = 0;
    bool _isPulled = false;  // without a device, no voice would ever play out
};

// One playing of a clip, from its start. Destroying it before it is over cuts the sound off.
class Playback {
public:
    Playback(const std::shared_ptr<const AudioClip>& clip, SoundSettings settings);
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;
    ~Playback();

    // Once a frame, with the real time that has passed and the settings as they now are.
    void Advance(double seconds, SoundSettings settings);

    bool IsOver() const { return _isOver; }

private:
    std::uint64_t _voice;
    double _length;
    double _time = 0;
    bool _isOver = false;
};

}  // namespace Engine
