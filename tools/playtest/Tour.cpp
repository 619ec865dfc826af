/*
 * Walks a session through a fixed chain of stops and hands control back to the caller at each one.
 * A stop is a name and a string of session commands, which are split and run one by one from the
 * state that the stop before left behind. Two extra commands are registered first, because some of
 * the stops use them.
 */
#include "tools/playtest/Tour.h"

#include "game/shell/state/GameStatistics.h"
#include "game/shell/tuning/GameConfig.h"
#include "game/ui/IUiManager.h"
#include "game/ui/UiPopupManager.h"
#include "tools/playtest/Session.h"

#include <nlohmann/json.hpp>

namespace tools {
namespace {

struct Stop {
    const char* name;
    /// The commands that lead here from the stop before, separated by ";".
    const char* way;
};

// The order of the rows matters: each way starts on the screen where the row above ended, so
// moving or dropping a row affects those after it. For example, "offline" turns the network off,
// and "no video" closes the popup and turns the network on again.
constexpr Stop kStops[] = {
    {"loader", "wait 0.016"},
    {"consent", "until button acceptButton; wait 0.5"},
    {"first start", "tap acceptButton; until screen Start; wait 1"},
    {"game", "touch down 20 300; touch up 20 300; until screen Game; wait 1"},
    {"result", "tap restartButton; until screen Start; solve; until button mansionButton; wait 1"},
    {"builder", "tap mansionButton; until button skinButton; tap skinButton; until button buildButton; wait 0.6"},
    {"built", "tap buildButton; until button rewardButton; wait 2.5"},
    {"single chest", "tap rewardButton; until button freeOpenButton; wait 0.5"},
    {"new item", "tap freeOpenButton; until popup NewItem; until button closeButton"},
    {"rate us", "tap closeButton; until popup RateUs; tap star4; wait 0.3"},
    {"settings", "tap rateButton; until button settingsButton; tap settingsButton; until popup Settings"},
    {"decorator", "tap closeButton; until button builderButton; tap builderButton; until screen Decorator; wait 1"},
    {"shop", "win 3; solve; until screen Shop; wait 2"},
    {"offline", "set network off; wait 2; tap rvButton; until popup NoInternet"},
    {"no video", "tap closeButton; set network on; wait 2; show no-video; until popup NoVideo"},
    {"shop result", "tap closeButton; wait 1; tap closeButton; solve; until screen ResultShop; wait 3"},
    {"fail", "next; touch down 20 300; touch up 20 300; dig 0.8 6 -0.8 6 -9; until screen Fail; wait 0.5"},
    {"start", "tap restartButton; win 2; wait 1"},
    {"roulette", "tap rouletteButton; until screen Roulette; wait 1"},
    {"spin", "tap freeSpinButton; wait 1.5"},
    {"collection", "next; tap skinsCollectionButton; until screen Collection; until button closeButton; wait 1"},
    {"bonus result", "win 2; give keys; solve; until screen ResultBonus; wait 4"},
    {"nine chests", "until button skipButton; tap skipButton; until button chestButton; tap chestButton 4; wait 1.5;"
                    "tap chestButton 1; wait 0.9"},
};

} // namespace

void TourScreens(Session& session, const std::function<void(const std::string& name)>& look)
{
    // Two short cuts, so that the tour depends neither on the ads' timing nor on which levels hold keys.
    session.AddCommand("show no-video", [](Arguments&, platform::JsonValue&) {
        game::ui::Ui().PopupManager().Show(game::ui::UiPopupType::NoVideo);
    });
    session.AddCommand("give keys", [](Arguments&, platform::JsonValue&) {
        // Adds the configured maximum on top of whatever the player already holds, so the way to
        // "bonus result" needs no level with keys in it.
        game::GameStats().AddGameplayKeys(game::GameConfig::Instance().MaxChestKeysCount());
    });
    for (const auto& [name, way] : kStops) {
        std::istringstream commands(way);
        // The space after a semicolon stays with the next command: "tap closeButton; wait 1" is
        // run as "tap closeButton" and then " wait 1".
        for (std::string command; std::getline(commands, command, ';');)
            session.Do(command);
        // Runs between two stops, so whatever the callback does to the session is what the next
        // way starts from.
        look(name);
    }
}

} // namespace tools
