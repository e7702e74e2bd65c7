/*
 * Handles counts only entries that have a callback, and Raise calls those of the given kind in the
 * order of the list.
 */
#include "engine/ui/events/event_trigger.h"

#include <algorithm>

namespace Engine {

bool EventTrigger::Handles(EventTriggerType type) const {
    return std::any_of(triggers.begin(), triggers.end(),
                       [type](const Entry& entry) { return entry.type == type && entry.callback; });
}

void EventTrigger::Raise(EventTriggerType type, BaseEventData& event) const {
    for (const Entry& entry : std::vector(triggers)) {  // a callback may edit the list
        if (entry.type == type) entry.callback(event);
    }
}

}  // namespace Engine
