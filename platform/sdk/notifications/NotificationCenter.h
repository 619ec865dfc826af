#pragma once

#include "platform/core/DateTime.h"

#include <string>
#include <vector>

namespace platform::sdk {

enum class ChannelImportance { None = 0, Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

/// A kind of notification that the player can silence as a whole.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    ChannelImportance importance = ChannelImportance::Default;
    bool bypassesDoNotDisturb = false;
    bool showsBadge = false;
    bool usesLights = false;
    bool vibrates = false;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
};

struct LocalNotification {
    std::string title;
    std::string text;
    /// Local time.
    DateTime fireTime;
    std::string smallIcon;
    std::string largeIcon;
};

/// The stand-in for the phone's local notifications. It shows nothing: what is booked is kept in
/// `sdk/notifications.json`, across restarts, until it is due or cancelled. Any thread.
class NotificationCenter {
public:
    static void RegisterChannel(const NotificationChannel& channel);
    /// Gives a positive id. As on the phone, a notification on an unregistered channel never shows.
    static int Send(const LocalNotification& notification, const std::string& channelId);
    static void Cancel(int id);
    static void CancelAll();

    /// Those still to come, in the order in which they were sent.
    static std::vector<LocalNotification> Pending();
};

} // namespace platform::sdk
