/*
 * Types a text out by showing a longer prefix of it as time passes.
 */
#include "ui/text/typewriter_effect.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

using namespace Engine;

void TypewriterEffect::Describe(Fields<TypewriterEffect>& fields) {
    fields.Add("CharsPerSecond", &TypewriterEffect::CharsPerSecond);
}

void TypewriterEffect::OnStart() {
    mText = GetComponent<Text>();
    // Decoded to whole code points, so that a prefix cannot cut a multi-byte character.
    words = DecodeUtf8(mText->GetText());
    isActive = true;
}

void TypewriterEffect::Stop() {
    timer = 0;
    Pause = false;
    isActive = false;
    if (mText) mText->SetText(EncodeUtf8(words));
}

void TypewriterEffect::OnFinish() {
    // Stopping first means the event finds the full text already shown.
    Stop();
    Log::Guard(FinishEvent);
}

void TypewriterEffect::OnStarted() {
    OnStart();
    mText->SetText("");
    timer = 0;
    CharsPerSecond = std::max(1, CharsPerSecond);
}

void TypewriterEffect::OnFrame() {
    if (Pause || !isActive || !mText) return;
    const float due = std::trunc(timer * std::max(0, CharsPerSecond));
    // Ten characters at 5 per second are all shown at 2 seconds, but the finish waits until 11 are
    // due, at 2.2.
    if (due > words.size()) return OnFinish();
    mText->SetText(EncodeUtf8(std::u32string_view(words).substr(0, static_cast<std::size_t>(due))));
    timer += Time::DeltaTime();
}
