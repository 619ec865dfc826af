/*
 * Plays a haptic pattern for a game event when the setting allows it and the last one is far
 * enough back.
 */
#include "game/shell/feedback/TapticManager.h"

#include "game/shell/state/CommonStatistics.h"
#include "platform/core/Time.h"

namespace game::shell {

void TapticManager::Initialize()
{
    SimpleManager::Initialize();
    isTapticEnabled_ = CommonStats().IsTapticEnabled();
    Haptics::Initialize();
}

void TapticManager::Deinitialize()
{
    Haptics::Release();
    SimpleManager::Deinitialize();
}

void TapticManager::Play(TapticType type)
{
    const HapticPattern* pattern = setup_.taptics.TryGetValue(type);
    // With a delay of 0.5 and the last pattern at 2, a request at 2.5 is still dropped.
    if (!isTapticEnabled_ || !pattern || Time::GameTime() - timeLastPlayTaptic_ <= setup_.delayBetweenTaptics)
        return;

    timeLastPlayTaptic_ = Time::GameTime();
    Haptics::Play(*pattern);
}

} // namespace game::shell
