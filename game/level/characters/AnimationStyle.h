#pragma once

#include "platform/animation/Animator.h"
#include "platform/core/Enum.h"
#include "platform/core/Random.h"

namespace game::level {

/// Sets a float parameter of the animator to a random member of `Style` other than its first, `None`.
template <class Style>
void DrawStyle(platform::Animator& animator, const char* parameter)
{
    const int count = static_cast<int>(platform::EnumValues<Style>().size());
    animator.SetInt(parameter, platform::Random::Range(1, count));
}

} // namespace game::level
