/*
 * Turns a world position into an offset along the axes of the listener enabled last, or zero while
 * that one is missing or inactive.
 */
#include "platform/audio/AudioListener.h"

#include "platform/scene/Transform.h"

namespace platform {
namespace {

Ref<AudioListener> current;

} // namespace

Vec3 AudioListener::RelativePosition(Vec3 position)
{
    if (!current || !current->IsActiveAndEnabled())
        return Vec3(0);
    const Transform& ear = current->GetTransform();
    return ear.InverseTransformDirection(position - ear.Position());
}

void AudioListener::OnEnable()
{
    current = this;
}

} // namespace platform
