// A frame over 10,000 running position tweens, against a bare loop that resumes as many coroutines,
// each of which hands its progress to a std::function.

#include <coroutine>
#include <functional>
#include <vector>

#include "engine/scene/frame.h"
#include "support/ratio.h"
#include "tween/tween_manager.h"

namespace {

constexpr int kCount = 10'000;
constexpr int kFrames = 20;
constexpr int kRounds = 50;
constexpr float kStep = 1.0f / 60;
// The timed rounds advance 50 times 20 frames of 1/60 s, about 16.7 s, and a tween lasts twice
// that, about 33.3 s.
constexpr float kDuration = 2 * kFrames * kRounds * kStep;  // none ends while it is timed

struct Bare {
    struct promise_type {
        Bare get_return_object() {
            return {std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };

    // Dropping or copying a Bare leaves the coroutine's frame alive, so main has to destroy each
    // handle exactly once.
    std::coroutine_handle<> handle;
};

// Starts suspended, so the first resume applies progress 0 and each later one moves on by 1/60 s.
// The loop has no end, so it can be resumed for any number of rounds. Taking `apply` by value
// keeps it in the coroutine's frame, where it outlives the caller's temporary.
Bare Run(std::function<void(float)> apply) {
    for (float time = 0;; time += kStep) {
        apply(time / kDuration);
        co_await std::suspend_always();
    }
}

}  // namespace

int main() {
    // Sized once, since each coroutine holds a reference to its element and growing the vector
    // would move them.
    std::vector<float> values(kCount);
    std::vector<Bare> bare;
    for (float& value : values) bare.push_back(Run([&value](float progress) { value = progress; }));
    benchmark::DoNotOptimize(bare);

    for (int i = 0; i < kCount; ++i) {
        Quenmar::TweenManager::Instance().ChangeTransform(
            Quenmar::EN_TransformTweenerType::Position,
            Engine::SceneObject::Create("object")->GetTransform(), {1, 2, 3}, kDuration);
    }

    const auto ours = [] {
        for (int frame = 0; frame < kFrames; ++frame) Engine::Frame::Run(kStep);
    };
    const auto baseline = [&] {
        for (int frame = 0; frame < kFrames; ++frame) {
            for (const Bare& coroutine : bare) coroutine.handle.resume();
        }
    };
    Bench::Report("tween", Bench::Compare(kRounds, ours, baseline),
                  "20 frames of 10,000 position tweens against bare coroutines");
    for (const Bare& coroutine : bare) coroutine.handle.destroy();
}
