/*
 * Keeps one GL texture for each engine texture that has been bound, found by the engine texture's
 * address. Bind makes the copy on first use and uploads the pixels again only when the version has
 * moved on. The map holds weak references, so it keeps no texture alive, and DropUnused deletes
 * the copies whose original has expired.
 */
#include "player/render/gles_textures.h"

namespace Host {

using namespace Engine;

namespace {

void Set(GLenum parameter, GLint value) {
    glTexParameteri(GL_TEXTURE_2D, parameter, value);
}

void Upload(const Texture& texture) {
    const bool isCoverage = texture.Format() == TextureFormat::Alpha8;
    // By default GL expects rows padded to four bytes, but a coverage row 5 pixels wide takes just
    // 5.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, isCoverage ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height(),
                 0, isCoverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture.Pixels().data());
    // Coverage is stored as red alone; a shader reads it as (1, 1, 1, coverage).
    Set(GL_TEXTURE_SWIZZLE_R, isCoverage ? GL_ONE : GL_RED);
    Set(GL_TEXTURE_SWIZZLE_G, isCoverage ? GL_ONE : GL_GREEN);
    Set(GL_TEXTURE_SWIZZLE_B, isCoverage ? GL_ONE : GL_BLUE);
    Set(GL_TEXTURE_SWIZZLE_A, isCoverage ? GL_RED : GL_ALPHA);
}

void SetSampling(const Texture& texture) {
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        Set(filter, texture.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR);
    }
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        Set(axis, texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

}  // namespace

void GlesTextures::Bind(int unit, const std::shared_ptr<const Texture>& texture) {
    if (!texture) return Bind(unit, Texture::White());

    Copy& copy = _copies[texture.get()];
    if (copy.name == 0) {
        copy.original = texture;
        glGenTextures(1, &copy.name);
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (std::exchange(copy.version, texture->Version()) != texture->Version()) Upload(*texture);
    // Set at each bind, so a new filter or wrap takes effect without a new version.
    SetSampling(*texture);
}

void GlesTextures::DropUnused() {
    std::erase_if(_copies, [](const auto& entry) {
        const Copy& copy = entry.second;
        if (copy.original.expired()) glDeleteTextures(1, &copy.name);
        return copy.original.expired();
    });
}

}  // namespace Host
