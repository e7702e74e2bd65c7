#pragma once

#include "engine/base/curve.h"
#include "engine/scene/transform.h"

// A motion that follows from the game's clock alone, so that all its copies move in step whenever
// they were made.
class SameTimeMotion : public Engine::Component {
public:
    float duration = 1;  // seconds of one pass; nothing moves unless it is positive
    Engine::Curve aniCurve = Engine::Curve::EaseInOut();

    static void Describe(Engine::Fields<SameTimeMotion>& fields);

protected:
    // `passes` is the game time over the duration.
    virtual void Move(double passes) = 0;

private:
    void OnFrame() override;
};

// Turns about the y axis, once a pass.
class RotateSameTime : public SameTimeMotion {
private:
    void Move(double passes) override;
};

// Goes from `from` to `to` in one pass, and back in the next.
class SameTimePingPong : public SameTimeMotion {
public:
    Engine::Vector3 from;
    Engine::Vector3 to;
    bool isWorld = false;

    static void Describe(Engine::Fields<SameTimePingPong>& fields);

protected:
    Engine::Vector3 ValueAt(double passes) const;
};

class PositionSameTime : public SameTimePingPong {
private:
    void Move(double passes) override;
};

// Between two sets of Euler angles.
class RotateFromToSameTime : public SameTimePingPong {
private:
    void Move(double passes) override;
};
