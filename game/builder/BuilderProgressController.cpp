/*
 * Credits the finished level's stars to the builder in step with the result animation. Initialize
 * reads the reward and subscribes to the animation events; each small star event then moves one
 * star from builderReward_ to the currency and refreshes the label and bar. builderReward_ holds
 * what is still uncredited, so Deinitialize or quitting can pay out the remainder without paying a
 * star twice.
 */
#include "game/builder/BuilderProgressController.h"

#include "game/builder/BuilderManager.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/feedback/TapticManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/state/GameStatistics.h"
#include "game/ui/screens/ResultScreenAnimationEventsListener.h"
#include "game/ui/widgets/Effects.h"
#include "platform/animation/Animator.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace game::builder {
namespace {

constexpr AnimatorKey StarsCountAnimatorParameterId = "Stars";
constexpr std::array kStarSounds{SoundsKeys::Star_mini_1, SoundsKeys::Star_mini_2, SoundsKeys::Star_mini_3};

} // namespace

void BuilderProgressController::Initialize()
{
    builderReward_ = Game().Builder()->CurrentReward();
    setup_.animator->SetInt(StarsCountAnimatorParameterId, builderReward_);
    const bool hasThingsToBuild = Game().Builder()->HasNewLocations();
    setup_.builderInfoRoot->SetActive(hasThingsToBuild);
    // With nothing left to build the reward is 0 as well, so leaving without subscribing loses no
    // stars.
    if (!hasThingsToBuild)
        return;
    ShowProgress(true);
    auto& events = *setup_.animationEventsListener;
    events.OnBuilderStarShown.Subscribe(this, &BuilderProgressController::AnimationEventsListener_OnBuilderStarShown);
    events.OnBuilderBigStarShown.Subscribe(this,
                                           &BuilderProgressController::AnimationEventsListener_OnBuilderBigStarShown);
}

void BuilderProgressController::Deinitialize()
{
    // Has to come before the cleanup, since crediting can start a new effect and a new bar tween,
    // which the next two lines then remove.
    AddCurrency(builderReward_);
    DestroyEffects();
    Tweens::Kill(this);
    setup_.animationEventsListener->OnBuilderStarShown.UnsubscribeAll(this);
    setup_.animationEventsListener->OnBuilderBigStarShown.UnsubscribeAll(this);
}

/// The level already counts as won, so its stars are the player's. The managers may be gone by now.
void BuilderProgressController::OnApplicationQuit()
{
    // Zeroing the reward while adding it means a later Deinitialize finds nothing left to credit.
    if (builderReward_ > 0)
        GameStats().SetBuilderCurrencyCount(GameStats().BuilderCurrencyCount() + std::exchange(builderReward_, 0));
}

void BuilderProgressController::AddCurrency(int amount)
{
    // Further star events after the reward has been paid out are ignored here.
    if (builderReward_ <= 0 || !Game().Builder()->HasNewLocations())
        return;
    PlayEffect("VFX_GUI_Star_Small_Collect", *setup_.smallStarVfxAnchor);
    // With a reward of 3 and one star shown, 2 remain, and Deinitialize passes exactly those 2.
    builderReward_ -= amount;
    Game().Builder()->AddCurrency(amount);
    ShowProgress(false);
}

void BuilderProgressController::ShowProgress(bool forced)
{
    const int stars = Game().Builder()->CurrencyCount();
    const int cost = Game().Builder()->CurrentBuildingCost();
    setup_.builderCounterLabel->SetText(fmt::format(BuilderCounterTextFormat, stars, cost));

    // At 3 stars and a cost of 6 the bar is half full. A surplus is capped at full, a negative
    // balance shows empty, and a cost of 0 counts as full without dividing.
    const float fill = cost > 0 ? Clamp01(static_cast<float>(stars) / static_cast<float>(cost)) : 1;
    Picture& bar = *setup_.progressFillImage;
    // Stops a fill still running, which would otherwise keep moving the bar against the new value.
    Tweens::Kill(this);
    if (forced)
        bar.SetFillAmount(fill);
    else
        Tweens::Property(this, bar, &Picture::FillAmount, &Picture::SetFillAmount, fill, setup_.fillDuration)
            .Eased(setup_.fillEase);
}

void BuilderProgressController::PlayEffect(const std::string& key, Transform& anchor)
{
    ui::VfxHandler* const effect = ui::PlayEffectOn(key, anchor);
    if (!effect)
        return;
    // An effect that ends by itself leaves the list through this callback.
    effect->OnDestroy = {this, [this](ui::VfxHandler& gone) { std::erase(starsVfxs_, &gone); }};
    starsVfxs_.push_back(effect);
}

void BuilderProgressController::DestroyEffects()
{
    // The list is emptied before the loop because destroying an effect may call back into the
    // erase above, which would otherwise change the vector being walked.
    for (const Ref<ui::VfxHandler>& effect : std::exchange(starsVfxs_, {}))
        if (effect)
            effect->Destroy();
}

void BuilderProgressController::AnimationEventsListener_OnBuilderStarShown(int index)
{
    if (index == 0)
        return;
    // Stars 1 to 3 use sounds 0 to 2; a higher index is silent but still credits its star.
    if (index >= 1 && index <= std::ssize(kStarSounds))
        Game().Sounds()->Play(kStarSounds[index - 1]);
    Game().Taptic()->Play(TapticType::ResultCommonSmallStar);
    AddCurrency(1);
}

void BuilderProgressController::AnimationEventsListener_OnBuilderBigStarShown(int index)
{
    const Ref<Transform>* const anchor = setup_.bigStarsVfxAnchors.TryGetValue(index);
    // An index without an anchor gets neither the vibration nor the effect.
    if (!anchor)
        return;
    Game().Taptic()->Play(TapticType::ResultCommonBigStar);
    PlayEffect("VFX_GUI_Stars_Big_Collect", **anchor);
}

} // namespace game::builder
