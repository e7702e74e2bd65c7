#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/base/task.h"
#include "engine/scene/template.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"

namespace Testing {

inline constexpr double kFrame = 1.0 / 60;

// The fixture of every test that uses the engine: a started application with an empty package and
// data folder, a clock that moves only when told, and a log that fails the test on any warning or
// error that it did not expect. Afterwards the engine is shut down.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    // Shuts down while the members of derived fixtures, which callbacks may use, are still there.
    void TearDown() override;

    // One frame, or several, of `seconds` each.
    static void Step(double seconds = kFrame, int frames = 1);

    // Runs frames until `done`, for what depends on other threads. Throws after a real minute.
    static void StepUntil(const std::function<bool()>& done, double secondsPerFrame = kFrame);

    template <class T>
    static T Await(const Engine::Task<T>& task, double secondsPerFrame = kFrame) {
        StepUntil([&] { return task.IsDone(); }, secondsPerFrame);
        return task.Result();
    }

    template <class T>
    static Engine::Ref<T> Spawn(std::string name = "Object") {
        return Engine::SceneObject::Create(std::move(name))->AddComponent<T>();
    }

    // An instance of a template given as JSON text, whose assets lie in the package.
    static Engine::Ref<Engine::SceneObject> Build(
        std::string_view json, const Engine::Ref<Engine::Transform>& parent = {});

    TemporaryFolder package;
    TemporaryFolder data;
    CapturedLog log;
};

// For vectors of any length.
MATCHER_P2(IsNear, expected, tolerance, "") {
    for (int axis = 0; axis < arg.length(); ++axis) {
        if (!(std::abs(arg[axis] - expected[axis]) <= tolerance)) return false;
    }
    return true;
}

inline auto IsNear(const auto& expected) {
    return IsNear(expected, 1e-3f);
}

// For a callable.
template <class Exception = Engine::Error>
auto ThrowsWith(const std::string& part) {
    return testing::ThrowsMessage<Exception>(testing::HasSubstr(part));
}

}  // namespace Testing

namespace glm {
template <length_t N>
void PrintTo(const vec<N, float>& vector, std::ostream* out) {
    for (length_t axis = 0; axis < N; ++axis) *out << (axis == 0 ? "(" : ", ") << vector[axis];
    *out << ")";
}
}  // namespace glm
