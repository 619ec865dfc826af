#pragma once

#include "platform/camera/CameraRig.h"

namespace platform {

/// Gives the `Camera` on its object the shot of the enabled rig with the highest priority, and blends from one rig to
/// the next in scaled time. It cuts when it has just been enabled, or when the last rig was on show for a frame only.
/// Between two rigs that take over views, the next one starts from the view as it stands.
class CameraDirector final : public Component {
public:
    struct Setup {
        /// See `CameraRig::Setup`.
        int channel = 0;
        float blendSeconds = 1;
        /// A rig below this priority can give the opening shot, but never takes the camera from another.
        int takeoverPriority = std::numeric_limits<int>::min();
    };

    explicit CameraDirector(Setup setup) : setup_(setup) {}

    /// Goes straight to the best rig's shot, now.
    void Cut();

private:
    friend class Engine;

    struct Blend {
        /// Still followed while it lives, so that a moving camera does not stop dead.
        Ref<CameraRig> fromRig;
        Shot from;
        /// What an interrupted blend had yet to travel towards `fromRig`.
        Vec3 offset;
        float seconds;
        float elapsed = 0;
    };

    static void UpdateAll();

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds);
    void SwitchTo(CameraRig& rig, float frameSeconds, float aspect);
    Shot Blended(float seconds);

    Setup setup_;
    Ref<CameraRig> live_;
    std::optional<Blend> blend_;
    Shot shot_;
    /// From the live rig to the camera, at the last update.
    Vec3 remainder_{0};
    int framesShown_ = 0;
};

} // namespace platform
