#pragma once

#include <span>
#include <vector>

#include "engine/media/animation/keys.h"
#include "engine/scene/component.h"

namespace Engine {

// What each particle draws its own value from. In JSON, a number or [least, most].
struct FloatRange {
    float min = 0;
    float max = min;

    bool operator==(const FloatRange&) const = default;
};

// In the space of its system's transform.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float startSize = 0;
    float age = 0;  // seconds, as is the next
    float lifetime = 0;
};

// Whether a call reaches the particle systems on the active objects below too.
enum class WithChildren { No, Yes };

// Emits and moves particles, in the xy plane of its transform and on game time. A
// ParticleSystemRenderer on the same object draws them. Disabling it removes them all.
class ParticleSystem : public Component {
public:
    bool playOnAwake = true;  // at each enable
    float startDelay = 0;     // seconds before the first pass; may be changed until then
    float duration = 1;       // seconds that a pass emits for
    bool loop = true;
    float simulationSpeed = 1;  // 0 freezes it

    float rate = 10;  // particles a second
    int burst = 0;    // particles at the start of each pass
    int maxParticles = 1000;

    float radius = 0;              // of the disc that they start in
    FloatRange direction{0, 360};  // degrees from +x towards +y
    FloatRange startSpeed{1};
    FloatRange startSize{1};
    FloatRange startLifetime{1};
    Vector3 gravity;

    // Over a life from 0 to 1. The size is a factor.
    Keys<Color> colorOverLifetime;
    Keys<float> sizeOverLifetime;

    static void Describe(Fields<ParticleSystem>& fields);

    // Goes on from a pause, and starts over if it is not emitting.
    void Play(WithChildren children = WithChildren::Yes);
    void Pause(WithChildren children = WithChildren::Yes);

    // Ends the emission. The particles live out their lives, unless they were paused.
    void Stop(WithChildren children = WithChildren::Yes);

    // Not paused, and it has particles or more to come.
    bool IsPlaying() const { return !_paused && (_emitting || !_particles.empty()); }
    bool IsPaused() const { return _paused; }

    // Oldest first.
    std::span<const Particle> Particles() const { return _particles; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnAnimate() override;

    std::vector<Ref<ParticleSystem>> Reach(WithChildren children);
    void Move(Particle& particle, float seconds) const;
    void EmitBetween(double from, double to);
    void Emit(double age);
    int Room() const;

    std::vector<Particle> _particles;
    double _played = 0;  // seconds since Play, the delay included
    double _owed = 0;    // the fraction of a particle that the rate has left over
    double _passesBegun = 0;
    bool _emitting = false;
    bool _paused = false;
};

template <>
struct Codec<FloatRange> : CopiedByValue<FloatRange> {
    static void Read(FloatRange& range, const JsonReader& json);
    static void Write(const FloatRange& range, JsonWriter json);
};

}  // namespace Engine
