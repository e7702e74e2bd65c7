#include "debug/test_components/test_script.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/media/drawing/renderer.h"

using namespace Engine;

namespace {
constexpr float kMeanScale = 0.5f;
constexpr Vector3 kSwing{1.0f / 4, 1.0f / 6, 1.0f / 8};
}  // namespace

void TestScript::OnFrame() {
    static const PropertyId matrix = "sm";
    const double time = Time::RealTime();
    const Vector3 scale =
        kMeanScale + kSwing * Vector3(std::sin(time), std::cos(time), std::sin(time));
    GetComponent<Renderer>()->OwnMaterial().SetMatrix(matrix, Trs({}, {}, scale));
}
