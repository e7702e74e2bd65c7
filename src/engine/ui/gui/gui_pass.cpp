/*
 * Runs at most one ImGui frame in each pass and turns the result into draw items. Open permits
 * drawing, the first Surface call feeds the pointer and starts the frame, and Close ends it and
 * submits a mesh for each command with something to draw. If nothing asked for the surface, ImGui
 * is left alone, and the next frame begins by forgetting any old press. Covered areas stay after
 * Close until the next Open, so Covers can be asked between passes.
 */
#include "engine/ui/gui/gui_pass.h"

#include <algorithm>
#include <bit>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/base/clock.h"
#include "engine/media/drawing/draw_list.h"
#include "engine/scene/frame.h"
#include "engine/scene/screen.h"
#include "engine/ui/input.h"

namespace Engine {
namespace {

constexpr float kShortestStep = 1e-4f;  // ImGui refuses a frame that takes no time
constexpr float kShortestGrab = 24;     // pixels
const ImVec4 kScrollTrackColor(0, 0, 0, 0.3f);
const ImVec4 kScrollGrabColor(1, 1, 1, 0.35f);

constexpr ImGuiWindowFlags kBareWindow = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                         ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoNav |
                                         ImGuiWindowFlags_NoScrollWithMouse;

ImGuiContext* CreateContext() {
    ImGuiContext* context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Null keeps ImGui from loading or saving a settings file.
    io.IniFilename = nullptr;
    // Lets a list outgrow what its index type can count; Submit adds each command's vertex offset
    // in return.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;

    // ImGui insists on an atlas, but only ever samples its white pixel here. So the atlas is never
    // uploaded: its null id draws as white.
    io.Fonts->Flags |= ImFontAtlasFlags_NoBakedLines | ImFontAtlasFlags_NoMouseCursors;
    io.Fonts->Build();

    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {};
    style.WindowBorderSize = 0;
    style.GrabMinSize = kShortestGrab;
    style.Colors[ImGuiCol_ScrollbarBg] = kScrollTrackColor;
    style.Colors[ImGuiCol_ScrollbarGrab] = kScrollGrabColor;
    return context;
}

// Between the GUI's coordinates and the screen's, either way.
float Flip(float y) {
    return Screen::Size().y - y;
}

}  // namespace

GuiPass& GuiPass::Get() {
    // Never destroyed, so it stays valid during static destruction; Reset releases its contents at
    // shutdown.
    static auto& pass = *new GuiPass;
    return pass;
}

void GuiPass::JoinFrameLoop() {
    Frame::On(Frame::Stage::BeforeGui).Add(&Get(), &GuiPass::Open);
    Frame::On(Frame::Stage::AfterGui).Add(&Get(), &GuiPass::Close);
    Frame::On(Frame::Stage::Shutdown).Add(&Get(), &GuiPass::Reset);
}

ImDrawList& GuiPass::Surface() {
    if (!_isOpen) throw Error("The immediate-mode GUI can only be drawn from OnGui");
    // The flag is set by the same step that tests it, so later calls in the pass go straight to
    // the list.
    if (!std::exchange(_isDrawing, true)) BeginFrame();
    return *ImGui::GetWindowDrawList();
}

void* GuiPass::Use(const std::shared_ptr<const Texture>& texture) {
    if (std::ranges::find(_textures, texture) == _textures.end()) _textures.push_back(texture);
    // The address serves only as an id, which Submit compares with the textures held here.
    return const_cast<Texture*>(texture.get());
}

bool GuiPass::Covers(Vector2 point) const {
    return std::ranges::any_of(_covered, [&](const Rect& area) { return area.Contains(point); });
}

void GuiPass::Open() {
    _isOpen = true;
    _covered.clear();
}

void GuiPass::Close() {
    _isOpen = false;
    _drewLastFrame = std::exchange(_isDrawing, false);
    // BeginFrame did not run, so there is no window to end.
    if (!_drewLastFrame) return;

    ImGui::End();
    ImGui::Render();
    const ImDrawData& drawn = *ImGui::GetDrawData();
    _meshesUsed = 0;
    for (const ImDrawList* list : std::span(drawn.CmdLists, drawn.CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) Submit(*list, command);
    }
    // Only now, since Submit finds textures here by their ids; anything it misses is drawn white.
    _textures.clear();
}

void GuiPass::Reset() {
    // The assignment also clears the context pointer, so a later drawing call would create a new
    // one.
    if (_context) ImGui::DestroyContext(_context);
    *this = {};
}

void GuiPass::BeginFrame() {
    if (!_context) _context = CreateContext();
    if (!_drewLastFrame) {
        // A press whose end was not seen must not click now.
        _finger.reset();
        ImGui::ClearActiveID();
    }

    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    io.DeltaTime = std::max(Time::UnscaledDeltaTime(), kShortestStep);
    // NewFrame reads the pointer state, so this comes first.
    FeedPointer();

    ImGui::NewFrame();
    // One bare window over the whole screen gives the controls a common coordinate system, with
    // pixels counted from the top left.
    ImGui::SetNextWindowPos({});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("Screen", nullptr, kBareWindow);
}

void GuiPass::FeedPointer() {
    const std::span<const Touch> touches = Input::Touches();
    const auto touch = std::ranges::find_if(touches, [&](const Touch& each) {
        // With no finger followed, only a touch that begins in this frame is taken up; one already
        // down when the GUI appears is ignored. Afterwards the same finger is followed, whatever
        // others do.
        return _finger ? each.fingerId == _finger : each.phase == TouchPhase::Began;
    });
    const bool isTouching = touch != touches.end();
    // A touch that is over releases the button in this frame, while its last position is still fed
    // below. The release therefore lands on the control under it and can click.
    _finger = isTouching && !touch->IsOver() ? std::optional(touch->fingerId) : std::nullopt;

    // A cancelled touch ends nowhere, and so on no button.
    const bool isSomewhere =
        isTouching ? touch->phase != TouchPhase::Canceled : Input::MousePresent();
    const Vector2 point = isTouching ? touch->position : Input::MousePosition();

    ImGuiIO& io = ImGui::GetIO();
    // The button depends on the followed touch alone; without a touch, the mouse gives just the
    // place, for hovering.
    io.MouseDown[ImGuiMouseButton_Left] = _finger.has_value();
    // ImGui takes -FLT_MAX to mean that there is no pointer.
    io.MousePos = isSomewhere ? ImVec2(point.x, Flip(point.y)) : ImVec2(-FLT_MAX, -FLT_MAX);
}

void GuiPass::Submit(const ImDrawList& list, const ImDrawCmd& command) {
    // Finding the smallest and largest index below needs at least one.
    if (command.ElemCount == 0) return;
    // The pool grows to the largest number of commands seen, and later passes refill the same
    // meshes.
    if (_meshesUsed == _meshes.size()) _meshes.push_back(std::make_shared<Mesh>());
    const std::shared_ptr<Mesh>& mesh = _meshes[_meshesUsed++];
    mesh->Clear();

    // The commands of a list share its vertices; each mesh takes the stretch that it uses.
    const std::span indices(list.IdxBuffer.Data + command.IdxOffset, command.ElemCount);
    const auto [first, last] = std::ranges::minmax(indices);
    // Indices 40, 41, 42, 42, 43, 40 become 0, 1, 2, 2, 3, 0, and just vertices 40 to 43 are
    // copied.
    for (const ImDrawIdx index : indices) mesh->indices.push_back(index - first);
    for (const ImDrawVert& vertex :
         std::span(list.VtxBuffer.Data + command.VtxOffset + first, last - first + 1)) {
        mesh->vertices.push_back({.position = {vertex.pos.x, Flip(vertex.pos.y), 0},
                                  .color = std::bit_cast<Color32>(vertex.col),
                                  .uv0 = {vertex.uv.x, vertex.uv.y}});
    }

    const auto texture = std::ranges::find_if(
        _textures, [&](const auto& used) { return used.get() == command.TextureId; });
    // Flipping swaps the edges, so the lower one, w, gives the minimum. On a screen 1080 high, a
    // clip from 100 to 300 becomes 780 to 980.
    const ImVec4& clip = command.ClipRect;
    DrawList::Current().Submit({
        .mesh = mesh,
        .texture = texture != _textures.end() ? *texture : Texture::White(),
        .clip = Rect::FromMinMax({clip.x, Flip(clip.w)}, {clip.z, Flip(clip.y)}),
        .target = DrawTarget::Gui,
    });
}

}  // namespace Engine
