#pragma once

#include "game/shell/timers/RealtimeTimer.h"
#include "game/ui/widgets/buttons/RewardedVideoButton.h"

namespace game::rewards {

/// The gallery's video button. Each collection has a cool-down of its own, which survives a restart.
class CollectionRvButton final : public Component, public IUpdatable {
public:
    struct Setup {
        Ref<ui::RewardedVideoButton> mainButton;
        Ref<SceneObject> activeRoot;
        Ref<SceneObject> inactiveRoot;
        Ref<Label> timerLabel;
    };

    explicit CollectionRvButton(Setup setup) : setup_(std::move(setup)) {}

    /// A video was watched to its end, and the cool-down has begun.
    Event<> OnSuccessfullyClicked;

    /// `Constants::SkinsCollectionId` or `Constants::CarsCollectionId`.
    void Initialize(std::string collectionKey);
    void Deinitialize();
    void CustomUpdate(float deltaTime) override;

    bool IsActive() const { return isActive_; }
    void SetIsActive(bool isActive);
    std::string VideoPlacementKey() const { return "collection_screen_" + collectionKey_; }

private:
    bool IsForCars() const;
    void CheckActivity();
    void MainButton_OnRewardedVideoButtonShow(framework::advertising::AdActionResultType result);

    Setup setup_;
    std::string collectionKey_;
    Ref<RealtimeTimer> timer_;
    bool isActive_ = false;
};

} // namespace game::rewards
