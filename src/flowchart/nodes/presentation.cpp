/*
 * Tells the engine which data each node that shows or plays something carries. Every Describe
 * pairs a text name with a pointer to member, so code that knows only the name can reach that
 * member in an instance of the kind. The functions are static, read no node and share no state, so
 * they can run in any order. Each member these kinds declare themselves is listed under its own
 * C++ name, while the starting values stay in the header.
 */
#include "flowchart/nodes/presentation.h"

namespace Flowcharts {

using Engine::Fields;

// The compiler checks the pointer but not the text, so renaming a member in C++ leaves its listed
// name as it was.
void BlackMask::Describe(Fields<BlackMask>& fields) {
    fields.Add("showTime", &BlackMask::showTime);
    fields.Add("delay", &BlackMask::delay);
    fields.Add("hideTime", &BlackMask::hideTime);
    fields.Add("waitClose", &BlackMask::waitClose);
    fields.Add("param", &BlackMask::param);
}

void CreateImage::Describe(Fields<CreateImage>& fields) {
    fields.Add("uiType", &CreateImage::uiType);
    fields.Add("uiGroup", &CreateImage::uiGroup);
    fields.Add("attachTarget", &CreateImage::attachTarget);
    // A shared_ptr keeps the sprite alive as long as the node holds it; the paths in
    // CreateSkeleton and PreloadImage are plain text and keep nothing loaded.
    fields.Add("image", &CreateImage::image);
    fields.Add("isNativeSize", &CreateImage::isNativeSize);
    fields.Add("name", &CreateImage::name);
    fields.Add("param", &CreateImage::param);
}

void CreatePrefab::Describe(Fields<CreatePrefab>& fields) {
    fields.Add("uiType", &CreatePrefab::uiType);
    fields.Add("uiGroup", &CreatePrefab::uiGroup);
    fields.Add("attachTarget", &CreatePrefab::attachTarget);
    fields.Add("prefab", &CreatePrefab::prefab);
    fields.Add("param", &CreatePrefab::param);
}

void CreateSkeleton::Describe(Fields<CreateSkeleton>& fields) {
    fields.Add("uiType", &CreateSkeleton::uiType);
    fields.Add("uiGroup", &CreateSkeleton::uiGroup);
    fields.Add("attachTarget", &CreateSkeleton::attachTarget);
    fields.Add("skeletonAction", &CreateSkeleton::skeletonAction);
    fields.Add("loop", &CreateSkeleton::loop);
    fields.Add("skeletonPath", &CreateSkeleton::skeletonPath);
    // Starts at 3 here but at 0 in BlackMask, so the shared name does not mean a shared default.
    fields.Add("delay", &CreateSkeleton::delay);
    fields.Add("param", &CreateSkeleton::param);
}

void PlayAnimation::Describe(Fields<PlayAnimation>& fields) {
    fields.Add("uiType", &PlayAnimation::uiType);
    fields.Add("uiGroup", &PlayAnimation::uiGroup);
    fields.Add("animationTarget", &PlayAnimation::animationTarget);
    fields.Add("isAdded", &PlayAnimation::isAdded);
    fields.Add("animationPath", &PlayAnimation::animationPath);
    fields.Add("param", &PlayAnimation::param);
}

void PreloadImage::Describe(Fields<PreloadImage>& fields) {
    fields.Add("filePath", &PreloadImage::filePath);
    fields.Add("param", &PreloadImage::param);
}

void Shake::Describe(Fields<Shake>& fields) {
    fields.Add("isRoot", &Shake::isRoot);
    fields.Add("uiType", &Shake::uiType);
    fields.Add("uiGroup", &Shake::uiGroup);
    fields.Add("shakeTarget", &Shake::shakeTarget);
    // Starts at 0 while strength, vibrato and randomness start at 1, 10 and 90.
    fields.Add("duration", &Shake::duration);
    fields.Add("strength", &Shake::strength);
    fields.Add("vibrato", &Shake::vibrato);
    fields.Add("randomness", &Shake::randomness);
    fields.Add("snapping", &Shake::snapping);
    fields.Add("fadeOut", &Shake::fadeOut);
    fields.Add("waitEnd", &Shake::waitEnd);
    fields.Add("param", &Shake::param);
}

void Sound::Describe(Fields<Sound>& fields) {
    fields.Add("file", &Sound::file);
    // A plain int, so the node itself does not limit the values it takes.
    fields.Add("type", &Sound::type);
    fields.Add("param", &Sound::param);
}

}  // namespace Flowcharts
