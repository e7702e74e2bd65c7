/*
 * A component made up of lists of shared pointers to assets, which it describes to the engine by
 * name.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/media/audio/audio_clip.h"
#include "engine/media/graphics/material.h"
#include "engine/media/graphics/sprite.h"
#include "engine/media/video/video_clip.h"
#include "engine/scene/component.h"

namespace Quenmar {

// Holds assets, so that they are loaded with its template. It does nothing else.
class WeightProperty : public Engine::Component {
public:
    // The pointers share ownership, so an asset stays alive at least as long as it is in one of
    // these lists.
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;

    // Typed by the base class, so it can also take assets that have no list of their own, such as
    // data assets.
    List<Engine::Asset> objs;
    // Has the same element type as `textures`; the two differ only in the name they are described
    // under.
    List<Engine::Texture> texture2Ds;
    List<Engine::Texture> textures;
    List<Engine::Sprite> sprites;
    List<Engine::RenderTexture> renderTextures;
    List<Engine::Material> materials;
    List<Engine::Shader> shaders;
    List<Engine::VideoClip> videoClips;
    List<Engine::AudioClip> audioClips;

    // A list added above needs its own line here to be described as well.
    static void Describe(Engine::Fields<WeightProperty>& fields) {
        fields.Add("objs", &WeightProperty::objs);
        fields.Add("texture2Ds", &WeightProperty::texture2Ds);
        fields.Add("textures", &WeightProperty::textures);
        fields.Add("sprites", &WeightProperty::sprites);
        fields.Add("renderTextures", &WeightProperty::renderTextures);
        fields.Add("materials", &WeightProperty::materials);
        fields.Add("shaders", &WeightProperty::shaders);
        fields.Add("videoClips", &WeightProperty::videoClips);
        fields.Add("audioClips", &WeightProperty::audioClips);
    }
};

}  // namespace Quenmar
