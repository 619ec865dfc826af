/*
 * Declares the drawing settings, the record that describes one notification, a builder for that
 * record and the static calls that send it to the library. A caller runs `Init` once the settings
 * are in place, then fills a record directly or through the builder and schedules it. The look
 * comes from the shared settings and is not part of the record.
 */
#pragma once

#include "framework/core/singletons/ScriptableSingleton.h"
#include "platform/core/DateTime.h"
#include "platform/math/Color.h"
#include "platform/render/Texture.h"

/// The older way of booking reminders, through the Android library. The game uses `NotificationManager`.
namespace framework::android::obsolete {

/// How the library draws a notification.
class XoNotificationSettings final : public ScriptableSingleton<XoNotificationSettings> {
public:
    // Groups the values so that they can be handed to the constructor together; the settings class
    // itself offers only getters for them.
    struct Setup {
        TexturePtr notificationIconTexture;
        TexturePtr viewIconTexture;
        TexturePtr viewBackgroundTexture;
        // Opaque black unless set otherwise.
        Color32 titleColor{0, 0, 0, 255};
        Color32 descriptionColor{0, 0, 0, 255};
    };

    XoNotificationSettings() = default;
    explicit XoNotificationSettings(Setup setup) : setup_(std::move(setup)) {}

    const TexturePtr& NotificationIconTexture() const { return setup_.notificationIconTexture; }
    const TexturePtr& ViewIconTexture() const { return setup_.viewIconTexture; }
    const TexturePtr& ViewBackgroundTexture() const { return setup_.viewBackgroundTexture; }
    Color32 TitleColor() const { return setup_.titleColor; }
    Color32 DescriptionColor() const { return setup_.descriptionColor; }

private:
    Setup setup_;
};

// An unset optional means that the value was not given, which differs from an empty text. The
// field order matters, because one `ScheduleLocalNotification` overload fills the record by
// position.
struct NotificationData {
    /// The group by which notifications are cancelled.
    std::optional<std::string> key;
    std::optional<std::string> id;
    std::optional<std::string> title;
    std::optional<std::string> description;
    DateTime fireDate;
    int daysRepeat = 1;
    std::optional<std::string> customViewFactoryClassName;
};

// Collects the fields through chained setters. Only `Build` checks the required ones, so a record
// filled by hand reaches the library unchecked.
class NotificationDataBuilder {
public:
    NotificationDataBuilder& SetKey(std::string key) { return Set(data_.key, std::move(key)); }
    NotificationDataBuilder& SetId(std::string id) { return Set(data_.id, std::move(id)); }
    NotificationDataBuilder& SetTitle(std::string title) { return Set(data_.title, std::move(title)); }
    NotificationDataBuilder& SetDescription(std::string text) { return Set(data_.description, std::move(text)); }
    NotificationDataBuilder& SetFireDate(DateTime fireDate) { return Set(data_.fireDate, fireDate); }
    NotificationDataBuilder& SetDaysRepeat(int daysRepeat) { return Set(data_.daysRepeat, daysRepeat); }
    NotificationDataBuilder& SetCustomViewFactoryClassName(std::string name)
    {
        return Set(data_.customViewFactoryClassName, std::move(name));
    }

    /// Throws an `ArgumentNullError` that names the first of key, id and title that was never set.
    NotificationData Build() const;

private:
    NotificationDataBuilder& Set(auto& field, auto value)
    {
        // Setting a field twice keeps the later value.
        field = std::move(value);
        return *this;
    }

    // Stays as it is after `Build`, so a reused builder starts from the values of the previous
    // notification.
    NotificationData data_;
};

class XoNotificationManager {
public:
    static void Init();
    static void ScheduleLocalNotification(const NotificationData& data);
    // Shorthand for a record without a custom view factory; its description is always present,
    // even if empty.
    static void ScheduleLocalNotification(const std::string& notificationKey, const std::string& notificationId,
                                          const std::string& title, const std::string& description, DateTime fireDate,
                                          int daysRepeat);
    static void CancelAllLocalNotification(const std::string& notificationKey);
};

} // namespace framework::android::obsolete
