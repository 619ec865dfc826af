#include "content/level/Ground.h"

#include "content/level/GroundEdges.h"
#include "content/level/WorldScale.h"
#include "game/level/digging/MeshGenerator.h"
#include "game/level/digging/RegionGenerator.h"
#include "game/level/digging/Stamp.h"
#include "game/level/objects/SceneObjectTyper.h"
#include "game/level/objects/obstacles/StaticObstacle.h"
#include "platform/model/Model.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/render/MeshRenderer.h"

namespace content {
namespace {

using level::DensityMap;
using level::Stamp;

/// A cleared node next to a solid one puts the surface this far from itself.
constexpr float kClearedReach = DensityMap::kIsoLevel * kGroundStep;
constexpr float kCeilingRounding = 1.2f;

/// Places the stamps of one region, in level coordinates and by the size of the hole they leave.
class Carver {
public:
    Carver(SceneObject& region, const Rect& area) : region_(region), area_(area) {}

    void Box(const Rect& box) const
    {
        if (box.Overlaps(area_))
            Place(box.Center())
                .Add<Stamp>({.cutterType = Stamp::CutterType::Rectangle, .size = box.Size() / DensityMap::kIsoLevel});
    }

    void Line(Vec2 from, Vec2 to, float radius) const
    {
        const int steps = static_cast<int>(std::ceil(glm::distance(from, to) / kGroundStep));
        for (int step = 0; step <= steps; ++step) {
            const Vec2 centre = Lerp(from, to, InverseLerp(0, steps, step));
            if (Rect::FromCenter(centre, Vec2(2 * radius)).Overlaps(area_))
                Place(centre).Add<Stamp>({.radius = radius / DensityMap::kIsoLevel});
        }
    }

    /// A flat floor and upright walls under a ceiling with round corners.
    void Room(const Rect& room) const
    {
        const float radius = std::min({kCeilingRounding, room.width / 2, room.height / 2});
        const float shoulder = room.Max().y - radius;
        Box(Rect::FromMinMax(room.Min() + 0.2f, {room.Max().x - 0.2f, shoulder}));
        Line({room.x + radius, shoulder}, {room.Max().x - radius, shoulder}, radius);
    }

private:
    SceneObject& Place(Vec2 point) const
    {
        return region_.AddChild("Stamp", Vec3(point, 0) - region_.GetTransform().LocalPosition());
    }

    SceneObject& region_;
    Rect area_;
};

/// The grid is laid so that a floor cut at a whole number of steps below the top comes out exactly there. The top is
/// cut the same way, so that it lines up with rock at the same height.
SceneObject& BuildGroundPiece(SceneObject& root, const Rect& area)
{
    const glm::ivec2 nodes = glm::ivec2(glm::round(area.Size() / kGroundStep)) + 2;
    const Vec2 span = Vec2(nodes - 1) * kGroundStep;
    SceneObject& region =
        root.AddChild("Ground", {area.Center().x, area.Max().y + kClearedReach - span.y / 2, world::kFaceZ});
    BuildRegion(region, nodes.x, nodes.y, kGroundStep);
    Carver(region, area).Box({area.x - 1, area.Max().y - 0.01f, area.width + 2, 1});
    return region;
}

Outline BoxOutline(Vec2 min, Vec2 max)
{
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

void AddRockCollider(SceneObject& parent, const Outline& outline, level::StaticObstacle& obstacle)
{
    SceneObject& object = parent.AddChild("Collider");
    object.Add<PolygonCollider2D>({.paths = {outline}});
    object.Add<level::SceneObjectTyper>({.objectType = level::SceneObjectType::LevelBorder, .target = &obstacle});
}

Shape& AddRockShape(Model& model, const Outline& outline)
{
    constexpr float kFront = -0.35f;
    // Drawn a little proud, so that it hides a floor of ground at the same height.
    constexpr float kProud = 0.03f;
    return model.Extrude(RoundedOutline(outline, 0.3f, 2), world::kBackWallZ - kFront, 0.16f)
        .At(0, kProud, (world::kBackWallZ + kFront) / 2);
}

/// Rock stands proud of the ground, and a hard shadow says so.
void AddRockShadows(SceneObject& parent, const std::vector<Outline>& rocks)
{
    Model shadows;
    for (const Outline& outline : rocks)
        shadows.Extrude(RoundedOutline(outline, 0.3f, 2), 0.01f).Cut(kForward).At(0.14f, -0.3f, world::kFaceZ - 0.05f);
    shadows.AddTo(parent.AddChild("RockShadows"), Material::Transparent(Color::Hex(0x3a1420).WithAlpha(0.3f)));
}

} // namespace

level::RegionGenerator& BuildRegion(SceneObject& object, int width, int height, float step)
{
    object.SetLayer(Layers::kGround);
    const auto& face = object.Add<MeshRenderer>();
    auto& collider = object.Add<PolygonCollider2D>({});
    SceneObject& walls = object.AddChild("Walls");
    walls.AddChild("Collision");
    auto& wallsRenderer = walls.Add<MeshRenderer>({.material = Material::TunnelWall(world::kBackWallZ)});
    object.Add<level::MeshGenerator>({.walls = &wallsRenderer, .wallCollider = &collider});
    AddGroundEdges(object, face, wallsRenderer);
    auto& region = object.Add<level::RegionGenerator>({.scale = step, .width = width, .height = height});
    object.Add<level::SceneObjectTyper>({.objectType = level::SceneObjectType::Ground, .target = &region});
    return region;
}

void BuildGround(SceneObject& root, const LevelFile& file, const std::vector<Rect>& rooms)
{
    for (const Rect& area : file.ground) {
        const Carver carver(BuildGroundPiece(root, area), area);
        for (const Rect& room : rooms)
            carver.Room(room);
        for (const auto& [path, width] : file.tunnels)
            for (size_t i = 0; i < path.size(); ++i)
                carver.Line(path[i == 0 ? 0 : i - 1], path[i], width / 2);
    }
}

void BuildRock(SceneObject& root, const LevelFile& file, float galleryHeight)
{
    // The walls and the bedrock reach well beyond the bounds, which a tall screen or a shake can look past.
    constexpr float kBeyond = 4;
    constexpr float kParapet = 0.8f;
    const float road = -file.depth;
    const float top = file.Bounds().Max().y;
    const float right = file.width + kBeyond;
    const Outline bedrock = BoxOutline({-kBeyond, road - 24}, {right, road});

    Model model;
    for (const Outline& outline : file.rocks)
        AddRockShape(model, outline);
    AddRockShape(model, bedrock).Paint(0x00000c, 0xdcdce4);
    AddRockShape(model, BoxOutline({-kBeyond, road - 1}, {0, kParapet}));
    AddRockShape(model, BoxOutline({file.width, road + galleryHeight}, {right, kParapet}));

    AddRockShadows(root, file.rocks);

    SceneObject& rock = root.AddChild("Rock");
    rock.SetLayer(Layers::kObstacle);
    MeshRenderer& renderer = model.AddTo(rock, Material::Patterned(SurfacePattern::Rock));
    rock.Add<MeshCollider3D>().SetMesh(renderer.SharedMesh());
    auto& obstacle = rock.Add<level::StaticObstacle>({.renderers = {&renderer}});
    for (const Outline& outline : file.rocks)
        AddRockCollider(rock, outline, obstacle);

    // Only the car gets out: for everything else the level is closed all round.
    AddRockCollider(rock, bedrock, obstacle);
    AddRockCollider(rock, BoxOutline({-kBeyond, road}, {0, top}), obstacle);
    AddRockCollider(rock, BoxOutline({file.width, road}, {right, top}), obstacle);
    AddRockCollider(rock, BoxOutline({-kBeyond, top}, {right, top + kBeyond}), obstacle);
}

} // namespace content
