#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/base/task.h"
#include "engine/media/video/video_player.h"
#include "engine/ui/graphics/raw_image.h"

namespace Quenmar {

// Plays one video at a time on a raw image. Any callback may start another, or destroy the player.
class PlayVideo : public Engine::Component {
public:
    // Completed means both that a clip has loaded and that it has ended or was stopped.
    enum class Status { None, LoadClip, Completed, LoadError, Playing, Pause };

    // Whether `url` is an address to stream from, or else a path below "Assets/DynamicRes/".
    bool isStreamingAsset = false;
    std::string url;

    bool isLoop = false;           // read at every start
    bool isFreeAlphaZero = false;  // whether the image is transparent while nothing plays
    Engine::Ref<Engine::RawImage> rawImage;

    Engine::Delegate<> OnCompleted;
    Engine::Delegate<> OnLoadError;  // also for a video that fails as it plays
    Engine::Delegate<> OnStartPlay;
    Engine::Delegate<> OnPausePlay;
    Engine::Delegate<> OnStopPlay;
    Engine::Delegate<> OnPlayOver;  // at the end of the clip, looping or not

    static void Describe(Engine::Fields<PlayVideo>& fields);

    // Loads and plays `url`. Unless forced, it is ignored from one start until Stop or an error.
    void Play(bool isForceReplay, float speed = 1);

    // Plays a clip that the caller holds, in place of any other. Does nothing for null.
    void Play(const std::shared_ptr<Engine::VideoClip>& videoClip, float speed = 1);
    void Play(std::nullptr_t, float = 1) {}

    // Each is ignored where it makes no sense, and so is Stop while a clip is loading.
    void Stop();
    void Pause();
    void Resume();

    void ChangeGameSpeed(float gameSpeed);

    Status GetStatus() const { return _status; }

    // Whether a video is on its way to its end. Deactivating the object stops it without a
    // callback.
    bool IsRunning() const;

private:
    static constexpr Engine::Color _hideColor{1, 1, 1, 0};
    static constexpr Engine::Color _showColor{1, 1, 1, 1};

    void OnDestroyed() override { Clear(); }

    void ChangeStatus(Status status, bool forceChange = false);

    Engine::VideoPlayer& Player();
    void BeginStart(float speed);
    void SetClip(const std::shared_ptr<Engine::VideoClip>& clip);
    void StartPlayer();

    Engine::Task<> LoadStream();
    Engine::Task<> LoadByPath();
    Engine::Task<std::shared_ptr<Engine::VideoClip>> LoadVideo();
    void OnLoaded();

    void OnLoopEnd();
    void OnError();
    void ReleaseTarget();
    void Clear();

    Engine::Ref<Engine::VideoPlayer> _videoPlayerCom;
    std::shared_ptr<Engine::RenderTexture> _renderTexture;
    std::map<std::string, std::shared_ptr<Engine::VideoClip>> _loadAssets;  // by `url`
    Status _status = Status::None;
    bool _isPlay = false;
    float _gameSpeed = 0;
    std::uint64_t _starts = 0;  // by which a callback is known to have started another video
};

}  // namespace Quenmar
