/*
 * Fills in the header of a shop level's result and closes the screen on the continue click, which
 * it listens to from Initialize to Deinitialize.
 */
#include "game/ui/screens/ResultScreenShop.h"

#include "game/shell/tuning/GameConfig.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace game::ui {

void ResultScreenShop::Initialize(const UiItemCallback& initializeCallback)
{
    ResultScreen::Initialize(initializeCallback);
    setup_.headerText->SetText(HeaderText());
    setup_.continueButton->OnClick.Subscribe(this, &ResultScreenShop::ContinueButton_OnClick);
}

void ResultScreenShop::Deinitialize(const UiItemCallback& deinitializeCallback)
{
    setup_.continueButton->OnClick.UnsubscribeAll(this);
    ResultScreen::Deinitialize(deinitializeCallback);
}

int ResultScreenShop::BaseReward() const
{
    // Pickups add nothing here, unlike in the common and bonus results.
    return GameConfig::Instance().GetLevelReward(level::LevelCategoryType::Shop);
}

} // namespace game::ui
