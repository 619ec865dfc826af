/*
 * Builds the trader's stall from model parts, animates its shutter, awning and seller, and
 * registers the reader for the kind "shop". ReadBooth puts the stall together first, then the
 * detector, signs and camera rig, and hands pointers to them to Shop. Stall and seller have
 * separate graphs that answer to the same triggers, "Open" and "Close", and
 * ShopAnimationController receives both sides. The models and their placement share the constants
 * below, so that changing one moves the matching parts together.
 */
#include "content/rewards/Booth.h"

#include "content/characters/CharacterBody.h"
#include "content/characters/clips/Repertoire.h"
#include "content/level/CameraRigs.h"
#include "content/level/WorldScale.h"
#include "content/rewards/RewardKit.h"
#include "game/rewards/shop/Shop.h"
#include "game/rewards/shop/ShopAnimationController.h"
#include "game/rewards/shop/ShopOpenDetector.h"
#include "platform/model/Model.h"
#include "platform/ui/Canvas.h"

namespace content {
namespace {

using namespace rewards;

// The booth stands between the prisoners' lane and the back wall.
constexpr float kFront = world::kActorZ + 0.85f;
constexpr float kBack = world::kBackWallZ - 0.1f;
constexpr float kMiddle = (kFront + kBack) / 2;
constexpr float kHalfWidth = 2.5f;
constexpr float kCounterTop = 1.2f;
constexpr float kWindowTop = 4.15f;
constexpr float kSignY = 5.3f;
constexpr float kRoomHeight = 6.5f;
/// Prisoners stop this far from the middle, where they hide nothing of it.
constexpr float kCustomerDistance = 2.5f;

constexpr std::uint32_t kPurple = 0x8546e8, kCream = 0xfff4e0, kBrass = 0xffc928, kWood = 0xd98a3e;

// Heights count from the floor, and depths are kFront and kBack themselves, so the stall's node is
// added without an offset of its own.
Model StallModel()
{
    Model stall;
    // The centre at 4.15 / 2 + 0.15 = 2.225 is half of the panel's 4.45 height, so it stands
    // exactly on the floor.
    stall.Box({2 * kHalfWidth, kWindowTop + 0.3f, 0.2f})
        .At(0, kWindowTop / 2 + 0.15f, kBack)
        .Paint(0xffb45e, 0xffe6a8)
        .Glowing();
    stall.Box({2 * kHalfWidth, kCounterTop, 0.5f}, 0.08f)
        .Stripes(0x6f35d0, 9, Axis::X)
        .At(0, kCounterTop / 2, kFront + 0.25f)
        .Paint(kPurple);
    // The board is centred on kCounterTop, so its upper face lies 0.12 higher, at 1.32. The lowest
    // coin is placed to match: its centre at 1.37 less half of its 0.09 thickness gives 1.325.
    stall.Box({2 * kHalfWidth + 0.5f, 0.24f, 0.75f}, 0.1f).At(0, kCounterTop, kFront + 0.2f).Paint(kWood);
    stall.Extrude(StarOutline(5, 0.42f, 0.2f), 0.12f, 0.03f).At(0, 0.55f, kFront).Paint(kBrass).Glossy();
    stall.Box({0.36f, kWindowTop + 0.3f, kBack - kFront}, 0.1f)
        .At(kHalfWidth, kWindowTop / 2 + 0.15f, kMiddle)
        .Mirror()
        .Paint(kWood);

    // The wares, on shelves to both sides of the seller.
    stall.Box({1.3f, 0.12f, 0.5f}).At(1.7f, 2.6f, kBack - 0.3f).Mirror().Paint(0xa85f28);
    stall.Dome(0.3f).At(-1.7f, 2.72f, kBack - 0.4f).Paint(0xff5a4e);
    stall.Cylinder(0.46f, 0.07f).At(-1.7f, 2.71f, kBack - 0.4f).Paint(0xff5a4e);
    stall.Box({0.62f, 0.55f, 0.45f}, 0.05f).Stripes(kBrass, 3, Axis::X).At(1.7f, 2.94f, kBack - 0.35f).Paint(0x4fbaff);
    stall.Cylinder(0.24f, 0.09f, 0.02f)
        .At(1.5f, kCounterTop + 0.17f, kFront + 0.7f)
        .Repeat(5, {0.01f, 0.1f, 0})
        .Paint(kBrass)
        .Glossy();
    stall.Torus(0.28f, 0.14f).Along(Axis::Z).At(-1.6f, kCounterTop + 0.5f, kFront + 0.8f).Paint(0x3d4158);

    stall.Box({3.9f, 1.3f, 0.24f}, 0.11f).At(0, kSignY, kFront).Paint(kBrass);
    // Smaller than the brass plate and 0.05 nearer to the viewer, so that the brass remains as a
    // border. Its front face is at kFront - 0.05 - 0.12 = kFront - 0.17, which AddSign has to
    // clear.
    stall.Box({3.6f, 1.02f, 0.24f}, 0.08f).At(0, kSignY, kFront - 0.05f).Paint(0x4a2fa8);
    return stall;
}

/// Hangs from its hinge, which is the origin.
Model AwningModel()
{
    // Has to be odd: stripe - kStripes / 2 is integer arithmetic, so 0 to 6 become -3 to 3,
    // centred on the hinge, and both outermost stripes come out red.
    constexpr int kStripes = 7;
    constexpr float kStripe = (2 * kHalfWidth + 0.9f) / kStripes;
    Model awning;
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        const float x = kStripe * static_cast<float>(stripe - kStripes / 2);
        const Ink color = stripe % 2 == 0 ? 0xff5a4e : kCream;
        awning.Box({kStripe, 0.1f, 1.05f}).Turn(-32, 0, 0).At(x, -0.27f, -0.43f).Paint(color);
        awning.Cylinder(kStripe / 2, 0.1f)
            .Sides(12)
            .Along(Axis::Z)
            .Scale(1, 1, 0.7f)
            .At(x, -0.58f, -0.86f)
            .Paint(color);
    }
    return awning;
}

/// Hangs from the top of the window, so that scaling it rolls it up.
Model ShutterModel()
{
    // Reaches from the window's top to the counter, 4.15 - 1.2 = 2.95, so that the shutter closes
    // the window exactly at scale 1.
    constexpr float kHeight = kWindowTop - kCounterTop;
    Model shutter;
    shutter.Box({2 * kHalfWidth - 0.2f, kHeight, 0.08f}).Stripes(0x9fb4d6, 12).At(0, -kHeight / 2).Paint(0xc3d3ea);
    shutter.Box({1, 0.16f, 0.14f}, 0.05f).At(0, 0.35f - kHeight, -0.06f).Paint(0x62688a);
    return shutter;
}

// The clips address the stall's children by name, so "Shutter" and "Awning" must match the nodes
// made in ReadBooth. Key times are shares of a clip's length: in the 0.7 s opening, the shutter is
// up at 0.6, which is 0.42 s, and the awning settles at the end.
AnimatorGraph BoothGraph()
{
    // Above 0, so that a roll of 0.04 * 2.95, about 0.12 units, stays visible at the top of the
    // window.
    constexpr float kRolledUp = 0.04f;
    const Clip open = Clip(0.7f)
                          .ScaleY("Shutter", {{0, 1}, {0.6f, kRolledUp, Ease::InOutQuad}})
                          .TurnX("Awning", {{0.3f, 0}, {0.6f, 22}, {1, 0, Ease::OutBounce}});
    AnimatorGraph graph;
    graph.State("Closed").On("Open", "Open");
    // Open names no following state, so the booth stays open until "Close". The closing clip then
    // holds the shutter up for 0.45 * 1.3 s, about 0.59 s.
    graph.State("Open", open).On("Close", "Close");
    // The shutter waits for the seller's bow.
    graph.State("Close", Clip(1.3f).ScaleY("Shutter", {{0.45f, kRolledUp}, {1, 1, Ease::OutBounce}})).Then("Closed");
    return graph;
}

// Away keeps the seller 0.6 low and Greet rises from that same -0.6, so the two join without a
// jump. "Close" leads to the bow from Greet as well as from Pitch. Bow lasts 1.3 s like the
// booth's closing clip; keep them equal, so that the seller sinks away just as the shutter is
// down.
AnimatorGraph SellerGraph()
{
    using namespace clips;
    const Motion greet = Act::Once("Greet", 1.2f)
                             .Arms(0, {20, 20, 125, 105, 125, 40}, 20)
                             .Rise({-0.6f, -0.4f, 0.35f, 0, 0.15f, 0})
                             .Mouth(1.6f);
    const Motion pitch = Act::Loop("Pitch", 2.4f)
                             .Arm(kLeftSide, 35, 15, 60)
                             .Arm(kRightSide, 10, Keys::Wave(16, 0, 100, 3), 20)
                             .Chest(0, Keys::Wave(10), Keys::Wave(4))
                             .Head(-4, Keys::Wave(10, 0.2f, 12))
                             .Mouth(Keys::Wave(0.4f, 0, 1.2f, 6))
                             .Rise(Hops(0.05f, 4))
                             .Blink(0.7f);
    AnimatorGraph graph;
    graph.State("Away", Act::Loop("Away", 1).Rise(-0.6f)).On("Open", "Greet");
    graph.State("Greet", greet).On("Close", "Bow", 0.1f).Then("Pitch", 0.2f);
    graph.State("Pitch", pitch).On("Close", "Bow", 0.1f);
    graph.State("Bow", Act::Once("Bow", 1.3f).Chest({0, 25, 25, 0}).Eyes(0.3f)).Then("Away");
    return graph;
}

SellerAnimationController& AddSeller(SceneObject& booth)
{
    SceneObject& seller = booth.AddChild("Seller", {0, 0.62f, kMiddle + 0.2f});
    seller.GetTransform().SetLocalEulerAngles({0, 180, 0});
    return seller.Add<SellerAnimationController>({.animator = &BuildSellerBody(seller, SellerGraph()).animator});
}

// Lays the sign out in design units, 100 to a unit of the level. Icon and title together span -167
// to 168, about 3.35 units, which fits the 3.6 wide plate of StallModel.
Transform& AddSign(SceneObject& booth, const char* icon, std::string text)
{
    constexpr float kWorldUnitsPerDesignUnit = 0.01f;
    SceneObject& sign = booth.AddChild("Sign");
    Canvas::Attach(sign, {.mode = CanvasMode::World});
    // This is 0.03 in front of the plate's face; further back, the plate would cover the sign. The
    // signs for skins and cars both get this place, so they would overlap if shown together.
    sign.GetTransform().SetLocalPosition({0, kSignY, kFront - 0.2f});
    sign.GetTransform().SetLocalScale(Vec3(kWorldUnitsPerDesignUnit));
    kit::AddIcon(sign, icon, Placement::Centered({-122, 0}, {90, 90}));
    kit::AddTitle(sign, std::move(text), 76, Placement::Centered({48, 0}, {240, 96}));
    return sign.GetTransform();
}

void ReadBooth(const ObjectSite& site)
{
    SceneObject& booth = site.object;
    // The room is wider on the left, where customers stop: it runs from -4.5, 2 units beyond them,
    // to 3.5, 1 unit beyond the stall.
    site.OpenRoom(-kCustomerDistance - 2, kHalfWidth + 1, kRoomHeight);

    SceneObject& stall = booth.AddChild("Stall");
    StallModel().AddTo(stall);
    AwningModel().AddTo(stall.AddChild("Awning", {0, kWindowTop + 0.55f, kFront}));
    ShutterModel().AddTo(stall.AddChild("Shutter", {0, kWindowTop, kFront + 0.15f}));
    auto& animation = stall.Add<ShopAnimationController>(
        {.animator = &stall.Add<Animator>({.graph = BoothGraph()}), .seller = &AddSeller(booth)});

    // Reaches kCustomerDistance to either side, so its edge lies where prisoners stop. The offset
    // of half the height puts its lower edge on the floor.
    auto& detector = booth.Add<ShopOpenDetector>({.size = {2 * kCustomerDistance, kRoomHeight},
                                                  .offset = {0, kRoomHeight / 2},
                                                  .mask = Layers::Mask(Layers::kCharacter)});
    // The screen's cards cover what lies below the floor.
    SceneObject& view = booth.AddChild("View", {-0.7f, 0, 0});
    booth.Add<Shop>({.signs = {{ProductsType::Skins, &AddSign(booth, "shirt", "SKINS")},
                               {ProductsType::Cars, &AddSign(booth, "car", "CARS")}},
                     .animationController = &animation,
                     .openDetector = &detector,
                     .virtualCamera = &BuildFixedRig(view, view.GetTransform(), 1.7f, 0.595f),
                     .idleVfxAnchor = &booth.AddChild("Glitter", {0, 3.5f, world::kActorZ}).GetTransform()});
}

} // namespace

void AddBoothReader(ObjectReaders& readers)
{
    // The list of fields is empty because ReadBooth takes nothing from the site's data.
    readers.Add("shop", {}, ReadBooth);
}

} // namespace content
