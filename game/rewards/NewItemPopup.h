#pragma once

#include "game/rewards/model/ContentReward.h"
#include "game/ui/UiBaseItem.h"

namespace platform {
class Button;
class Label;
class Picture;
} // namespace platform

namespace game::rewards {

/// Presents a prize: a skin, a car or a heap of coins.
class NewItemPopup final : public ui::UiPopup {
public:
    struct Setup {
        Ref<Label> headerLabel;
        Ref<Picture> itemImage;
        Ref<Button> closeButton;
        Ref<SceneObject> currencyCounterRoot;
        Ref<SceneObject> currencyRewardLabelRoot;
        Ref<Label> currencyRewardLabel;
    };

    explicit NewItemPopup(Setup setup) : setup_(std::move(setup)) {}

    /// Queues the popup for a prize that the caller grants itself.
    static void Present(ContentRewardPtr reward, Callback<> hiddenCallback = {});

    void Initialize(const ui::UiItemCallback& initializeCallback) override;
    void Deinitialize(const ui::UiItemCallback& deinitializeCallback) override;
    /// Called by the opener, from the popup's initialise callback.
    void Initialize(const ContentRewardPtr& contentReward, bool giveOnClose);

private:
    void CloseButton_OnClicked();

    Setup setup_;
};

} // namespace game::rewards
