// The GUI's text. Only what can be seen is rasterised, so a huge log line costs little.

#include <algorithm>
#include <bit>

#include <imgui.h>

#include "engine/base/text.h"
#include "engine/ui/gui/gui.h"
#include "engine/ui/gui/gui_pass.h"
#include "engine/ui/text/font.h"

namespace Engine::Gui {
namespace {

constexpr int kQuadIndices = 6;
constexpr int kQuadVertices = 4;

float Advance(char32_t character, int fontSize) {
    // The font measures in units of its size: an advance of 0.5 at size 18 is 9 pixels.
    return Font::Default()->Advance(character) * fontSize;
}

float LinePitch(int fontSize) {
    return Font::Default()->LineHeight() * fontSize;
}

float WidthOf(std::u32string_view line, int fontSize) {
    float width = 0;
    for (const char32_t character : line) width += Advance(character, fontSize);
    return width;
}

// `pen` is where the baseline begins.
void DrawLine(ImDrawList& surface, std::u32string_view line, Vector2 pen, const Style& style) {
    const int size = style.fontSize;
    // Characters that end left of the clip are dropped, but the pen still moves past them, so the
    // rest keep their places.
    while (!line.empty() && pen.x + Advance(line.front(), size) < surface.GetClipRectMin().x) {
        pen.x += Advance(line.front(), size);
        line.remove_prefix(1);
    }
    std::size_t count = 0;
    // Stops at the first character that would start at or beyond the right edge; one that is
    // partly visible is kept.
    for (float x = pen.x; count < line.size() && x < surface.GetClipRectMax().x; ++count) {
        x += Advance(line[count], size);
    }
    if (count == 0) return;

    const GlyphRun run = Font::Default()->Rasterize(line.substr(0, count), size);
    // Glyph bounds are in the pixels of the rasterised size, which may differ from the one asked
    // for: 36 for a size of 18 gives 0.5.
    const float scale = static_cast<float>(size) / run.pixelSize;
    const auto color = std::bit_cast<ImU32>(Color32::From(style.textColor));
    // Makes the quads sample the glyph texture; popping it afterwards restores the one used
    // before.
    surface.PushTextureID(GuiPass::Get().Use(run.texture));
    for (std::size_t index = 0; index < count; ++index) {
        const auto& [bounds, uv] = run.glyphs[index];
        // The pen itself stays unrounded, so rounding errors do not add up along the line.
        const Vector2 origin = glm::round(pen);  // on whole pixels, to stay sharp
        // Bounds rise from the baseline while y falls down the screen, hence the negative scale.
        // `from` is thus the lower left corner and goes with the smallest UVs.
        const Vector2 from = origin + bounds.Min() * Vector2(scale, -scale);
        const Vector2 to = origin + bounds.Max() * Vector2(scale, -scale);
        // PrimRectUV writes into reserved room without checking, so each quad reserves its own.
        surface.PrimReserve(kQuadIndices, kQuadVertices);
        surface.PrimRectUV({from.x, from.y}, {to.x, to.y}, {uv.x, uv.y}, {uv.Max().x, uv.Max().y},
                           color);
        pen.x += Advance(line[index], size);
    }
    surface.PopTextureID();
}

}  // namespace

void Label(const Rect& area, std::string_view text, const Style& style) {
    ImDrawList& surface = GuiPass::Get().Surface();
    // Raised before any clipping, so a label scrolled out of sight is reported too.
    TextDrawn()(text, area);

    const std::vector<std::string_view> lines = Split(text, '\n');
    const float pitch = LinePitch(style.fontSize);
    const Vector2 corner = area.Min() + style.padding;
    const Vector2 room = area.Size() - 2 * style.padding;
    const Vector2 share = LeadingShare(style.alignment);

    // A text that is too tall shows its beginning.
    float top = corner.y + std::max(room.y - pitch * lines.size(), 0.0f) * share.y;
    for (const std::string_view line : lines) {
        // Later lines lie lower still, so none of them can show.
        if (top >= surface.GetClipRectMax().y) break;
        // Lines above the clip are passed over before they are decoded or measured.
        if (top + pitch > surface.GetClipRectMin().y) {
            const std::u32string characters = DecodeUtf8(line);
            // Left-aligned text skips measuring the whole line. A line wider than its room gets a
            // negative indent: 140 pixels in 100, centred, starts 20 to the left.
            const float indent =
                share.x > 0 ? (room.x - WidthOf(characters, style.fontSize)) * share.x : 0;
            const float baseline = top + Font::Default()->Ascent() * style.fontSize;
            DrawLine(surface, characters, {corner.x + indent, baseline}, style);
        }
        top += pitch;
    }
}

Vector2 Measure(std::string_view text, int fontSize) {
    Vector2 size;
    // The widest line gives the width and each line adds one pitch. Nothing here touches ImGui, so
    // no pass needs to be open.
    for (const std::string_view line : Split(text, '\n')) {
        size.x = std::max(size.x, WidthOf(DecodeUtf8(line), fontSize));
        size.y += LinePitch(fontSize);
    }
    return size;
}

Event<std::string_view, const Rect&>& TextDrawn() {
    // Never destroyed, so handlers can still be reached while the program exits.
    static auto& event = *new Event<std::string_view, const Rect&>;
    return event;
}

}  // namespace Engine::Gui
