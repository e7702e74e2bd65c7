#pragma once

// Events whose every stored field holds a value of its own, unlike any default.

#include <memory>
#include <vector>

#include "battle/data/ani_cure.h"
#include "battle/data/base_event.h"

namespace Testing {

inline constexpr int kEventCodes[] = {11, 12, 21, 22, 23, 31, 32, 33, 41, 42, 101, 102, 888, 999};

// Sets field number `index` of the event to a value that depends on `seed`.
inline void Fill(Quenmar::BattleSkill::BaseEvent& event, std::size_t index, int seed) {
    using Cure = std::unique_ptr<Quenmar::BattleSkill::BAEvent_AniCure>;
    void* whole = dynamic_cast<void*>(&event);
    const Engine::Field& field = event.StoredFields().fields.at(index);
    if (auto* integer = field.As<int>(whole)) {
        *integer = 100 + seed;
    } else if (auto* real = field.As<float>(whole)) {
        *real = 0.25f + static_cast<float>(seed);
    } else if (auto* flag = field.As<bool>(whole)) {
        *flag = !*flag;
    } else if (auto* text = field.As<std::string>(whole)) {
        *text = "text " + std::to_string(seed);
    } else if (auto* cure = field.As<Cure>(whole)) {
        *cure = std::make_unique<Quenmar::BattleSkill::BAEvent_AniCure>();
        (*cure)->keyframes = {{.inTangent = 0.5f, .time = 0, .value = 0, .tangentMode = seed},
                              {.outTangent = 2, .time = 1, .value = 0.125f * seed}};
    } else {
        throw std::logic_error("a field of a type that events do not store: " + field.name);
    }
}

// One event of each class, each field filled.
inline std::vector<std::shared_ptr<Quenmar::BattleSkill::BaseEvent>> FilledEvents() {
    std::vector<std::shared_ptr<Quenmar::BattleSkill::BaseEvent>> events;
    int seed = 0;
    for (const int code : kEventCodes) {
        auto event = Quenmar::BattleSkill::BaseEvent::NewEvent(code, 0.5f * ++seed);
        for (std::size_t index = 0; index < event->StoredFields().fields.size(); ++index)
            Fill(*event, index, ++seed);
        events.push_back(std::move(event));
    }
    return events;
}

}  // namespace Testing
