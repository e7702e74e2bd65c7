/*
 * Converts progress curves between three forms: the stored JSON, the key list an event owns, and
 * the engine curve that playback evaluates. Loading runs from the codec through the curve's
 * Deserialize to that of each key, and GetCure builds the engine curve on request. A null curve
 * and an empty one play alike but stay distinct when stored and compared, so the functions here
 * treat them separately.
 */
#include "battle/data/ani_cure.h"

#include <nlohmann/json.hpp>

#include "battle/data/lenient_fields.h"
#include "battle/data/same_in_any_order.h"
#include "core/tools/json_tools.h"

namespace Quenmar::BattleSkill {

void BAEvent_KeyFrame::Describe(Engine::Fields<BAEvent_KeyFrame>& fields) {
    fields.Add("inTangent", &BAEvent_KeyFrame::inTangent);
    fields.Add("outTangent", &BAEvent_KeyFrame::outTangent);
    fields.Add("time", &BAEvent_KeyFrame::time);
    fields.Add("value", &BAEvent_KeyFrame::value);
    fields.Add("tangentMode", &BAEvent_KeyFrame::tangentMode);
}

// Filled by position, so this order must follow the declaration order of the fields. Four of them
// are floats, and a swap would still compile.
BAEvent_KeyFrame BAEvent_KeyFrame::New(const Engine::Keyframe& key) {
    return {key.inTangent, key.outTangent, key.time, key.value, key.tangentMode};
}

// Starts from a key of zeros, so members that are missing keep 0.
BAEvent_KeyFrame BAEvent_KeyFrame::Deserialize(const Engine::Json& json) {
    BAEvent_KeyFrame key;
    ReadLeniently(key, json);
    return key;
}

bool BAEvent_KeyFrame::IsSame(const BAEvent_KeyFrame& other) const {
    return Engine::TypeOf<BAEvent_KeyFrame>().Same(this, &other);
}

Engine::Curve BAEvent_AniCure::GetCure(const BAEvent_AniCure* cure) {
    // One key cannot describe progress from 0 to 1, so such a curve is replaced as a whole. In the
    // default, the two tangents that face each other are both 1, the slope from (0, 0) to (1, 1).
    if (!cure || cure->keyframes.size() < 2) {
        return Engine::Curve{{.time = 0, .value = 0, .inTangent = -1, .outTangent = 1},
                             {.time = 1, .value = 1, .inTangent = 1, .outTangent = -1}};
    }
    Engine::Curve curve;
    for (const BAEvent_KeyFrame& key : cure->keyframes) {
        curve.AddKey({.time = key.time,
                      .value = key.value,
                      .inTangent = key.inTangent,
                      .outTangent = key.outTangent,
                      .tangentMode = key.tangentMode});
    }
    return curve;
}

std::unique_ptr<BAEvent_AniCure> BAEvent_AniCure::New(const Engine::Curve& curve) {
    auto cure = std::make_unique<BAEvent_AniCure>();
    for (const Engine::Keyframe& key : curve.Keys())
        cure->keyframes.push_back(BAEvent_KeyFrame::New(key));
    return cure;
}

std::unique_ptr<BAEvent_AniCure> BAEvent_AniCure::Deserialize(const Engine::Json* json) {
    if (!json || !json->is_object()) return nullptr;
    auto cure = std::make_unique<BAEvent_AniCure>();
    const Engine::Json* keys = Quenmar::Tools::FixJsonData(*json, "keyframes");
    // An object without keys is still a curve, only an empty one, which GetCure later plays as the
    // default. Null is kept for nodes that are not a curve at all.
    if (!keys) return cure;
    if (!keys->is_array()) return nullptr;
    for (const Engine::Json& key : *keys) {
        if (!key.is_null()) cure->keyframes.push_back(BAEvent_KeyFrame::Deserialize(key));
    }
    return cure;
}

std::unique_ptr<BAEvent_AniCure> BAEvent_AniCure::Clone() const {
    return std::make_unique<BAEvent_AniCure>(*this);
}

bool BAEvent_AniCure::IsSame(const BAEvent_AniCure* a, const BAEvent_AniCure* b) {
    // Two nulls are the same and one null is not, so a null curve differs from an empty one. Past
    // this line both pointers can be dereferenced.
    if (!a || !b) return !a && !b;
    return SameInAnyOrder(
        b->keyframes, a->keyframes,
        [](const BAEvent_KeyFrame& x, const BAEvent_KeyFrame& y) { return x.IsSame(y); });
}

}  // namespace Quenmar::BattleSkill

namespace Engine {

using Quenmar::BattleSkill::BAEvent_AniCure;
using Quenmar::BattleSkill::BAEvent_KeyFrame;
using CurveCodec = Codec<std::unique_ptr<BAEvent_AniCure>>;

// Replaces whatever the field held. A node that is not an object leaves it null and raises no
// error here.
void CurveCodec::Read(Pointer& cure, const JsonReader& json) {
    cure = BAEvent_AniCure::Deserialize(&json.Raw());
}

// Null is written as null and an empty curve as an object, so reading gives back the same kind.
void CurveCodec::Write(const Pointer& cure, JsonWriter json) {
    if (!cure) return json.SetNull();
    json.BeginObject();
    Codec<std::vector<BAEvent_KeyFrame>>::Write(cure->keyframes, json.Member("keyframes"));
}

// A deep copy, so changing the curve of a cloned event leaves the source event alone.
void CurveCodec::Copy(const Pointer& from, Pointer& to, const CopyMap&) {
    to = from ? from->Clone() : nullptr;
}

bool CurveCodec::Same(const Pointer& a, const Pointer& b) {
    return BAEvent_AniCure::IsSame(a.get(), b.get());
}

}  // namespace Engine
