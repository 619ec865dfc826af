#pragma once

#include "game/Vocabulary.h"
#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

namespace platform {
class Label;
}

namespace game::ui {

/// A piece of praise that grows in, stays a moment and shrinks away.
class GuiPerfect : public Component {
public:
    struct Setup {
        Curve showCurve;
        float showDelay = 0;
        float showDuration = 0;
        float intermediateDuration = 0;
        Curve hideCurve;
        float hideDelay = 0;
        float hideDuration = 0;
        /// Stays, and never completes.
        bool isPermanent = false;
    };

    explicit GuiPerfect(Setup setup) : setup_(std::move(setup)) {}

    virtual void Show(Callback<> onComplete);
    void HideImmediately();

private:
    Setup setup_;
};

/// Praise in one of several phrases.
class GuiTextPerfect final : public GuiPerfect {
public:
    struct Setup {
        GuiPerfect::Setup timing;
        Ref<Label> textLabel;
        std::vector<std::string> phrases;
    };

    explicit GuiTextPerfect(Setup setup)
        : GuiPerfect(std::move(setup.timing)), textLabel_(setup.textLabel), phrases_(std::move(setup.phrases))
    {}

    void Show(Callback<> onComplete) override;

private:
    Ref<Label> textLabel_;
    std::vector<std::string> phrases_;
};

} // namespace game::ui
