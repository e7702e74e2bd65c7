#include "debug/test_components/test_play_video.h"

#include "debug/button_panel.h"
#include "engine/assets/asset_bundles.h"
#include "engine/base/log.h"
#include "engine/host/application.h"
#include "engine/scene/template.h"
#include "startup/context/runtime_info.h"
#include "startup/game_code/weight_property.h"

using namespace Engine;

namespace {

// Null, with an error logged, if there is none.
std::shared_ptr<VideoClip> ClipOf(const AssetHandle& handle, const std::string& path) {
    const std::shared_ptr<Template> holder = handle.As<Template>();
    if (!handle.As()) {
        Log::Error("{} gave no asset: {}", path, handle.ErrorText());
        return nullptr;
    }
    if (!holder) {
        Log::Error("{} is not an object template", path);
        return nullptr;
    }

    const Ref<SceneObject> object = Instantiate(*holder);
    const auto held = object ? object->GetComponent<Quenmar::WeightProperty>() : nullptr;
    if (held && !held->videoClips.empty() && held->videoClips[0]) return held->videoClips[0];
    Log::Error("{} has no WeightProperty with a video clip", path);
    Destroy(object);
    return nullptr;
}

}  // namespace

void TestPlayVideo::Describe(Fields<TestPlayVideo>& fields) {
    fields.Add("status", &TestPlayVideo::status);
    fields.Add("autoPlay", &TestPlayVideo::autoPlay);
    fields.Add("speed", &TestPlayVideo::speed);
    fields.Add("isVideoAssetFromUrl", &TestPlayVideo::isVideoAssetFromUrl);
    fields.Add("DynamicPrefabAssetPath", &TestPlayVideo::DynamicPrefabAssetPath);
}

void TestPlayVideo::OnCreated() {
    const auto become = [this](VideoStatus next) {
        return Delegate<>(this, [this, next] { status = next; });
    };
    _rawImage = GetComponent<RawImage>();
    _playVideoCom = Owner().AddComponent<Quenmar::PlayVideo>([&](Quenmar::PlayVideo& player) {
        player.isLoop = false;
        player.rawImage = _rawImage;
        player.isFreeAlphaZero = true;
        player.OnCompleted = become(VideoStatus::Completed);
        player.OnLoadError = become(VideoStatus::Error);
        player.OnStartPlay = become(VideoStatus::Playing);
        player.OnPausePlay = become(VideoStatus::Pause);
        player.OnStopPlay = become(VideoStatus::Completed);
        player.OnPlayOver = become(VideoStatus::PlayOver);
    });
    ChooseButtons();
    _urlAssetPath =
        Application::DataPath().string() + "/DynamicRes/Video/BattleSkill/korivu1_00.mp4";
    Load().Forget();
}

void TestPlayVideo::OnEnabled() {
    if (autoPlay) StartRoutine(PlayOnceLoaded());
}

void TestPlayVideo::OnDisabled() {
    StopAllRoutines();  // or the clip would start while the panel is off
    if (_isInit && _playVideoCom) _playVideoCom->Stop();
}

void TestPlayVideo::OnGui() {
    if (!_isInit) return;
    if (status != _lastStatus) ChooseButtons();

    Quenmar::ButtonPanel panel;
    const auto offer = [&](ButtonType button) {
        if (panel.Button(_buttonTile[static_cast<int>(button) - 1])) Press(button);
    };
    for (const ButtonType button : _showButtons) offer(button);
    panel.EndRow();
    panel.Label(fmt::format("当前速度 x{0}", speed));
    panel.EndRow();
    offer(ButtonType::AddSpeed);
}

Task<> TestPlayVideo::Load() {
    if (!co_await RuntimeInfo::LoadPlatformConfig()) co_return;
    co_await AssetBundles::Initialize();
    const std::string path = "Assets/DynamicRes/" + DynamicPrefabAssetPath;
    const AssetHandle handle = co_await AssetBundles::LoadAsync(path);
    if (IsDestroyed()) co_return;

    _videoClip = ClipOf(handle, path);
    _isInit = _videoClip != nullptr;
}

Routine TestPlayVideo::PlayOnceLoaded() {
    while (!_isInit) co_yield Wait::EndOfFrame();
    _playVideoCom->Play(_videoClip, speed);
}

void TestPlayVideo::ChooseButtons() {
    _lastStatus = status;
    switch (status) {
        case VideoStatus::Playing: _showButtons = {ButtonType::Pause, ButtonType::Stop}; break;
        case VideoStatus::Pause: _showButtons = {ButtonType::Resume, ButtonType::Stop}; break;
        default: _showButtons = {ButtonType::Play};
    }
}

void TestPlayVideo::Press(ButtonType button) {
    Quenmar::PlayVideo& player = *_playVideoCom;
    switch (button) {
        case ButtonType::Play:
            player.isStreamingAsset = isVideoAssetFromUrl;
            player.url = isVideoAssetFromUrl ? _urlAssetPath : DynamicAssetPath;
            return player.Play(/*isForceReplay=*/true, speed);
        case ButtonType::Pause: return player.Pause();
        case ButtonType::Resume: return player.Resume();
        case ButtonType::Stop: return player.Stop();
        case ButtonType::AddSpeed: return player.ChangeGameSpeed(speed);
    }
}
