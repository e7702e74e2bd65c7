/*
 * Keeps a value within a range and lays out the handle and fill to match. Setting a value,
 * changing the range and enabling all end in SetValueWithoutNotify, which constrains the value
 * before placing the parts.
 */
#include "engine/ui/controls/slider.h"

#include <cmath>

#include "engine/ui/graphics/image.h"

namespace Engine {

void Slider::Describe(Fields<Slider>& fields) {
    fields.Inherit<TrackControl>();
    fields.Add("fillRect", &Slider::fillRect);
    fields.Add("wholeNumbers", &Slider::wholeNumbers);
    fields.Add("minValue", &Slider::_minValue);
    fields.Add("maxValue", &Slider::_maxValue);
    fields.Add("value", &Slider::_value);
}

void Slider::SetRange(float min, float max) {
    _minValue = min;
    _maxValue = max;
    // Fits the old value to the new range: 8 in a range of 0 to 5 becomes 5 and notifies. A value
    // that still fits stays silent, but its parts are placed again.
    SetValue(_value);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) onValueChanged(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = Constrain(value);
    const float place = NormalizedValue();
    if (handleRect) Span(*handleRect, place, place);
    if (!fillRect) return;

    const Ref<Image> image = fillRect->GetComponent<Image>();
    const bool fills = image && image->GetType() == Image::Type::Filled;
    if (fills) image->SetFillAmount(place);
    // A filled image keeps its full rectangle, or the value would shrink it twice: at 0.5 only a
    // quarter would show.
    Span(*fillRect, 0, fills ? 1 : place);
}

float Slider::NormalizedValue() const {
    return Clamp01((Value() - _minValue) / (_maxValue - _minValue));
}

void Slider::OnEnabled() {
    TrackControl::OnEnabled();
    SetValueWithoutNotify(_value);
}

// Not-a-number, as from a progress of 0 in 0, gives the least value.
float Slider::Constrain(float value) const {
    // The argument order matters: std::min passes on a not-a-number given first, and std::max then
    // keeps its own first argument, _minValue.
    return std::max(_minValue, std::min(wholeNumbers ? std::round(value) : value, _maxValue));
}

}  // namespace Engine
