#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

// The pending calls of Component::Invoke.
class DelayedCalls {
public:
    void Add(Component& target, std::string_view method, Time::Duration delay,
             std::optional<Time::Duration> interval);
    void Cancel(const Component& target, std::string_view method);

    // A repeating call fires once a frame at the most.
    void RunDue();
    void Clear() { _calls.clear(); }

private:
    struct Call {
        Ref<Component> target;  // empty once the call is over
        const TypeInfo::Method* method;
        Time::Duration due;
        std::optional<Time::Duration> interval;
    };

    std::vector<Call> _calls;
};

}  // namespace Engine
