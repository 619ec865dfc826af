#include "content/catalogue/Areas.h"
#include "content/catalogue/Catalogue.h"
#include "game/builder/BuilderManager.h"
#include "game/builder/LocationsManager.h"
#include "platform/storage/DataNode.h"

namespace content {
namespace {

using namespace game::builder;

std::shared_ptr<CommonData> LoadCommonData()
{
    auto data = std::make_shared<CommonData>();
    for (const DataNode& location : DataNode::Load("settings/BuilderCommonData.json")["locations"].Items()) {
        const auto type = location["type"].As<LocationType>();
        data->locationsSequence.push_back(type);
        for (const DataNode& building : location["buildings"].Items())
            data->locationInfos[type].buildings.push_back(
                {.levelProgressReward = building["levelProgressReward"].As<int>()});
    }
    return data;
}

void BuildBuilderManager(SceneObject& root)
{
    root.Add<BuilderManager>({.commonData = LoadCommonData()});
}

} // namespace

void AddBuilderContent(Catalogue& catalogue)
{
    catalogue.AddTemplate(SimpleManagerType::Builder, &BuildBuilderManager);
    catalogue.AddManager<LocationsManager>(SimpleManagerType::Locations);
}

} // namespace content
