#include "tools/playtest/Tour.h"

#include "game/shell/state/GameStatistics.h"
#include "game/shell/tuning/GameConfig.h"
#include "tools/playtest/Session.h"

#include <nlohmann/json.hpp>

namespace tools {
namespace {

struct Stop {
    const char* name;
    /// The commands that lead here from the stop before, separated by ";".
    const char* way;
};

constexpr Stop kStops[] = {
    {"loader", "wait 0.03"},
    {"consent", "until button acceptButton; wait 0.5"},
    {"first start", "tap acceptButton; until screen Start; wait 1"},
    {"game", "touch down 20 300; touch up 20 300; until screen Game; wait 1"},
    {"result", "tap restartButton; until screen Start; solve; until button mansionButton; wait 1"},
    {"builder", "tap mansionButton; until button skinButton; tap skinButton; until button buildButton"},
    {"built", "tap buildButton; until button rewardButton; wait 0.5"},
    {"single chest", "tap rewardButton; until button freeOpenButton; wait 0.5"},
    {"new item", "tap freeOpenButton; until popup NewItem; until button closeButton"},
    {"rate us", "tap closeButton; until popup RateUs; tap star4; wait 0.3"},
    {"settings", "tap rateButton; until button settingsButton; tap settingsButton; until popup Settings"},
    {"decorator", "tap closeButton; until button builderButton; tap builderButton; until screen Decorator; wait 1"},
    {"shop", "win 3; solve; until screen Shop; wait 2"},
    {"shop result", "tap closeButton; solve; until screen ResultShop; wait 3"},
    {"fail", "next; touch down 20 300; touch up 20 300; dig 0.8 6 -0.8 6 -9; until screen Fail; wait 0.5"},
    {"start", "tap restartButton; win 2; wait 1"},
    {"roulette", "tap rouletteButton; until screen Roulette; wait 1"},
    {"roulette prize", "tap freeSpinButton; wait 4.6"},
    {"collection", "next; tap skinsCollectionButton; until screen Collection; until button closeButton; wait 1"},
    {"offline", "set network off; wait 2; tap collectionRvButton; until popup NoInternet"},
    {"bonus result", "tap closeButton; set network on; win 2; give keys; solve; until screen ResultBonus; wait 4"},
    {"nine chests", "until button skipButton; tap skipButton; until button chestButton; tap chestButton 4; wait 1.5;"
                    "tap chestButton 1; wait 0.9"},
};

} // namespace

void TourScreens(Session& session, const std::function<void(const std::string& name)>& look)
{
    // So that the tour does not depend on which levels hold keys.
    session.AddCommand("give keys", [](Arguments&, platform::JsonValue&) {
        game::GameStats().AddGameplayKeys(game::GameConfig::Instance().MaxChestKeysCount());
    });
    for (const auto& [name, way] : kStops) {
        std::istringstream commands(way);
        for (std::string command; std::getline(commands, command, ';');)
            session.Do(command);
        look(name);
    }
}

} // namespace tools
