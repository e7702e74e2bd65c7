#pragma once

#include "engine/scene/camera.h"

namespace Quenmar {

// Shakes a camera without moving its transform, by putting a small turn in front of its view
// matrix. Set the fields, then call Play. Amplitudes are in units of volume: 200 make one degree.
class Shake : public Engine::Component {
public:
    enum class ShakeMode {
        XYDirection = 1,  // swings out and back
        AreaRandom2D,     // wanders inside a disc
        Rotate,           // runs round a circle
    };

    ShakeMode shakeMode = ShakeMode::XYDirection;
    float shakeDuration = 1;  // seconds of wandering
    int numberShake = 2;      // swings or circles
    float shakeSpeed = 20;    // half swings, degrees or circles a second; at 0 a swing never ends
    bool ignoreTimeScale = false;

    // A swing's amplitude. An axis may instead draw its own at each turn, from a range and cut to a
    // limit where that is positive.
    Engine::Vector2 volumeShakeXY{5, 5};
    bool shakeXYRandomX = false;
    bool shakeXYRandomY = false;
    Engine::Vector2 volumeShakeXYRandomX{5, 5};
    Engine::Vector2 volumeShakeXYRandomY{5, 5};
    float volumeShakeXYRandomXLimit = 0;
    float volumeShakeXYRandomYLimit = 0;

    float volumeShakeRotate = 0;  // the circle's radius; a negative one mirrors it

    // The range of the disc's radius.
    float shakeAmountMin = 0;
    float shakeAmountMax = 0;

    Engine::Ref<Engine::Camera> shakeCamera;

    static void Describe(Engine::Fields<Shake>& fields);

    // Starts from rest, even during a shake.
    void Play();

    // The view follows the camera's transform again.
    void Stop();

    bool IsPlay() const { return _isPlay; }
    void SetShakeMode(int mode) { shakeMode = static_cast<ShakeMode>(mode); }

    // 0 freezes the shake. Play does not reset it.
    void ChangeGameSpeed(float speed) { _gameSpeed = speed; }

private:
    static constexpr float PixelScale = 0.005f;  // degrees to a unit of volume
    static constexpr float TimeResume = 0.02f;   // seconds from the last circle back to rest

    void OnFrame() override;
    void OnDestroyed() override;

    void Swing(float seconds);
    void Wander(float seconds);
    void Circle(float seconds);
    void ComeToRest(float seconds);
    void PlayOver() { Stop(); }

    void Reset();
    static float GetRandomValue(Engine::Vector2 range, float limit);
    void DoShake(Engine::Vector2 degrees) const;

    bool _isPlay = false;
    double _playTime = 0;
    float _duration = 0;
    bool _isShakeByTime = false;
    float _shakeSpeed = 0;           // negated on the way back of a swing
    Engine::Vector2 _volumeShakeXY;  // of this half swing
    Engine::Vector2 _newValue;       // degrees about the camera's x and y axes
    Engine::Vector2 _vctResume;      // where the return to rest began
    int _curShakeNum = 0;            // swings or circles left
    int _repeatTimes = 0;            // 1 on the way back
    float _shakeFrame = 0;           // the progress of a swing, a circle or the return
    float _shakeTarget = 0;
    float _rotateValue = 0;  // the circle's radius in degrees
    bool _isResume = false;
    float _gameSpeed = 1;
    double _lastTime = 0;
};

// One step of a half swing, which runs `frame` toward `target` at `speed`: the frame moves by
// seconds x speed, never away from the target nor past it. True once the half swing is over: the
// frame has reached the target, or the speed leads away from it, which ends it at once.
bool SwingLeg(float& frame, float target, float speed, float seconds);

inline const char* EnumNames(Shake::ShakeMode) {
    return "XYDirection=1 AreaRandom2D Rotate";
}

}  // namespace Quenmar
