#pragma once

#include <algorithm>

namespace Engine {

// What happens at the ends of the content: nothing, it gives and springs back, or it stops.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };

inline const char* EnumNames(ScrollMovement) {
    return "Unrestricted Elastic Clamped";
}

struct ScrollSettings {
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;  // about the seconds that springing back takes
    float rubberScale = 1;    // a factor of how far the content gives past an end
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of its speed that is left after a second
};

// The positions of the content at which it covers the view.
struct ScrollRange {
    float min = 0;
    float max = 0;
    float viewSize = 0;

    // How far past an end a position lies, with its sign.
    float Overshoot(float position) const { return position - std::clamp(position, min, max); }
};

// The physics of scrolling along one axis. It knows nothing of the scene: each step is given the
// content's position and returns the next.
class ScrollAxis {
public:
    float velocity = 0;  // units a second

    // Takes hold of the content where it is, even while it is springing back.
    void BeginDrag(float position, const ScrollRange& range, const ScrollSettings& settings);

    // The position once the pointer is `travel` from where the drag began.
    float Drag(float travel, const ScrollRange& range, const ScrollSettings& settings) const;

    // Each frame of a drag: learns the speed at which the content will be let go.
    void Track(float moved, float seconds, const ScrollSettings& settings);

    // Each frame outside a drag: glides, slows down, springs back, and comes to an exact rest.
    float Coast(float position, float seconds, const ScrollRange& range,
                const ScrollSettings& settings);

    // The content was renumbered under the pointer, as when a list recycles a row.
    void Shift(float distance) { _dragOrigin += distance; }

private:
    float SpringBack(float overshoot, float seconds, float elasticity);

    float _dragOrigin = 0;
};

}  // namespace Engine
