/*
 * Turns the builder's JSON files into plain design structs from which the scene is built. The two
 * Of functions read one file per building or decoration when it is first asked for and keep the
 * result, while LocationPlan::All reads the order of locations and plots in one go. Props are read
 * with the vocabulary of the file they stand in.
 */
#include "content/builder/Designs.h"

#include "game/builder/BuilderManager.h"

namespace content {
namespace {

std::vector<Prop> ReadProps(const DataNode& file, std::string_view field)
{
    const ModelVocabulary vocabulary = Prop::VocabularyOf(file);
    std::vector<Prop> props;
    for (const DataNode& node : file[field].Items())
        props.push_back(Prop::Read(node, vocabulary));
    return props;
}

BuildingDesign ReadBuilding(const DataNode& file)
{
    file.AllowOnly({"at", "turn", "scale", "effectSize", "shadow", "view", "colors", "parts", "skins"});
    BuildingDesign design{.site = Site::Read(file),
                          .effectSize = file["effectSize"].Or(builder::BuildingEffectSize::M),
                          .castsShadow = file["shadow"].Or(true),
                          .skins = ReadProps(file, "skins")};
    design.view.pitch = file["view"]["pitch"].Or(design.view.pitch);
    design.view.yaw = file["view"]["yaw"].Or(design.view.yaw);
    // The count must match exactly, since skins are told apart only by index and the premium one
    // has to land on kPremiumSkinIndex.
    if (design.skins.size() != builder::BuilderManager::kPremiumSkinIndex + 1)
        file["skins"].Fail("must hold three ordinary skins and then the premium one");
    // Portraits know nothing of the site's place, turn and scale, so these bounds are in the
    // building's own space. Taking in every skin keeps shadow, glitter and camera the same
    // whichever skin is shown.
    for (const Prop& skin : design.skins) {
        const Bounds bounds = skin.Portrait()->LocalBounds();
        design.bounds.Encapsulate(bounds.min);
        design.bounds.Encapsulate(bounds.max);
    }
    return design;
}

DecorationDesign ReadDecoration(const DataNode& file)
{
    file.AllowOnly({"at", "turn", "scale", "colors", "parts", "stages"});
    return {.site = Site::Read(file), .stages = ReadProps(file, "stages")};
}

std::vector<LocationPlan> ReadPlans()
{
    std::vector<LocationPlan> plans;
    for (const DataNode& location : DataNode::Load("settings/BuilderCommonData.json")["locations"].Items()) {
        // The reference holds only until the next emplace_back, which may move the elements, so
        // the plots are filled within this pass.
        LocationPlan& plan = plans.emplace_back(LocationPlan{.type = location["type"].As<builder::LocationType>()});
        for (const DataNode& building : location["buildings"].Items())
            plan.plots.push_back({building["name"].As<std::string>(), building["levelProgressReward"].As<int>()});
    }
    return plans;
}

} // namespace

Site Site::Read(const DataNode& file)
{
    return {file["at"].As<Vec3>(), file["turn"].Or(0.0f), file["scale"].Or(1.0f)};
}

SceneObject& Site::AddTo(SceneObject& parent, std::string name) const
{
    SceneObject& object = parent.AddChild(std::move(name));
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetLocalEulerAngles({0, turn, 0});
    object.GetTransform().SetLocalScale(Vec3(scale));
    return object;
}

const BuildingDesign& BuildingDesign::Of(const std::string& name)
{
    static std::map<std::string, BuildingDesign> designs;
    // The argument of emplace is worked out even for a known name, so this check is what spares a
    // second read. Map entries do not move, so references handed out earlier stay valid.
    if (!designs.contains(name))
        designs.emplace(name, ReadBuilding(DataNode::Load(fmt::format("builder/buildings/{}.json", name))));
    return designs.at(name);
}

const DecorationDesign& DecorationDesign::Of(builder::DecorationType type)
{
    static std::map<builder::DecorationType, DecorationDesign> designs;
    if (!designs.contains(type))
        designs.emplace(type, ReadDecoration(DataNode::Load(fmt::format("builder/decorations/{}.json", type))));
    return designs.at(type);
}

MeshPtr DecorationDesign::Portrait(size_t stage) const
{
    Model whole;
    // Stages add to one another: stage 2 merges the portraits of 0, 1 and 2. A stage past the last
    // makes at() throw.
    for (size_t index = 0; index <= stage; ++index)
        whole.Add(stages.at(index).Portrait());
    return whole.Build();
}

const std::vector<LocationPlan>& LocationPlan::All()
{
    static const std::vector<LocationPlan> plans = ReadPlans();
    return plans;
}

Lighting BuilderLighting()
{
    return {.bounce = {0.64f, 0.62f, 0.63f}};
}

SnapshotStyle BuilderIconStyle()
{
    return {.width = 288,
            .height = 288,
            .turn = 24,
            .tilt = 24,
            .margin = 0.02f,
            .outlineWidth = 3,
            .lighting = BuilderLighting()};
}

} // namespace content
