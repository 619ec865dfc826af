#include "content/builder/Designs.h"
#include "tools/contactsheet/Grid.h"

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

} // namespace tools
