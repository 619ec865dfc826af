/*
 * Builds a playable level from its parsed file: the rules and the cell first, then the objects,
 * the ground, the rock, the road, the end and the backdrop. The steps pass data on through a list
 * of rooms, which the file starts, the gallery and the objects extend, and the ground is finally
 * carved from. The camera bounds and the filling of the level come last, because they work on what
 * the earlier steps have added. LoadLevel wraps all this in a template that holds the parsed file.
 */
#include "content/level/LevelBuilder.h"

#include "content/characters/Characters.h"
#include "content/level/Backdrop.h"
#include "content/level/CameraRigs.h"
#include "content/level/Ground.h"
#include "content/level/ObjectReaders.h"
#include "content/level/Prisons.h"
#include "content/level/Road.h"
#include "content/level/WorldScale.h"
#include "content/objects/SetPieces.h"
#include "game/level/LevelBonus.h"
#include "game/level/LevelResizer.h"
#include "game/level/LevelShop.h"
#include "game/level/characters/MoveController.h"
#include "game/level/digging/CutController.h"
#include "game/level/dressing/Prison.h"
#include "game/level/finish/LevelEndObject.h"
#include "game/level/objects/SceneObjectTyper.h"
#include "game/level/objects/car/InGameCar.h"
#include "platform/physics2d/Collider2D.h"

namespace content {
namespace {

using level::LevelCategoryType;

PolygonCollider2D& BuildBorder(SceneObject& root, const Rect& bounds)
{
    // A trigger, so it bounds the cameras without stopping bodies. It is added without a path, and
    // the resizer gets the two corners of the bounds before SetupCollider is called.
    SceneObject& border = root.AddChild("Border");
    border.SetLayer(Layers::kIgnoreRays);
    auto& collider = border.Add<PolygonCollider2D>({.isTrigger = true});
    border
        .Add<level::LevelResizer>({.bottomLeftPoint = &border.AddChild("BottomLeft", {bounds.Min(), 0}).GetTransform(),
                                   .topRightPoint = &border.AddChild("TopRight", {bounds.Max(), 0}).GetTransform()})
        .SetupCollider();
    return collider;
}

// Collision only, with nothing to see. `centre` is relative to the cell.
void AddCellWall(SceneObject& prison, Vec2 centre, Vec2 size)
{
    SceneObject& wall = prison.AddChild("Wall", {centre, 0});
    wall.SetLayer(Layers::kObstacle);
    wall.Add<BoxCollider2D>({.size = size});
    wall.Add<level::SceneObjectTyper>({.objectType = level::SceneObjectType::LevelBorder});
}

/// Returns where the prisoners start, the first of them in front.
std::vector<Ref<Transform>> BuildCell(SceneObject& root, const LevelFile& file)
{
    using namespace cell;
    constexpr int kBunks = 4;
    constexpr float kQueueSpacing = 1.3f;
    // The first prisoner stands 0.7 from the inner side of the right wall. The last of the four
    // stands 3.9 further back, so the cell must be wider than 4.6 inside.
    constexpr float kFront = kWidth / 2 - 0.7f;

    // Shifted by `kFront`, so that the first prisoner, and not the middle of the cell, comes out
    // at `cellX`. The others queue to the left, at 1.3, 2.6 and 3.9 from him.
    SceneObject& prison = root.AddChild("Prison", {file.cellX - kFront, 0, 0});
    for (const float side : {-1.0f, 1.0f})
        AddCellWall(prison, {side * (kWidth + kWall) / 2, kCeiling / 2}, {kWall, kCeiling});
    // Wider than the room by both walls, so that it closes the corners above them.
    AddCellWall(prison, {0, kCeiling + kWall / 2}, {kWidth + 2 * kWall, kWall});
    BuildCollapsingFloor(prison.AddChild("Floor", {0, kFloor, 0}), {kWidth, kFloor});

    std::vector<Ref<Transform>> anchors;
    for (int i = 0; i < kBunks; ++i)
        anchors.emplace_back(
            &prison.AddChild("Start", {kFront - i * kQueueSpacing, kFloor, world::kActorZ}).GetTransform());
    prison.Add<level::Prison>({.modelRoot = &prison.AddChild("Model").GetTransform(), .charactersAnchors = anchors});
    BuildOpeningRig(prison, *anchors.front());
    return anchors;
}

void BuildLevelEnd(SceneObject& root, const LevelFile& file)
{
    // The origin lies on the road where the car stands, and is also what the closing shot frames:
    // 36% of the way up a view 1.35 times closer than usual.
    SceneObject& end = root.AddChild("LevelEnd", {file.carX, -file.depth, 0});
    end.Add<level::LevelEndObject>(
        {.car = &BuildEscapeCar(end), .virtualCamera = &BuildFixedRig(end, end.GetTransform(), 1.35f, 0.36f)});
}

/// Adds the rooms that the objects ask for to `rooms`.
void BuildObjects(SceneObject& root, const LevelFile& file, std::vector<Rect>& rooms)
{
    for (const DataNode& data : file.objects) {
        const auto kind = data["kind"].As<std::string>();
        // Kept apart from `rooms`, so that an object with `room` set to false can drop what its
        // reader asked for and stay in solid ground. Without that entry the rooms are opened.
        std::vector<Rect> ownRooms;
        ObjectReaders::All().ByKind().at(kind).read(
            {root.AddChild(kind, {data["at"].As<Vec2>(), 0}), data, root, ownRooms});
        if (data["room"].Or(true))
            rooms.insert(rooms.end(), ownRooms.begin(), ownRooms.end());
    }
}

level::LevelBase& AddLevel(SceneObject& root, const LevelFile& file)
{
    // The cell comes first in every category, since the shop needs its anchors.
    const std::vector<Ref<Transform>> anchors = BuildCell(root, file);
    switch (file.category) {
    case LevelCategoryType::Bonus:
        return root.Add<level::LevelBonus>();
    case LevelCategoryType::Shop:
        BuildMovingStopper(root.AddChild("Hold", {file.cellX, cell::kFloor, 0}), {2, 3});
        return root.Add<level::LevelShop>({.charactersAnchor = anchors});
    default:
        return root.Add<level::LevelMoveToTarget>();
    }
}

} // namespace

void BuildLevel(SceneObject& root, const std::shared_ptr<const LevelFile>& file)
{
    root.Add<LevelSource>(file);
    root.Add<level::CutController>({});
    root.Add<level::MoveController>();
    level::LevelBase& level = AddLevel(root, *file);
    BuildCharactersGroup(root);

    // A copy, since the file is constant and shared by all the levels built from it.
    std::vector<Rect> rooms = file->rooms;
    // The gallery's square corners lie hidden in the rock, as does its left end when it starts at the wall.
    const float galleryLeft = file->roadX > 0 ? file->roadX : -3;
    // The floor lies 2 below the road, inside the bedrock, so the road's surface is the rock's and
    // not the ground's. In a level 20 wide and 30 deep with `roadX` at 0, the gallery runs from x
    // -3 to 23, and from y -32 up.
    rooms.push_back(Rect::FromMinMax({galleryLeft, -file->depth - 2}, {file->width + 3, kGalleryHeight - file->depth}));
    // Must come before the ground, which is carved only once and from the full list.
    BuildObjects(root, *file, rooms);
    BuildGround(root, *file, rooms);
    BuildRock(root, *file, kGalleryHeight);
    BuildRoad(root, *file);
    BuildLevelEnd(root, *file);
    BuildBackdrop(root, *file);

    PolygonCollider2D& border = BuildBorder(root, file->Bounds());
    // Finds only the cameras that exist by now, so a step that adds one belongs above this loop.
    for (level::VirtualCamera* camera : root.GetAllInChildren<level::VirtualCamera>())
        camera->Confine(&border);
    level.FillLevelObjects();
}

TemplatePtr LoadLevel(std::string name, const std::filesystem::path& path)
{
    // Read once, here. The template's function shares ownership of the result, so building from it
    // does not go back to the disk.
    const auto file = std::make_shared<const LevelFile>(LevelFile::Load(path));
    return MakeTemplate(std::move(name), [file](SceneObject& root) { BuildLevel(root, file); });
}

} // namespace content
