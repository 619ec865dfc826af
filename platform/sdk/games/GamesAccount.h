#pragma once

#include "platform/storage/Json.h"

#include <cstdint>
#include <string>

namespace platform::sdk {

/// What the stand-in games service knows of the one local player. It all lives in `sdk/games.json`, where a
/// developer can add rivals' scores and locked achievements by hand. Any thread.
///
/// Signing in needs the network. Changes need it too, and a signed-in player; they are false otherwise.
class GamesAccount {
public:
    enum class Permission { Profile = 0, AppFolder = 1, Games = 2 };
    enum class Board { CurrentPlayer = 0, Centered = 1, Top = 2 };
    enum class Span { Daily = 0, Weekly = 1, AllTime = 2 };

    /// Grants what playing and saving need; the profile has to be asked for.
    static bool SignIn();
    static void SignOut();
    static bool IsSignedIn();
    /// Null when signed out, as are the lists.
    static JsonValue Player();

    static bool HasPermission(Permission permission);
    static bool Grant(Permission permission);

    /// An unknown id becomes an achievement of that name.
    static bool Unlock(const std::string& achievementId);
    static JsonValue Achievements();

    static bool SubmitScore(const std::string& board, std::int64_t score);
    /// Each player's best within the span, highest first: one object, or null, for `CurrentPlayer`, else a list.
    static JsonValue Scores(const std::string& board, Board kind, Span span, int rowCount);
    static JsonValue BoardIds();

    static bool SetSavedGame(const std::string& text);
    /// Empty when there is none. The device's own copy answers offline too.
    static std::string SavedGame();
};

} // namespace platform::sdk
