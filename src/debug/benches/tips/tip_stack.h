#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/scene/rect_transform.h"

namespace BattleAdjust {

// The tips over a figure, by combo. They come in steps, and newer ones push older ones up.
class TipStack {
public:
    // Raises the tips that came earlier in this step, and sorts the new one above other combos'.
    void Add(Engine::RectTransform& tip, int combosIndex, float rise);

    // If the step brought a tip, raises those of the combos that had none in it.
    void EndStep(float rise);

    // Destroys them.
    void Clear();

private:
    using Tips = std::vector<Engine::Ref<Engine::RectTransform>>;

    static void Raise(const Tips& tips, float rise);

    std::map<int, Tips> _byCombo;
    Tips _stepTips;
    std::set<int> _stepCombos;
};

}  // namespace BattleAdjust
