/*
 * Starts, moves on and drops the playbacks of a component, using unscaled time once a frame. The
 * clip has a single playback, while one-shots gather in a list until each is over. A temporary
 * source destroys its own object once nothing is left to play.
 */
#include "engine/media/audio/audio_source.h"

#include "engine/base/clock.h"
#include "engine/scene/transform.h"

namespace Engine {

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::clip);
    fields.Add("playOnEnable", &AudioSource::playOnEnable);
    fields.Add("loop", &AudioSource::loop);
    fields.Add("volume", &AudioSource::volume);
    fields.Add("pitch", &AudioSource::pitch);
}

void AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vector3 position) {
    if (!clip) return;
    const Ref<SceneObject> object = SceneObject::Create("One shot audio");
    object->GetTransform().SetPosition(position);
    // No call to Play is needed: playOnEnable is true by default, so OnEnabled starts the clip.
    object->AddComponent<AudioSource>([&](AudioSource& source) {
        source.clip = clip;
        source._isTemporary = true;
    });
}

void AudioSource::Play() {
    // Emplacing destroys a playback that is still running, so playing again cuts the old sound off
    // and starts over.
    if (clip && CanPlay()) _playback.emplace(clip, SoundSettings{volume, pitch, loop});
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot) {
    if (shot && CanPlay()) _oneShots.emplace_back(shot, SoundSettings{volume, pitch});
}

void AudioSource::Stop() {
    _playback.reset();
    _oneShots.clear();
}

void AudioSource::OnEnabled() {
    if (playOnEnable) Play();
}

void AudioSource::OnAnimate() {
    const double seconds = Time::UnscaledDeltaTime();
    // The settings are passed anew each frame, which is how a change to volume, pitch or loop
    // reaches a sound already playing.
    if (_playback) _playback->Advance(seconds, {volume, pitch, loop});
    if (_playback && _playback->IsOver()) _playback.reset();

    for (Playback& shot : _oneShots) shot.Advance(seconds, {volume, pitch});
    _oneShots.remove_if([](const Playback& shot) { return shot.IsOver(); });

    if (_isTemporary && !IsPlaying()) Destroy(Owner());
}

void AudioSource::OnDisabled() {
    Stop();
}

}  // namespace Engine
