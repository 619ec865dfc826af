#pragma once

#include "platform/animation/Skeleton.h"
#include "platform/scene/Component.h"

namespace platform {

/// Plays one clip on the objects under it, in scaled time: for props that need no states and no clip events.
class ClipPlayer final : public Component {
public:
    struct Setup {
        Clip clip;
        bool playsOnEnable = false;
    };

    explicit ClipPlayer(Setup setup) : setup_(std::move(setup)) {}

    /// From the start, unless it is already playing.
    void Play();
    /// Leaves the objects as they stand.
    void Stop();
    void Rewind() { time_ = 0; }
    /// Writes the pose of the present moment, playing or not.
    void Sample();
    bool IsPlaying() const { return isPlaying_; }
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

private:
    friend class Engine;

    static void UpdateAll();

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds);

    Setup setup_;
    Skeleton skeleton_;
    /// The fraction of the clip that has been played.
    float time_ = 0;
    float speed_ = 1;
    bool isPlaying_ = false;
};

} // namespace platform
