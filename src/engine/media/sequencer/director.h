#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/media/sequencer/sequence.h"
#include "engine/scene/component.h"

namespace Engine {

// How a director's time moves on: by game time each frame, or only when Evaluate is called.
enum class DirectorUpdateMode { GameTime, Manual };

inline const char* EnumNames(DirectorUpdateMode) {
    return "GameTime Manual";
}

// Plays a sequence in the scene, on the objects bound to its tracks.
//
//     director->timeUpdateMode = DirectorUpdateMode::Manual;
//     director->stopped.Add(this, &Skill::OnStopped);
//     director->Play();
//     director->Evaluate(Time::DeltaTime() * speed);  // each frame
//
// Disabling the director freezes it where it is; only Pause and Stop end its clips.
class Director : public Component {
public:
    struct Binding {
        std::string track;
        Ref<Object> target;

        static void Describe(Fields<Binding>& fields);
    };

    enum class State { Stopped, Playing, Paused };

    std::shared_ptr<Sequence> sequence;
    bool playOnAwake = true;  // plays when first enabled
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
    std::vector<Binding> bindings;                               // by track name
    std::map<std::string, Ref<Object>, std::less<>> references;  // for ExposedReference

    // After Stop, and at the end of the sequence.
    Event<Director&> stopped;

    static void Describe(Fields<Director>& fields);

    // From the start when stopped, on from where it was when paused. Without a sequence it does
    // nothing.
    void Play();
    void Pause();

    // Stops the clips that play and goes back to the start.
    void Stop();

    State GetState() const { return _state; }

    // Seconds since the start.
    double Time() const { return _time; }

    // Moves a playing sequence on by `seconds` of its own time, enabled or not. It runs forward
    // only: less than 0 counts as 0. Called from a clip's behaviour, it does nothing.
    void Evaluate(float seconds);

    // Null for a track that nothing is bound to, or whose object is gone.
    Ref<Object> GetBinding(const Track& track) const;
    void SetBinding(const Track& track, const Ref<Object>& target);

private:
    enum class ClipState { Waiting, Playing, Done };

    struct Playback;

    void OnEnabled() override;
    void OnFrame() override;
    void OnDestroyed() override;

    // False once a callback has stopped, paused or rebuilt what `playback` plays.
    bool StillPlays(const std::shared_ptr<Playback>& playback) const;

    // Ends the clips that play, leaving them to play again.
    void Interrupt(const std::shared_ptr<Playback>& playback, ClipState after);

    std::shared_ptr<Playback> _playback;
    State _state = State::Stopped;
    double _time = 0;
    bool _awake = false;
    bool _evaluating = false;
};

}  // namespace Engine
