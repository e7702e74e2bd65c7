#pragma once

#include <vector>

#include "engine/base/delegate.h"
#include "engine/ui/events/event_data.h"

namespace Engine {

// Receives events for code that is no handler itself. It takes only the kinds that it has entries
// for; the others go on to the objects above.
class EventTrigger : public Component {
public:
    struct Entry {
        EventTriggerType type;
        Delegate<BaseEventData&> callback;
    };

    std::vector<Entry> triggers;

    bool Handles(EventTriggerType type) const;
    void Raise(EventTriggerType type, BaseEventData& event) const;
};

}  // namespace Engine
