/*
 * Simulates particles frame by frame: OnAnimate moves the living, drops the dead, then emits those
 * born during the frame. Play, Pause and Stop set the flags that decide whether a frame does
 * anything. Emission runs on the time since Play less the delay, while _passesBegun and _owed
 * carry passes and fractions of a particle from one frame to the next, so Play resets all three
 * together.
 */
#include "engine/media/particles/particle_system.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/base/random.h"

namespace Engine {
namespace {

// Whatever a file asks for, a frame has to end.
constexpr int kParticleLimit = 100'000;

// Steps that should add up to a whole may fall this much short of it.
constexpr double kRounding = 1e-6;

float Draw(FloatRange range) {
    return Random::Range(range.min, range.max);
}

bool IsDead(const Particle& particle) {
    return particle.age + kRounding >= particle.lifetime;
}

}  // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Add("playOnAwake", &ParticleSystem::playOnAwake);
    fields.Add("startDelay", &ParticleSystem::startDelay);
    fields.Add("duration", &ParticleSystem::duration);
    fields.Add("loop", &ParticleSystem::loop);
    fields.Add("simulationSpeed", &ParticleSystem::simulationSpeed);
    fields.Add("rate", &ParticleSystem::rate);
    fields.Add("burst", &ParticleSystem::burst);
    fields.Add("maxParticles", &ParticleSystem::maxParticles);
    fields.Add("radius", &ParticleSystem::radius);
    fields.Add("direction", &ParticleSystem::direction);
    fields.Add("startSpeed", &ParticleSystem::startSpeed);
    fields.Add("startSize", &ParticleSystem::startSize);
    fields.Add("startLifetime", &ParticleSystem::startLifetime);
    fields.Add("gravity", &ParticleSystem::gravity);
    fields.Add("colorOverLifetime", &ParticleSystem::colorOverLifetime);
    fields.Add("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
}

void ParticleSystem::Play(WithChildren children) {
    for (const Ref<ParticleSystem>& system : Reach(children)) {
        // A paused system just resumes, without touching _emitting, so one that had finished
        // emitting lets its particles live out. One already emitting is left alone. Otherwise the
        // clock starts over, and particles still alive stay.
        if (std::exchange(system->_paused, false) || std::exchange(system->_emitting, true))
            continue;
        system->_played = system->_owed = system->_passesBegun = 0;
    }
}

void ParticleSystem::Pause(WithChildren children) {
    for (const Ref<ParticleSystem>& system : Reach(children)) {
        // An idle system is not marked, or the next Play would merely lift the pause and start
        // nothing.
        if (system->IsPlaying()) system->_paused = true;
    }
}

void ParticleSystem::Stop(WithChildren children) {
    for (const Ref<ParticleSystem>& system : Reach(children)) {
        system->_emitting = false;
        // Lifting the pause would set the frozen particles moving again, so they are removed
        // instead.
        if (std::exchange(system->_paused, false)) system->_particles.clear();
    }
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Reach(WithChildren children) {
    if (children == WithChildren::No) return {this};
    return Owner().GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::OnEnabled() {
    // Without the children, as reaching them would also start those whose own playOnAwake is
    // false.
    if (playOnAwake) Play(WithChildren::No);
}

void ParticleSystem::OnDisabled() {
    _emitting = _paused = false;
    _particles.clear();
}

void ParticleSystem::OnAnimate() {
    const float seconds = Time::DeltaTime() * simulationSpeed;
    // The negated test stops NaN too. An infinite step would leave _played infinite until the next
    // restart.
    if (!IsPlaying() || !(seconds > 0) || std::isinf(seconds)) return;

    // Before emission, because Emit already advances a newborn to the end of this frame and it
    // would otherwise move twice.
    for (Particle& particle : _particles) Move(particle, seconds);
    std::erase_if(_particles, &IsDead);

    const double before = std::exchange(_played, _played + seconds);
    if (_emitting && _played + kRounding >= startDelay) {
        // With a delay of 0.5, a frame from 0.4 to 0.6 emits for 0 to 0.1.
        EmitBetween(std::max(before - startDelay, 0.0), std::max(_played - startDelay, 0.0));
    }
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    // Half of the gravity step makes this exact for constant acceleration at any frame rate: from
    // rest, a gravity of -10 moves a particle by -5 in one second.
    particle.position += (particle.velocity + gravity * (seconds / 2)) * seconds;
    particle.velocity += gravity * seconds;
    particle.age += seconds;
}

// In seconds since the delay. A particle is born at its own moment between the two, so that a
// stream is even at any frame rate.
void ParticleSystem::EmitBetween(double from, double to) {
    const bool repeats = loop && duration > 0;
    const double pass = repeats ? std::floor((to + kRounding) / duration) : 0;
    // With a duration of 2 and `to` at 4.1, pass 2 is due and its burst is 0.1 seconds old. A
    // frame that spans several passes gives the burst of the last one alone. Without repeats the
    // pass stays 0, so the burst comes once per start.
    if (pass >= _passesBegun) {
        _passesBegun = pass + 1;
        for (int left = std::min(burst, Room()); left > 0; --left) Emit(to - pass * duration);
    }

    const double until = loop ? to : std::min<double>(to, duration);
    if (rate > 0 && until > from) {
        _owed += (until - from) * rate;
        const double due = std::floor(_owed + kRounding);
        _owed -= due;
        // At rate 10, a first frame of 0.25 seconds owes 2.5: two are due, 0.5 stays, and their
        // ages are 0.15 and 0.05, oldest first. If room is short the oldest are skipped and not
        // made up later. Taking the minimum as a double keeps a huge count from overflowing the
        // int.
        for (int left = static_cast<int>(std::min<double>(due, Room())); left > 0; --left) {
            Emit(to - until + (_owed + left - 1) / rate);
        }
    }
    _emitting = loop || to + kRounding < duration;
}

void ParticleSystem::Emit(double age) {
    const float angle = glm::radians(Draw(direction));
    Particle particle{.position = {Random::InsideUnitCircle() * radius, 0},
                      .velocity = Vector3(std::cos(angle), std::sin(angle), 0) * Draw(startSpeed),
                      .startSize = Draw(startSize),
                      .lifetime = Draw(startLifetime)};
    // Rounding can make the age slightly negative, hence the clamp.
    Move(particle, static_cast<float>(std::max(age, 0.0)));
    if (!IsDead(particle)) _particles.push_back(particle);
}

int ParticleSystem::Room() const {
    // Negative once maxParticles drops below the living count; the emitting loops then do not run.
    return std::clamp(maxParticles, 0, kParticleLimit) - static_cast<int>(_particles.size());
}

void Codec<FloatRange>::Read(FloatRange& range, const JsonReader& json) {
    // A lone number fills both ends, so 3 reads as 3 to 3.
    const Vector2 ends = json.IsArray() ? json.As<Vector2>() : Vector2(json.As<float>());
    range = {ends.x, ends.y};
}

void Codec<FloatRange>::Write(const FloatRange& range, JsonWriter json) {
    Codec<Vector2>::Write({range.min, range.max}, json);
}

}  // namespace Engine
