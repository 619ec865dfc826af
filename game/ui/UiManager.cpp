/*
 * Gives access to the registered interface manager, hands the camera to both item managers at
 * start-up and passes fades on to the fade component.
 */
#include "game/ui/UiManager.h"

#include "framework/core/services/Services.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/feedback/TapticManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/ui/widgets/motion/FadeComponent.h"

namespace game::ui {

IUiManager& Ui()
{
    return Services::GetRequiredService<IUiManager>();
}

void UiManager::PlayUiClickSound(bool withTaptic)
{
    Game().Sounds()->Play(SoundsKeys::click_ui);
    if (withTaptic)
        Game().Taptic()->Play(TapticType::UiButtonClick);
}

void UiManager::Initialize()
{
    AlwaysExistingManager::Initialize();
    ScreenManager().Initialize(UiCamera());
    PopupManager().Initialize(UiCamera());
}

void UiManager::FadeIn(Callback<> callback)
{
    setup_.fadeComponent->FadeIn(std::move(callback));
}

void UiManager::FadeOut(Callback<> callback)
{
    setup_.fadeComponent->FadeOut(std::move(callback));
}

void UiManager::FadeInOut(Callback<> inCallback, Callback<> outCallback)
{
    // The fade out starts from the fade in's own completion, after `inCallback`, so whatever that
    // callback swaps is changed while the screen is covered.
    FadeIn({this, [this, inCallback, outCallback] {
                inCallback();
                FadeOut(outCallback);
            }});
}

} // namespace game::ui
