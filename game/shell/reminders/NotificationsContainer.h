#pragma once

#include "game/shell/reminders/NotificationKeys.h"
#include "game/shell/utilities/Singleton.h"

#include <map>
#include <string>
#include <vector>

namespace game::shell {

/// What one reminder says.
struct NotificationInfo {
    std::string title;
    std::string text;

    const std::string& Title() const { return title; }
    const std::string& Text() const { return text; }
    bool operator==(const NotificationInfo&) const = default;
};

/// The texts that each kind of reminder picks from.
class NotificationsContainer final : public Singleton<NotificationsContainer> {
public:
    NotificationsContainer();

    /// Null for an id that is not one of `NotificationKeys::Id`.
    const std::vector<NotificationInfo>* TryGetNotificationInfos(std::string_view id) const;

private:
    std::map<std::string, std::vector<NotificationInfo>, std::less<>> notifications_;
};

} // namespace game::shell
