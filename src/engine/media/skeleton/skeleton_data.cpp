/*
 * Reads skeleton data from JSON and applies animations to poses. Bones, slots and animations refer
 * to each other by name in the file and by index in memory, so lists are read in the order in
 * which they depend on each other, and a name must be known before it is used. The rest pose runs
 * parallel to the lists: entry i of its bones and colours belongs to bone i and slot i. Poses that
 * are blended or animated must keep those sizes.
 */
#include "engine/media/skeleton/skeleton_data.h"

namespace Engine {
namespace {

template <class Named>
std::optional<std::size_t> IndexOf(const std::vector<Named>& list, std::string_view name) {
    // A linear search; the first match counts, though ReadList lets a name into a list only once.
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end()) return std::nullopt;
    return found - list.begin();
}

template <class Named>
std::size_t Require(const std::vector<Named>& list, const std::string& name,
                    const JsonReader& place) {
    // Callers use the index without a check, so an unknown name has to end the reading here.
    if (const auto index = IndexOf(list, name)) return *index;
    place.Fail(fmt::format(R"(unknown name "{}")", name));
}

template <class T>
void ReadIfGiven(const JsonReader& json, std::string_view member, T& value) {
    // A missing member leaves the value as it was, so callers set their defaults beforehand.
    if (const auto given = json.Find(member)) Codec<T>::Read(value, *given);
}

// Adds to `list` what `read` makes of each element, under the element's "name".
template <class Named, class Read>
void ReadList(const JsonReader& json, std::string_view member, std::vector<Named>& list,
              Read read) {
    const auto elements = json.Find(member);
    if (!elements) return;
    elements->ForEachElement([&](const JsonReader& element) {
        const JsonReader name = element.Member("name");
        if (IndexOf(list, name.Text())) name.Fail("this name is taken");
        // The element is read before it joins the list, so a bone that names itself as parent
        // fails as unknown.
        list.push_back(read(element));
        list.back().name = name.Text();
    });
}

SkeletonData::Bone ReadBone(const JsonReader& json, SkeletonData& data) {
    json.AllowOnly({"name", "parent", "position", "rotation", "scale"});
    // Each bone adds one entry here, also when it gives no pose, to keep the indices in step with
    // `bones`.
    BonePose& pose = data.restPose.bones.emplace_back();
    ReadIfGiven(json, "position", pose.position);
    ReadIfGiven(json, "rotation", pose.rotation);
    ReadIfGiven(json, "scale", pose.scale);

    const auto parent = json.Find("parent");
    if (!parent) return {};
    // Only bones already read are found, so a parent has a lower index than its child. This rules
    // out cycles and lets Skeleton work out the matrices in one pass.
    return {.parent = Require(data.bones, parent->Text(), *parent)};
}

SkeletonData::Slot ReadSlot(const JsonReader& json, SkeletonData& data) {
    json.AllowOnly({"name", "bone", "area", "region", "color"});
    // As with bones, each slot adds its colour, white unless given.
    ReadIfGiven(json, "color", data.restPose.colors.emplace_back(Color::White()));

    // Without a texture the white one gives the size, so that the division below has something to
    // divide by.
    const Vector2 size = (data.texture ? data.texture : Texture::White())->Size();
    Rect region = Rect::FromMinMax({}, size);
    ReadIfGiven(json, "region", region);
    const JsonReader bone = json.Member("bone");
    // The region is in texture pixels and the result in fractions: 64 to 128 of a width of 256
    // becomes 0.25 to 0.5.
    return {.bone = Require(data.bones, bone.Text(), bone),
            .area = json.Member("area").As<Rect>(),
            .uv = Rect::FromMinMax(region.Min() / size, region.Max() / size)};
}

SkeletonAnimation ReadAnimation(const JsonReader& json, const SkeletonData& data) {
    json.AllowOnly({"name", "duration", "bones", "slots"});
    SkeletonAnimation animation;
    const auto readKeys = [&](const JsonReader& owner, std::string_view member, auto& keys) {
        ReadIfGiven(owner, member, keys);
        // The duration grows to the latest key: channels that end at 0.8 and 1.2 give 1.2.
        animation.duration = std::max(animation.duration, keys.EndTime());
    };

    if (const auto bones = json.Find("bones")) {
        bones->ForEachMember([&](const std::string& name, const JsonReader& member) {
            member.AllowOnly({"position", "rotation", "scale"});
            auto& keys = animation.bones.emplace_back();
            keys.bone = Require(data.bones, name, member);
            readKeys(member, "position", keys.position);
            readKeys(member, "rotation", keys.rotation);
            readKeys(member, "scale", keys.scale);
        });
    }
    if (const auto slots = json.Find("slots")) {
        slots->ForEachMember([&](const std::string& name, const JsonReader& member) {
            member.AllowOnly({"color"});
            auto& keys = animation.slots.emplace_back();
            keys.slot = Require(data.slots, name, member);
            readKeys(member, "color", keys.color);
        });
    }
    // Read last, so a given duration replaces the one from the keys, whether longer or shorter.
    ReadIfGiven(json, "duration", animation.duration);
    if (animation.duration < 0) json.Member("duration").Fail("expected 0 or more");
    return animation;
}

}  // namespace

void SkeletonPose::BlendTowards(const SkeletonPose& other, float weight) {
    constexpr float kHalfTurn = 180;
    // Both poses must belong to the same skeleton, as `other` is read by this one's indices.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        BonePose& bone = bones[i];
        const BonePose& goal = other.bones[i];
        // Wraps the difference to between -180 and 180 degrees. From 350 to 10, -340 + 180 is
        // -160, which repeats to 200 and leaves 20, so half the weight gives 360 and not 180.
        const float shortestTurn =
            Repeat(goal.rotation - bone.rotation + kHalfTurn, 2 * kHalfTurn) - kHalfTurn;
        bone = {Lerp(bone.position, goal.position, weight), bone.rotation + shortestTurn * weight,
                Lerp(bone.scale, goal.scale, weight)};
    }
    for (std::size_t i = 0; i < colors.size(); ++i)
        colors[i] = Lerp(colors[i], other.colors[i], weight);
}

void SkeletonAnimation::Apply(float time, SkeletonPose& pose) const {
    // Bones and slots that the animation does not list keep what the pose already has, so
    // animations can be layered. The current value is also handed to each channel's lookup.
    for (const BoneKeys& keys : bones) {
        BonePose& bone = pose.bones[keys.bone];
        bone = {keys.position.At(time, bone.position), keys.rotation.At(time, bone.rotation),
                keys.scale.At(time, bone.scale)};
    }
    for (const SlotKeys& keys : slots) {
        pose.colors[keys.slot] = keys.color.At(time, pose.colors[keys.slot]);
    }
}

std::shared_ptr<SkeletonData> SkeletonData::Read(const JsonReader& json) {
    json.AllowOnly(
        {"texture", "pixelsPerUnit", "defaultMix", "clip", "bones", "slots", "animations"});
    auto data = std::make_shared<SkeletonData>();
    // The texture must be read before the slots, which divide by its size.
    ReadIfGiven(json, "texture", data->texture);
    ReadIfGiven(json, "defaultMix", data->defaultMix);
    ReadIfGiven(json, "clip", data->clip);
    ReadIfGiven(json, "pixelsPerUnit", data->pixelsPerUnit);
    if (data->pixelsPerUnit <= 0) json.Member("pixelsPerUnit").Fail("expected more than 0");

    // Slots look up bones, and animations look up both, so these three calls must stay in this
    // order.
    ReadList(json, "bones", data->bones, [&](auto& bone) { return ReadBone(bone, *data); });
    ReadList(json, "slots", data->slots, [&](auto& slot) { return ReadSlot(slot, *data); });
    ReadList(json, "animations", data->animations,
             [&](auto& animation) { return ReadAnimation(animation, *data); });
    return data;
}

const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view animationName) const {
    const auto index = IndexOf(animations, animationName);
    // Points into the list, so it holds only while the data lives and its animations are not
    // changed.
    return index ? &animations[*index] : nullptr;
}

std::optional<std::size_t> SkeletonData::FindBone(std::string_view boneName) const {
    return IndexOf(bones, boneName);
}

}  // namespace Engine
