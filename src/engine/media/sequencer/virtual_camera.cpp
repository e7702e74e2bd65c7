/*
 * Lets a sequence move the camera between virtual cameras. A shot's behaviour calls Show on the
 * bound CameraBrain when its clip starts and Hide when it stops; the brain keeps the shown cameras
 * in order and each late frame moves its own object towards the latest one.
 */
#include "engine/media/sequencer/virtual_camera.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/base/clock.h"
#include "engine/scene/transform.h"

namespace Engine {

void CameraBrain::Describe(Fields<CameraBrain>& fields) {
    fields.Add("blendTime", &CameraBrain::blendTime);
}

void CameraBrain::Show(const Ref<VirtualCamera>& camera) {
    if (!camera) return;
    // Removing it first keeps a camera in the list once and moves it to the end, where it wins.
    Hide(*camera);
    _shown.push_back(camera);
}

void CameraBrain::Hide(const VirtualCamera& camera) {
    std::erase_if(_shown, [&](const Ref<VirtualCamera>& shown) { return shown.Get() == &camera; });
}

Ref<VirtualCamera> CameraBrain::ActiveCamera() const {
    // Newest first: if B was shown over A, hiding B brings A back.
    for (auto shown = _shown.rbegin(); shown != _shown.rend(); ++shown) {
        if (*shown) return *shown;
    }
    return nullptr;
}

void CameraBrain::OnLateFrame() {
    std::erase_if(_shown, [](const Ref<VirtualCamera>& shown) { return !shown; });
    const Ref<VirtualCamera> active = ActiveCamera();
    if (!active) return;
    Transform& camera = GetTransform();
    // A new blend starts from where the camera is now, even halfway through another, so the
    // picture does not jump.
    if (active != _blendingTo) {
        _blendingTo = active;
        _fromPosition = camera.Position();
        _fromRotation = camera.Rotation();
        _blended = 0;
    }
    _blended += Time::DeltaTime();
    // With blendTime 2, half a second gives weight 0.25. At weight 1 the camera goes on following
    // the pose. The test also avoids dividing by 0.
    const float weight = blendTime > 0 ? std::min(_blended / blendTime, 1.0f) : 1.0f;
    const Transform& pose = active->GetTransform();
    camera.SetPosition(glm::mix(_fromPosition, pose.Position(), weight));
    camera.SetRotation(glm::slerp(_fromRotation, pose.Rotation(), weight));
}

namespace {

class VirtualCameraShotBehaviour : public ClipBehaviour {
public:
    explicit VirtualCameraShotBehaviour(VirtualCamera* camera) : _camera(camera) {}

    void OnClipStarted(const ClipFrame& frame) override {
        if (auto* brain = dynamic_cast<CameraBrain*>(frame.bound)) brain->Show(_camera);
    }
    void OnClipStopped(const ClipFrame& frame) override {
        auto* brain = dynamic_cast<CameraBrain*>(frame.bound);
        // The virtual camera may have gone while the clip played; the brain drops such entries
        // itself.
        if (brain && _camera) brain->Hide(*_camera);
    }

private:
    Ref<VirtualCamera> _camera;
};

}  // namespace

void VirtualCameraShot::Describe(Fields<VirtualCameraShot>& fields) {
    fields.Add("virtualCamera", &VirtualCameraShot::virtualCamera);
}

std::unique_ptr<ClipBehaviour> VirtualCameraShot::CreateBehaviour(const Director& director) const {
    // The name is resolved once, when Play builds the behaviour, so a later change to the
    // references waits for the next build.
    return std::make_unique<VirtualCameraShotBehaviour>(virtualCamera.Resolve(director));
}

}  // namespace Engine
