/*
 * Keeps one figure's animation tracks and turns them into bone matrices and a mesh. Changes only
 * mark the pose stale and report a changed look; UpdatePose does the work when BoneMatrix or AddTo
 * next needs it. The starting animation is likewise set late, by EnsureStarted, which the methods
 * that touch the tracks or the pose go through first.
 */
#include "engine/media/skeleton/skeleton.h"

#include "engine/base/log.h"
#include "engine/media/skeleton/clipped_quad.h"

namespace Engine {

void Skeleton::Describe(Fields<Skeleton>& fields) {
    fields.Add("skeletonData", &Skeleton::_data);
    fields.Add("startingAnimation", &Skeleton::startingAnimation);
    fields.Add("startingLoop", &Skeleton::startingLoop);
    fields.Add("timeScale", &Skeleton::timeScale);
    fields.Add("useClipping", &Skeleton::_useClipping);
}

void Skeleton::SetData(std::shared_ptr<SkeletonData> data) {
    _tracks = {};
    _data = std::move(data);
    // Lets the starting animation be set again, now from the new data.
    _hasBegun = false;
    Invalidate();
}

const SkeletonAnimation* Skeleton::FindAnimation(std::string_view name) const {
    return _data ? _data->FindAnimation(name) : nullptr;
}

bool Skeleton::SetAnimation(int track, std::string_view name, bool loop) {
    const SkeletonAnimation* animation = FindAnimation(name);
    if (!animation) return false;
    // Track sets the starting animation first if the figure has not begun, so this one comes after
    // it instead of being replaced by it later.
    Track(track).Set(*animation, loop, _data->defaultMix);
    Invalidate();
    return true;
}

bool Skeleton::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const SkeletonAnimation* animation = FindAnimation(name);
    if (!animation) return false;
    Track(track).Add(*animation, loop, delay, _data->defaultMix);
    Invalidate();
    return true;
}

const SkeletonAnimation* Skeleton::CurrentAnimation(int track) {
    return Track(track).Current();
}

void Skeleton::Advance(float seconds) {
    EnsureStarted();
    for (SkeletonTrack& track : _tracks) {
        // Only a track that reports a change costs a new pose.
        if (track.Advance(seconds)) Invalidate();
    }
}

void Skeleton::AdvanceByItself() {
    if (!manualUpdating) Advance(Time::DeltaTime() * timeScale);
}

std::optional<std::size_t> Skeleton::FindBone(std::string_view name) const {
    return _data ? _data->FindBone(name) : std::nullopt;
}

const Matrix4& Skeleton::BoneMatrix(std::size_t bone) {
    // Checked before UpdatePose, which needs data. The returned reference is into a list that the
    // next pose update refills, so copy the matrix to keep it.
    if (!_data || bone >= _data->bones.size()) throw IndexError("There is no bone {}", bone);
    UpdatePose();
    return _matrices[bone];
}

void Skeleton::SetUseClipping(bool useClipping) {
    _useClipping = useClipping;
    // Clipping affects the mesh alone, so the pose stays valid.
    OnLookChanged();
}

void Skeleton::AddTo(Mesh& mesh, Color tint) {
    if (!_data) return;
    UpdatePose();
    for (std::size_t i = 0; i < _data->slots.size(); ++i) {
        const SkeletonData::Slot& slot = _data->slots[i];
        const Color color = _pose.colors[i] * tint;
        // Skips slots that would not be seen, such as one faded to alpha 0.
        if (color.a <= 0) continue;
        mesh.AddQuad(slot.area, slot.uv, Color32::From(color));
        // The corners go from the bone's space to the figure's before clipping, because the clip
        // rectangle does not turn with the bone.
        for (Vertex& corner : std::span(mesh.vertices).last<4>()) {
            corner.position = _matrices[slot.bone] * Vector4(corner.position, 1);
        }
        if (_useClipping && _data->clip) ClipLastQuad(mesh, *_data->clip);
    }
}

// Not a component callback, since game code sets animations on figures that are still inactive.
void Skeleton::EnsureStarted() {
    // The order matters: without data the figure does not count as begun, so the start waits for
    // data. With data and no name it does count, and a name given later has no effect until
    // SetData.
    if (!_data || std::exchange(_hasBegun, true) || startingAnimation.empty()) return;
    if (const SkeletonAnimation* animation = FindAnimation(startingAnimation)) {
        _tracks.front().Set(*animation, startingLoop, 0);
    } else {
        Log::Warning(R"(The skeleton "{}" has no animation "{}")", _data->name, startingAnimation);
    }
}

SkeletonTrack& Skeleton::Track(int index) {
    if (index < 0 || index >= kTrackCount) throw IndexError("There is no track {}", index);
    EnsureStarted();
    return _tracks[index];
}

void Skeleton::Invalidate() {
    _poseStale = true;
    OnLookChanged();
}

void Skeleton::UpdatePose() {
    EnsureStarted();
    // EnsureStarted need not mark the pose stale, as the flag is cleared only here, after the
    // start.
    if (!std::exchange(_poseStale, false)) return;
    _pose = _data->restPose;
    // From the lowest track up, each on the result of those before it, which is how higher tracks
    // override.
    for (const SkeletonTrack& track : _tracks) track.Apply(_pose, _scratch);

    _matrices.clear();
    for (std::size_t i = 0; i < _pose.bones.size(); ++i) {
        const BonePose& bone = _pose.bones[i];
        const Matrix4 local =
            Trs({bone.position, 0}, FromEuler({0, 0, bone.rotation}), {bone.scale, 1});
        const auto parent = _data->bones[i].parent;
        // Parents precede their children in the list, so the parent's matrix is ready. With a
        // parent at x 10 and scale 2, unrotated, a child at x 5 ends up at 20.
        _matrices.push_back(parent ? _matrices[*parent] * local : local);
    }
}

}  // namespace Engine
