#pragma once

#include "game/Vocabulary.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace game::ui {

/// Makes its object breathe, in real time, by swinging its width and height.
class CommonBouncing final : public Component {
public:
    /// Frequencies are radians a second.
    struct Setup {
        float widthAmplitude = 0;
        float widthAmplitudeOffset = 1;
        float widthFrequency = 0;
        float widthTimeOffset = 0;
        float heightAmplitude = 0;
        float heightAmplitudeOffset = 1;
        float heightFrequency = 0;
        float heightTimeOffset = 0;
    };

    explicit CommonBouncing(Setup setup) : setup_(setup) {}

private:
    void OnCreate() override;
    void OnUpdate() override;

    Setup setup_;
    Vec3 initialScale_{1};
};

} // namespace game::ui
