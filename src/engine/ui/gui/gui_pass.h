#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/media/graphics/mesh.h"

struct ImDrawCmd;
struct ImDrawList;
struct ImGuiContext;

namespace Engine {

// One frame of Dear ImGui between BeforeGui and AfterGui: pointer input goes in, and draw items
// come out. For the controls of gui.h.
class GuiPass {
public:
    static GuiPass& Get();

    // For the frame loop.
    static void JoinFrameLoop();

    // What to draw on. The first call of a pass starts ImGui's frame; outside a pass it throws.
    ImDrawList& Surface();

    // The id by which ImGui knows a texture, which is held until the pass is submitted.
    void* Use(const std::shared_ptr<const Texture>& texture);

    // Areas and points are pixels from the top left.
    void Cover(const Rect& area) { _covered.push_back(area); }
    bool Covers(Vector2 point) const;

private:
    void Open();
    void Close();
    void Reset();

    void BeginFrame();
    void FeedPointer();
    void Submit(const ImDrawList& list, const ImDrawCmd& command);

    ImGuiContext* _context = nullptr;
    bool _isOpen = false;
    bool _isDrawing = false;
    bool _drewLastFrame = false;
    std::optional<int> _finger;  // the touch being followed

    std::vector<Rect> _covered;
    std::vector<std::shared_ptr<const Texture>> _textures;
    std::vector<std::shared_ptr<Mesh>> _meshes;  // refilled in each pass
    std::size_t _meshesUsed = 0;
};

}  // namespace Engine
