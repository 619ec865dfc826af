/*
 * Passes notification requests to static methods on the Java side. `Init` copies the names and
 * colours from the settings into variables of this file, and each scheduling call sends them along
 * with the notification's own data. `Init` therefore has to run first; until then the names are
 * absent and the colours are 0.
 */
#include "framework/android/notifications/XoNotificationManager.h"

#include "framework/android/XoAndroidJavaSingletone.h"
#include "framework/core/Errors.h"
#include "framework/core/math/ColorExtension.h"

namespace framework::android::obsolete {
namespace {

using Java = XoAndroidJavaSingletone<XoNotificationManager>;

sdk::JavaText notificationIconTextureName;
sdk::JavaText viewIconTextureName;
sdk::JavaText viewBackgroundTextureName;
int titleColor = 0;
int descriptionColor = 0;

sdk::JavaText NameOf(const TexturePtr& texture)
{
    // A texture that is not set is passed on as an absent text, not as an empty name.
    return texture ? sdk::JavaText(texture->Name()) : std::nullopt;
}

std::string GeneralDateText(DateTime date)
{
    // The month comes first and the parts are padded: 5 March 2024, 09:07:02 gives "03/05/2024
    // 09:07:02".
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", date.Month(), date.Day(), date.Year(), date.Hour(),
                       date.Minute(), date.Second());
}

} // namespace

// Only presence is checked, so an empty text that was set passes. The result is a copy, and the
// builder can be used again.
NotificationData NotificationDataBuilder::Build() const
{
    if (!data_.key)
        throw ArgumentNullError("Key");
    if (!data_.id)
        throw ArgumentNullError("Id");
    if (!data_.title)
        throw ArgumentNullError("Title");
    return data_;
}

void XoNotificationManager::Init()
{
    const auto& settings = XoNotificationSettings::Instance();
    notificationIconTextureName = NameOf(settings.NotificationIconTexture());
    viewIconTextureName = NameOf(settings.ViewIconTexture());
    viewBackgroundTextureName = NameOf(settings.ViewBackgroundTexture());
    titleColor = Color32Extension::ToInt(settings.TitleColor());
    descriptionColor = Color32Extension::ToInt(settings.DescriptionColor());
    Java::CallStatic("XoNotificationInit");
}

void XoNotificationManager::ScheduleLocalNotification(const NotificationData& data)
{
    // The arguments are matched by position, so their order is part of the agreement with the Java
    // method.
    Java::CallStatic("XoNotificationScheduleLocalNotification",
                     {data.key, data.id, notificationIconTextureName, viewIconTextureName, viewBackgroundTextureName,
                      data.title, titleColor, data.description, descriptionColor, GeneralDateText(data.fireDate),
                      data.daysRepeat, data.customViewFactoryClassName});
}

void XoNotificationManager::ScheduleLocalNotification(const std::string& notificationKey,
                                                      const std::string& notificationId, const std::string& title,
                                                      const std::string& description, DateTime fireDate, int daysRepeat)
{
    // The values follow the field order of `NotificationData`; the last one leaves the custom view
    // factory unset.
    ScheduleLocalNotification(
        {notificationKey, notificationId, title, description, fireDate, daysRepeat, std::nullopt});
}

void XoNotificationManager::CancelAllLocalNotification(const std::string& notificationKey)
{
    Java::CallStatic("XoNotificationCancelAllLocalNotificationWithKey", {notificationKey});
}

} // namespace framework::android::obsolete
