#pragma once

#include <string>

#include "engine/base/delegate.h"
#include "engine/ui/text/text.h"

// Reveals the text on its object character by character, on game time, from when it starts. It
// knows nothing of markup; see TypewriterEffectForRich.
class TypewriterEffect : public Engine::Component {
public:
    Engine::Delegate<> FinishEvent;  // what it throws is logged
    int CharsPerSecond = 0;          // raised to at least 1 at the start
    bool Pause = false;

    static void Describe(Engine::Fields<TypewriterEffect>& fields);

    // Reveals what the text holds now. A reveal in progress keeps its time.
    void OnStart();

    // Shows the whole text.
    void Stop();

    // Stops, and calls FinishEvent.
    void OnFinish();

private:
    void OnStarted() override;
    void OnFrame() override;

    bool isActive = false;
    float timer = 0;  // seconds
    std::u32string words;
    Engine::Ref<Engine::Text> mText;  // from the first reveal on
};
