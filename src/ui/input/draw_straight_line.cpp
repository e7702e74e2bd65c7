/*
 * Draws a chain of lines from target to target under the first touch. OnFrame starts a stroke when
 * the touch begins on an unused target, stretches the newest line after the pointer, and pins it
 * when another target is reached. On release it reports the stroke and removes the lines. The used
 * marks in HadCreate outlast the stroke, until SetTargetList resets them.
 */
#include "ui/input/draw_straight_line.h"

#include <cmath>

#include "engine/scene/scene.h"
#include "engine/ui/canvas/rect_utility.h"
#include "engine/ui/input.h"

using namespace Engine;

namespace {

// From a target's centre to the sides of the box in which it is hit.
constexpr float kReach = 50;

// In degrees, clockwise from the right.
float AngleOf(Vector2 direction) {
    // Straight up is 90 from atan2 and so -90 here.
    return -glm::degrees(std::atan2(direction.y, direction.x));
}

}  // namespace

void DrawStraightLine::Describe(Fields<DrawStraightLine>& fields) {
    fields.Add("lineImageSprite", &DrawStraightLine::lineImageSprite);
    fields.Add("lineWidth", &DrawStraightLine::lineWidth);
    fields.Add("ParentRect", &DrawStraightLine::ParentRect);
}

void DrawStraightLine::SetTargetList(Targets targets) {
    _TargetList = std::move(targets);
    // CreateLine indexes this by target, so both lists must keep the same length.
    HadCreate.assign(_TargetList.size(), false);
}

float DrawStraightLine::GetAngle() const {
    return AngleOf(_pointer - startPoint);
}

void DrawStraightLine::RemoveAllLine() {
    // The list is emptied before anything is destroyed.
    for (const Ref<Image>& image : std::exchange(lineList, {})) {
        if (image) Destroy(image->Owner());
    }
}

void DrawStraightLine::OnStarted() {
    if (const auto holder = Scene::FindWithTag("UICamera"))
        uiCamera = holder->GetComponent<Camera>();
}

void DrawStraightLine::OnFrame() {
    if (!ParentRect || Input::Touches().empty()) return;
    const Touch touch = Input::Touches().front();
    _pointer = touch.position;

    if (touch.phase == TouchPhase::Began) {
        CreateLine();
    } else if (touch.phase == TouchPhase::Ended) {
        line = nullptr;
        if (!std::exchange(IsStart, false)) return;
        // Runs while the lines still exist and GetAngle still has both its points.
        OnMouseUpEvent();
        // A touch that began off the targets has no line, so moving onto one later starts nothing.
        RemoveAllLine();
    } else if (line && IsStart) {
        CreateLine();
        FollowPointer();
    }
}

int DrawStraightLine::IsCover() const {
    const auto point = RectUtility::ScreenPointToLocalPoint(GetTransform(), _pointer, uiCamera);
    for (int i = 0; point && i < std::ssize(_TargetList); ++i) {
        if (!_TargetList[i]) continue;
        const Vector2 offset = *point - Vector2(_TargetList[i]->LocalPosition());
        // A target at height 0 is hit at 50 but not at -50, so one stacked 100 below does not
        // share that edge. Where boxes overlap, the lower index wins.
        if (std::abs(offset.x) <= kReach && offset.y > -kReach && offset.y <= kReach) return i;
    }
    return -1;
}

void DrawStraightLine::CreateLine() {
    const int key = IsCover();
    if (key < 0 || HadCreate[key]) return;
    IsStart = true;
    HadCreate[key] = true;
    // This is where the pointer hit, not the target's centre, so the new line starts without
    // length even if the hit was off centre.
    startPoint = _pointer;

    const Vector2 target = _TargetList[key]->LocalPosition();
    // The line so far ends exactly on the centre of the target just reached.
    if (line) AimLine(target - Vector2(line->GetTransform().LocalPosition()));

    line = SceneObject::CreateRect("Line", ParentRect)->AddComponent<Image>();
    line->SetSprite(lineImageSprite);
    RectTransform& rect = line->GetRectTransform();
    // With the pivot at the middle of its left side, the line turns about the target and grows
    // away from it.
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta({0, lineWidth});
    rect.SetLocalPosition({target, 0});

    // Listed first, so that a listener that removes the lines leaves none behind.
    lineList.push_back(line);
    OnTargetLink(key);
}

// Measured where the line lies, since a unit of a scaled canvas is not a pixel.
void DrawStraightLine::FollowPointer() const {
    if (!line || !ParentRect) return;  // a listener may have taken either away
    const auto from = RectUtility::ScreenPointToLocalPoint(*ParentRect, startPoint, uiCamera);
    const auto to = RectUtility::ScreenPointToLocalPoint(*ParentRect, _pointer, uiCamera);
    if (from && to) AimLine(*to - *from);
}

void DrawStraightLine::AimLine(Vector2 span) const {
    // Euler angles run counterclockwise and AngleOf clockwise, hence the minus.
    line->GetTransform().SetLocalEulerAngles({0, 0, -AngleOf(span)});
    line->GetRectTransform().SetSizeDelta({std::max(1.0f, glm::length(span)), lineWidth});
}
