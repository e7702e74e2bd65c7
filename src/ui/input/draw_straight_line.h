#pragma once

#include <memory>
#include <vector>

#include "engine/base/delegate.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/graphics/image.h"

// Lets the mouse or the first finger link points with lines, as on a pattern lock. A gesture starts
// with a press on a target, links each further one that it reaches, and ends at the release, which
// removes the lines. The targets are children of its object, and `ParentRect` shares its origin.
class DrawStraightLine : public Engine::Component {
public:
    using Targets = std::vector<Engine::Ref<Engine::RectTransform>>;

    std::shared_ptr<Engine::Sprite> lineImageSprite;
    float lineWidth = 10;
    Engine::Ref<Engine::RectTransform> ParentRect;  // takes the lines; without it, no gestures

    Engine::Delegate<int> OnTargetLink;  // takes the target's index
    Engine::Delegate<> OnMouseUpEvent;

    static void Describe(Engine::Fields<DrawStraightLine>& fields);

    // Each target can be linked once, until the list is set again.
    const Targets& TargetList() const { return _TargetList; }
    void SetTargetList(Targets targets);

    // Of the line being dragged, in degrees clockwise from the screen's right.
    float GetAngle() const;

    void RemoveAllLine();

private:
    void OnStarted() override;
    void OnFrame() override;

    // The index of the first target under the pointer, or -1.
    int IsCover() const;
    void CreateLine();
    void FollowPointer() const;
    void AimLine(Engine::Vector2 span) const;

    Targets _TargetList;
    std::vector<bool> HadCreate;  // for each target
    Engine::Vector2 _pointer;     // screen points, as is the next
    Engine::Vector2 startPoint;
    bool IsStart = false;
    Engine::Ref<Engine::Image> line;  // the one being dragged
    std::vector<Engine::Ref<Engine::Image>> lineList;
    Engine::Ref<Engine::Camera> uiCamera;
};
