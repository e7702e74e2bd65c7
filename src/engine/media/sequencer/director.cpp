/*
 * Plays a sequence by walking a flat list of its clips and telling each clip's behaviour when it
 * starts, runs and stops. Play builds that list, Evaluate moves the time on and walks it, and
 * Pause, Stop and destruction end the playing clips through Interrupt. Behaviours may call back
 * into the director, so a clip's state changes before its start and stop callbacks, and Evaluate
 * checks after each callback whether to go on. Bindings are looked up by track name at each
 * callback, so a changed binding counts from the next one.
 */
#include "engine/media/sequencer/director.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/scope_exit.h"

namespace Engine {

// What a built sequence plays: a behaviour and a state for each clip. Callbacks may stop or rebuild
// it, so each evaluation holds its own share and checks that it is still the director's.
struct Director::Playback {
    struct Entry {
        // Both pointers lead into `sequence` below, whose share keeps them valid.
        const Track* track;
        const Clip* clip;
        std::unique_ptr<ClipBehaviour> behaviour;
        ClipState state = ClipState::Waiting;
    };

    std::shared_ptr<const Sequence> sequence;
    std::vector<Entry> entries;
};

Object* Detail::FindExposed(const Director& director, std::string_view name) {
    const auto found = director.references.find(name);
    return found == director.references.end() ? nullptr : found->second.Get();
}

void Director::Binding::Describe(Fields<Binding>& fields) {
    fields.Add("track", &Binding::track);
    fields.Add("target", &Binding::target);
}

void Director::Describe(Fields<Director>& fields) {
    fields.Add("sequence", &Director::sequence);
    fields.Add("playOnAwake", &Director::playOnAwake);
    fields.Add("timeUpdateMode", &Director::timeUpdateMode);
    fields.Add("bindings", &Director::bindings);
    fields.Add("references", &Director::references);
}

void Director::Play() {
    // Resuming only flips the state: Pause left the interrupted clips Waiting, so the next
    // Evaluate starts them again.
    if (_state == State::Paused) _state = State::Playing;
    if (_state != State::Stopped || !sequence) return;

    auto playback = std::make_shared<Playback>();
    playback->sequence = sequence;
    for (const auto& track : sequence->tracks) {
        for (const Clip& clip : track->clips) {
            auto behaviour = clip.asset->CreateBehaviour(*this);
            // An asset may create nothing; the base behaviour, which ignores its callbacks, then
            // stands in and spares later null checks.
            if (!behaviour) behaviour = std::make_unique<ClipBehaviour>();
            playback->entries.push_back({track.get(), &clip, std::move(behaviour)});
        }
    }
    _playback = std::move(playback);
    _time = 0;
    _state = State::Playing;
}

void Director::Pause() {
    if (_state != State::Playing) return;
    _state = State::Paused;
    Interrupt(_playback, ClipState::Waiting);
}

void Director::Stop() {
    if (_state == State::Stopped) return;
    _state = State::Stopped;
    _time = 0;
    // With the playback already out of the member, a callback can call Play and build a new one,
    // while the old one lives until Interrupt returns.
    Interrupt(std::exchange(_playback, nullptr), ClipState::Done);
    stopped(*this);
}

void Director::Interrupt(const std::shared_ptr<Playback>& playback, ClipState after) {
    if (!playback) return;
    for (Playback::Entry& entry : playback->entries) {
        if (entry.state != ClipState::Playing) continue;
        // Set before the callback, so that a nested Interrupt does not stop this clip twice.
        entry.state = after;
        entry.behaviour->OnClipStopped(
            {GetBinding(*entry.track).Get(), 0, entry.clip->duration, *this});
    }
}

bool Director::StillPlays(const std::shared_ptr<Playback>& playback) const {
    // The pointer tells a replay from the same run: after Stop and Play in a callback the state is
    // Playing again, but the list is new.
    return _playback == playback && _state == State::Playing && !IsDestroyed();
}

void Director::Evaluate(float seconds) {
    if (_state != State::Playing || _evaluating) return;
    _evaluating = true;
    const ScopeExit done([this] { _evaluating = false; });

    const float delta = std::max(seconds, 0.0f);
    const double now = _time + delta;
    _time = now;

    // This share keeps the entries alive when a callback stops the director.
    const std::shared_ptr<Playback> playback = _playback;
    for (Playback::Entry& entry : playback->entries) {
        const Clip& clip = *entry.clip;
        const auto frame = [&] {
            return ClipFrame{GetBinding(*entry.track).Get(), delta, clip.duration, *this};
        };
        // One step may pass a whole clip: going from 0.5 to 3, a clip from 1 to 2 still gets its
        // start, one frame and its stop. A clip of duration 0 gets the same three calls.
        if (entry.state == ClipState::Waiting && clip.start <= now) {
            entry.state = ClipState::Playing;
            entry.behaviour->OnClipStarted(frame());
            if (!StillPlays(playback)) return;
        }
        if (entry.state != ClipState::Playing) continue;
        entry.behaviour->OnClipFrame(frame());
        if (!StillPlays(playback)) return;
        if (now >= clip.End()) {
            entry.state = ClipState::Done;
            entry.behaviour->OnClipStopped(frame());
            if (!StillPlays(playback)) return;
        }
    }
    if (now >= playback->sequence->Duration()) Stop();
}

Ref<Object> Director::GetBinding(const Track& track) const {
    const auto found = std::ranges::find(bindings, track.name, &Binding::track);
    return found == bindings.end() ? nullptr : found->target;
}

void Director::SetBinding(const Track& track, const Ref<Object>& target) {
    const auto found = std::ranges::find(bindings, track.name, &Binding::track);
    if (found != bindings.end()) {
        found->target = target;
    } else {
        bindings.push_back({track.name, target});
    }
}

void Director::OnEnabled() {
    // The flag is set at the first enabling even when playOnAwake is off, so turning that on later
    // does not make a second enabling play.
    if (std::exchange(_awake, true) || !playOnAwake) return;
    Play();
}

void Director::OnFrame() {
    if (timeUpdateMode == DirectorUpdateMode::GameTime) Evaluate(Time::DeltaTime());
}

// A director that goes away mid-sequence still lets its clips put back what they changed.
void Director::OnDestroyed() {
    // A paused director has no playing clips left to end. Unlike Stop, this does not raise
    // `stopped`.
    if (_state != State::Playing) return;
    _state = State::Stopped;
    Interrupt(std::exchange(_playback, nullptr), ClipState::Done);
}

}  // namespace Engine
