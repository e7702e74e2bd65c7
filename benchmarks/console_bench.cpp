// A frame with the log console open on 1,000,000 lines, against one on 1,000. Both show their last
// rows, which are equally long.

#include "debug/console/debug_tool.h"
#include "engine/register_types.h"
#include "engine/scene/frame.h"
#include "support/ratio.h"

namespace {

using namespace Engine;

constexpr int kFrames = 200;
constexpr int kRounds = 30;
constexpr double kStep = 1.0 / 60;

Ref<DebugTool> ConsoleWith(int lines) {
    const auto console = SceneObject::Create("Console")->AddComponent<DebugTool>();
    for (int line = 0; line < lines; ++line) {
        // Padding to seven digits keeps the last rows equally long: 0999999 in one console,
        // 0000999 in the other.
        console->HandleLog(fmt::format("Loaded the asset {:07} in 3 ms", line), "", LogType::Log);
    }
    // Runs outside the timing, so the first frame after all the logging is not measured.
    Frame::Run(kStep);
    // Both consoles are in the scene at once. Each is left disabled, so that Draw times one
    // without the other.
    console->SetEnabled(false);
    return console;
}

void Draw(DebugTool& console) {
    console.SetEnabled(true);
    for (int frame = 0; frame < kFrames; ++frame) Frame::Run(kStep);
    console.SetEnabled(false);
}

}  // namespace

int main() {
    RegisterTypes();
    DebugTool::isDraw = true;
    const Ref<DebugTool> many = ConsoleWith(1'000'000);
    const Ref<DebugTool> few = ConsoleWith(1'000);
    Bench::Report("console",
                  Bench::Compare(
                      kRounds, [&] { Draw(*many); }, [&] { Draw(*few); }),
                  "200 GUI passes over 1,000,000 lines against 1,000");
}
