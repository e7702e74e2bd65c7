#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/base/asset.h"

namespace Engine {

class Sprite;

// A colour as it lies in vertices and pixels: each channel from 0 to 255.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    static Color32 From(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    bool operator==(const Color32&) const = default;
};

// An Alpha8 texture is white, with one byte of coverage a pixel. Alpha is never premultiplied.
enum class TextureFormat { Rgba32, Alpha8 };
enum class TextureFilter { Bilinear, Point };
enum class TextureWrap { Clamp, Repeat };

// A picture in memory. Its rows run from the bottom up without padding, so pixel (0, 0) lies at
// texture coordinate (0, 0). Whoever draws it keeps a copy, and renews that when Version changes.
class Texture : public Asset {
public:
    static constexpr int kMaxSize = 8192;

    // Transparent. Throws an ArgumentError for a side below 1 or above kMaxSize.
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba32);

    // One white pixel, which stands in wherever a texture is missing.
    static const std::shared_ptr<Texture>& White();

    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2 Size() const { return {_width, _height}; }
    TextureFormat Format() const { return _format; }
    int BytesPerPixel() const { return _format == TextureFormat::Alpha8 ? 1 : 4; }

    ByteView Pixels() const { return _pixels; }

    // Counts as a change, so ask again for each edit.
    std::span<std::uint8_t> EditPixels();

    // Both throw an IndexError outside the texture.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);

    // Pixels keep their coordinates; new ones are transparent.
    void Resize(int width, int height);

    std::uint64_t Version() const { return _version; }

private:
    friend class Sprite;

    std::size_t OffsetOf(int x, int y) const;

    int _width = 0;
    int _height = 0;
    TextureFormat _format;
    Bytes _pixels;
    std::uint64_t _version = 0;
    std::weak_ptr<Sprite> _wholeSprite;
};

// A texture that a video player draws into.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) {}

    // Drops the picture. The texture keeps its size, and may be drawn into again.
    void Release();
};

}  // namespace Engine
