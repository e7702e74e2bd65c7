/*
 * Collects the roots of changed layouts and rebuilds them, one axis at a time. MarkDirty climbs to
 * the topmost group and lists it once; RebuildDirty empties the list in rounds, and RebuildNow
 * sends Apply down the tree for the width and then again for the height. Controllers ask Measure
 * for sizes on the way. The list and `rebuilding` are shared by all of this.
 */
#include "engine/ui/layout/layout.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace Engine {
namespace {

using Target = LayoutController::Target;

// One layout may resize the root of another. What is still dirty after this many rounds, as when
// two controllers fight, waits for the next frame.
constexpr int kMaxRounds = 8;

std::vector<Ref<RectTransform>>& dirtyRoots = *new std::vector<Ref<RectTransform>>;
// The root being laid out at the moment, or null.
const SceneObject* rebuilding = nullptr;

template <class Interface, class Visit>
void ForEachEnabled(const SceneObject& object, Visit visit) {
    // By index, since a visit may add or destroy components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (!component.IsActiveAndEnabled()) continue;
        if (auto* found = dynamic_cast<Interface*>(&component)) visit(*found);
    }
}

bool Controls(const SceneObject& object, Target target) {
    bool found = false;
    ForEachEnabled<LayoutController>(
        object, [&](const LayoutController& each) { found |= each.LayoutTarget() == target; });
    return found;
}

// The top of the unbroken line of groups above `object`.
const SceneObject& RootOf(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    // Only an enabled group carries the climb on; a parent with just a fitter ends it.
    return parent && Controls(*parent, Target::Children) ? RootOf(*parent) : object;
}

void Apply(const SceneObject& object, int axis) {
    // A fitter must settle the object's size before a group on it divides that size among the
    // children.
    for (const Target target : {Target::Self, Target::Children}) {
        ForEachEnabled<LayoutController>(object, [&](LayoutController& controller) {
            if (controller.LayoutTarget() == target) controller.ApplyLayout(axis);
        });
    }
    if (!Controls(object, Target::Children)) return;
    const Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) Apply(transform.GetChild(i).Owner(), axis);
}

// One member of a LayoutSize, as the sources of an object vote on it.
struct Wish {
    float value = 0;
    int priority = INT_MIN;

    void Offer(float offered, int offeredPriority) {
        // Written so that NaN is refused along with negative values. Returning before the priority
        // is raised leaves the wish to lower sources.
        if (!(offered >= 0) || offeredPriority < priority) return;
        // With 80 offered at priority 0 and 50 at priority 1 the result is 50, in either order; at
        // equal priority it would be 80.
        value = offeredPriority > priority ? offered : std::max(value, offered);
        priority = offeredPriority;
    }
};

}  // namespace

LayoutSize Layout::Measure(const SceneObject& object, int axis) {
    Wish min, preferred, flexible;
    ForEachEnabled<LayoutSource>(object, [&](LayoutSource& source) {
        const LayoutSize size = source.MeasureLayout(axis);
        min.Offer(size.min, source.LayoutPriority());
        preferred.Offer(size.preferred, source.LayoutPriority());
        flexible.Offer(size.flexible, source.LayoutPriority());
    });
    // The preferred size never falls below the minimum: 60 and 40 give 60 and 60. A wish nobody
    // made counts as 0.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

void Layout::MarkDirty(const SceneObject& object) {
    const SceneObject& root = RootOf(object);
    if (!Controls(root, Target::Self) && !Controls(root, Target::Children)) return;
    const Ref<RectTransform> rect = root.GetTransform().AsRect();
    if (rect && std::find(dirtyRoots.begin(), dirtyRoots.end(), rect) == dirtyRoots.end()) {
        dirtyRoots.push_back(rect);
    }
}

void Layout::MarkResized(const SceneObject& object) {
    // Without this test every child placed by a running layout would mark its root again.
    if (&RootOf(object) != rebuilding) MarkDirty(object);
}

void Layout::RebuildNow(RectTransform& rect) {
    // The outer root is put back afterwards, so a rebuild may be started from inside another.
    const SceneObject* outer = std::exchange(rebuilding, &rect.Owner());
    for (const int axis : kAxes) Log::Guard([&] { Apply(rect.Owner(), axis); });
    rebuilding = outer;
}

void Layout::RebuildDirty() {
    for (int round = 0; round < kMaxRounds && !dirtyRoots.empty(); ++round) {
        // The list is swapped out first, so marks made during the rebuild collect for the next
        // round and do not disturb this loop.
        for (const Ref<RectTransform>& root : std::exchange(dirtyRoots, {})) {
            if (root) RebuildNow(*root);
        }
    }
}

void LayoutComponent::SetLayoutDirty() const {
    if (IsActiveAndEnabled()) Layout::MarkDirty(Owner());
}

void LayoutComponent::OnRectChanged() {
    if (IsActiveAndEnabled()) Layout::MarkResized(Owner());
}

}  // namespace Engine
