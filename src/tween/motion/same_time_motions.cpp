/*
 * Each frame the base class divides the game time by the duration, and the subclass turns that
 * number of passes into a rotation or a position. No progress is stored, so a frame's result does
 * not depend on the one before.
 */
#include "tween/motion/same_time_motions.h"

#include <cmath>

using namespace Engine;

void SameTimeMotion::Describe(Fields<SameTimeMotion>& fields) {
    fields.Add("duration", &SameTimeMotion::duration);
    fields.Add("aniCurve", &SameTimeMotion::aniCurve);
}

void SameTimeMotion::OnFrame() {
    if (duration > 0) Move(Time::GameTime() / duration);
}

void RotateSameTime::Move(double passes) {
    constexpr float kFullTurn = 360;
    // The whole passes are dropped while still in double, so a long running time costs the float
    // no precision.
    const auto _progress = static_cast<float>(std::fmod(passes, 1));
    GetTransform().SetLocalEulerAngles(
        {0, std::fmod(aniCurve.Evaluate(_progress) * kFullTurn, kFullTurn), 0});
}

void SameTimePingPong::Describe(Fields<SameTimePingPong>& fields) {
    fields.Inherit<SameTimeMotion>();
    fields.Add("from", &SameTimePingPong::from);
    fields.Add("to", &SameTimePingPong::to);
    fields.Add("isWorld", &SameTimePingPong::isWorld);
}

Vector3 SameTimePingPong::ValueAt(double passes) const {
    // Folds time into a to and fro: 0.25 passes give 0.25, 1.25 give 0.75 and 2 give 0 again.
    const auto _progress = static_cast<float>(1 - std::abs(1 - std::fmod(passes, 2)));
    return from + (to - from) * aniCurve.Evaluate(_progress);  // the curve may overshoot
}

void PositionSameTime::Move(double passes) {
    const Vector3 position = ValueAt(passes);
    isWorld ? GetTransform().SetPosition(position) : GetTransform().SetLocalPosition(position);
}

void RotateFromToSameTime::Move(double passes) {
    const Vector3 angles = ValueAt(passes);
    isWorld ? GetTransform().SetEulerAngles(angles) : GetTransform().SetLocalEulerAngles(angles);
}
