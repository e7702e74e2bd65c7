#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/asset.h"
#include "engine/media/audio/audio_clip.h"
#include "engine/media/video/video_clip.h"
#include "engine/scene/template.h"

namespace Quenmar::BattleSkill {

class SkillData;

// What a show's events name, loaded before its clock starts, so that firing an event only copies
// or reuses what is here. Each path is loaded once per show. An asset that could not be loaded, or
// is of another kind, counts as missing.
class ShowAssets {
public:
    // Forgets what the last show loaded, and loads what the events of `data` name.
    void Load(const SkillData& data, bool reversedPlay);

    void Clear();

    // A new copy of the effect of that name, at the top of the scene; empty when it is missing.
    Engine::Ref<Engine::SceneObject> CreateEffect(const std::string& name) const;

    // Null when it is missing.
    std::shared_ptr<Engine::AudioClip> CreateAudioClip(const std::string& name) const;
    std::shared_ptr<Engine::VideoClip> CreateVideoClip(const std::string& name) const;

private:
    // By path; null where the load failed.
    using AssetMap = std::map<std::string, std::shared_ptr<Engine::Asset>>;

    std::string EffectPath(const std::string& name) const;

    // The asset under `path`, as a T, logging that it is used.
    template <class T>
    static std::shared_ptr<T> Find(const AssetMap& assets, const std::string& path);

    int _actorId = 0;
    int _atkType = 0;
    AssetMap _effectAssets, _audioAssets, _videoAssets;
};

}  // namespace Quenmar::BattleSkill
