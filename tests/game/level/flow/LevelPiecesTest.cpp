/*
 * Tests single pieces of a level on bare scene objects: the finish button, the touch manager and
 * two backgrounds. The first two tests drive their component directly, by simulated time or by
 * touch calls made by hand. The background tests start the game first and then check the
 * placement, tiling and tint that come out of the parameters.
 */
#include "game/level/dressing/BackgroundTile.h"
#include "game/level/dressing/BaseTiledBackground.h"
#include "game/level/dressing/LevelBackgrounds.h"
#include "game/level/finish/CompleteButton.h"
#include "game/level/input/TouchManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/Frames.h"
#include "tests/support/StartedGame.h"

using namespace game;
using namespace game::level;

namespace {

TEST(CompleteButton, BouncesAgainAfterItWasHiddenInTheMiddleOfABounce)
{
    auto& button = SceneObject::Create("Button").Add<CompleteButton>({});
    const auto scale = [&] { return button.GetTransform().LocalScale().x; };
    button.SetBouncingRequest(true);
    button.Show();
    // Fatal, because hiding the button in the middle of a bounce needs a bounce to interrupt.
    ASSERT_TRUE(tests::RunUntil([&] { return button.IsBouncing(); }));

    button.Hide();
    tests::RunSeconds(1);
    EXPECT_EQ(scale(), 0);
    EXPECT_FALSE(button.IsBouncing());

    // The bouncing request is not repeated, so it has to survive the hiding. The scale is checked
    // along with the flag, because a flag left on while the button stands still would be no
    // bounce.
    button.Show();
    EXPECT_TRUE(tests::RunUntil([&] { return button.IsBouncing() && scale() > 1.1f; }));
}

TEST(TouchManager, KeepsOneTrailAFingerAndDropsEventsOutOfTurn)
{
    auto& touches = SceneObject::Create("Touches").Add<TouchManager>();
    std::vector<std::string> heard;
    // The name is captured by value since the handler outlives this call, while the list and the
    // manager are referred to, so the count is the one at the time of the event.
    const auto listen = [&](const char* name) {
        return [&, name](int finger, const TouchInfo& touch) {
            heard.push_back(fmt::format("{} {}: {} samples, {} down", name, finger, touch.fingerPositionsInfo.size(),
                                        touches.TouchesCount()));
        };
    };
    TouchManager::OnTouchBegan.Subscribe(&touches, listen("began"));
    TouchManager::OnTouchMove.Subscribe(&touches, listen("moved"));
    TouchManager::OnTouchEnded.Subscribe(&touches, listen("ended"));

    // Of these seven calls four are heard. The move before any touch, the second start of finger 1
    // and its second end are dropped. The move adds a sample to the first one, making two.
    touches.TouchMoved(1, {1, 1});
    touches.TouchBegan(1, {2, 2});
    touches.TouchBegan(1, {3, 3});
    touches.TouchBegan(2, {4, 4});
    touches.TouchMoved(1, {5, 5});
    touches.TouchEnded(1);
    touches.TouchEnded(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"began 1: 1 samples, 1 down", "began 2: 1 samples, 2 down",
                                               "moved 1: 2 samples, 2 down", "ended 1: 2 samples, 2 down"}));
    // The end event still counted two fingers down, so a finger is removed after its listeners
    // have run. Finger 2 remains.
    EXPECT_EQ(touches.TouchesCount(), 1);
}

using Backdrops = tests::StartedGame;

TEST_F(Backdrops, TheBackWallRepeatsItsTextureByItsOwnUnits)
{
    Start();
    SceneObject& wall = SceneObject::Create("Wall");
    wall.GetTransform().SetLocalScale(Vec3(0.01f));
    auto& image = wall.AddChild("Image").Add<SpriteRenderer>({});
    SceneObject& markers = SceneObject::Create("Markers");
    wall.Add<LevelBottomBackground>({.placement = {&image, &markers.AddChild("From", {-5, -30, 0}).GetTransform(),
                                                   &markers.AddChild("To", {15, 0, 0}).GetTransform()}});

    // The image starts at the "From" marker, pushed back to z = 3.8.
    EXPECT_LT(glm::distance(image.GetTransform().Position(), Vec3(-5, -30, 3.8f)), 1e-3f);
    // The markers span 20 by 30 units, and 20 / 14.29 and 30 / 27.27 give a tile of about 1.4 by
    // 1.1 units. The wall's own scale of 0.01 must not enter into it.
    EXPECT_LT(glm::distance(image.SharedMaterial()->textureScale, Vec2(14.29f, 27.27f)), 0.01f);
}

TEST_F(Backdrops, TheSkylineCoversItsWidthWithTintedTilesHoweverOftenItIsRebuilt)
{
    Start();
    SceneObject& skyline = SceneObject::Create("Skyline");
    Transform& tiles = skyline.AddChild("Tiles").GetTransform();
    // Rebuilt explicitly once more after being added, so tiles that pile up would show in the
    // count below.
    skyline.Add<LevelTiledBackground>({.tilesRoot = &tiles, .width = 50}).Rebuild();
    session.RunFrame();

    ASSERT_EQ(tiles.ChildCount(), 3);
    // Tiles stand one tile width apart, so the third is two widths from the first.
    EXPECT_EQ(tiles.Child(2).LocalPosition().x, 2 * skyline.GetInChildren<BackgroundTile>()->Width());
    EXPECT_EQ(skyline.GetInChildren<Renderer>()->SharedMaterial()->color, CurrentColorScheme().backgroundTileColor);
}

} // namespace
