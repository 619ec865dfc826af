#pragma once

#include "framework/advertising/AdTypes.h"
#include "game/Vocabulary.h"
#include "platform/ui/Button.h"

namespace platform {
class Label;
}

namespace game::ui {

/// The one button that offers a reward for a video. When no video is ready it counts down, and shows the video by
/// itself as soon as one is. A video that fails to show waits for the next press.
class RewardedVideoButton final : public Component {
public:
    using AdActionResultType = framework::advertising::AdActionResultType;

    static constexpr float ButtonTimerValue = 10;
    static constexpr int ButtonLabelCounterValue = 9;

    struct Setup {
        Ref<Button> button;
        Ref<SceneObject> videoImageComponent;
        Ref<SceneObject> advertisingLoaderComponent;
        Ref<Label> counter;
    };

    explicit RewardedVideoButton(Setup setup) : setup_(std::move(setup)) {}

    /// Before the request.
    Event<RewardedVideoButton&> OnRewardedVideoButtonClick;
    /// With the answer to every request; only `Success` earns the reward.
    Event<AdActionResultType> OnRewardedVideoButtonShow;

    void Initialize(std::string buttonPlacement);
    void TryToShowRewardedVideo();
    Button& GetButton() const { return *setup_.button; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Reset();
    void StartWaiting();
    void UpdateLabel();
    void Button_OnClick();
    void AdvertisingManager_OnResult(AdActionResultType result);

    Setup setup_;
    std::string placement_;
    bool isTimerStarted_ = false;
    bool isRequestPending_ = false;
    int currentCounterValue_ = ButtonLabelCounterValue;
    float remainingTime_ = ButtonTimerValue;
};

} // namespace game::ui
