#pragma once

#include "engine/media/sequencer/director.h"

namespace Engine {

// A pose for the camera to take: its own place and turn. A CameraBrain on the camera moves there
// while a VirtualCameraTrack's shot of it plays.
class VirtualCamera : public Component {};

// Moves its object, the camera, to the pose of the virtual camera that a sequence shows, over
// `blendTime` seconds of game time; with none shown it leaves the camera where it is.
class CameraBrain : public Component {
public:
    float blendTime = 0;  // 0 cuts

    static void Describe(Fields<CameraBrain>& fields);

    // The latest shown wins until it is hidden.
    void Show(const Ref<VirtualCamera>& camera);
    void Hide(const VirtualCamera& camera);

    // Null when none is shown.
    Ref<VirtualCamera> ActiveCamera() const;

private:
    void OnLateFrame() override;

    std::vector<Ref<VirtualCamera>> _shown;
    Ref<VirtualCamera> _blendingTo;
    Vector3 _fromPosition;
    Quaternion _fromRotation{1, 0, 0, 0};
    float _blended = 0;  // seconds
};

struct VirtualCameraShot : ClipAsset {
    ExposedReference<VirtualCamera> virtualCamera;

    static void Describe(Fields<VirtualCameraShot>& fields);

    std::unique_ptr<ClipBehaviour> CreateBehaviour(const Director& director) const override;
};

// Bound to a CameraBrain, it shows each clip's virtual camera while the clip plays.
class VirtualCameraTrack : public TrackOf<VirtualCameraShot> {};

}  // namespace Engine
