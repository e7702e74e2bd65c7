/*
 * Places a handle on a track from a value and a size. Both are stored as given and clamped when
 * read, and a change to either moves the handle.
 */
#include "engine/ui/controls/scrollbar.h"

namespace Engine {

void Scrollbar::Describe(Fields<Scrollbar>& fields) {
    fields.Inherit<TrackControl>();
    fields.Add("value", &Scrollbar::_value);
    fields.Add("size", &Scrollbar::_size);
}

void Scrollbar::SetValue(float value) {
    const float before = Value();
    SetValueWithoutNotify(value);
    // Compares clamped values, so going from 1 to 1.3 notifies nobody.
    if (Value() != before) onValueChanged(Value());
}

void Scrollbar::SetValueWithoutNotify(float value) {
    if (std::exchange(_value, value) != value) PlaceHandle();
}

void Scrollbar::SetSize(float size) {
    if (std::exchange(_size, size) != size) PlaceHandle();
}

void Scrollbar::OnEnabled() {
    TrackControl::OnEnabled();
    PlaceHandle();
}

// Undoes HandlePlace: at size 0.2, a centre of 0.7 gives 0.6 / 0.8 = 0.75. A handle that fills the
// track has nowhere to go, and would divide by zero.
void Scrollbar::MoveHandleTo(float place) {
    if (Size() < 1) SetValue((place - Size() / 2) / (1 - Size()));
}

void Scrollbar::PlaceHandle() const {
    const float start = Value() * (1 - Size());
    if (handleRect) Span(*handleRect, start, start + Size());
}

}  // namespace Engine
