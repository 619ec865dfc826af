/*
 * Offers `GamesAccount` to callers as three Java classes and adds two dialogs that list its data.
 * Most requests ask the account at once and hand the result to the callback they came with,
 * through `ReportLater`. Saving and loading a game use a pair of callbacks registered beforehand.
 * Lists and objects cross over as JSON text.
 */
#include "platform/sdk/SystemOverlay.h"
#include "platform/sdk/games/GamesAccount.h"
#include "platform/sdk/java/StandInClasses.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace platform::sdk {
namespace {

using Permission = GamesAccount::Permission;

// Guards the two callbacks below. It is taken before the lock inside `GamesAccount`, which does
// not call back into this code, so the two are taken in one order.
std::mutex callbacksMutex;
JavaProxyPtr savedCallback;
JavaProxyPtr loadedCallback;

std::string TextOf(const JsonValue& value)
{
    // Null becomes empty text and not the word "null", so a signed-out player's data arrives as an
    // empty string.
    return value.is_null() ? std::string() : value.dump();
}

void ShowList(std::string title, const std::vector<std::string>& lines)
{
    // An empty list can mean no entries or no signed-in player, so the account is asked which text
    // fits.
    const char* noLines = GamesAccount::IsSignedIn() ? "Nothing here yet." : "Sign in to see this.";
    SystemOverlay::ShowDialog({.title = std::move(title),
                               .message = lines.empty() ? noLines : fmt::format("{}", fmt::join(lines, "\n")),
                               .isCancelable = true,
                               .buttons = {{.name = "closeButton", .label = "Close"}}});
}

void ShowAchievements()
{
    constexpr int kUnlocked = 0;
    constexpr int kHidden = 2;
    std::vector<std::string> lines;
    // Signed out, the account gives null, which iterates as empty, and the dialog falls back to
    // its sign-in text.
    for (const JsonValue& achievement : GamesAccount::Achievements()) {
        // Hidden achievements are left out, so their names do not show. Unlocked ones stand bare
        // and the rest get the suffix.
        if (achievement["state"] != kHidden)
            lines.push_back(achievement.value("name", "") + (achievement["state"] == kUnlocked ? "" : " (locked)"));
    }
    ShowList("Achievements", lines);
}

void ShowLeaderboards()
{
    std::vector<std::string> lines;
    // Taken by value because the element is JSON and is converted to a string here.
    for (const std::string board : GamesAccount::BoardIds()) {
        // The row count has no effect for `CurrentPlayer`, which gives one object or null. Boards
        // without an own score are skipped; a score of 1200 in second place on a board called
        // "caves" reads "caves: 1200 (place 2)".
        const JsonValue own =
            GamesAccount::Scores(board, GamesAccount::Board::CurrentPlayer, GamesAccount::Span::AllTime, 1);
        if (!own.is_null())
            lines.push_back(fmt::format("{}: {} (place {})", board, TextOf(own["score"]), TextOf(own["rank"])));
    }
    ShowList("Leaderboards", lines);
}

void Authenticate(JavaProxyPtr callback)
{
    ReportLater(std::move(callback), {GamesAccount::SignIn()});
}

void UnlockAchievement(const std::string& id, JavaProxyPtr callback)
{
    ReportLater(std::move(callback), {GamesAccount::Unlock(id)});
}

void LoadAchievements(JavaProxyPtr callback)
{
    ReportLater(std::move(callback), {TextOf(GamesAccount::Achievements())});
}

void SubmitScore(std::int64_t score, const std::string& board, JavaProxyPtr callback)
{
    ReportLater(std::move(callback), {GamesAccount::SubmitScore(board, score)});
}

void LoadScores(const std::string& board, int kind, int span, int rowCount, JavaProxyPtr callback)
{
    // The numbers become enum values without a check, so the enums in `GamesAccount` must keep
    // theirs: a kind of 1 is `Centered` and a span of 2 is `AllTime`.
    const JsonValue scores = GamesAccount::Scores(board, GamesAccount::Board{kind}, GamesAccount::Span{span}, rowCount);
    ReportLater(std::move(callback), {TextOf(scores)});
}

void RequestPermission(int permission, JavaProxyPtr callback)
{
    ReportLater(std::move(callback), {GamesAccount::Grant(Permission{permission})});
}

void SetSaveCallbacks(JavaProxyPtr onSaved, JavaProxyPtr onLoaded)
{
    std::scoped_lock lock(callbacksMutex);
    // Replaces both callbacks under one lock, so a save or load does not meet a half-changed pair.
    savedCallback = std::move(onSaved);
    loadedCallback = std::move(onLoaded);
}

void SaveGame(const std::string& text)
{
    std::scoped_lock lock(callbacksMutex);
    // Passed without a move, unlike the callbacks that come with a request, because it has to
    // serve later saves too. The lock is held during the save, so new callbacks wait until this
    // result is handed over.
    ReportLater(savedCallback, {GamesAccount::SetSavedGame(text)});
}

void LoadGame()
{
    std::scoped_lock lock(callbacksMutex);
    // No saved game, a deleted one and a signed-out player all report the same empty text.
    ReportLater(loadedCallback, {GamesAccount::SavedGame()});
}

} // namespace

JavaClassDefinition LocalUserClass()
{
    return JavaClassDefinition()
        .Method("XoLocalUserGPGSAuthenticate", &Authenticate)
        .Method("XoLocalUserGPGSIsAuthenticated", &GamesAccount::IsSignedIn)
        .Method("XoLocalUserGPGSIsUnderage", [] { return false; })
        .Method("XoLocalUserGPGSGetCurrentPlayerJSON", [] { return TextOf(GamesAccount::Player()); });
}

// Showing a dialog and signing out report nothing back, while the calls that take a proxy answer
// through it. The permission number is cast as in `RequestPermission`, and the auth code is a
// fixed text while signed in and empty otherwise.
JavaClassDefinition SocialClass()
{
    return JavaClassDefinition()
        .Method("XoSocialGPGSInit", [](const JavaText& /*webClientId*/) {})
        .Method("XoSocialGPGSSignOut", &GamesAccount::SignOut)
        .Method("XoSocialGPGSGetServerAuthCode", [] { return GamesAccount::IsSignedIn() ? "placeholder-code" : ""; })
        .Method("XoSocialGPGSHasPermission", [](int which) { return GamesAccount::HasPermission(Permission{which}); })
        .Method("XoSocialGPGSRequestPermission", &RequestPermission)
        .Method("XoSocialGPGSUnlockAchievement", &UnlockAchievement)
        .Method("XoSocialGPGSLoadAchievements", &LoadAchievements)
        .Method("XoSocialGPGSShowAchievementsUI", &ShowAchievements)
        .Method("XoSocialGPGSSubmitScore", &SubmitScore)
        .Method("XoSocialGPGSLoadScores", &LoadScores)
        .Method("XoSocialGPGSShowLeaderboardUI", &ShowLeaderboards);
}

// Deleting stores empty text over the saved game, so it needs the network and a signed-in player
// like any other change. Its result is dropped, and neither registered callback hears of it.
JavaClassDefinition SavedGamesClass()
{
    return JavaClassDefinition()
        .Method("XoSavedGamesGPGSInit", [] {})
        .Method("XoSavedGamesGPGSSetCallbacks", &SetSaveCallbacks)
        .Method("XoSavedGamesGPGSSaveGameProgress", &SaveGame)
        .Method("XoSavedGamesGPGSLoadGameProgress", &LoadGame)
        .Method("XoSavedGamesGPGSDeleteGameProgress", [] { GamesAccount::SetSavedGame(""); });
}

} // namespace platform::sdk
