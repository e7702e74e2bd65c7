/*
 * Creates, reads, writes, copies and compares events of any class. The type code picks the class
 * in one switch; from then on the virtual StoredFields supplies that class's field list and Whole
 * the address it applies to, so the shared code names no concrete field. Loading runs from the
 * list codec through Deserialize and NewEvent to ParseByJsonData, while saving calls Write on each
 * event.
 */
#include "battle/data/base_event.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "battle/data/actor_ani_event.h"
#include "battle/data/actor_effect_event.h"
#include "battle/data/audio_event.h"
#include "battle/data/camera_ani_event.h"
#include "battle/data/camera_effect_event.h"
#include "battle/data/dialog_event.h"
#include "battle/data/enable_event.h"
#include "battle/data/follow_node_event.h"
#include "battle/data/lenient_fields.h"
#include "battle/data/moment_event.h"
#include "battle/data/other_event.h"
#include "battle/data/play_effect_event.h"
#include "battle/data/same_in_any_order.h"
#include "battle/data/skill_enums.h"
#include "battle/data/transform_event.h"
#include "battle/data/video_event.h"
#include "core/tools/json_tools.h"
#include "core/tools/value_tools.h"

namespace Quenmar::BattleSkill {
namespace {

// A new event class needs its case here. Without one its code loads as an ActorAniEvent, which
// reads only its own members, and saving then drops the others.
std::shared_ptr<BaseEvent> NewOfCode(int type) {
    switch (static_cast<EventType>(type)) {
        case EventType::ActorAni: return std::make_shared<ActorAniEvent>();
        case EventType::Transform: return std::make_shared<TransformEvent>();
        case EventType::PlayEffect: return std::make_shared<PlayEffectEvent>();
        case EventType::CameraEffect: return std::make_shared<CameraEffectEvent>();
        case EventType::ActorEffect: return std::make_shared<ActorEffectEvent>();
        case EventType::Audio: return std::make_shared<AudioEvent>();
        case EventType::Dialog: return std::make_shared<DialogEvent>();
        case EventType::Video: return std::make_shared<VideoEvent>();
        case EventType::CameraAni: return std::make_shared<CameraAniEvent>();
        case EventType::CameraTargetAni: return std::make_shared<CameraTargetAniEvent>();
        case EventType::Enable: return std::make_shared<EnableEvent>();
        case EventType::FollowNode: return std::make_shared<FollowNodeEvent>();
        case EventType::Moment: return std::make_shared<MomentEvent>();
        case EventType::Other: return std::make_shared<OtherEvent>();
    }
    return std::make_shared<ActorAniEvent>();
}

}  // namespace

std::shared_ptr<BaseEvent> BaseEvent::NewEvent(int type, float startTime,
                                               const Engine::Json* json) {
    std::shared_ptr<BaseEvent> event = NewOfCode(type);
    // A freshly built event of whatever class has type 1, so the code must be set here or the
    // event would be saved under the wrong one.
    event->type = type;
    event->startTime = startTime;
    if (json) event->ParseByJsonData(*json);
    return event;
}

std::shared_ptr<BaseEvent> BaseEvent::Deserialize(const Engine::Json& json) {
    return NewEvent(Quenmar::Tools::FixJsonDataToInt(json, "type"),
                    Quenmar::Tools::FixJsonDataToFloat(json, "startTime"), &json);
}

std::string BaseEvent::GetMark() const {
    return fmt::format("{}", startTime);
}

// Carries only the code and the start time; StoredEvent overrides it to copy the class's fields as
// well.
std::shared_ptr<BaseEvent> BaseEvent::Clone() const {
    return NewEvent(type, startTime);
}

bool BaseEvent::IsSame(const BaseEvent* other) const {
    // The null test must come first and stay: StoredEvent calls this before it dereferences
    // `other` for the class check. Start times are compared with a tolerance, not bit for bit.
    return other && type == other->type && extraType == other->extraType &&
           Quenmar::Tools::IsFloatNearest(startTime, other->startTime);
}

void BaseEvent::Write(Engine::JsonWriter json) const {
    json.Member("type").Set(std::int64_t{type});
    json.Member("extraType").Set(std::int64_t{extraType});
    json.Member("startTime").Set(startTime);
    // The class's fields go into the same object as the three members above, so no Describe may
    // reuse those names.
    StoredFields().Write(Whole(), json);
}

void BaseEvent::CopyInto(BaseEvent& copy) const {
    // StoredEvent clones into a default-built object, and these two are in no Describe, so they
    // are copied by hand.
    copy.type = type;
    copy.startTime = startTime;
    // Both objects are accessed through this event's field list, so `copy` must be of the same
    // class. The comparison and the reading below rely on the same rule.
    StoredFields().Copy(Whole(), copy.Whole(), {});
}

bool BaseEvent::SameFieldsAs(const BaseEvent& other) const {
    return StoredFields().Same(Whole(), other.Whole());
}

void BaseEvent::ReadFields(const Engine::Json& json, const BaseEvent& defaults) {
    ReadLeniently(StoredFields(), Whole(), json, defaults.Whole());
}

}  // namespace Quenmar::BattleSkill

namespace Engine {

using Quenmar::BattleSkill::BaseEvent;
using EventsCodec = Codec<Quenmar::BattleSkill::EventList>;

void EventsCodec::Read(List& events, const JsonReader& json) {
    // Reading replaces the list, so events from an earlier read do not pile up, and a null node
    // leaves it empty.
    events.clear();
    if (json.IsNull()) return;
    if (!json.IsArray()) json.Fail("the events are no list");
    for (const Json& element : json.Raw()) events.push_back(BaseEvent::Deserialize(element));
}

void EventsCodec::Write(const List& events, JsonWriter json) {
    json.BeginArray();
    for (const auto& event : events) {
        JsonWriter element = json.Append();
        if (!event) {
            // A null entry is written as null, so the entries after it keep their positions.
            element.SetNull();
            continue;
        }
        element.BeginObject();
        event->Write(element);
    }
}

void EventsCodec::Copy(const List& from, List& to, const CopyMap&) {
    to.clear();
    // Clones each event, because copying the shared pointers would let an edit in one list show in
    // the other.
    for (const auto& event : from) to.push_back(event ? event->Clone() : nullptr);
}

bool EventsCodec::Same(const List& a, const List& b) {
    return Quenmar::BattleSkill::SameInAnyOrder(a, b, [](const auto& theirs, const auto& ours) {
        // A null entry matches only another null. When `theirs` is set and `ours` is null, IsSame
        // returns false.
        return theirs ? theirs->IsSame(ours.get()) : !ours;
    });
}

}  // namespace Engine
