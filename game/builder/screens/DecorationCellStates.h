#pragma once

#include "game/builder/BuilderTypes.h"
#include "game/builder/DecorationInfo.h"
#include "game/ui/widgets/buttons/RewardedVideoButton.h"

namespace platform {
class Animator;
class Picture;
class Slider;
} // namespace platform

namespace game::builder {

/// One of the looks of a decoration's cell.
class DecorationCellState : public Component {
public:
    /// `forced` says that this look was on show already.
    virtual void Show(DecorationType decorationType, const DecorationInfo& decorationInfo, int unlockedStagesCount,
                      bool forced);
    virtual void Hide();
};

/// Names the builder level that the decoration waits for.
class DecorationCellStateLocked final : public DecorationCellState {
public:
    struct Setup {
        Ref<Label> unlockLevelNumberLabel;
    };

    explicit DecorationCellStateLocked(Setup setup) : setup_(std::move(setup)) {}

    void Show(DecorationType type, const DecorationInfo& info, int unlockedStagesCount, bool forced) override;

private:
    Setup setup_;
};

/// Offers the next stage for a video.
class DecorationCellStateIncomplete final : public DecorationCellState {
public:
    struct Setup {
        Ref<Picture> iconImage;
        Ref<Slider> progressBar;
        Ref<Label> progressLabel;
        Ref<Label> rewardLabel;
        Ref<ui::RewardedVideoButton> rewardedVideoButton;
    };

    explicit DecorationCellStateIncomplete(Setup setup) : setup_(std::move(setup)) {}

    Event<> OnUpgradeButtonClick;
    Event<framework::advertising::AdActionResultType> OnDecorationUpgradeVideoShown;

    void Show(DecorationType type, const DecorationInfo& info, int unlockedStagesCount, bool forced) override;
    void Hide() override;

private:
    Setup setup_;
};

/// Ticks the decoration off.
class DecorationCellStateComplete final : public DecorationCellState {
public:
    struct Setup {
        Ref<Picture> iconImage;
        /// Answers to the trigger "Tick".
        Ref<Animator> tickAnimator;
    };

    explicit DecorationCellStateComplete(Setup setup) : setup_(std::move(setup)) {}

    void Show(DecorationType type, const DecorationInfo& info, int unlockedStagesCount, bool forced) override;

private:
    Setup setup_;
};

} // namespace game::builder
