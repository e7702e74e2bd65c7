#pragma once

#include "engine/ui/controls/track_control.h"

namespace Engine {

// A value in a range, shown by a fill and a handle, either of which may be missing.
class Slider : public TrackControl {
public:
    // Stretched from the start of its parent to the value; a filled image is filled instead.
    Ref<RectTransform> fillRect;
    bool wholeNumbers = false;

    static void Describe(Fields<Slider>& fields);

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float min, float max);

    // Kept inside the range.
    float Value() const { return Constrain(_value); }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    // From 0 at the least value to 1 at the greatest.
    float NormalizedValue() const;

protected:
    void OnEnabled() override;

private:
    Ref<RectTransform> TrackPart() const override { return handleRect ? handleRect : fillRect; }
    float HandlePlace() const override { return NormalizedValue(); }
    void MoveHandleTo(float place) override { SetValue(Lerp(_minValue, _maxValue, place)); }

    float Constrain(float value) const;

    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
};

}  // namespace Engine
