#include "debug/register_types.h"

#include <mutex>

#include "debug/benches/camera/test_camera_focus.h"
#include "debug/benches/camera/test_camera_shake.h"
#include "debug/benches/stage/test_bloom.h"
#include "debug/benches/tips/test_damage.h"
#include "debug/benches/tips/test_effect_tip.h"
#include "debug/console/debug_tool.h"
#include "debug/test_components/class_custom_data.h"
#include "debug/test_components/play_controul.h"
#include "debug/test_components/test_play_video.h"
#include "debug/test_components/test_prictle.h"
#include "debug/test_components/test_script.h"
#include "engine/scene/frame.h"

using namespace Engine;

namespace {

void DefineShaders() {
    // For TestScript.
    Shader::Define({
        .name = "Debug/Matrix",
        .properties = {{"sm", Matrix4(1)}},
        .fragment = "return texture(_MainTex, uv0) * color;",
        .vertex = "position = sm * position;",
    });

    // For TestBloom: the brighter a pixel is, the more of "_Color" is added to it.
    Shader::Define({
        .name = "Debug/Glow",
        .properties = {{"_Color", Vector4(1)}},
        .fragment = R"(
            vec4 plain = texture(_MainTex, uv0) * color;
            float light = smoothstep(0.2, 1.0, max(plain.r, max(plain.g, plain.b)));
            return vec4(plain.rgb + _Color.rgb * _Color.a * light, plain.a);)",
    });
}

void CloseConsole() {
    DebugTool::isDraw = false;
    DebugTool::open = false;
}

}  // namespace

void Quenmar::RegisterDebugTypes() {
    RegisterComponent<DebugTool>();
    RegisterComponent<BattleAdjust::TestCameraFocus>();
    RegisterComponent<BattleAdjust::TestCameraShake>();
    RegisterComponent<BattleAdjust::TestDamage>();
    RegisterComponent<BattleAdjust::TestEffectTip>();
    RegisterComponent<BattleAdjust::TestBloom>();
    RegisterComponent<TestPlayVideo>();
    RegisterComponent<TestScript>();
    RegisterComponent<play_controul>();
    RegisterComponent<testPrictle>();
    RegisterComponent<ClassCustomData>();
    DefineShaders();

    static std::once_flag joined;
    std::call_once(joined, [] { Frame::On(Frame::Stage::Shutdown).Add(&CloseConsole); });
}
