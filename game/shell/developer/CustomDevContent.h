#pragma once

#include "game/Vocabulary.h"
#include "game/level/TestGroundType.h"
#include "game/level/dressing/BackgroundType.h"
#include "game/rewards/CarSkinType.h"
#include "platform/device/Screen.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

#include <optional>

namespace game::rewards {
class MultipleChestsScreen;
class SingleChestScreen;
} // namespace game::rewards

namespace game::shell {

/// The developer switches, which gameplay reads in every build, and the handlers of the panel that changes them.
/// The shipped game creates no panel, so it plays with these defaults.
class CustomDevContent final : public Component {
public:
    static inline bool shouldUseCheatCarSkinType = false;
    static inline rewards::CarSkinType selectedCarSkinType = rewards::CarSkinType::None;
    static inline bool shouldUseCheatBackgroundType = false;
    static inline level::BackgroundType selectedBackgroundType = level::BackgroundType::Type_0;
    static inline std::optional<ScreenOrientation> selectedScreenOrientation;
    /// Marks the pointer, for screen recordings.
    static inline bool isActiveCross = false;
    static inline bool isActiveEmoji = true;
    static inline bool isActivePerfects = true;
    static inline float emojiSize = 0.75f;
    static inline bool isMusicEnabled = true;
    static inline bool isCharacterSoundsEnabled = true;
    /// A test ground wins over the bonus level, which wins over the test level.
    static inline level::TestGroundType testGroundType = level::TestGroundType::None;
    static inline bool shouldPlayTestLevel = false;
    static inline bool shouldPlayBonusLevel = false;
    /// Whether `isAnimatedDiggingEnabled` here overrides the tuning value.
    static inline bool shouldUseCheatDiggingConfig = false;
    static inline bool isAnimatedDiggingEnabled = false;

    static inline Event<rewards::CarSkinType> OnChangeCarSkinType;
    static inline Event<level::BackgroundType> OnBackgroundTypeChanged;
    static inline Event<ScreenOrientation> OnScreenOrientationChanged;
    static inline Event<bool> OnMusicEnabledChanged;
    static inline Event<bool> OnCrossActivated;
    static inline Event<level::TestGroundType> OnTestGroundChanged;
    static inline Event<Color> OnCameraColorChanged;

    /// The one switch that is saved.
    static bool IsParticlesEnabled();
    static void SetIsParticlesEnabled(bool isEnabled);

    // Looks and sounds
    void MusicEnabled_OnChange(bool isEnabled);
    void CharacterSounds_OnChange(bool isEnabled);
    void EmojiSize_OnChange(float size);
    void AnnouncersEnabled_OnChange(bool isActive);
    void EmojiEnabled_OnChange(bool isActive);
    void ParticlesEnabled_OnChange(bool isEnabled);
    void CrossActivate_OnChange(bool isActive);
    void CameraColor_OnChange(Color color);
    void ColorScheme_OnChange(int selected);
    void ChangeBackgroundType(int selected);

    // Skins; `selected` counts from the first real one
    void ChangeCharacterSkinType(int selected);
    void ChangeCarSkinType(int selected);
    void NextCharacterSkin();
    void NextCarSkin();

    // Movement
    void CharacterMaxMovementSpeed_OnChange(float value);
    void CharacterMovementForce_OnChange(float value);
    void CharacterGravityScale_OnChange(float value);
    void CharacterMinTargetDistance_OnChange(float value);
    void ClimSpeed_OnChange(float value);

    // Levels
    void TestGround_OnChange(int selected);
    void TestLevel_OnChange(bool isActive);
    void BonusLevel_OnChange(bool isActive);
    void DynamicSandState_OnChange(bool isActive);
    void SetLevelNumber(int levelNumber);
    void SkipButton_OnClick();
    void RestartLevel();

    // Screens
    void RateUs_OnClick();
    void Roulette_OnClick();
    void ShowSingleChest(bool isFree);
    void MultipleChests_OnClick();

    // Test ads, whose results go to the error log
    void Interstitial_OnClick();
    void Video_OnClick();
    void BannerShow_OnClick();
    void BannerHide_OnClick();
    void CrossPromoShow_OnClick() {}

private:
    void SingleChestScreen_OnCloseRequested(rewards::SingleChestScreen& screen, bool wasOpened);
    void MultipleChestsScreen_OnCloseRequested(rewards::MultipleChestsScreen& screen);
};

} // namespace game::shell
