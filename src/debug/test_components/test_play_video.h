#pragma once

#include <array>
#include <vector>

#include "startup/screens/play_video.h"

// A control panel for Quenmar::PlayVideo, which it adds beside the raw image on its object. It
// shows once its clip has loaded; a load that fails is logged, and not tried again.
class TestPlayVideo : public Engine::Component {
public:
    enum class VideoStatus { None, Error, Completed, Playing, Pause, PlayOver };
    enum class ButtonType { Play = 1, Pause, Resume, Stop, AddSpeed };

    static constexpr const char* DynamicAssetPath = "Video/BattleSkill/korivu1_00.mp4";

    VideoStatus status = VideoStatus::None;
    bool autoPlay = false;
    float speed = 1;
    bool isVideoAssetFromUrl = false;  // whether "播放" streams the file, or loads the asset

    // A template whose WeightProperty holds the clip that `autoPlay` plays.
    std::string DynamicPrefabAssetPath = "Prefabs/Effect/SkillTemp/Video/korivu1_00.prefab";

    static void Describe(Engine::Fields<TestPlayVideo>& fields);

private:
    static constexpr std::array<std::string_view, 5> _buttonTile{"播放", "暂停", "继续", "停止",
                                                                 "加速"};

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnGui() override;

    Engine::Task<> Load();
    Engine::Routine PlayOnceLoaded();
    void ChooseButtons();
    void Press(ButtonType button);

    std::string _urlAssetPath;
    Engine::Ref<Engine::RawImage> _rawImage;
    Engine::Ref<Quenmar::PlayVideo> _playVideoCom;
    std::shared_ptr<Engine::VideoClip> _videoClip;
    std::vector<ButtonType> _showButtons;
    VideoStatus _lastStatus = VideoStatus::None;
    bool _isInit = false;
};

inline const char* EnumNames(TestPlayVideo::VideoStatus) {
    return "None Error Completed Playing Pause PlayOver";
}
