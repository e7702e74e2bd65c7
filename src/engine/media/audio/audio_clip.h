#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/asset.h"

namespace Engine {

// A sound, decoded whole. It never changes, so the mixer's thread may read it.
class AudioClip : public Asset {
public:
    struct Sample {
        std::int16_t left = 0, right = 0;
    };

    static constexpr int kSampleRate = 48'000;
    static constexpr int kMaxSeconds = 15 * 60;

    explicit AudioClip(std::vector<Sample> samples) : _samples(std::move(samples)) {}

    // Reads an MP3, Ogg or WAV file. Throws a FormatError if it is damaged or too long.
    static std::shared_ptr<AudioClip> Decode(Bytes file);

    std::span<const Sample> Samples() const { return _samples; }

    // In seconds.
    double Length() const { return static_cast<double>(_samples.size()) / kSampleRate; }

private:
    std::vector<Sample> _samples;
};

}  // namespace Engine
