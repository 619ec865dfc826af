/*
 * Gives the menu tests a started game with one known level and short helpers to operate it.
 * StartAtLevel comes first, as it swaps the catalogue records, starts the game and waits for the
 * start screen; the other helpers then send text commands to the session or read its JSON answers.
 * TearDown fails a test that has left an error in the session's list.
 */
#pragma once

#include "content/catalogue/Catalogue.h"
#include "content/level/LevelBuilder.h"
#include "content/level/LevelFile.h"
#include "game/level/LevelBase.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelTypes.h"
#include "game/level/characters/BaseCharacter.h"
#include "game/level/characters/BaseCharactersGroup.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/state/CommonStatistics.h"
#include "game/shell/state/GamePrefs.h"
#include "game/shell/state/GameStatistics.h"
#include "game/ui/UiManager.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "tests/support/StartedGame.h"

#include <nlohmann/json.hpp>

namespace tests {

using namespace game;
using namespace game::ui;

/// The real game with the first level in place of every other, so that these tests do not depend on the campaign.
class MenusFixture : public StartedGame {
protected:
    /// Runs to the start screen of that level, for a player who has seen the one-time offers; the first level's cell
    /// may stand elsewhere.
    void StartAtLevel(int number, std::optional<float> cellX = std::nullopt)
    {
        auto level = content::LevelFile::Load(Files::AssetPath("levels/common/000.json"));
        level.cellX = cellX.value_or(level.cellX);
        // Shared and constant, because the loaders keep it after this method returns and every
        // level is built from the same data.
        const auto file = std::make_shared<const content::LevelFile>(std::move(level));
        const auto loader = [file] {
            return MakeTemplate("Level", [file](SceneObject& root) { content::BuildLevel(root, file); });
        };
        // Covers the common types by number, 0 to 15; the bonus and shop levels are replaced
        // separately below.
        for (int type = 0; type < 16; ++type)
            content::Catalogue::ReplaceRecord(static_cast<level::CommonLevelType>(type), loader);
        content::Catalogue::ReplaceRecord(level::BonusLevelType::Level_0, loader);
        content::Catalogue::ReplaceRecord(level::ShopLevelType::Level_0, loader);

        // Written before Start, so that the game already begins on this level.
        Preferences::SetInt(GamePrefs::CurrentLevel, number);
        Start();
        // The statistics are available once the game has started, and the marks must be set before
        // the wait, or a one-time offer could open in place of the start screen.
        CommonStats().SetWasRated(true);
        GameStats().SetWasRouletteShownFirstTime(true);
        session.Do("until screen Start");
    }

    // A derived fixture that overrides this has to call it, or logged errors go unnoticed.
    void TearDown() override { EXPECT_EQ(session.Errors(), std::vector<std::string>()); }

    /// Commands separated by "; ".
    void Play(std::string_view script)
    {
        std::istringstream commands{std::string(script)};
        // The split is at the semicolon alone, so later commands reach the session with their
        // leading space.
        for (std::string command; std::getline(commands, command, ';');)
            session.Do(command);
    }
    // The press on a free spot starts the level; the wait makes sure that the level is there for
    // the helpers that use it.
    void BeginLevel() { Play("touch down 20 300; touch up 20 300; until screen Game"); }
    static void KillEveryone()
    {
        // Loops over a copy, so the loop holds even if a kill changes the group's own list.
        for (level::BaseCharacter* prisoner :
             std::vector(Game().Level()->CurrentLevel()->CharactersGroup()->Characters()))
            prisoner->Kill();
    }
    /// Keeps the builder from opening after a win.
    static void OweStars() { GameStats().SetBuilderCurrencyCount(-100); }

    /// Presses where that button is now, with two fingers, as fast as frames allow.
    void Hammer(const std::string& name, int presses)
    {
        // The position is read once, so later presses hit the same point even if the button has
        // moved or gone, which is what a hasty player does.
        const JsonValue buttons = session.Do("buttons")["buttons"];
        const auto button =
            std::ranges::find(buttons, name, [](const JsonValue& b) { return b["name"].get<std::string>(); });
        // A missing button ends only this helper and marks the test as failed; the caller's next
        // lines still run.
        ASSERT_NE(button, buttons.end()) << name;
        const std::string point = fmt::format("{} {}", (*button)["x"].get<int>(), (*button)["y"].get<int>());
        // Both fingers are down before either lifts, so each round offers the button two
        // overlapping presses.
        for (int i = 0; i < presses; ++i)
            Play(fmt::format("touch down {0} 0; touch down {0} 1; touch up {0} 0; touch up {0} 1", point));
    }

    std::string Screen() { return session.Do("state")["screen"]; }
    // The popups come back as JSON text, so tests compare them with a string.
    std::string Popups() { return session.Do("state")["popups"].dump(); }
    bool CanPress(const std::string& name)
    {
        // The quotes round the name prevent a match with a longer name that merely contains it.
        return session.Do("buttons").dump().find('"' + name + '"') != std::string::npos;
    }
    // Uses Run, so a missing text gives false and the caller decides whether that is a failure.
    bool Shows(const std::string& text) { return session.Run("expect text " + text)["ok"]; }
    int CountEvents(const std::string& name)
    {
        const JsonValue events = session.Do("events")["events"];
        return static_cast<int>(
            std::ranges::count_if(events, [&](const JsonValue& event) { return event["name"] == name; }));
    }
};

} // namespace tests
