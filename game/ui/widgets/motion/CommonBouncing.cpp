/*
 * Multiplies an object's creation-time scale by two separate cosine swings at every update, so
 * rounding or drift never builds up.
 */
#include "game/ui/widgets/motion/CommonBouncing.h"

#include "platform/core/Time.h"
#include "platform/scene/Transform.h"

namespace game::ui {

void CommonBouncing::OnCreate()
{
    initialScale_ = GetTransform().LocalScale();
}

void CommonBouncing::OnUpdate()
{
    const double time = Time::RealTimeSinceStartup();
    const double widthSwing = std::cos(setup_.widthTimeOffset + time * setup_.widthFrequency);
    const double heightSwing = std::cos(setup_.heightTimeOffset + time * setup_.heightFrequency);
    // Amplitude 0.1 around offset 1 swings the width between 0.9 and 1.1 of its initial size.
    const Vec3 factor(setup_.widthAmplitudeOffset + setup_.widthAmplitude * widthSwing,
                      setup_.heightAmplitudeOffset + setup_.heightAmplitude * heightSwing, 1);
    GetTransform().SetLocalScale(initialScale_ * factor);
}

} // namespace game::ui
