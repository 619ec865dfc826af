/*
 * Plays the same short dig again and again in a single session, once for each palette of each
 * available location, and photographs the result.
 */
#include "game/builder/LocationsManager.h"
#include "game/level/LevelManager.h"
#include "game/shell/managers/IGameManager.h"
#include "platform/render/Graphics.h"
#include "tools/contactsheet/Grid.h"
#include "tools/playtest/Session.h"

#include <nlohmann/json.hpp>

using namespace game;

namespace tools {

/// The first level, half dug, in every palette of every location.
Image PalettesSheet()
{
    Session session;
    session.Do("set consent none");
    for (const char* command : {"until screen Start", "touch down 20 300", "touch up 20 300", "wait 4"})
        session.Do(command);

    builder::LocationsManager& locations = *Game().Locations();
    std::vector<Cell> cells;
    for (const level::LocationType location : locations.AvailableLocations()) {
        for (const auto palette : builder::LocationsManager::GetLocationData(location)->colorSchemes) {
            // The palette has to be chosen before the restart, so that the level starts again with
            // it.
            locations.SetCurrentColorSchemeType(palette);
            locations.UpdateLocationsInfo();
            Game().Level()->ForceRestart();
            session.Do("wait 1");
            session.Do("dig 0.5 5 -0.8 5.5 -4 12 -6");
            session.Do("wait 2.5");
            cells.push_back(
                {fmt::format("{}, {}", location, palette), Graphics::TakeScreenshot().image.Resized(216, 384)});
        }
        // The manager moves on only after the last palette of a location, which keeps it in step
        // with the outer loop.
        locations.SkipLocation();
    }
    return Grid(cells, 6);
}

} // namespace tools
