/*
 * Turns the JSON of a clip's tracks into functions that set properties. The codec reads a
 * component track if "type" is present and an object track otherwise; both end in ReadKeys, which
 * stores the end time and a bind function. Called with an object, bind looks up the target there
 * and returns a second function, which samples the keys at a time and sets the value.
 */
#include "engine/media/animation/animation_clip.h"

#include "engine/media/animation/keys.h"
#include "engine/scene/rect_transform.h"

namespace Engine {
namespace {

// A switch is keyed with true and false, and changes at its keys.
struct Switch {
    bool on = false;

    // Lets a sampled Switch go straight to a setter or a field that takes a bool.
    operator bool() const { return on; }
};

// Ignores the later value and the fraction, so halfway from false to true is still false.
Switch Lerp(Switch from, Switch, float) {
    return from;
}

}  // namespace

// Stands outside the unnamed namespace because a specialization must lie in a namespace that
// encloses its template.
template <>
struct Codec<Switch> {
    static void Read(Switch& value, const JsonReader& json) { value.on = json.Bool(); }
};

namespace {

// `find` gives the component that has the property, or null; `set` gives it a Value.
template <class Value, class Find, class Set>
void ReadKeys(ClipTrack& track, const JsonReader& json, Find find, Set set) {
    auto keys = json.Member("keys").As<Keys<Value>>();
    // Refused here so that a loaded track has at least one key to sample.
    if (keys.list.empty()) json.Fail("a track needs a key");
    // Read before the keys are moved into the function below.
    track.endTime = keys.EndTime();
    track.bind = [keys = std::move(keys), find, set](SceneObject& object) -> ClipTrack::Binding {
        const Ref target = find(object);
        if (!target) return {};
        // Refers to the keys inside the track's bind function instead of copying them, so
        // replacing or destroying that function leaves this one dangling. The target is a Ref that
        // is tested on each call, since the object may be destroyed between two frames.
        return [&keys, set, target](float time) {
            if (auto* alive = target.Get()) std::invoke(set, *alive, keys.At(time));
        };
    };
}

void ReadObjectTrack(ClipTrack& track, const JsonReader& json, const JsonReader& property) {
    const auto transform = [](SceneObject& object) { return &object.GetTransform(); };
    // If AsRect gives null, the track binds to nothing on that object.
    const auto rect = [](SceneObject& object) { return object.GetTransform().AsRect(); };
    const std::string& name = property.Text();
    if (name == "position") {
        ReadKeys<Vector3>(track, json, transform, &Transform::SetLocalPosition);
    } else if (name == "rotation") {
        ReadKeys<Vector3>(track, json, transform, &Transform::SetLocalEulerAngles);
    } else if (name == "scale") {
        ReadKeys<Vector3>(track, json, transform, &Transform::SetLocalScale);
    } else if (name == "anchoredPosition") {
        ReadKeys<Vector2>(track, json, rect, &RectTransform::SetAnchoredPosition);
    } else if (name == "sizeDelta") {
        ReadKeys<Vector2>(track, json, rect, &RectTransform::SetSizeDelta);
    } else if (name == "active") {
        ReadKeys<Switch>(track, json, transform,
                         [](Transform& target, bool on) { target.Owner().SetActive(on); });
    } else {
        property.Fail("expected position, rotation, scale, anchoredPosition, sizeDelta or active");
    }
}

// The result points into the kind's own list. The setters built from it keep referring to it, so
// the kind must outlive the clip.
const Field* FindField(const ComponentKind& kind, std::string_view name) {
    const auto found = std::ranges::find(kind.info.fields, name, &Field::name);
    return found == kind.info.fields.end() ? nullptr : &*found;
}

// False if the field is not a Stored.
template <class Stored, class Value = Stored>
bool ReadFieldKeys(ClipTrack& track, const JsonReader& json, const ComponentKind& kind,
                   const Field& field) {
    // Tested before anything is read, so a mismatch leaves the track untouched for the next
    // candidate.
    if (field.ops->type != typeid(Stored)) return false;
    const auto find = [&kind](SceneObject& object) -> Component* {
        for (const auto& component : object.Components()) {
            // Kinds are compared by address, so a component of another kind does not match even if
            // its class derives from this one. Of several matches the first is taken.
            if (&component->GetKind() == &kind) return component.get();
        }
        return nullptr;
    };
    // The cast to void* gives the address of the whole object, whatever its class, which can
    // differ from that of its Component part.
    ReadKeys<Value>(track, json, find, [&field](Component& target, const Value& value) {
        *field.As<Stored>(dynamic_cast<void*>(&target)) = value;
    });
    return true;
}

void ReadComponentTrack(ClipTrack& track, const JsonReader& json, const JsonReader& property) {
    const ComponentKind& kind = TypeRegistry<Component>::KindIn(json);
    const Field* field = FindField(kind, property.Text());
    if (!field) property.Fail("the component has no such field");
    // The chain stops at the first type that fits, so the keys are read once at most. A bool field
    // is stored as bool but keyed as Switch, which holds its value between keys.
    const bool known = ReadFieldKeys<float>(track, json, kind, *field) ||
                       ReadFieldKeys<Vector2>(track, json, kind, *field) ||
                       ReadFieldKeys<Vector3>(track, json, kind, *field) ||
                       ReadFieldKeys<Color>(track, json, kind, *field) ||
                       ReadFieldKeys<bool, Switch>(track, json, kind, *field);
    if (!known) property.Fail("a field of this type cannot be animated");
}

}  // namespace

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.Add("loop", &AnimationClip::loop);
    fields.Add("tracks", &AnimationClip::tracks);
}

float AnimationClip::Length() const {
    float length = 0;
    // Tracks that end at 1 and 2.5 seconds give 2.5; a clip without tracks has length 0.
    for (const ClipTrack& track : tracks) length = std::max(length, track.endTime);
    return length;
}

void Codec<ClipTrack>::Read(ClipTrack& track, const JsonReader& json) {
    json.AllowOnly({"path", "type", "property", "keys"});
    const auto path = json.Find("path");
    track.path = path ? path->Text() : ".";
    const JsonReader property = json.Member("property");
    json.Find("type") ? ReadComponentTrack(track, json, property)
                      : ReadObjectTrack(track, json, property);
}

}  // namespace Engine
