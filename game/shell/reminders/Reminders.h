#pragma once

#include "game/Vocabulary.h"
#include "platform/core/DateTime.h"

#include <string>

namespace game::shell {

/// Books the reminders that call the player back, with texts from the `NotificationsContainer`.
struct Reminders {
    /// Each standard text once, in random order, on each of the coming days.
    static void BookDaily();

    /// Replaces the reminder of that id with one of its texts, `delay` from now. An id without texts does nothing.
    static void Book(const std::string& id, TimeSpan delay);
};

} // namespace game::shell
