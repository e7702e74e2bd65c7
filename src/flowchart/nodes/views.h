#pragma once

// The kinds that open, close and move views. Each is only data: its adapter acts, and gives the
// fields their meaning.

#include "engine/base/curve.h"
#include "flowchart/node.h"

namespace Flowcharts {

// Opens a view.
class OpenUI : public GameOnlyNode {
public:
    std::string uiTypeName;
    std::string param;
    bool waitClose = false;

    static void Describe(Engine::Fields<OpenUI>& fields);
};

// Closes a view, or all of a group.
class CloseUI : public Node {
public:
    std::string uiType;
    bool closeAll = false;
    std::string uiGroup = "UI";
    std::string param;

    static void Describe(Engine::Fields<CloseUI>& fields);
};

// Shows or hides part of a view.
class Active : public GameOnlyNode {
public:
    std::string uiType;
    std::string uiGroup;
    std::string shakeTarget;
    bool isContainer = false;
    bool isUIRoot = false;
    bool isActive = true;
    bool isTop = false;
    std::string param;

    static void Describe(Engine::Fields<Active>& fields);
};

// Pans and zooms a view.
class MoveUI : public Node {
public:
    std::string uiType;
    std::string uiGroup;
    float animationTime = 0.5f;
    Engine::Curve animationCurve;
    bool isRelativeScale = true;
    float scale = 1;
    Engine::Vector2 focusPosition{0.5f, 0.5f};
    std::string param;

    static void Describe(Engine::Fields<MoveUI>& fields);
};

// Goes to another place in the menus.
class Jump : public Node {
public:
    int jumpIdx = 0;
    bool closeGroup = true;
    std::string param;

    static void Describe(Engine::Fields<Jump>& fields);
};

// Pans across the main city.
class RoamMainCity : public Node {
public:
    std::string uiType;
    std::string uiGroup;
    std::string guideClickTarget;
    Engine::Curve Curve;
    float beginX = 0;
    float endX = 1600;
    float time = 3.5f;
    std::string param;

    static void Describe(Engine::Fields<RoamMainCity>& fields);
};

}  // namespace Flowcharts
