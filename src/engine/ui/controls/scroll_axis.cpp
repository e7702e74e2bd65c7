#include "engine/ui/controls/scroll_axis.h"

#include <cmath>

#include "engine/base/maths.h"

namespace Engine {
namespace {

// The content follows the pointer past an end at this rate at first, and ever less after that.
constexpr float kRubberGive = 0.55f;

// How fast, per second, the remembered speed follows the pointer's.
constexpr float kTrackingRate = 10;

constexpr float kRestSpeed = 1;
constexpr float kRestDistance = 0.1f;
constexpr float kMinElasticity = 1e-4f;

// How far the content gives for a pull past its end: never as far as `reach`.
float Stretch(float pull, float reach) {
    const float given = pull * kRubberGive;
    return reach > 0 ? given * reach / (std::abs(given) + reach) : 0;
}

// The pull that gives this stretch.
float PullFor(float stretch, float reach) {
    const float left = reach - std::abs(stretch);
    return left > 0 ? stretch * reach / left / kRubberGive : stretch;
}

}  // namespace

void ScrollAxis::BeginDrag(float position, const ScrollRange& range,
                           const ScrollSettings& settings) {
    _dragOrigin = position;
    if (settings.movementType != ScrollMovement::Elastic || settings.rubberScale <= 0) return;
    const float overshoot = range.Overshoot(position);
    _dragOrigin += PullFor(overshoot / settings.rubberScale, range.viewSize) - overshoot;
}

float ScrollAxis::Drag(float travel, const ScrollRange& range,
                       const ScrollSettings& settings) const {
    const float wanted = _dragOrigin + travel;
    if (settings.movementType == ScrollMovement::Unrestricted) return wanted;
    const float pull = range.Overshoot(wanted);
    const bool gives = settings.movementType == ScrollMovement::Elastic;
    return wanted - pull + (gives ? Stretch(pull, range.viewSize) * settings.rubberScale : 0);
}

void ScrollAxis::Track(float moved, float seconds, const ScrollSettings& settings) {
    if (seconds <= 0) return;
    velocity = settings.inertia ? Lerp(velocity, moved / seconds, seconds * kTrackingRate) : 0;
}

float ScrollAxis::Coast(float position, float seconds, const ScrollRange& range,
                        const ScrollSettings& settings) {
    const float overshoot = range.Overshoot(position);
    if (settings.movementType == ScrollMovement::Elastic && overshoot != 0) {
        return position - overshoot + SpringBack(overshoot, seconds, settings.elasticity);
    }

    velocity *= settings.inertia ? std::pow(Clamp01(settings.decelerationRate), seconds) : 0;
    if (std::abs(velocity) < kRestSpeed) velocity = 0;
    position += velocity * seconds;
    if (settings.movementType != ScrollMovement::Clamped) return position;

    if (range.Overshoot(position) != 0) velocity = 0;
    return position - range.Overshoot(position);
}

// A critically damped spring, solved exactly, so it is the same at every frame rate.
float ScrollAxis::SpringBack(float overshoot, float seconds, float elasticity) {
    const float stiffness = 2 / std::max(elasticity, kMinElasticity);
    const float decay = std::exp(-stiffness * seconds);
    const float push = (velocity + stiffness * overshoot) * seconds;
    const float next = (overshoot + push) * decay;
    velocity = (velocity - stiffness * push) * decay;
    if (std::abs(next) >= kRestDistance || std::abs(velocity) >= kRestSpeed) return next;
    velocity = 0;
    return 0;
}

}  // namespace Engine
