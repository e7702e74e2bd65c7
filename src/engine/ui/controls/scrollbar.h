#pragma once

#include "engine/ui/controls/track_control.h"

namespace Engine {

// A value from 0 to 1, shown by a handle that takes up a part of its track.
class Scrollbar : public TrackControl {
public:
    static void Describe(Fields<Scrollbar>& fields);

    float Value() const { return Clamp01(_value); }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    // The handle's share of the track.
    float Size() const { return Clamp01(_size); }
    void SetSize(float size);

protected:
    void OnEnabled() override;

private:
    float HandlePlace() const override { return Value() * (1 - Size()) + Size() / 2; }
    void MoveHandleTo(float place) override;

    void PlaceHandle() const;

    float _value = 0;
    float _size = 0.2f;
};

}  // namespace Engine
