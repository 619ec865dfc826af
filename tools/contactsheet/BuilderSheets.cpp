#include "content/builder/Designs.h"
#include "content/builder/Viewpoint.h"
#include "game/builder/BuilderManager.h"
#include "game/builder/scene/LocationsController.h"
#include "game/level/LevelManager.h"
#include "game/shell/managers/IGameManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "tools/contactsheet/Grid.h"
#include "tools/playtest/Session.h"

#include <nlohmann/json.hpp>

using namespace game;

namespace tools {
namespace {

Image Photograph(const Mesh& mesh, int size)
{
    SnapshotStyle style = content::BuilderIconStyle();
    style.width = size;
    style.height = size;
    style.outlineWidth = 2;
    return Snapshot(mesh, style);
}

/// Visits the builder as the saved game has it, and draws the whole of one location.
Image Survey(Session& session, builder::LocationType type)
{
    Game().Level()->ShowBuilder();
    session.Do("until screen Decorator");
    session.RunSeconds(2);
    const builder::Location& location = *SceneObject::FindFirst<builder::LocationsContainer>()->Find(type);
    const Camera& camera = location.LocationPreviewCameraAnchor().GetObject().Add<Camera>(content::Viewpoint::Lens());
    return camera.Render(450, 800);
}

/// Builds up to that many buildings in all, going through the ordinary skins.
void BuildUpTo(int count)
{
    builder::BuilderManager& manager = *Game().Builder();
    while (manager.TotalUnlockedBuildingsCount() < count)
        manager.UnlockCurrentBuilding(manager.CurrentBuildingIndex() % builder::BuilderManager::kPremiumSkinIndex,
                                      false);
}

/// The level that the last building of a location brings unlocks decorations of the next, which are left out.
void CompleteDecorations()
{
    builder::BuilderManager& manager = *Game().Builder();
    for (const auto& [type, info] : manager.DecorationInfos())
        if (info.unlockLevel < manager.CurrentLevel() || !manager.HasNewLocations())
            manager.SetDecorationStage(type, info.stagesCount);
}

} // namespace

/// Each in its three skins and its premium one.
Image BuildingsSheet()
{
    std::vector<Cell> cells;
    for (const content::LocationPlan& plan : content::LocationPlan::All()) {
        for (const content::LocationPlan::Plot& plot : plan.plots) {
            std::vector<Image> skins;
            for (const content::Prop& skin : content::BuildingDesign::Of(plot.building).skins)
                skins.push_back(Photograph(*skin.Portrait(), 200));
            cells.push_back({plot.building, Strip(skins)});
        }
    }
    return Grid(cells, 2);
}

/// Each before its first upgrade and after every one.
Image DecorationsSheet()
{
    std::vector<Cell> cells;
    for (const auto type : EnumValues<builder::DecorationType>()) {
        if (type == builder::DecorationType::None)
            continue;
        const content::DecorationDesign& design = content::DecorationDesign::Of(type);
        std::vector<Image> stages;
        for (size_t stage = 0; stage < design.stages.size(); ++stage)
            stages.push_back(Photograph(*design.Portrait(stage), 170));
        cells.push_back({EnumName(type), Strip(stages)});
    }
    return Grid(cells, 3);
}

/// Each empty, half built and complete.
Image LocationsSheet()
{
    Session session;
    std::vector<Cell> cells;
    int builtBefore = 0;
    for (const content::LocationPlan& plan : content::LocationPlan::All()) {
        const int all = static_cast<int>(plan.plots.size());
        for (const int built : {0, all / 2, all}) {
            session.Do("next");
            BuildUpTo(builtBefore + built);
            if (built == all)
                CompleteDecorations();
            cells.push_back({fmt::format("{}, {} of {}", plan.type, built, all), Survey(session, plan.type)});
        }
        builtBefore += all;
    }
    return Grid(cells, 3);
}

/// The garden with its last building just built.
Image HomeScreenshot()
{
    Session session;
    session.Do("set ads no-fill");
    session.Do("next");
    BuildUpTo(static_cast<int>(content::LocationPlan::All().front().plots.size()) - 1);
    CompleteDecorations();
    Game().Builder()->SetCurrencyCount(50);
    for (const char* command : {"solve", "until button mansionButton", "tap mansionButton", "until button skinButton",
                                "tap skinButton", "until button buildButton", "tap buildButton", "wait 5"})
        session.Do(command);
    return Graphics::TakeScreenshot().image;
}

} // namespace tools
