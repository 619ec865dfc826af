#pragma once

namespace game::builder {

/// How long after something is built the prisoners cheer it.
inline constexpr float kCheerDelay = 0.3f;

/// Plays one of the prisoners' cheers.
void PlayRandomCheer();

} // namespace game::builder
