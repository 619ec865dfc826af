#pragma once

#include "game/Vocabulary.h"
#include "platform/core/Event.h"
#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

#include <memory>

namespace platform {
class LayoutElement;
class Picture;
} // namespace platform

namespace framework::core {
class ISplashHelper;
}

namespace game::ui {

/// Covers the display with the splash picture while the application starts.
class LoaderScreen final : public Component {
public:
    struct Setup {
        Ref<Picture> loaderImage;
        Ref<Picture> backImage;
        Ref<LayoutElement> loaderLayoutElement;
        Ref<LayoutElement> backLayoutElement;
        float fadeDuration = 0;
        Curve fadeCurve;
    };

    explicit LoaderScreen(Setup setup);
    ~LoaderScreen() override;

    /// The loader has faded out.
    Event<> OnLoaderHide;

    void Show();
    void Hide();

private:
    void OnDestroy() override;

    ISplashHelper& GetSplashHelper();
    void FinishHiding();

    Setup setup_;
    std::unique_ptr<ISplashHelper> splashHelper_;
};

} // namespace game::ui
