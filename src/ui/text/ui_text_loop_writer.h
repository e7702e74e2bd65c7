#pragma once

#include <string>

#include "engine/ui/text/text.h"

// Writes "Wait", "Wait.", "Wait..": `startText` and a growing number of `endText`. The number
// starts at 0 at each enable, steps up to `max` and wraps to `min`.
class UITextLoopWriter : public Engine::Component {
public:
    float duration = 1;  // seconds a step; it stands still unless this is positive
    int min = 0;
    int max = 3;
    Engine::Ref<Engine::Text> text;  // its own if unset
    std::string startText;
    std::string endText = ".";
    bool ignoreTimeScale = false;

    static void Describe(Engine::Fields<UITextLoopWriter>& fields);

    // Starts over.
    void Play();

private:
    void OnEnabled() override { Play(); }
    void OnStarted() override;
    void OnFrame() override;

    void Refresh();

    int _index = 0;
    float _time = 0;       // left in this step
    double _lastTime = 0;  // real time
    std::string _stringBuilder;
};
