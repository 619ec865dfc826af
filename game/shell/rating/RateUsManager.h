#pragma once

#include "game/shell/managers/SimpleManager.h"

#include <string>

namespace game::shell {

/// Asks the player to rate the game.
class RateUsManager final : public SimpleManager {
public:
    struct Setup {
        /// The game's page in the store.
        std::string urlAndroid;
    };

    explicit RateUsManager(Setup setup) : setup_(std::move(setup)) {}

    /// Shows the popup, after any that are queued, and notes the level.
    void ShowRateUs();
    /// Opens the store page.
    void RateApp();

    const std::string& UrlAndroid() const { return setup_.urlAndroid; }

private:
    Setup setup_;
};

} // namespace game::shell
