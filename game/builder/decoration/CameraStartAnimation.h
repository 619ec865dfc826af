#pragma once

#include "game/Vocabulary.h"
#include "platform/camera/CameraRig.h"
#include "platform/math/Curve.h"

namespace game::builder {

/// The zoom that a rig opens with, from further out to its own framing distance.
class CameraStartAnimation final : public Component {
public:
    struct Setup {
        float startDistance = 0;
        float delay = 0;
        float duration = 0;
        Curve ease;
    };

    explicit CameraStartAnimation(Setup setup) : setup_(std::move(setup)) {}

    void Initialize(CameraRig& virtualCamera);
    void Play(Callback<> finishCallback);
    /// Jumps to the end of the zoom, which still calls back.
    void Dispose();

private:
    Setup setup_;
    Ref<CameraRig> rig_;
    float defaultCameraDistance_ = 0;
};

} // namespace game::builder
