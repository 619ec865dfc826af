/*
 * Covers the display with a splash picture over a black backing, then fades both out together and
 * raises an event once they are inactive. One splash helper, made on first use, loads the texture,
 * gives its size and unloads it. The picture itself holds the texture until the component is
 * destroyed.
 */
#include "game/ui/LoaderScreen.h"

#include "framework/core/images/SplashHelper.h"
#include "platform/device/Screen.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Picture.h"

namespace game::ui {

LoaderScreen::LoaderScreen(Setup setup) : setup_(std::move(setup)) {}

LoaderScreen::~LoaderScreen() = default;

void LoaderScreen::Show()
{
    const TexturePtr splash = GetSplashHelper().LoadSplash();
    setup_.loaderImage->GetObject().SetActive(true);
    setup_.loaderImage->SetTexture(splash);
    setup_.loaderImage->SetColor(Color::White());
    // Without a splash the layout element keeps the size it already had.
    if (splash)
        setup_.loaderLayoutElement->SetPreferredSize(GetSplashHelper().SplashSize());

    setup_.backImage->GetObject().SetActive(true);
    setup_.backImage->SetColor(Color::Black());
    setup_.backLayoutElement->SetPreferredSize(Screen::Size());
}

void LoaderScreen::Hide()
{
    // With no time to fade over, the event is raised before `Hide` returns.
    if (setup_.fadeDuration <= 0) {
        FinishHiding();
        return;
    }
    Tweens::Fade(this, *setup_.backImage, 0, setup_.fadeDuration).Eased(setup_.fadeCurve);
    // Both fades last equally long, and only this one carries the completion, so the event is
    // raised once.
    Tweens::Fade(this, *setup_.loaderImage, 0, setup_.fadeDuration).Eased(setup_.fadeCurve).OnComplete([this] {
        FinishHiding();
    });
}

void LoaderScreen::FinishHiding()
{
    setup_.backImage->GetObject().SetActive(false);
    setup_.loaderImage->GetObject().SetActive(false);
    OnLoaderHide.Raise();
}

void LoaderScreen::OnDestroy()
{
    if (const TexturePtr splash = setup_.loaderImage->GetTexture())
        GetSplashHelper().UnloadSplash(splash);
}

ISplashHelper& LoaderScreen::GetSplashHelper()
{
    if (!splashHelper_)
        splashHelper_ = std::make_unique<SplashHelper>();
    return *splashHelper_;
}

} // namespace game::ui
