// A frame over 10,000 trivial components, beside as many that have no per-frame callback, against a
// bare loop of virtual calls over 10,000 heap objects.

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/frame.h"
#include "support/ratio.h"

namespace {

constexpr int kCount = 10'000;
constexpr int kFrames = 100;
constexpr int kRounds = 30;

// The increment is all the work, and BareCounter does the same, so the ratio shows what the engine
// adds to each call.
struct Counter : Engine::Component {
    int count = 0;
    void OnFrame() override { ++count; }
};

// Each object has one, so a frame that also visited components without a callback would show it in
// the time.
struct Idle : Engine::Component {};

struct Bare {
    virtual ~Bare() = default;
    virtual void OnFrame() = 0;
};

struct BareCounter : Bare {
    int count = 0;
    void OnFrame() override { ++count; }
};

}  // namespace

int main() {
    std::vector<std::unique_ptr<Bare>> bare;
    for (int i = 0; i < kCount; ++i) bare.push_back(std::make_unique<BareCounter>());
    // Keeps the compiler from using what it knows of the objects to do away with the virtual
    // calls.
    benchmark::DoNotOptimize(bare);

    for (int i = 0; i < kCount; ++i) {
        const auto object = Engine::SceneObject::Create("object");
        object->AddComponent<Counter>();
        object->AddComponent<Idle>();
    }

    const auto ours = [] {
        for (int frame = 0; frame < kFrames; ++frame) Engine::Frame::Run(1.0 / 60);
    };
    // Both sides make 100 times 10,000, or 1,000,000, calls in a round.
    const auto baseline = [&] {
        for (int frame = 0; frame < kFrames; ++frame) {
            for (const auto& object : bare) object->OnFrame();
        }
    };
    Bench::Report("frame", Bench::Compare(kRounds, ours, baseline),
                  "100 frames of 10,000 components against bare virtual calls");
}
