#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace platform {

/// Where placed sounds are heard from: the listener enabled last. Without one, every sound is right at the ear.
class AudioListener : public Component {
public:
    static Vec3 RelativePosition(Vec3 position);

private:
    void OnEnable() override;
};

} // namespace platform
