/*
 * Makes the media components, file formats and frame callbacks known to the engine.
 * RegisterMediaTypes runs the groups in turn, then the sequencer's own registration, and last
 * joins the frame loop, which must happen once because a second Add would repeat the callbacks.
 */
#include "engine/media/register_types.h"

#include <mutex>

#include "engine/base/asset_decoder.h"
#include "engine/media/animation/animation.h"
#include "engine/media/animation/animator.h"
#include "engine/media/audio/audio_source.h"
#include "engine/media/drawing/sprite_renderer.h"
#include "engine/media/graphics/image_file.h"
#include "engine/media/particles/particle_system.h"
#include "engine/media/particles/particle_system_renderer.h"
#include "engine/media/sequencer/register_types.h"
#include "engine/media/skeleton/skeleton_renderer.h"
#include "engine/media/video/video_player.h"
#include "engine/scene/frame.h"

namespace Engine {
namespace {

void RegisterDrawing() {
    RegisterComponent<MeshRenderer>("MeshRenderer");
    RegisterComponent<SpriteRenderer>("SpriteRenderer");

    RegisterDecoder({".png", ".jpg", ".jpeg"}, &DecodeImage);
    RegisterJsonAsset<Sprite>(".sprite");
    RegisterJsonAsset<Mesh>(".mesh");
    // Material::Read builds the object from the JSON root itself, so this needs a loader function
    // where sprites and meshes name just their type.
    RegisterAssetLoader(".mat",
                        [](const AssetFile& file) { return Material::Read(file.Parse().Root()); });
}

void RegisterSoundAndVideo() {
    RegisterComponent<AudioSource>("AudioSource");
    RegisterComponent<VideoPlayer>("VideoPlayer");

    RegisterDecoder({".mp3", ".ogg", ".wav"}, &AudioClip::Decode);
    // Moves the file's bytes into the clip's constructor, which avoids a copy here of what may be
    // a large file.
    RegisterDecoder({".mp4", ".webm"},
                    [](Bytes file) { return std::make_shared<VideoClip>(std::move(file)); });
}

void RegisterAnimation() {
    RegisterComponent<Animation>("Animation");
    RegisterComponent<Animator>("Animator");
    RegisterComponent<ParticleSystem>("ParticleSystem");
    RegisterComponent<ParticleSystemRenderer>("ParticleSystemRenderer");
    RegisterComponent<SkeletonRenderer>("SkeletonRenderer");

    RegisterJsonAsset<AnimationClip>(".anim");
    RegisterJsonAsset<AnimatorController>(".controller");
    RegisterAssetLoader(
        ".skeleton", [](const AssetFile& file) { return SkeletonData::Read(file.Parse().Root()); });
}

void JoinFrameLoop() {
    // Called for its side effect; the list it returns is not used here.
    DrawList::Current();  // joins by itself
    Frame::On(Frame::Stage::Draw).Add(&Renderer::DrawAll);
    // The mixer is fetched inside the callback, so joining the loop does not touch it before
    // shutdown.
    Frame::On(Frame::Stage::Shutdown).Add([] { Mixer::Get().Clear(); });
}

}  // namespace

void RegisterMediaTypes() {
    RegisterDrawing();
    RegisterSoundAndVideo();
    RegisterAnimation();
    RegisterSequencerTypes();

    // Guards the frame loop alone: the registrations above run again on every call. Callers on
    // other threads wait until the joining is done, and if it throws, the flag stays unset and the
    // next call tries again.
    static std::once_flag joined;
    std::call_once(joined, &JoinFrameLoop);
}

}  // namespace Engine
