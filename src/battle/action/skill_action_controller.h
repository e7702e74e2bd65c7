#pragma once

// Skill templates staged by a track sequence.
//
// A skill template carries a child "Timeline" with a Director whose sequence plays the actor's
// skeletal animation, moves objects, drives a virtual camera, changes the play speed, makes the
// targets react to the hit and plays sounds. SkillActionController, at the template's root, plays
// that sequence at its own speed, binds each track to the right object, puts the pointer children
// of "Pointers" where the game code says, can mirror the template, and says when the sequence
// stops:
//
//     const auto skill = Engine::Instantiate(*slash)->GetComponent<SkillActionController>();
//     skill->_actor = hero;
//     skill->_targets = {enemy};
//     skill->_targetPointer = enemy->Owner().GetTransform();
//     skill->stoppedEvent.Add(*this, &Battle::OnSkillDone);

#include <memory>
#include <vector>

#include "engine/media/audio/audio_clip.h"
#include "engine/media/sequencer/director.h"
#include "engine/media/skeleton/skeleton_renderer.h"

class SkeletalBoneFollower;

class SkillActionController : public Engine::Component {
public:
    // When false the director waits, disabled, for PlayTimeline.
    bool playOnAwake = true;

    // World places that the children of "Pointers" of the same names take at the start.
    Engine::Ref<Engine::Transform> _originPointer;
    Engine::Ref<Engine::Transform> _actorPointer;
    Engine::Ref<Engine::Transform> _targetPointer;
    Engine::Ref<Engine::Transform> _hitPointer;

    // Turns "Pointers" and "Effects" to face the other way.
    bool _isFlipped = false;

    Engine::Ref<Engine::SkeletonRenderer> _actor;
    std::vector<Engine::Ref<Engine::SkeletonRenderer>> _targets;
    std::vector<Engine::Ref<SkeletalBoneFollower>> _boneFollowers;  // are given the actor

    // With the director, when the sequence ends or is stopped.
    Engine::Event<Engine::Director&> stoppedEvent;

    static void Describe(Engine::Fields<SkillActionController>& fields);

    void PlayTimeline();
    void StopTimeline();
    bool IsPlayingTimeline() const;

    // Of the sequence and of the targets; the actor keeps its own.
    void SetTimeScale(float timeScale);

    // The targets play "hit" once, then "idle" in a loop.
    void TriggerHitEvent();

    // Once, at the main camera, and following it.
    void PlayAudioEffect(const std::shared_ptr<Engine::AudioClip>& clip);

protected:
    Engine::Ref<Engine::Director> playableDirector;  // of the child "Timeline"
    float timeScale = 1;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

    void InitPointers();
    void InitExtraScripts();
    void InitTimeline();
    void UpdateTimeline();
    void EventStop(Engine::Director& director);
};
