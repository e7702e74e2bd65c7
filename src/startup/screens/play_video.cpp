/*
 * Drives an engine video player through a set of statuses and puts its picture on a raw image. A
 * play by url goes through LoadClip to a stream or a bundled clip, raises Completed once loaded
 * and then Playing; a play with a held clip goes straight to Playing. Both begin in BeginStart,
 * which raises _starts, so that code going on after a callback or a frame's wait can tell that a
 * newer start has taken over.
 */
#include "startup/screens/play_video.h"

#include "core/tools/value_tools.h"
#include "engine/base/scheduler.h"
#include "startup/screens/video_loader.h"

namespace Quenmar {

using namespace Engine;

void PlayVideo::Describe(Fields<PlayVideo>& fields) {
    fields.Add("isStreamingAsset", &PlayVideo::isStreamingAsset);
    fields.Add("url", &PlayVideo::url);
    fields.Add("isLoop", &PlayVideo::isLoop);
    fields.Add("isFreeAlphaZero", &PlayVideo::isFreeAlphaZero);
    fields.Add("rawImage", &PlayVideo::rawImage);
}

void PlayVideo::Play(bool isForceReplay, float speed) {
    if (_isPlay && !isForceReplay) return;
    BeginStart(speed);
    // Forced, since a replay during a load finds the status already at LoadClip and would
    // otherwise load nothing.
    ChangeStatus(Status::LoadClip, true);
}

void PlayVideo::Play(const std::shared_ptr<VideoClip>& videoClip, float speed) {
    if (!videoClip) return;
    BeginStart(speed);
    SetClip(videoClip);
    StartPlayer();
    ChangeStatus(Status::Playing, true);
}

void PlayVideo::Stop() {
    if ((_status != Status::Playing && _status != Status::Pause) || !_videoPlayerCom) return;
    _videoPlayerCom->Stop();
    ReleaseTarget();
    _isPlay = false;

    // OnStopPlay may start another video. If _starts was 4 and is now 5, Completed would overwrite
    // the new video's status, so it is skipped.
    const auto start = _starts;
    OnStopPlay();
    if (start == _starts) ChangeStatus(Status::Completed);
}

void PlayVideo::Pause() {
    if (_status != Status::Playing || !_videoPlayerCom) return;
    _videoPlayerCom->Pause();
    ChangeStatus(Status::Pause);
}

void PlayVideo::Resume() {
    if (_status != Status::Pause || !_videoPlayerCom) return;
    _videoPlayerCom->Play();
    ChangeStatus(Status::Playing);
}

void PlayVideo::ChangeGameSpeed(float gameSpeed) {
    if (Tools::IsFloatNearest(gameSpeed, _gameSpeed)) return;
    _gameSpeed = gameSpeed;
    if (_videoPlayerCom) _videoPlayerCom->playbackSpeed = gameSpeed;
}

bool PlayVideo::IsRunning() const {
    return _videoPlayerCom && _videoPlayerCom->IsActiveAndEnabled() && _videoPlayerCom->IsPlaying();
}

// Stores the status and sets the image's alpha before calling the delegate, which comes last
// because a listener may change the status again or destroy this object. Setting the current
// status again raises nothing unless forced.
void PlayVideo::ChangeStatus(Status status, bool forceChange) {
    if (IsDestroyed() || (status == _status && !forceChange)) return;
    _status = status;
    if (isFreeAlphaZero && rawImage) {
        const bool shows = status == Status::Playing || status == Status::Pause;
        rawImage->color = shows ? _showColor : _hideColor;
    }

    switch (status) {
        case Status::None: return;
        case Status::LoadClip: return (isStreamingAsset ? LoadStream() : LoadByPath()).Forget();
        case Status::Completed: return OnCompleted();
        case Status::LoadError: return OnLoadError();
        case Status::Playing: return OnStartPlay();
        case Status::Pause: return OnPausePlay();
    }
}

VideoPlayer& PlayVideo::Player() {
    if (!_videoPlayerCom) {
        _videoPlayerCom = Owner().AddComponent<VideoPlayer>([this](VideoPlayer& player) {
            player.playOnEnable = false;
            player.waitForFirstFrame = true;
            player.loopPointReached.Add(this, &PlayVideo::OnLoopEnd);
            player.errorReceived.Add(this, [this](const std::string&) { OnError(); });
        });
    }
    return *_videoPlayerCom;
}

void PlayVideo::BeginStart(float speed) {
    Player().Stop();
    Player().isLooping = isLoop;
    _gameSpeed = speed;
    _isPlay = true;
    ++_starts;
}

void PlayVideo::SetClip(const std::shared_ptr<VideoClip>& clip) {
    // The texture is kept while clips match its size: after a 1280x720 clip, another of that size
    // reuses it, and a 1920x1080 one gets a new texture.
    if (!_renderTexture || _renderTexture->Size() != Vector2(clip->Width(), clip->Height())) {
        // An image that another caller pointed at the old one must not go on showing its picture.
        if (_renderTexture) _renderTexture->Release();
        _renderTexture = std::make_shared<RenderTexture>(clip->Width(), clip->Height());
    }
    Player().source = VideoSource::Clip;
    Player().clip = clip;
    Player().targetTexture = _renderTexture;
}

void PlayVideo::StartPlayer() {
    Player().playbackSpeed = _gameSpeed;
    Player().Play();
    if (rawImage) rawImage->texture = Player().GetTexture();
}

Task<> PlayVideo::LoadStream() {
    const Ref<VideoPlayer> player = Player();
    player->source = VideoSource::Url;
    player->url = url;
    player->targetTexture = nullptr;
    player->playbackSpeed = _gameSpeed;
    player->Play();

    // The player can vanish or stop during the wait, so both are checked after each frame. When a
    // newer start has taken over, _isPlay is left alone, as it now belongs to that start.
    for (const auto start = _starts; !player->IsPrepared();) {
        co_await NextFrame();
        if (start != _starts || IsDestroyed()) co_return;
        if (!player || !player->IsPlaying()) {
            _isPlay = false;  // it failed, or its object was deactivated
            co_return;
        }
    }
    OnLoaded();
}

Task<> PlayVideo::LoadByPath() {
    const auto clip = co_await LoadVideo();
    if (IsDestroyed()) co_return;
    if (!clip) {
        _isPlay = false;
        co_return ChangeStatus(Status::LoadError);
    }
    SetClip(clip);
    OnLoaded();
}

Task<std::shared_ptr<VideoClip>> PlayVideo::LoadVideo() {
    // Copied because url may change during the load, and the clip must be cached under the path it
    // came from. A failed load is not cached, so the next play tries again.
    const std::string path = url;
    if (const auto held = _loadAssets.find(path); held != _loadAssets.end()) co_return held->second;

    const auto clip = co_await LoadVideoClip(path);
    if (clip) _loadAssets[path] = clip;
    co_return clip;
}

// Completed here means loaded. If its listener starts another video, or an error clears _isPlay,
// this one is not started.
void PlayVideo::OnLoaded() {
    const auto start = _starts;
    ChangeStatus(Status::Completed);
    if (start != _starts || !_isPlay || IsDestroyed()) return;
    StartPlayer();
    ChangeStatus(Status::Playing);
}

void PlayVideo::OnLoopEnd() {
    const auto start = _starts;
    OnPlayOver();
    // A looping player carries on by itself, so its status is left alone. Otherwise _isPlay stays
    // set, and an unforced Play is still ignored after a natural end.
    if (start != _starts || !_videoPlayerCom || _videoPlayerCom->isLooping) return;
    ReleaseTarget();
    ChangeStatus(Status::Completed);
}

void PlayVideo::OnError() {
    ReleaseTarget();
    _isPlay = false;
    ChangeStatus(Status::LoadError);
}

// A stream has no target, and its last picture stays.
void PlayVideo::ReleaseTarget() {
    const auto target = std::exchange(_videoPlayerCom->targetTexture, nullptr);
    if (!target) return;
    target->Release();
    if (rawImage) rawImage->texture = nullptr;
}

void PlayVideo::Clear() {
    if (_videoPlayerCom) _videoPlayerCom->Stop();
    _loadAssets.clear();
    if (_renderTexture) std::exchange(_renderTexture, nullptr)->Release();
}

}  // namespace Quenmar
