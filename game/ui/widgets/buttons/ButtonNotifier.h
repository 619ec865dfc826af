#pragma once

#include "game/Vocabulary.h"
#include "platform/scene/Component.h"

namespace game::ui {

/// The red dot on a menu button, which says that something new waits behind it. It is judged whenever it is enabled.
/// A dot that was due when the game closed stays lit until its screen has been seen.
class ButtonNotifier : public Component {
public:
    struct Setup {
        Ref<SceneObject> notification;
    };

    explicit ButtonNotifier(Setup setup) : setup_(std::move(setup)) {}

    bool IsNotiferShownInCurrentSession() const { return isNotiferShownInCurrentSession_; }
    bool IsNotificationAvailable() const { return !isNotiferShownInCurrentSession_ && HasNews(); }
    bool CheckNotificationAvailability() const { return SavedIsAvailableByTimer() || IsNotificationAvailable(); }
    bool SavedIsAvailableByTimer() const;
    virtual std::string PrefsKey() const = 0;

protected:
    /// Whether the screen behind the button has been shown since the application started.
    virtual bool WasScreenShown() const = 0;
    virtual bool HasNews() const = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void RememberAvailability();
    void SetSavedIsAvailableByTimer(bool isAvailable);

    Setup setup_;
    bool isNotiferShownInCurrentSession_ = false;
};

/// A free skin or car can be claimed in the gallery.
class ButtonNotifierCollection final : public ButtonNotifier {
public:
    using ButtonNotifier::ButtonNotifier;
    std::string PrefsKey() const override { return "notifier_collection_saved_by_timer"; }

private:
    bool WasScreenShown() const override;
    bool HasNews() const override;
};

/// A decoration can be upgraded.
class ButtonNotifierMansion final : public ButtonNotifier {
public:
    using ButtonNotifier::ButtonNotifier;
    std::string PrefsKey() const override { return "saved_mansion_notifier"; }

private:
    bool WasScreenShown() const override;
    bool HasNews() const override;
};

/// A free spin is ready.
class ButtonNotifierRoulette final : public ButtonNotifier {
public:
    using ButtonNotifier::ButtonNotifier;
    std::string PrefsKey() const override { return "notifier_roulette_saved_by_timer"; }

private:
    bool WasScreenShown() const override;
    bool HasNews() const override;
};

} // namespace game::ui
