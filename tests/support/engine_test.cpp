/*
 * Brings the engine up for a test and drives its frames by hand. The constructor starts the
 * application on the two temporary folders, then registers the types and seeds the random numbers;
 * Step and StepUntil advance it one Frame::Run at a time.
 */
#include "support/engine_test.h"

#include <chrono>
#include <thread>

#include "engine/base/random.h"
#include "engine/host/application.h"
#include "engine/host/resources.h"
#include "engine/register_types.h"
#include "engine/scene/frame.h"

namespace Testing {

using namespace Engine;
using namespace std::chrono_literals;

EngineTest::EngineTest() {
    Application::Start({package.Path(), data.Path()});
    RegisterTypes();
    Random::Seed(1);
}

EngineTest::~EngineTest() {
    // The folders and `log` are destroyed only after this body, so what is logged during shutdown
    // is still captured.
    Frame::Shutdown();
}

void EngineTest::TearDown() {
    Frame::Shutdown();
}

void EngineTest::Step(double seconds, int frames) {
    for (int frame = 0; frame < frames; ++frame) Frame::Run(seconds);
}

void EngineTest::StepUntil(const std::function<bool()>& done, double secondsPerFrame) {
    // The limit is in real time, since the engine's clock moves with each Step however long the
    // wait takes.
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) throw Error("The test waited in vain");
        Step(secondsPerFrame);
        std::this_thread::sleep_for(100us);  // leaves the core to the threads being waited for
    }
}

Ref<SceneObject> EngineTest::Build(std::string_view json, const Ref<Transform>& parent) {
    const JsonDocument document(json, {"test.prefab", &Resources::Package()});
    return Instantiate(*Template::ReadPrefab(document.Root()), parent);
}

}  // namespace Testing
