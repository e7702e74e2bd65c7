#pragma once

// Components that push their fields into a material, so that templates and animations can drive it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/graphics/graphic.h"

// Keeps one colour of a material at `color`, if the material has it.
class MaterialColor : public Engine::Component {
public:
    std::shared_ptr<Engine::Material> mat;
    std::string colorName = "_Color";
    Engine::Color color = Engine::Color::White();

    static void Describe(Engine::Fields<MaterialColor>& fields);

    // Also run each frame.
    void Refresh();

private:
    void OnFrame() override { Refresh(); }
};

// Keeps the intensity of the material of the skeleton graphic on its object at `Value`.
class CustomSkeletonHelper : public Engine::Component {
public:
    // Both are taken from the graphic when it is created.
    std::shared_ptr<Engine::Material> Material;
    float Value = 0;

    static void Describe(Engine::Fields<CustomSkeletonHelper>& fields);

private:
    static constexpr std::string_view StringAttr1 = "_Intensity";
    static const Engine::PropertyId IntensityID;

    void OnCreated() override;
    void OnFrame() override;
};

namespace Framework::utils {

// Gives a graphic one of several materials.
class GraphicMaterailSwitch : public Engine::Component {
public:
    std::vector<std::shared_ptr<Engine::Material>> materialList;
    Engine::Ref<Engine::Graphic> graphic;  // its own if unset

    static void Describe(Engine::Fields<GraphicMaterailSwitch>& fields);

    // An index out of range is ignored.
    void SwitchTo(int index);
};

}  // namespace Framework::utils
