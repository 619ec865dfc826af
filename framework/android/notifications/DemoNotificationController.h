/*
 * Declares a scene component that holds four buttons and reacts to being started, enabled and
 * disabled.
 */
#pragma once

#include "framework/Vocabulary.h"
#include "platform/scene/Component.h"

namespace platform {
class Button;
}

namespace framework::android {

/// A developer's panel whose buttons book and clear test reminders.
class DemoNotificationController final : public Component {
public:
    // All four must be set before the component is enabled, because OnEnable uses them without a
    // check; OnDisable tolerates a missing one.
    struct Setup {
        Ref<Button> sendMinuteNotificationButton;
        Ref<Button> sendHourNotificationButton;
        Ref<Button> sendRepeatableMinuteNotificationButton;
        Ref<Button> clearNotificationsButton;
    };

    explicit DemoNotificationController(Setup setup) : setup_(std::move(setup)) {}

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    Setup setup_;
};

} // namespace framework::android
