#pragma once

#include <memory>
#include <unordered_map>

#include <GLES3/gl3.h>

#include "engine/media/graphics/texture.h"

namespace Host {

// The GPU's copies of the engine's textures.
class GlesTextures {
public:
    // Binds the copy to a texture unit, after renewing it if the texture has changed. Null is
    // white.
    void Bind(int unit, const std::shared_ptr<const Engine::Texture>& texture);

    // Frees the copies of textures that are gone. Due before each picture: a new texture may have
    // the address of an old one.
    void DropUnused();

private:
    struct Copy {
        std::weak_ptr<const Engine::Texture> original;
        GLuint name = 0;
        std::uint64_t version = 0;
    };

    std::unordered_map<const Engine::Texture*, Copy> _copies;
};

}  // namespace Host
