#pragma once

// The kinds that show and play things. Each is only data: its adapter acts, and gives the fields
// their meaning.

#include "engine/media/graphics/sprite.h"
#include "engine/scene/template.h"
#include "flowchart/node.h"

namespace Flowcharts {

// Fades to black and back.
class BlackMask : public GameOnlyNode {
public:
    float showTime = 0.5f;
    float delay = 0;
    float hideTime = 0.5f;
    bool waitClose = true;
    std::string param;

    static void Describe(Engine::Fields<BlackMask>& fields);
};

// Puts a picture into a view.
class CreateImage : public Node {
public:
    std::string uiType;
    std::string uiGroup;
    std::string attachTarget;
    std::shared_ptr<Engine::Sprite> image;
    bool isNativeSize = false;
    std::string name;
    std::string param;

    static void Describe(Engine::Fields<CreateImage>& fields);
};

// Puts an instance of a template into a view.
class CreatePrefab : public Node {
public:
    std::string uiType;
    std::string uiGroup;
    std::string attachTarget;
    std::shared_ptr<Engine::Template> prefab;
    std::string param;

    static void Describe(Engine::Fields<CreatePrefab>& fields);
};

// Puts an animated figure into a view.
class CreateSkeleton : public Node {
public:
    std::string uiType;
    std::string uiGroup;
    std::string attachTarget;
    std::string skeletonAction;  // the animation to play
    bool loop = false;
    std::string skeletonPath;  // the figure's asset
    float delay = 3;
    std::string param;

    static void Describe(Engine::Fields<CreateSkeleton>& fields);
};

// Plays an animation on part of a view.
class PlayAnimation : public Node {
public:
    std::string uiType;
    std::string uiGroup;
    std::string animationTarget;
    bool isAdded = true;
    std::string animationPath;
    std::string param;

    static void Describe(Engine::Fields<PlayAnimation>& fields);
};

// Loads a picture ahead of its use.
class PreloadImage : public Node {
public:
    std::string filePath;
    std::string param;

    static void Describe(Engine::Fields<PreloadImage>& fields);
};

// Shakes a view, or part of one.
class Shake : public GameOnlyNode {
public:
    bool isRoot = false;
    std::string uiType;
    std::string uiGroup;
    std::string shakeTarget;
    float duration = 0;
    float strength = 1;
    int vibrato = 10;
    float randomness = 90;
    bool snapping = false;
    bool fadeOut = true;
    bool waitEnd = false;
    std::string param;

    static void Describe(Engine::Fields<Shake>& fields);
};

// Plays a sound.
class Sound : public Node {
public:
    std::string file;
    int type = 0;
    std::string param;

    static void Describe(Engine::Fields<Sound>& fields);
};

}  // namespace Flowcharts
