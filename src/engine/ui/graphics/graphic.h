#pragma once

#include <memory>

#include "engine/media/drawing/draw_list.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout/layout.h"

namespace Engine {

struct CanvasContext;

// Something that a canvas draws in its object's rectangle, and that pointers can hit there. A kind
// of graphic overrides OnPopulateMesh; an override of a component callback calls the one here.
class Graphic : public LayoutComponent {
public:
    Color color = Color::White();        // goes into the vertices; a change is noticed
    std::shared_ptr<Material> material;  // null for the default
    bool raycastTarget = true;
    bool maskable = true;  // whether the masks above clip it

    // Override the material's. Graphics are batched only if they share the block, or have none.
    std::shared_ptr<const PropertyBlock> properties;

    static void Describe(Fields<Graphic>& fields);

    const std::shared_ptr<Material>& MaterialForRendering() const {
        return material ? material : Material::Default();
    }

    // Null for the material's own.
    virtual std::shared_ptr<const Texture> MainTexture() const { return nullptr; }

    Ref<Canvas> GetCanvas() const { return Canvas::Of(Owner()); }

    // As last rebuilt, with its effects applied, in the object's own space.
    const Mesh& GetMesh() const { return *_mesh; }

    // Has the mesh rebuilt before it is next drawn.
    void SetVerticesDirty() { _dirty = true; }

    // Multiplies the mesh's colours as it is drawn, which is how controls show their state.
    Color Tint() const;

    // Takes the tint from where it is to `target`, evenly.
    void CrossFadeColor(Color target, float seconds, bool ignoreTimeScale = true);

    // For the canvas.
    void RebuildIfDirty(const CanvasContext& context);
    void Submit(const CanvasContext& context);

protected:
    // Fills the mesh anew and runs the object's mesh effects over it.
    virtual void Rebuild();

    // `mesh` comes empty.
    virtual void OnPopulateMesh(Mesh& mesh) = 0;

    // Submits the finished item. A graphic of several parts may submit several.
    virtual void Draw(DrawItem item);

    // Pixels to a unit of its canvas, while it is being rebuilt.
    float PixelsPerUnit() const { return _built.scaleFactor; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnRectChanged() override;

    template <class T>
    void SetMeshField(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetVerticesDirty();
    }

    // For a field that also changes the size that the graphic asks for.
    template <class T>
    void SetSizeField(T& field, const T& value) {
        if (field != value) SetLayoutDirty();
        SetMeshField(field, value);
    }

private:
    // What the mesh depends on that can change without notice.
    struct Inputs {
        Color color;
        float scaleFactor = 1;
        int shaderChannels = 0;

        bool operator==(const Inputs&) const = default;
    };

    struct Fade {
        Color from = Color::White();
        Color to = Color::White();
        double start = 0;
        float seconds = 0;
        bool ignoreTimeScale = true;
    };

    std::shared_ptr<Mesh> _mesh = std::make_shared<Mesh>();
    Inputs _built;
    bool _dirty = true;
    Fade _fade;
};

}  // namespace Engine
