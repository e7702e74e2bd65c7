#pragma once

#include "debug/benches/camera/camera_bench.h"
#include "engine/base/clock.h"
#include "engine/scene/camera.h"

namespace BattleAdjust {

// The strengths that battle data tells apart.
enum class ShakeType { None, Normal, Small, Big };

// Plays the three shakes of Quenmar::Shake, whose fields these are, on game time and without random
// amplitudes.
class TestCameraShake : public CameraBench {
public:
    enum class ShakeMode { XYDirection = 1, AreaRandom2D, Rotate };

    Engine::Ref<Engine::Camera> shakeCamera;
    ShakeMode shakeMode = ShakeMode::XYDirection;
    float shakeDuration = 1;
    int numberShake = 2;
    float shakeSpeed = 20;
    Engine::Vector2 volumeShakeXY{5, 5};
    float volumeShakeRotate = 0;
    float shakeAmountMin = 0;
    float shakeAmountMax = 0;

    static void Describe(Engine::Fields<TestCameraShake>& fields);

    void Play();

    // Gives the camera its own view back, and places the dummies anew.
    void Stop() override;

private:
    static constexpr float PiexlScale = 0.005f;  // degrees to a unit of volume
    static constexpr float TimeResume = 0.02f;   // seconds from the last circle back to rest

    // One shake, from Play to Stop.
    struct Run {
        bool isByTime = false;
        Engine::Time::Duration timeLeft{};
        int countLeft = 0;    // swings or circles
        float speed = 0;      // negated in the second half of a swing
        float radius = 0;     // of a circle, in degrees
        float progress = 0;   // how far out a swing is, or of a circle or the way back to rest
        bool isBack = false;  // in the second half of a swing
        Engine::Vector2 degrees;
    };

    void OnFrame() override;
    void OnDestroyed() override;
    void DrawPlayButtons(Quenmar::ButtonPanel& panel) override;

    // True once the progress has reached 1.
    bool Proceed(float step);

    void Swing();
    void Wander();
    void Circle();
    void DoShake(Engine::Vector2 degrees) const;

    Run _run;
};

inline const char* EnumNames(TestCameraShake::ShakeMode) {
    return "XYDirection=1 AreaRandom2D Rotate";
}

}  // namespace BattleAdjust
