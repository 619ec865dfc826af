/*
 * Puts a level file in the place of a catalogue level before play, and finds and questions the
 * level that is running. Placing a level swaps a catalogue record and may move the saved level
 * number, so that the game itself then loads the file. The lookups read the live game, while
 * playing to a win goes through session commands alone.
 */
#include "tools/playtest/level/LevelUnderPlay.h"

#include <fmt/format.h>

#include "content/catalogue/Catalogue.h"
#include "content/level/LevelBuilder.h"
#include "framework/core/services/Services.h"
#include "game/level/LevelBase.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelTypes.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/state/GamePrefs.h"
#include "game/shell/tuning/AbTestData.h"
#include "game/ui/IUiManager.h"
#include "game/ui/UiScreenManager.h"
#include "platform/storage/Preferences.h"
#include "tools/playtest/Session.h"

#include <nlohmann/json.hpp>

using namespace game;

namespace tools {

void PlaceLevel(const std::filesystem::path& path)
{
    const auto file =
        std::make_shared<const content::LevelFile>(content::LevelFile::Load(std::filesystem::absolute(path)));
    // The loader shares ownership of the loaded file, so it can run long after this function has
    // returned. A path such as "levels/pit.json" names the template "pit".
    const auto loader = [file, name = path.stem().string()] {
        return MakeTemplate(name, [file](SceneObject& root) { content::BuildLevel(root, file); });
    };

    // The category picks the record to replace. Bonus and shop levels also need the saved number
    // moved to the first level at which the game shows one; a common level leaves that number
    // alone.
    switch (file->category) {
    case level::LevelCategoryType::Bonus:
        content::Catalogue::ReplaceRecord(level::BonusLevelType::Level_0, loader);
        Preferences::SetInt(GamePrefs::CurrentLevel, AbTestData::Instance().firstLevelForShowBonusLevel);
        break;
    case level::LevelCategoryType::Shop:
        content::Catalogue::ReplaceRecord(level::ShopLevelType::Level_0, loader);
        Preferences::SetInt(GamePrefs::CurrentLevel, AbTestData::Instance().firstLevelForShowShopLevel);
        break;
    default:
        content::Catalogue::ReplaceRecord(level::CommonLevelType::Level_0, loader);
        break;
    }
}

level::LevelBase* FindLevel()
{
    // Asking the hub before the interface has started would create the level manager ahead of its time.
    const bool hasStarted = Services::GetService<IGameManager>() && Services::GetService<ui::IUiManager>();
    const level::LevelManager* manager = hasStarted ? Game().Level() : nullptr;
    level::LevelBase* level = manager ? manager->CurrentLevel() : nullptr;
    // A level without its group of characters counts as none, so callers may use the group without
    // a check.
    return level && level->CharactersGroup() ? level : nullptr;
}

level::LevelBase& CurrentLevel()
{
    level::LevelBase* level = FindLevel();
    if (!level)
        throw CommandError("there is no level");
    return *level;
}

const content::LevelSource& SourceOf(const level::LevelBase& level)
{
    // The level's object must carry a LevelSource, since the result is dereferenced as it stands.
    return *level.GetObject().Get<content::LevelSource>();
}

void PlayToWin(Session& session)
{
    // The first "solve" may stop at a shop; once that is closed, a second one goes on. Only one
    // shop is allowed for: if the second "solve" also answers "shop", the level counts as not won.
    JsonValue outcome = session.Do("solve")["outcome"];
    if (outcome == "shop") {
        session.Do("until button closeButton");
        session.Do("tap closeButton");
        outcome = session.Do("solve")["outcome"];
    }
    if (outcome != "won")
        throw CommandError(fmt::format("{} was not won", session.Do("state")["level"].dump()));
}

bool IsShopOpen()
{
    const ui::UiScreenManager& screens = ui::Ui().ScreenManager();
    return screens.TypeOf(screens.ActiveItem()) == ui::UiScreenType::Shop;
}

std::string PointText(Vec2 point)
{
    return fmt::format("({:.1f}, {:.1f})", point.x, point.y);
}

} // namespace tools
