/*
 * Builds walls, collapsing floors, boulders and crates that can break. For the first three,
 * LayBlocks cuts an area into blocks, and AddPieces turns these into loose 3D bodies under an
 * inactive child, which the obstacle component receives as its fracture anchor. Walls and floors
 * also draw their masonry from the same blocks, so the pieces match what was seen. The whole
 * obstacle collides in 2D. A crate has no pieces here and gets a size and a breaking energy
 * instead.
 */
#include "content/objects/Kit.h"
#include "content/objects/SetPieces.h"
#include "game/level/objects/obstacles/DynamicObstacle.h"
#include "game/level/objects/obstacles/GroundDestroyedBase.h"
#include "game/level/objects/obstacles/StaticObstacle.h"
#include "game/level/objects/obstacles/WoodenObstacle.h"
#include "platform/core/Random.h"
#include "platform/physics2d/Body2D.h"
#include "platform/physics3d/Body3D.h"
#include "platform/physics3d/Collider3D.h"

namespace content {
namespace {

using namespace paint;
using level::SceneObjectType;
using BoxSize = level::WoodenObstacle::BoxSize;

/// From a little before the ground's face to the back wall.
constexpr float kSlabFront = -0.3f;
// The slab ends exactly at the back wall; kSlabZ is its middle, since boxes are placed by their
// centre.
constexpr float kSlabDepth = world::kBackWallZ - kSlabFront;
constexpr float kSlabZ = kSlabFront + kSlabDepth / 2;
constexpr float kMortar = 0.07f;

/// Courses of blocks of about `block`, every second one offset by half a block.
std::vector<Rect> LayBlocks(const Rect& area, Vec2 block)
{
    // Rounds to whole blocks, at least one each way, then stretches them to fill the area. A wall
    // of 1.5 by 4 with blocks of 1.3 by 0.75 gets 1 column and 5 rows of 1.5 by 0.8.
    const glm::ivec2 count = glm::max(glm::ivec2(glm::round(area.Size() / block)), 1);
    const Vec2 size = area.Size() / Vec2(count);
    std::vector<Rect> blocks;
    for (int row = 0; row < count.y; ++row)
        for (int column = 0; column < count.x + row % 2; ++column) {
            // Odd rows start half a block further left and hold one block more; the intersection
            // trims both ends to halves. The 1 by 5 wall above thus gets rows of 1, 2, 1, 2 and 1,
            // seven blocks in all.
            const Vec2 corner = area.Min() + size * Vec2(column - 0.5f * (row % 2), row);
            blocks.push_back(Rect::FromMinMax(corner, corner + size).Intersection(area));
        }
    return blocks;
}

/// Returns the pieces' renderers.
std::vector<Ref<Renderer>> AddPieces(SceneObject& anchor, const std::vector<Rect>& blocks, const MaterialPtr& material)
{
    constexpr float kDepth = 0.9f;
    // Nothing in these functions switches the anchor on again; until that happens the pieces are
    // neither seen nor simulated.
    anchor.SetActive(false);
    anchor.SetLayer(Layers::kDebris);
    std::vector<Ref<Renderer>> renderers;
    for (const Rect& block : blocks) {
        const Vec3 size(block.Size() * 0.88f, kDepth);
        // Neighbours in the list lie one full depth apart, at 0 and 0.9 in turn. Together with the
        // 0.88 scale this keeps them from starting out wedged against each other.
        SceneObject& piece = anchor.AddChild("Piece", {block.Center(), renderers.size() % 2 * kDepth});
        Model model;
        model.Box(size, 0.1f);
        renderers.emplace_back(&model.AddTo(piece, material));
        piece.Add<BoxCollider3D>({.size = size});
        piece.Add<Body3D>({.gravityScale = kLooseGravityScale});
    }
    return renderers;
}

/// Makes `area` of the object solid for bodies and for debris.
void AddSlabColliders(SceneObject& object, const Rect& area)
{
    object.SetLayer(Layers::kObstacle);
    object.Add<BoxCollider2D>({.size = area.Size(), .offset = area.Center()});
    // The pieces are 3D bodies and cannot touch the 2D collider, so the slab needs this second
    // shape as well.
    object.Add<BoxCollider3D>({.size = {area.Size(), kSlabDepth}, .center = {area.Center(), kSlabZ}});
}

/// Loose blocks over dark joints, so that it looks ready to come apart.
Model MasonryModel(const Rect& area, const std::vector<Rect>& blocks)
{
    // Seeded with the number of blocks, so that the same wall looks the same each time it is
    // built.
    RandomGenerator random(blocks.size());
    Model masonry;
    // Smaller than the area by one joint on each side and shallower by 0.15 at front and back, so
    // that it shows between the blocks but never in front of them.
    masonry.Box({area.Size() - 2 * kMortar, kSlabDepth - 0.3f}).At({area.Center(), kSlabZ}).Paint(0x3a2a2c).Untinted();
    for (const Rect& block : blocks)
        masonry.Box({block.Size() - kMortar, kSlabDepth}, 0.08f)
            .At({block.Center(), kSlabZ - random.Range(0.0f, 0.15f)})
            .Paint(Color::White().Shaded(random.Range(0.8f, 1.0f)));
    return masonry;
}

void ReadWall(const ObjectSite& site)
{
    const Vec2 size(site.data["width"].Within(0.5f, 18, 1.5f), site.data["height"].Within(0.5f, 18, 4));
    // Local to the object: the wall is centred on the site and stands on it, from y = 0 upwards.
    const Rect area{-size.x / 2, 0, size.x, size.y};
    const std::vector<Rect> blocks = LayBlocks(area, {1.3f, 0.75f});
    SceneObject& object = site.object;
    AddSlabColliders(object, area);

    // The palette's rock colour shows in the coping only: bricks must not be taken for rock, which never breaks.
    Model wall;
    wall.Add(MasonryModel(area, blocks)).Paint(0xf0744c).Untinted();
    // One course at the foot and one at the top: at height 4 their middles are at 0.1 and 3.9.
    wall.Box({size.x + 0.16f, 0.22f, kSlabDepth + 0.3f}, 0.06f).At(0, 0.1f, kSlabZ).Repeat(2, {0, size.y - 0.2f, 0});
    SceneObject& pieces = object.AddChild("Pieces", {0, 0, 0.3f});
    AddPieces(pieces, blocks, Material::Lit(Color::Hex(0xe06c47)));
    auto& obstacle = object.Add<level::StaticObstacle>({.renderers = {&wall.AddTo(object, Material::Lit())},
                                                        .collider3D = &object.GetTransform(),
                                                        .fractureAnchor = &pieces.GetTransform()});
    object.Add<level::SceneObjectTyper>({.objectType = SceneObjectType::Obstacle, .target = &obstacle});
    site.OpenRoom(area.x, -area.x, size.y);
}

void ReadCollapsingFloor(const ObjectSite& site)
{
    const Vec2 size(site.data["width"].Within(1, 18, 4), 1);
    BuildCollapsingFloor(site.object, size);
    // The floor's top is at y = 0, so this opens the floor's own space and one tunnel's width
    // above it.
    site.OpenRoom(-size.x / 2, size.x / 2, size.y + world::kTunnelWidth, -size.y);
}

void ReadBoulder(const ObjectSite& site)
{
    const float radius = site.data["radius"].Within(0.6f, 3, 1.3f);
    SceneObject& object = site.object;
    site.OpenRoom(-radius - 0.3f, radius + 0.3f, 2 * radius + 0.6f);
    // Replaces the position that Place has just set: raised by its radius, the boulder rests on
    // the site's point.
    Place(site, Layers::kObstacle).GetTransform().SetLocalPosition({site.At() + Vec2(0, radius), world::kActorZ});

    const MaterialPtr stone = Material::Lit();
    stone->brightness = 1.4f;
    Model boulder;
    boulder.Sphere(radius * 1.04f).Sides(9).Turn(60, 20, 10).Faceted().Paint(0xc4c4c4, 0xffffff);
    // Negative z puts these lumps on the side that faces the viewer.
    for (const Vec3 lump : {Vec3(0.4f, 0.3f, -0.58f), Vec3(-0.45f, -0.1f, -0.62f), Vec3(0.15f, -0.55f, -0.55f)})
        boulder.Sphere(radius * 0.32f).Sides(5).At(lump * radius).Faceted().Paint(0xb4b4b4);
    SceneObject& pieces = object.AddChild("Pieces", {0, 0, -0.5f});
    // Both sizes grow with the radius, so the count does not change: 1.6 / 0.6 rounds to 3 each
    // way, in rows of 3, 4 and 3.
    AddPieces(pieces, LayBlocks(Rect::FromCenter({0, 0}, Vec2(radius * 1.6f)), Vec2(radius * 0.6f)), stone);

    // Mass grows with the area of the disc: radius 1.3 gives 50.7.
    auto& body = object.Add<Body2D>({.mass = 30 * radius * radius,
                                     .gravityScale = kLooseGravityScale,
                                     .linearDamping = Vec2(0.6f),
                                     .angularDamping = 2});
    object.Add<CircleCollider2D>({.radius = radius, .material = {0.8f, 0.1f}});
    auto& obstacle = object.Add<level::DynamicObstacle>(
        {.obstacle = {.renderers = {&boulder.AddTo(object, stone)}, .fractureAnchor = &pieces.GetTransform()},
         .body = &body});
    ReportTo(object, obstacle, SceneObjectType::Obstacle);
}

/// One unit on a side.
MeshPtr CrateMesh()
{
    constexpr float kBeam = 0.17f;
    // Puts a beam's outer face exactly on the unit cube's side: 0.415 + 0.085 = 0.5.
    constexpr float kEdge = 0.5f - kBeam / 2;
    Model crate;
    crate.Box({0.9f, 0.9f, 0.9f}).Paint(0xc98338).Stripes(0xb5722e, 5, Axis::X);
    crate.Box({1, kBeam, 1}, 0.03f).At(0, kEdge).Mirror(Axis::Y).Paint(0xf5bf72);
    crate.Box({kBeam, 0.7f, kBeam}).At(kEdge, 0, -kEdge).Mirror().Mirror(Axis::Z).Paint(kWood);
    crate.Box({kBeam, 1, 0.06f}).Turn(0, 0, -45).At(0, 0, -0.46f).Paint(kWood);
    // Four nail heads, just in front of the beams' face at -0.5 so that the two do not flicker.
    crate.Quad(Vec2(0.05f)).At(kEdge, kEdge, -0.505f).Mirror().Mirror(Axis::Y).Paint(kIron);
    return crate.Build();
}

void ReadCrate(const ObjectSite& site)
{
    constexpr float kSides[] = {1.2f, 1.8f, 2.6f};
    // Faster than a prisoner walks, and slower than anything that has dropped its own height.
    constexpr float kBreakingSpeed = 9;
    static const MeshPtr mesh = CrateMesh();
    const BoxSize size = site.data["size"].Or(BoxSize::M);
    // BoxSize serves as the index, so its values must count from 0 in the order of kSides.
    const float side = kSides[static_cast<int>(size)];
    const float mass = 12 * side * side;

    SceneObject& object = Place(site, Layers::kObstacle);
    SceneObject& model = object.AddChild("Model");
    // Only the drawn child is scaled; the collider's size below is thus in plain units. The
    // largest crate is 2.6 wide but drawn 2.2 deep.
    model.GetTransform().SetLocalScale({side, side, std::min(side, 2.2f)});
    model.Add<MeshRenderer>({mesh});
    site.OpenRoom(-side / 2 - 0.4f, side / 2 + 0.4f, side + 1.2f);
    object.GetTransform().SetLocalPosition({site.At() + Vec2(0, side / 2), world::kActorZ});

    object.Add<Body2D>({.mass = mass, .gravityScale = kLooseGravityScale});
    object.Add<BoxCollider2D>({.size = Vec2(side), .material = {0.8f}});
    // Energy of motion at the breaking speed. As it grows with mass, crates of all sizes break at
    // the same speed: for side 1.8 the mass is 38.88 and the energy about 1575.
    const float energy = 0.5f * mass * kBreakingSpeed * kBreakingSpeed;
    ReportTo(object, object.Add<level::WoodenObstacle>({size, energy}), SceneObjectType::Obstacle);
}

} // namespace

// Builds the floor on a new child, with its top edge at the parent's origin, so the parent stays
// free for other parts.
level::GroundDestroyedBase& BuildCollapsingFloor(SceneObject& parent, Vec2 size)
{
    const Rect area{-size.x / 2, -size.y, size.x, size.y};
    const std::vector<Rect> blocks = LayBlocks(area, {1, 1});
    SceneObject& object = parent.AddChild("CollapsingFloor");
    AddSlabColliders(object, area);

    Model floor = MasonryModel(area, blocks);
    const Outline crack{{-0.2f, 0.5f}, {0, 0.1f},      {-0.14f, -0.05f}, {0.1f, -0.5f},
                        {0, -0.1f},    {0.14f, 0.08f}, {-0.08f, 0.5f}};
    // Marks every second block: of four in a row, the first and the third. The crack's face is at
    // -0.47, ahead of the foremost block at -0.45, so no block can hide it.
    for (size_t i = 0; i < blocks.size(); i += 2)
        floor.Extrude(crack, 0.2f)
            .Scale(1, blocks[i].height * 0.85f, 1)
            .At({blocks[i].Center(), kSlabFront - 0.07f})
            .Paint(0x3a2a2c)
            .Untinted();

    SceneObject& pieces = object.AddChild("Pieces", {0, 0, 0.3f});
    auto& ground = object.Add<level::GroundDestroyedBase>({
        .obstacle = {.renderers = {&floor.AddTo(object, Material::Lit())},
                     .collider3D = &object.GetTransform(),
                     .fractureAnchor = &pieces.GetTransform(),
                     .freeTimeForPieces = 0.6f},
        .mask = Layers::Mask(Layers::kGround),
        .piecesRenderers = AddPieces(pieces, blocks, Material::Lit()),
    });
    ReportTo(object, ground, SceneObjectType::Obstacle);
    return ground;
}

void AddObstacleReaders(ObjectReaders& readers)
{
    // The lists hold the keys that each reader looks up; a collapsing floor has no "height"
    // because its thickness is fixed at 1.
    readers.Add("wall", {"width", "height"}, ReadWall);
    readers.Add("collapsingFloor", {"width"}, ReadCollapsingFloor);
    readers.Add("boulder", {"radius"}, ReadBoulder);
    readers.Add("box", {"size"}, ReadCrate);
}

} // namespace content
