#pragma once

#include "content/ui/kit/Elements.h"
#include "platform/sdk/ads/PlaceholderAd.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace content {

/// Shows the `PlaceholderAd` above it and passes presses on. The game is paused meanwhile, so every motion is a
/// function of the ad's own clock.
class PlaceholderCardView final : public Component {
public:
    struct Setup {
        Ref<CanvasGroup> group;
        Ref<Transform> billboard;
        Ref<Transform> mole;
        Ref<Transform> rays;
        Ref<Button> adButton;
        Ref<Button> adCloseButton;
        /// Fills up in the close button's place until the ad can be closed.
        Ref<Picture> closeTimer;
        /// Shown for videos only.
        Ref<SceneObject> rewardView;
        Ref<Slider> rewardBar;
        Ref<Label> rewardLabel;
        Ref<Transform> rewardIcon;
    };

    explicit PlaceholderCardView(Setup setup) : setup_(std::move(setup)) {}

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ShowScenery(float time);
    void ShowCloseButton(float time);
    void ShowReward(float time);

    Setup setup_;
    Ref<sdk::PlaceholderAd> ad_;
};

} // namespace content
