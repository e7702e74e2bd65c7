#pragma once

// Effects that move the corners of quads.

#include <vector>

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/mesh_effect.h"

// Shears a text more with each character.
class ReconsText : public Engine::MeshEffect {
public:
    int angle = 30;  // in radians, as stored content expects

    static void Describe(Engine::Fields<ReconsText>& fields);

    void ModifyMesh(Engine::Mesh& mesh) override;
};

// Adds an offset to each corner of every character, also while it is disabled.
class ItalicEffect : public Engine::MeshEffect {
public:
    Engine::Vector3 upLeft, upRight, bottomLeft, bottomRight;

    static void Describe(Engine::Fields<ItalicEffect>& fields);

    void ModifyMesh(Engine::Mesh& mesh) override;
};

// A simple image with an offset for each corner.
class UISkewImage : public Engine::Image {
public:
    static void Describe(Engine::Fields<UISkewImage>& fields);

    Engine::Vector3 OffsetLeftButtom() const { return offsetLeftButtom; }
    Engine::Vector3 OffsetRightButtom() const { return offsetRightButtom; }
    Engine::Vector3 OffsetLeftTop() const { return offsetLeftTop; }
    Engine::Vector3 OffsetRightTop() const { return offsetRightTop; }
    void SetOffsetLeftButtom(Engine::Vector3 offset) { SetMeshField(offsetLeftButtom, offset); }
    void SetOffsetRightButtom(Engine::Vector3 offset) { SetMeshField(offsetRightButtom, offset); }
    void SetOffsetLeftTop(Engine::Vector3 offset) { SetMeshField(offsetLeftTop, offset); }
    void SetOffsetRightTop(Engine::Vector3 offset) { SetMeshField(offsetRightTop, offset); }

    // The offsets that it was created with: left top, right top, left bottom, right bottom.
    const std::vector<Engine::Vector3>& Positions() const { return positions; }
    void SetPositions(const std::vector<Engine::Vector3>& list) { SetMeshField(positions, list); }

private:
    void OnCreated() override;
    void OnPopulateMesh(Engine::Mesh& mesh) override;

    std::vector<Engine::Vector3> positions;
    Engine::Vector3 offsetLeftButtom, offsetRightButtom, offsetLeftTop, offsetRightTop;
};
