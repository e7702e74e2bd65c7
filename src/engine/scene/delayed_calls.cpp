/*
 * Holds method calls until the game clock reaches their due time. Add resolves the name at once,
 * and RunDue makes the calls by index. An entry with an empty target is finished, and is erased
 * when the run ends.
 */
#include "engine/scene/delayed_calls.h"

#include "engine/base/log.h"

namespace Engine {

void DelayedCalls::Add(Component& target, std::string_view method, Time::Duration delay,
                       std::optional<Time::Duration> interval) {
    const TypeInfo::Method* found = target.GetKind().info.FindMethod(method);
    if (!found) throw ArgumentError("{} describes no method \"{}\"", target.ToString(), method);
    _calls.push_back({target, found, Time::GameClock() + delay, interval});
}

void DelayedCalls::Cancel(const Component& target, std::string_view method) {
    for (Call& call : _calls) {
        if (call.target.Get() == &target && (method.empty() || call.method->name == method)) {
            // Only emptied, since a callback may cancel while RunDue is walking the list.
            call.target = nullptr;
        }
    }
}

void DelayedCalls::RunDue() {
    for (std::size_t i = 0, count = _calls.size(); i < count; ++i) {
        Call& call = _calls[i];
        if (call.due > Time::GameClock() || !call.target) continue;

        void* target = dynamic_cast<void*>(call.target.Get());
        const TypeInfo::Method& method = *call.method;
        if (call.interval) {
            // Counted from the due time, not the clock: with interval 1, due 5 and clock 7.5, it
            // fires now and once in each of the next two runs.
            call.due += *call.interval;
        } else {
            call.target = nullptr;
        }
        Log::Guard([&] { method.call(target); });  // may add calls, so `call` is stale from here
    }
    std::erase_if(_calls, [](const Call& call) { return !call.target; });
}

}  // namespace Engine
