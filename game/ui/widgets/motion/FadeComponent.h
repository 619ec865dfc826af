#pragma once

#include "game/Vocabulary.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace platform {
class Picture;
}

namespace game::ui {

/// The picture that covers and uncovers the whole screen. While it changes, nothing under it can be touched.
class FadeComponent final : public Component {
public:
    struct Setup {
        Ref<Picture> image;
        Curve fadeInCurve;
        Curve fadeOutCurve;
        float duration = 0;
    };

    explicit FadeComponent(Setup setup) : setup_(std::move(setup)) {}

    void FadeIn(Callback<> callback) { DoFade(1, setup_.fadeInCurve, std::move(callback)); }
    void FadeOut(Callback<> callback) { DoFade(0, setup_.fadeOutCurve, std::move(callback)); }
    /// A fade that is still running first jumps to its end and calls back.
    void DoFade(float value, const Curve& curve, Callback<> callback);

private:
    void OnStart() override;

    Setup setup_;
    Tween fade_;
};

} // namespace game::ui
