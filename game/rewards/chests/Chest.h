#pragma once

#include "game/rewards/HeldEffect.h"
#include "game/rewards/chests/ChestModel.h"
#include "game/rewards/model/RewardIcon.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace game::rewards {

/// One of the nine chests: closed, opening, or gone with its prize left in its place.
class Chest final : public Component {
public:
    struct Setup {
        Ref<ChestModel> model;
        Ref<Button> button;
        Ref<ChestAnimationEventsListener> animationEventsListener;
        Ref<RewardIcon> rewardIcon;
        Ref<RectTransform> currencyIcon;
    };

    explicit Chest(Setup setup) : setup_(std::move(setup)) {}

    Event<Chest&> OnClicked;

    void Initialize();
    void Deinitialize();

    /// `onComplete` runs when the prize shows.
    void Open(int coins, Callback<Chest&> onComplete);
    void Open(SpritePtr prizeIcon, Callback<Chest&> onComplete);
    /// Shows the prize at once, as for a chest that was opened earlier.
    void OpenForced(int coins);
    void OpenForced(SpritePtr prizeIcon);
    void Close();

    /// From the start of an opening.
    bool IsOpened() const { return isOpened_; }
    void SetIsOpened(bool isOpened) { isOpened_ = isOpened; }
    ChestModel& Model() const { return *setup_.model; }
    /// Where this chest's coins start their flight.
    RectTransform& CurrencyIcon() const { return *setup_.currencyIcon; }

private:
    void PlayOpening(Callback<> showPrize, Callback<Chest&> onComplete);
    void SkipOpening();
    void SpawnOpenVfx();
    void OnOpened();
    void Button_OnClicked() { OnClicked.Raise(*this); }

    Setup setup_;
    HeldEffect openChestVfx_;
    bool isOpened_ = false;
};

} // namespace game::rewards
