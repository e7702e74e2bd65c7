/*
 * Rewrites the label each frame from a repeat count, which steps on when the countdown in `_time`
 * falls below zero. Play resets the count, the countdown and the real-time mark together, so time
 * spent disabled is not charged to the next step.
 */
#include "ui/text/ui_text_loop_writer.h"

#include "engine/base/clock.h"

using namespace Engine;

void UITextLoopWriter::Describe(Fields<UITextLoopWriter>& fields) {
    fields.Add("duration", &UITextLoopWriter::duration);
    fields.Add("min", &UITextLoopWriter::min);
    fields.Add("max", &UITextLoopWriter::max);
    fields.Add("text", &UITextLoopWriter::text);
    fields.Add("startText", &UITextLoopWriter::startText);
    fields.Add("endText", &UITextLoopWriter::endText);
    fields.Add("ignoreTimeScale", &UITextLoopWriter::ignoreTimeScale);
}

void UITextLoopWriter::Play() {
    _index = 0;
    _time = duration;
    _lastTime = Time::RealTime();
    Refresh();
}

void UITextLoopWriter::OnStarted() {
    if (!text) text = GetComponent<Text>();
}

void UITextLoopWriter::OnFrame() {
    if (!text || duration <= 0) return;
    const double realStep = Time::RealTime() - std::exchange(_lastTime, Time::RealTime());
    _time -= ignoreTimeScale ? realStep : Time::DeltaTime();
    if (_time < 0) {
        // With `min` 1 and `max` 3 the count runs 0, 1, 2, 3, 1. What a long frame overshoots is
        // dropped, so a frame makes at most one step.
        _index = _index < max ? _index + 1 : min;
        _time = duration;
    }
    Refresh();
}

void UITextLoopWriter::Refresh() {
    if (!text || _index < 0) return;
    _stringBuilder = startText;
    for (int i = 0; i < _index; ++i) _stringBuilder += endText;
    text->SetText(_stringBuilder);
}
