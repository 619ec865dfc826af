/*
 * Makes keys, coins, gold bars and treasures from level entries. The meshes are modelled in code,
 * given a dark contour and kept in statics, so that pickups of a kind share one. Coins and gold
 * bars may come in rows, with one child object for each. Keys, bars and coins float on an animated
 * child while the trigger stays still on the object; a treasure carries its mesh and a body
 * itself. None of these readers opens room in the ground.
 */
#include "content/objects/Kit.h"
#include "game/level/objects/pickups/CollectableCoin.h"
#include "game/level/objects/pickups/GameplayKey.h"
#include "game/level/objects/pickups/GoldBar.h"
#include "game/level/objects/pickups/TreasureBase.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/physics2d/Body2D.h"

namespace content {
namespace {

using namespace paint;

// The values index the array in TreasureMesh, so the two must keep the same order.
NAMED_ENUM(TreasureLook, Chest, Gem, Sack);

/// Far enough in front of the ground for a pickup to spin without touching it.
constexpr float kSpinningZ = world::kPickupZ - 0.5f;
constexpr int kMaxRow = 30;

/// Gold is close to the colour of sand, so loot gets a dark contour: a slightly larger copy of it, inside out.
MeshPtr Contoured(const Model& model, float scale = 1)
{
    constexpr float kWidth = 0.07f;
    const MeshPtr mesh = model.Build();
    const auto contour = std::make_shared<Mesh>(*mesh);
    // Compares each vertex with all the others, so the cost grows with the square of their number.
    // The callers keep the result in statics, so each mesh pays for it once. Reading from `mesh`
    // while writing to `contour` keeps moved vertices out of later comparisons.
    for (size_t i = 0; i < mesh->vertices.size(); ++i) {
        // Faces that meet at a sharp edge must move together.
        Vec3 outward(0);
        for (size_t other = 0; other < mesh->vertices.size(); ++other)
            if (glm::distance(mesh->vertices[i], mesh->vertices[other]) < 1e-3f)
                outward += mesh->normals[other];
        contour->vertices[i] += Normalized(outward) * kWidth;
    }
    // Turns the winding round: the corners 0, 1, 2 become 2, 1, 0. Faces on the near side are then
    // culled, and the copy shows only as a rim behind the mesh.
    std::ranges::reverse(contour->triangles);
    contour->colors.assign(mesh->vertices.size(), Color32::From(Color::Hex(0x5a2c0e)));
    contour->finishes.assign(mesh->vertices.size(), {.glowing = true});

    Model both;
    // Scaled after the contour is made, so its width grows as well: 0.07 at scale 1.2 comes to
    // 0.084.
    both.Add(mesh).Scale(scale);
    both.Add(contour).Scale(scale);
    return both.Build();
}

MeshPtr KeyMesh()
{
    Model key;
    key.Torus(0.34f, 0.15f).Along(Axis::Z).Sides(12).At(0, 0.48f).Paint(kGold, kGoldLight).Glossy();
    key.Box({0.26f, 1.15f, 0.24f}, 0.08f).At(0, -0.38f).Paint(kGold).Glossy();
    key.Box({0.46f, 0.14f, 0.3f}, 0.05f).At(0, -0.04f).Paint(kGoldDark);
    key.Box({0.4f, 0.18f, 0.2f}).At(0.28f, -0.8f).Repeat(2, {0, 0.3f, 0}).Paint(kGold);
    return Contoured(key, 1.2f);
}

MeshPtr GoldBarMesh()
{
    Model bar;
    bar.Box({1.35f, 0.56f, 0.8f}, 0.07f).Taper(0.76f, 0.62f).Turn(-18, 0, 0).Paint(kGoldDark, kGoldLight).Glossy();
    return Contoured(bar, 1.05f);
}

// Returned as a model without a contour, because SackMesh puts it on the sack and outlines the two
// together.
Model CoinModel()
{
    Model coin;
    coin.Cylinder(0.56f, 0.2f, 0.05f).Sides(12).Along(Axis::Z).Paint(kGold).Glossy();
    coin.Cylinder(0.42f, 0.22f).Sides(12).Along(Axis::Z).Paint(kGoldDark);
    // Each smaller layer is thicker, 0.2, 0.22 and 0.28, so that all three show on both faces when
    // the coin turns.
    coin.Extrude(StarOutline(5, 0.36f, 0.17f), 0.28f).Paint(kGoldLight).Glowing();
    return coin;
}

MeshPtr ChestMesh()
{
    Model chest;
    chest.Box({1.5f, 0.72f, 0.95f}, 0.08f).At(0, -0.3f).Paint(0x8a2f1c, 0xb8492a);
    chest.Cylinder(0.48f, 1.5f, 0.06f).Sides(10).Along(Axis::X).At(0, 0.1f).Paint(0xc85630);
    chest.Cylinder(0.53f, 0.2f).Sides(10).Along(Axis::X).At(0.56f, 0.1f).Mirror().Paint(kGold).Glossy();
    chest.Box({0.2f, 0.78f, 1.05f}).At(0.56f, -0.29f).Mirror().Paint(kGoldDark, kGold);
    chest.Box({1.56f, 0.15f, 1.04f}).At(0, 0.02f).Paint(kGoldLight);
    chest.Box({0.36f, 0.42f, 0.14f}, 0.06f).At(0, -0.05f, -0.54f).Paint(kGoldLight).Glowing();
    chest.Box({0.09f, 0.2f, 0.05f}).At(0, -0.07f, -0.62f).Paint(kIron);
    // Adding the finished chest to a second model lets one turn move all its parts together.
    Model turned;
    turned.Add(chest).Turn(0, 16, 0);
    return Contoured(turned);
}

MeshPtr GemMesh()
{
    Model gem;
    // The two halves meet at (0.82, 0.2) but are separate shapes, so that the crown can be lighter
    // than the point.
    gem.Lathe({{0, -0.7f}, {0.82f, 0.2f}}).Sides(7).Faceted().Paint(kGoldDark, kGold).Glossy();
    gem.Lathe({{0.82f, 0.2f}, {0.5f, 0.58f}, {0, 0.58f}}).Sides(7).Faceted().Paint(kGoldLight, 0xfffbd8).Glossy();
    return Contoured(gem);
}

MeshPtr SackMesh()
{
    Model sack;
    sack.Lathe({{0, -0.68f}, {0.55f, -0.64f}, {0.74f, -0.3f}, {0.6f, 0.15f}, {0.22f, 0.46f}, {0.44f, 0.8f}, {0, 0.7f}})
        .Sides(10)
        .Paint(0xe3c28a, 0xfff1cf);
    sack.Cylinder(0.3f, 0.14f).Sides(8).At(0, 0.45f).Paint(kWoodDark);
    sack.Add(CoinModel()).Scale(0.68f).Turn(8, 0, 0).At(0, -0.2f, -0.7f);
    return Contoured(sack);
}

const MeshPtr& TreasureMesh(TreasureLook look)
{
    // The first call builds all three meshes, whichever look it asks for.
    static const MeshPtr meshes[] = {ChestMesh(), GemMesh(), SackMesh()};
    return meshes[static_cast<int>(look)];
}

/// Shows the mesh on a new child that bobs up and down.
Transform& AddFloatingModel(SceneObject& object, MeshPtr mesh, Clip motion = Clip(1.8f))
{
    SceneObject& model = object.AddChild("Model");
    model.Add<MeshRenderer>({std::move(mesh)});
    // Taken from where the object stands, so it must be placed before this call. In a row with
    // steps of 1.7 the phase moves on by 0.221 each time, and the pickups bob one after another.
    const float phase = object.GetTransform().Position().x * 0.13f;
    model.Add<ClipPlayer>({.clip = motion.Looping().MoveY("", Keys::Wave(0.1f, phase)), .playsOnEnable = true});
    return model.GetTransform();
}

template <class Pickup>
void BuildSpinningPickup(SceneObject& object, MeshPtr mesh, float radius, float degreesPerSecond)
{
    object.Add<CircleCollider2D>({.radius = radius, .isTrigger = true});
    // The component turns the floating child, not the object, so the trigger and the "Shine"
    // anchor keep still. Pickup must have a setup with these four fields in this order.
    ReportTo(object, object.Add<Pickup>({.vfxAnchor = Anchor(object, "Shine"),
                                         .radius = radius,
                                         .rotateRoot = &AddFloatingModel(object, std::move(mesh)),
                                         .rotateVector = {0, degreesPerSecond, 0}}));
}

/// One new child for each of the entry's "count" pickups, each "step" on from the last.
std::vector<SceneObject*> ReadRow(const ObjectSite& site)
{
    const int count = site.data["count"].Or(1);
    // A wrong count is reported, whereas numbers read with Within are given limits and a default.
    if (count < 1 || count > kMaxRow)
        site.data["count"].Fail(fmt::format("must be from 1 to {}", kMaxRow));
    const Vec2 step = site.data["step"].Or(Vec2(1.7f, 0));
    SceneObject& row = Place(site, Layers::kIgnoreRays, kSpinningZ);
    std::vector<SceneObject*> objects;
    for (int i = 0; i < count; ++i)
        objects.push_back(&row.AddChild(row.Name(), {step * static_cast<float>(i), 0}));
    return objects;
}

void ReadKey(const ObjectSite& site)
{
    static const MeshPtr mesh = KeyMesh();
    BuildSpinningPickup<level::GameplayKey>(Place(site, Layers::kIgnoreRays, kSpinningZ), mesh, 1.1f, 120);
}

void ReadGoldBars(const ObjectSite& site)
{
    static const MeshPtr mesh = GoldBarMesh();
    for (SceneObject* object : ReadRow(site))
        BuildSpinningPickup<level::GoldBar>(*object, mesh, 1, 80);
}

void ReadCoins(const ObjectSite& site)
{
    static const MeshPtr mesh = Contoured(CoinModel());
    for (SceneObject* object : ReadRow(site)) {
        // The same formula as in AddFloatingModel, so that a coin's swing and its bobbing stay in
        // step. Coins swing by 45 degrees through this clip and need no turning component.
        const float phase = object->GetTransform().Position().x * 0.13f;
        AddFloatingModel(*object, mesh, Clip(1.8f).TurnY("", Keys::Wave(45, phase)));
        object->Add<CircleCollider2D>({.radius = 1, .isTrigger = true});
        ReportTo(*object, object->Add<level::CollectableCoin>());
    }
}

void ReadTreasure(const ObjectSite& site)
{
    // kItem is in the mask of the beams in Hazards.cpp; the other pickups are placed on
    // kIgnoreRays, which is not.
    SceneObject& object = Place(site, Layers::kItem, world::kPickupZ);
    object.Add<MeshRenderer>({TreasureMesh(site.data["look"].Or(TreasureLook::Chest))});
    // A kinematic body ignores gravity, so the treasure stays put. Gravity scale and damping
    // matter only if the body is made dynamic.
    object.Add<Body2D>({.type = BodyType2D::Kinematic,
                        .gravityScale = kLooseGravityScale,
                        .linearDamping = Vec2(1.5f),
                        .fixedRotation = true});
    auto& collider = object.Add<CircleCollider2D>({.radius = 0.7f, .isTrigger = true, .material = {0.15f, 0.25f}});
    // The collider must exist first, as the component takes its address; both use the radius 0.7.
    auto& treasure =
        object.Add<level::TreasureBase>({.col = &collider, .radius = 0.7f, .vfxAnchor = Anchor(object, "Shine")});
    ReportTo(object, treasure, level::SceneObjectType::Treasure);
}

} // namespace

void AddPickupReaders(ObjectReaders& readers)
{
    // A key has no settings of its own, hence the empty list.
    readers.Add("key", {}, ReadKey);
    readers.Add("treasure", {"look"}, ReadTreasure);
    readers.Add("coin", {"count", "step"}, ReadCoins);
    readers.Add("goldBar", {"count", "step"}, ReadGoldBars);
}

} // namespace content
