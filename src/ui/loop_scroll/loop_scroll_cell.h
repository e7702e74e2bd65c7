#pragma once

#include <any>
#include <memory>
#include <span>

#include "engine/ui/layout/layout_element.h"

enum class LoopScrollCellLoadType { Dynamic, Static };

inline const char* EnumNames(LoopScrollCellLoadType) {
    return "Dynamic Static";
}

// Game code's builder of what a dynamic cell shows. It stays with its cell from item to item.
class ILoopScrollCellController {
public:
    virtual ~ILoopScrollCellController() = default;

    // For game code's own use.
    virtual void Refresh(std::span<const std::any> args) = 0;

    // The cell is parked; the cell is destroyed.
    virtual void CellClear() = 0;
    virtual void CellDestroy() = 0;
};

// A cell of a LoopScrollView. Its size is what its layout element prefers.
class LoopScrollCell : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> Root;
    Engine::Ref<Engine::LayoutElement> Element;
    Engine::Ref<Engine::RectTransform> RectTrans;
    int Index = 0;  // for game code

    // Sets the three references. The object must have a rectangle.
    void Init();

    float Width() const { return Element->PreferredWidth(); }
    float Height() const { return Element->PreferredHeight(); }
    void SetWidth(float width) const { Element->SetPreferredWidth(width); }
    void SetHeight(float height) const { Element->SetPreferredHeight(height); }

    virtual LoopScrollCellLoadType LoadType() const { return LoopScrollCellLoadType::Dynamic; }
    virtual void Refresh() {}

    // Before a dynamic cell is parked.
    virtual void Release() {}
};

// A copy of the view's CellSource.
class LoopScrollStaticCell : public LoopScrollCell {
public:
    static Engine::Ref<LoopScrollStaticCell> Create(const Engine::SceneObject& source, int idx);

    LoopScrollCellLoadType LoadType() const override { return LoopScrollCellLoadType::Static; }
};

// An empty object that a controller fills. Without a controller it is never parked.
class LoopScrollDynamicCell : public LoopScrollCell {
public:
    std::shared_ptr<ILoopScrollCellController> Controller;

    static Engine::Ref<LoopScrollDynamicCell> Create(int idx);

    void Release() override;

protected:
    void OnDestroyed() override;
};
