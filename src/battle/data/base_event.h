#pragma once

// The timed events of a skill show. Each event starts at `startTime` seconds into the show; its
// class, chosen by the type code, says what it does. A class lists its stored fields once, in its
// Describe, and that list reads, writes, copies and compares it: a class derives from
// StoredEvent<Self> and adds its fields, its captions and its playback.
//
//     class DialogEvent : public StoredEvent<DialogEvent> {
//     public:
//         int arg = 1;
//         std::string voicePath;
//
//         static void Describe(Engine::Fields<DialogEvent>& fields);
//         std::string GetMark() const override;
//     };
//
// Playback state lives in private members that no Describe lists, so it is never stored or copied.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/fields.h"

namespace Quenmar::BattleSkill {

class BaseEvent : public std::enable_shared_from_this<BaseEvent> {
public:
    int type = 1;       // an EventType; kept as read even when no class has that code
    int extraType = 1;  // an EventExtraType; written, never read back or copied
    float startTime = 0;

    virtual ~BaseEvent() = default;

    // Never null. A code without a class of its own gives an ActorAniEvent that keeps the code.
    // With a node, the event's fields are read from it.
    static std::shared_ptr<BaseEvent> NewEvent(int type, float startTime,
                                               const Engine::Json* json = nullptr);
    // "type" and "startTime", then the class's fields.
    static std::shared_ptr<BaseEvent> Deserialize(const Engine::Json& json);

    // Captions for the editor.
    virtual std::string GetMark() const;
    virtual std::string Name() const { return {}; }

    // A deep copy of the same class. `extraType` starts over at 1.
    virtual std::shared_ptr<BaseEvent> Clone() const;
    virtual bool IsSame(const BaseEvent* other) const;

    // Each field of the class from its member, or its default when the member is missing.
    virtual void ParseByJsonData(const Engine::Json& json) = 0;

    virtual void Execute() {}
    virtual void Pause() {}
    virtual void Resume() {}

    // Into an object that has been begun, as a skill file stores it.
    void Write(Engine::JsonWriter json) const;

    // The fields that the class stores, beyond the three above.
    virtual const Engine::TypeInfo& StoredFields() const = 0;

protected:
    BaseEvent() = default;
    BaseEvent(const BaseEvent&) = delete;
    BaseEvent& operator=(const BaseEvent&) = delete;

    // The address of the whole object, which the stored fields are relative to.
    void* Whole() { return dynamic_cast<void*>(this); }
    const void* Whole() const { return dynamic_cast<const void*>(this); }

    void CopyInto(BaseEvent& copy) const;
    bool SameFieldsAs(const BaseEvent& other) const;
    // A missing member takes its value in `defaults`, a new event of the same class.
    void ReadFields(const Engine::Json& json, const BaseEvent& defaults);
};

// The operations that come from Self's list of fields.
template <class Self>
class StoredEvent : public BaseEvent {
public:
    std::shared_ptr<BaseEvent> Clone() const override {
        auto copy = std::make_shared<Self>();
        CopyInto(*copy);
        return copy;
    }
    bool IsSame(const BaseEvent* other) const override {
        return BaseEvent::IsSame(other) && typeid(*other) == typeid(Self) && SameFieldsAs(*other);
    }
    void ParseByJsonData(const Engine::Json& json) override { ReadFields(json, Self()); }

    // Most captions serve as the name too.
    std::string Name() const override { return GetMark(); }

    const Engine::TypeInfo& StoredFields() const override { return Engine::TypeOf<Self>(); }
};

using EventList = std::vector<std::shared_ptr<BaseEvent>>;

}  // namespace Quenmar::BattleSkill

namespace Engine {

// A list of event objects. Missing or null means no events; comparing ignores the order.
template <>
struct Codec<Quenmar::BattleSkill::EventList> {
    using List = Quenmar::BattleSkill::EventList;

    static void Read(List& events, const JsonReader& json);
    static void Write(const List& events, JsonWriter json);
    static void Copy(const List& from, List& to, const CopyMap&);
    static bool Same(const List& a, const List& b);
};

}  // namespace Engine
