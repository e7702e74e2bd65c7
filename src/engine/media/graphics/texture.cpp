/*
 * Stores pixels in one packed array of bytes and takes a fresh version number whenever they are
 * resized or handed out for editing. Access to a single pixel goes through OffsetOf, which checks
 * the bounds.
 */
#include "engine/media/graphics/texture.h"

#include <algorithm>
#include <array>
#include <atomic>

namespace Engine {
namespace {

// Unique among all textures, so that assigning one to another reads as a change too.
std::uint64_t NewVersion() {
    static std::atomic<std::uint64_t> last = 0;
    // Counts from 1, so the 0 that the field starts with is never handed out.
    return ++last;
}

}  // namespace

Texture::Texture(int width, int height, TextureFormat format) : _format(format) {
    Resize(width, height);
}

const std::shared_ptr<Texture>& Texture::White() {
    // Never freed, so the reference stays valid even while other statics are destroyed at exit.
    static const auto& white = *[] {
        auto* texture = new std::shared_ptr(std::make_shared<Texture>(1, 1));
        (*texture)->SetPixel(0, 0, {});
        return texture;
    }();
    return white;
}

std::span<std::uint8_t> Texture::EditPixels() {
    _version = NewVersion();
    return _pixels;
}

Color32 Texture::GetPixel(int x, int y) const {
    const std::uint8_t* pixel = &_pixels[OffsetOf(x, y)];
    // The other channels keep their default of 255, which makes the pixel white.
    if (_format == TextureFormat::Alpha8) return {.a = *pixel};
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Texture::SetPixel(int x, int y, Color32 color) {
    std::uint8_t* pixel = &EditPixels()[OffsetOf(x, y)];
    if (_format == TextureFormat::Alpha8) {
        *pixel = color.a;
    } else {
        std::ranges::copy(std::array{color.r, color.g, color.b, color.a}, pixel);
    }
}

void Texture::Resize(int width, int height) {
    // Checked before anything changes, so a refused size leaves the texture as it was.
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxSize) {
        throw ArgumentError("A texture cannot be {} by {} pixels", width, height);
    }
    const int oldRow = _width * BytesPerPixel();
    const int newRow = width * BytesPerPixel();
    Bytes pixels(static_cast<std::size_t>(newRow) * height);
    // Row by row, since the row length may differ: from 4 by 4 to 2 by 8 in Rgba32, 8 bytes of
    // each of the 4 old rows are kept. In the constructor the old height is 0 and nothing is
    // copied.
    for (std::ptrdiff_t y = 0; y < std::min(height, _height); ++y) {
        std::copy_n(&_pixels[y * oldRow], std::min(oldRow, newRow), &pixels[y * newRow]);
    }
    _pixels = std::move(pixels);
    _width = width;
    _height = height;
    _version = NewVersion();
}

std::size_t Texture::OffsetOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        throw IndexError("({}, {}) lies outside a texture of {} by {}", x, y, _width, _height);
    }
    // In a 4 pixel wide Rgba32 texture, (1, 2) lies at (2 * 4 + 1) * 4 = 36.
    return (static_cast<std::size_t>(y) * _width + x) * BytesPerPixel();
}

void RenderTexture::Release() {
    std::ranges::fill(EditPixels(), 0);
}

}  // namespace Engine
