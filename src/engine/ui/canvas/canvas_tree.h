#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/ui/canvas/canvas.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class RectMask;

// What the canvases, groups and masks above a graphic make of it.
struct CanvasContext {
    Canvas* root = nullptr;
    Canvas* sorter = nullptr;  // whose layer and order count
    bool overlay = true;
    Camera* camera = nullptr;  // null for an overlay
    Matrix4 worldToRoot;
    float scaleFactor = 1;
    int shaderChannels = 0;

    bool visible = true;
    float alpha = 1;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;  // in the root's space
};

// The enabled graphics of the scene as a flat list in hierarchy order, which drawing and raycasts
// share. The scene is walked again only after its structure has changed. For the toolkit only.
class CanvasTree {
public:
    static CanvasTree& Get();

    // A canvas, group, mask or graphic has come or gone. Since this comes before its memory is
    // freed, the lists can hold plain pointers.
    void Invalidate() { _stale = true; }

    void FitRootCanvases();

    // Calls `visit(Graphic&, const CanvasContext&)` for each visible graphic. A visit may change
    // the scene, which shows in the next call.
    template <class Visit>
    void ForEachGraphic(Visit visit) {
        Refresh();
        // NOLINTNEXTLINE(modernize-loop-convert): a visit may come back here and refill the lists.
        for (std::size_t i = 0; i < _graphics.size(); ++i) {
            const CanvasContext& context = _scopes[_graphics[i].scope].context;
            if (context.visible) visit(*_graphics[i].graphic, context);
        }
    }

private:
    static constexpr int kNoScope = -1;

    // An object that changes the context of what lies below it.
    struct Scope {
        int parent = kNoScope;
        Canvas* canvas = nullptr;
        const CanvasGroup* group = nullptr;
        const RectMask* mask = nullptr;
        CanvasContext context;
    };

    struct Entry {
        Graphic* graphic;
        int scope;
    };

    void Refresh();
    void CollectIfStale();
    void Collect(Transform& transform, int scope);
    CanvasContext Resolve(const Scope& scope) const;

    std::vector<Scope> _scopes;  // parents first
    std::vector<Entry> _graphics;
    bool _stale = true;
    std::uint64_t _hierarchyVersion = 0;
};

}  // namespace Engine
