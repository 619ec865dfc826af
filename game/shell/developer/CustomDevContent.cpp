/*
 * Applies what is entered on the developer panel to the running game. A handler sets a static
 * switch that gameplay reads, stores a value in the game statistics or the saved preferences, or
 * asks a manager or service to act, such as restarting the level or showing an ad. Some switches
 * also raise an event, so that live objects can react without polling. Values are written before
 * the event or restart that follows, so whoever responds to it finds the new value.
 */
#include "game/shell/developer/CustomDevContent.h"

#include "framework/advertising/IAdvertisingManager.h"
#include "framework/core/persistence/CustomPlayerPrefs.h"
#include "framework/core/services/Services.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelsOrderManager.h"
#include "game/rewards/shop/ShopManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/rating/RateUsManager.h"
#include "game/shell/state/GameStatistics.h"
#include "game/ui/IUiManager.h"
#include "game/ui/UiScreenManager.h"
#include "platform/core/Log.h"

namespace game::shell {
namespace {

using namespace framework::advertising;

// The saved choice is found by this text, so changing it would lose the choice and bring back the
// default, which is on.
constexpr const char* kParticlesKey = "is_particles_enabled";
// Shared by the requests that show an ad; hiding the banner takes no placement.
constexpr const char* kTestPlacement = "test";

/// Cycles through the items that the shop knows, which are numbered from 1.
template <class T>
T ItemAfter(T item, const rewards::ItemsShopManager<T>& shop)
{
    // The remainder turns the current number into the zero-based index of the next item, and
    // adding 1 returns to the shop's numbering. With 5 items, 2 gives 3 and 5 wraps to 1. The shop
    // must list at least one item, because the count is the divisor.
    return static_cast<T>(static_cast<int>(item) % std::ssize(shop.AvailableItems()) + 1);
}

IAdvertisingManager& Advertising()
{
    return Services::GetRequiredService<IAdvertisingManager>();
}

AdResultCallback LogResult(const char* prefix)
{
    // The lambda keeps the bare pointer, not a copy of the text, so the prefix must outlive the ad
    // request. String literals do.
    return Unowned([prefix](AdActionResultType result) { Log::Error("{}{}", prefix, result); });
}

} // namespace

bool CustomDevContent::IsParticlesEnabled()
{
    return CustomPlayerPrefs::GetBool(kParticlesKey, true);
}

void CustomDevContent::SetIsParticlesEnabled(bool isEnabled)
{
    CustomPlayerPrefs::SetBool(kParticlesKey, isEnabled);
}

void CustomDevContent::MusicEnabled_OnChange(bool isEnabled)
{
    // Set before the event, so a listener that reads the static sees the same value as the one it
    // is passed.
    isMusicEnabled = isEnabled;
    OnMusicEnabledChanged.Raise(isEnabled);
}

void CustomDevContent::CharacterSounds_OnChange(bool isEnabled)
{
    isCharacterSoundsEnabled = isEnabled;
}

void CustomDevContent::EmojiSize_OnChange(float size)
{
    emojiSize = size;
}

void CustomDevContent::AnnouncersEnabled_OnChange(bool isActive)
{
    isActivePerfects = isActive;
}

void CustomDevContent::EmojiEnabled_OnChange(bool isActive)
{
    isActiveEmoji = isActive;
}

void CustomDevContent::ParticlesEnabled_OnChange(bool isEnabled)
{
    SetIsParticlesEnabled(isEnabled);
}

void CustomDevContent::CrossActivate_OnChange(bool isActive)
{
    isActiveCross = isActive;
    OnCrossActivated.Raise(isActive);
}

void CustomDevContent::CameraColor_OnChange(Color color)
{
    // The color is not stored here, so an object that subscribes later does not learn of it from
    // this class.
    OnCameraColorChanged.Raise(color);
}

void CustomDevContent::ColorScheme_OnChange(int selected)
{
    // The number is passed on as selected, without the shift by one that the skin lists need.
    GameStats().SetCurrentColorSchemeNumber(selected);
    Game().Level()->Restart();
}

void CustomDevContent::ChangeBackgroundType(int selected)
{
    selectedBackgroundType = static_cast<level::BackgroundType>(selected);
    // The type alone has no mark of being chosen; this flag tells readers to prefer it, and
    // nothing in this class clears it again.
    shouldUseCheatBackgroundType = true;
    OnBackgroundTypeChanged.Raise(selectedBackgroundType);
}

void CustomDevContent::ChangeCharacterSkinType(int selected)
{
    // Entry 0 of the list is skin 1 and entry 3 is skin 4. The choice goes to the statistics, not
    // to a static override as for cars.
    GameStats().SetCurrentCharacterSkinType(static_cast<rewards::CharacterSkinType>(selected + 1));
}

void CustomDevContent::ChangeCarSkinType(int selected)
{
    // Fills the override and leaves the current car in the statistics as it was.
    selectedCarSkinType = static_cast<rewards::CarSkinType>(selected + 1);
    shouldUseCheatCarSkinType = true;
    OnChangeCarSkinType.Raise(selectedCarSkinType);
}

void CustomDevContent::NextCharacterSkin()
{
    GameStatistics& stats = GameStats();
    // Starts from the stored skin, so repeated presses walk through the shop's whole list and wrap
    // around.
    stats.SetCurrentCharacterSkinType(ItemAfter(stats.CurrentCharacterSkinType(), Game().Shop()->CharacterSkinsShop()));
}

void CustomDevContent::NextCarSkin()
{
    GameStatistics& stats = GameStats();
    stats.SetCurrentCarSkinType(ItemAfter(stats.CurrentCarSkinType(), Game().Shop()->CarsShop()));
}

void CustomDevContent::CharacterMaxMovementSpeed_OnChange(float value)
{
    GameStats().SetCharacterMaxMovementSpeed(value);
}

void CustomDevContent::CharacterMovementForce_OnChange(float value)
{
    GameStats().SetCharacterMovementForce(value);
}

void CustomDevContent::CharacterGravityScale_OnChange(float value)
{
    GameStats().SetCharacterGravityScale(value);
}

void CustomDevContent::CharacterMinTargetDistance_OnChange(float value)
{
    GameStats().SetCharacterMinTargetDistance(value);
}

void CustomDevContent::ClimSpeed_OnChange(float value)
{
    GameStats().SetCharacterClimbSpeed(value);
}

void CustomDevContent::TestGround_OnChange(int selected)
{
    testGroundType = static_cast<level::TestGroundType>(selected);
    // Raises an event but does not restart the level, unlike the two level switches below.
    OnTestGroundChanged.Raise(testGroundType);
}

void CustomDevContent::TestLevel_OnChange(bool isActive)
{
    shouldPlayTestLevel = isActive;
    Game().Level()->Restart();
}

void CustomDevContent::BonusLevel_OnChange(bool isActive)
{
    shouldPlayBonusLevel = isActive;
    Game().Level()->Restart();
}

void CustomDevContent::DynamicSandState_OnChange(bool isActive)
{
    // Switching the animation off is an override too, so the flag is set for both values of
    // `isActive`.
    shouldUseCheatDiggingConfig = true;
    isAnimatedDiggingEnabled = isActive;
    RestartLevel();
}

void CustomDevContent::SetLevelNumber(int levelNumber)
{
    // Level numbers start from 1, so zero and negative input leaves the current level running.
    if (levelNumber <= 0)
        return;
    // The order must point at the new level before the restart, which would otherwise be asked for
    // while the old number is still current.
    Game().LevelsOrder()->SetCurrentLevelForced(levelNumber);
    Game().Level()->ForceRestart();
}

void CustomDevContent::SkipButton_OnClick()
{
    Game().Level()->Skip();
}

void CustomDevContent::RestartLevel()
{
    // Passes a callback that replaces the current screen with the start screen; the handlers that
    // call `Restart` directly leave the screens alone.
    Game().Level()->Restart([] { ui::Ui().ScreenManager().HideCurrentAndShow(ui::UiScreenType::Start); });
}

void CustomDevContent::RateUs_OnClick()
{
    Game().RateUs()->ShowRateUs();
}

void CustomDevContent::Interstitial_OnClick()
{
    Advertising().TryShowAdByModule(AdModule::Interstitial, kTestPlacement, LogResult("Pylvax inter: "));
}

void CustomDevContent::Video_OnClick()
{
    Advertising().TryShowAdByModule(AdModule::RewardedVideo, kTestPlacement, LogResult("Pylvax video: "));
}

void CustomDevContent::BannerShow_OnClick()
{
    Advertising().TryShowAdByModule(AdModule::Banner, kTestPlacement, LogResult("Pylvax banner show: "));
}

void CustomDevContent::BannerHide_OnClick()
{
    Advertising().TryHideAdByModule(AdModule::Banner, LogResult("Pylvax banner hide: "));
}

} // namespace game::shell
