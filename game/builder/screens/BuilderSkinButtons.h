#pragma once

#include "game/rewards/HeldEffect.h"
#include "game/ui/widgets/buttons/ToggleButton.h"
#include "platform/ui/Picture.h"

namespace game::builder {

/// Offers one skin of the next building.
class BuilderSkinButton : public ui::ToggleButton {
public:
    struct Setup {
        ToggleButton::Setup toggle;
        Ref<Picture> iconImage;
    };

    explicit BuilderSkinButton(Setup setup) : ToggleButton(std::move(setup.toggle)), iconImage_(setup.iconImage) {}

    const SpritePtr& Icon() const { return iconImage_->GetSprite(); }
    void SetIcon(SpritePtr icon) { iconImage_->SetSprite(std::move(icon)); }
    virtual bool IsPremium() const { return false; }

private:
    Ref<Picture> iconImage_;
};

/// Offers the skin that also costs a video, and glitters while it is on show.
class BuilderPremiumSkinButton final : public BuilderSkinButton {
public:
    struct Setup {
        BuilderSkinButton::Setup skin;
        Ref<Transform> vfxAnchor;
    };

    explicit BuilderPremiumSkinButton(Setup setup)
        : BuilderSkinButton(std::move(setup.skin)), vfxAnchor_(setup.vfxAnchor)
    {}

    bool IsPremium() const override { return true; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Transform> vfxAnchor_;
    rewards::HeldEffect idleVfx_;
};

/// The skins of the next building, of which one at a time is chosen.
class BuilderSkinButtonsController final : public Component {
public:
    struct Setup {
        /// By skin index.
        std::vector<Ref<BuilderSkinButton>> buttons;
    };

    explicit BuilderSkinButtonsController(Setup setup) : setup_(std::move(setup)) {}

    /// With the skin's index, and whether it is the premium one.
    Event<int, bool> OnButtonClicked;

    void Initialize();
    void Deinitialize();
    /// -1 before a choice.
    int ActiveButtonIndex() const;

private:
    void Button_OnStateChanged(ui::ToggleButton& clicked, bool isActive);

    Setup setup_;
};

} // namespace game::builder
