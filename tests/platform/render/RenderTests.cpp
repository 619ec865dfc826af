/*
 * Renders small scenes and checks single pixels, or counts what a draw list would cost. The
 * fixture fixes the screen at 90 by 160 and supplies a camera at z -10 that looks towards positive
 * z. PixelAt projects a world point and reads it from a new screenshot, so a change to the scene
 * shows in the next check. Cost collects a list without drawing it. The tests at the end cover
 * image decoding and the portrait view's placement and need no scene.
 */
#include "platform/device/Screen.h"
#include "platform/model/Model.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Snapshot.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/DataNode.h"
#include "platform/window/Letterbox.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

// Compares all four channels, alpha included, by the length of their difference. The margin of
// 0.03 is nearly 8 steps of 255 in one channel, enough for rounding and JPEG loss.
testing::AssertionResult Shows(Color32 pixel, Color expected)
{
    const Color error = pixel.ToColor() - expected;
    if (glm::length(Vec4(error.r, error.g, error.b, error.a)) < 0.03f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("shows {} {} {} {}", pixel.r, pixel.g, pixel.b, pixel.a);
}

class Rendering : public testing::Test {
protected:
    Rendering() { Screen::SetSize(90, 160); }

    static SceneObject& Place(Vec3 position)
    {
        SceneObject& object = SceneObject::Create("Thing");
        object.GetTransform().SetPosition(position);
        return object;
    }

    static Camera& AddCamera(Camera::Setup setup = {.backgroundColor = Color::Black()})
    {
        return Place({0, 0, -10}).Add<Camera>(setup);
    }

    static MeshRenderer& AddBox(Vec3 position, MaterialPtr material)
    {
        Model box;
        box.Box({1, 1, 1});
        return box.AddTo(Place(position), std::move(material));
    }

    static Color32 PixelAt(const Camera& camera, Vec3 world)
    {
        const Vec3 point = camera.WorldToScreenPoint(world);
        // Screen points count y from the bottom and image rows from the top, so y 0 is read from
        // row 159.
        return Graphics::TakeScreenshot().image.At(static_cast<int>(point.x),
                                                   Screen::Height() - 1 - static_cast<int>(point.y));
    }

    static DrawStats Cost()
    {
        DrawList list;
        Graphics::CollectScreen(list);
        return list.Stats();
    }
};

TEST_F(Rendering, SlowTexturesArriveOneAFrameAndNothingElseWaitsForThem)
{
    AddCamera();
    // The fast texture comes second, so a slow one ahead of it in the scene must not hold it back.
    for (const bool isSlow : {true, false, true, true}) {
        const auto texture = std::make_shared<Texture>(2, 2, [] { return Image(2, 2, kRed); });
        texture->isSlowToPaint = isSlow;
        Place({0, 0, 0}).Add<SpriteRenderer>({.sprite = Sprite::Make(texture), .size = Vec2(1)});
    }
    // The first list shows the fast sprite and one slow one. Each list drawn lets one more slow
    // texture in, until all four are there and the count stays.
    for (const int shown : {2, 3, 4, 4}) {
        DrawList list;
        Graphics::CollectScreen(list);
        list.PostponeSlowTextures();
        EXPECT_EQ(list.Stats().drawCalls, shown);
        Graphics::Render(list, 8, 8);
    }
}

TEST_F(Rendering, ScreenPointsAgreeWithThePictureForEveryKindOfLens)
{
    const Vec3 target(1, -2, 1);
    AddBox(target, Material::Unlit(kRed));
    for (const Camera::Setup& lens :
         {Camera::Setup{}, {.lensShift = {0.2f, -0.3f}}, {.orthographic = true, .lensShift = {0, -0.2f}}}) {
        Camera& camera = AddCamera(lens);
        // Turning the camera about all three axes keeps a swapped axis or a wrong sign from going
        // unnoticed.
        camera.GetTransform().SetEulerAngles({6, 4, 10});
        const Vec3 screen = camera.WorldToScreenPoint(target);
        const Ray ray = camera.ScreenPointToRay(screen);

        EXPECT_TRUE(Shows(PixelAt(camera, target), kRed));
        // The screen point carries its depth in z, which is what lets the way back end at the
        // target itself and not just somewhere on the ray.
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), target), 1e-3f);
        EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, target)), target), 1e-2f);
        // Switched off so that it does not draw into the next lens's picture.
        camera.SetEnabled(false);
    }
}

TEST_F(Rendering, BlendedThingsSortByLayerThenOrderThenDistanceAndHideBehindSolids)
{
    const Camera& camera = AddCamera();
    auto& near = Place({0, 0, 0}).Add<SpriteRenderer>({.color = kRed});
    auto& far = Place({0, 0, 1}).Add<SpriteRenderer>({.color = kGreen});
    EXPECT_TRUE(Shows(PixelAt(camera, {}), kRed));
    far.SetSortingOrder(1);
    EXPECT_TRUE(Shows(PixelAt(camera, {}), kGreen));
    // The layer outranks the order: near still has order 0 against far's 1 but is now drawn last.
    // Half red over green gives (0.5, 0.5, 0).
    near.SetSortingLayer(SortingLayers::kUi);
    near.SetColor(kRed.WithAlpha(0.5f));
    EXPECT_TRUE(Shows(PixelAt(camera, {}), {0.5f, 0.5f, 0}));
    // Adding keeps the green whole: 0.5 red on top of it makes (0.5, 1, 0).
    near.OwnMaterial().blend = BlendMode::Additive;
    EXPECT_TRUE(Shows(PixelAt(camera, {}), {0.5f, 1, 0}));
    // Solids write depth, so the box in front hides both sprites although their layer and order
    // come later.
    AddBox({0, 0, -2}, Material::Unlit(kBlue));
    EXPECT_TRUE(Shows(PixelAt(camera, {}), kBlue));
}

TEST_F(Rendering, LaterCamerasDrawTheirOwnLayersInFront)
{
    // Created first but drawn second because of its order. It clears depth alone, so its green box
    // at z 5 covers the red one at z 0, and the other camera's picture remains around it.
    Camera& front = AddCamera({.order = 1, .clear = CameraClear::DepthOnly, .cullingMask = Layers::Mask(Layers::kUi)});
    AddCamera({.backgroundColor = kBlue});
    AddBox({0, 0, 0}, Material::Unlit(kRed));
    AddBox({0, 0, 5}, Material::Unlit(kGreen)).GetObject().SetLayer(Layers::kUi);

    EXPECT_TRUE(Shows(PixelAt(front, {}), kGreen));
    EXPECT_TRUE(Shows(PixelAt(front, {0, 3, 0}), kBlue));
    front.SetEnabled(false);
    EXPECT_TRUE(Shows(PixelAt(front, {}), kRed));
}

TEST_F(Rendering, AMaterialWrittenThroughARendererIsItsOwn)
{
    const Camera& camera = AddCamera();
    const MaterialPtr shared = Material::Unlit(kRed);
    MeshRenderer& own = AddBox({0, 2, 0}, shared);
    AddBox({0, -2, 0}, shared);
    // The first write gives this renderer a copy of the material. The later change to the shared
    // one must then reach just the second box.
    own.OwnMaterial().SetColor("_MainColor", kGreen);
    shared->SetColor("_MainColor", kBlue);

    EXPECT_TRUE(Shows(PixelAt(camera, {0, 2, 0}), kGreen));
    EXPECT_TRUE(Shows(PixelAt(camera, {0, -2, 0}), kBlue));
    // Without a material the box is not drawn, and the black background shows.
    own.SetMaterial(nullptr);
    EXPECT_TRUE(Shows(PixelAt(camera, {0, 2, 0}), Color::Black()));
}

TEST_F(Rendering, ACrowdIsOneDrawCallAndWhatCannotBeSeenCostsNothing)
{
    AddCamera({.orthographic = true});
    // The boxes have 200 different materials, yet their colours alone must not split the batch.
    for (int i = 0; i < 200; ++i)
        AddBox({0, 0, i}, Material::Lit({i / 200.0f, 0, 0}));
    // These three must add nothing: one is beyond the side of the view, one behind the camera at z
    // -10, and one scaled to no size.
    AddBox({50, 0, 0}, Material::Patterned(SurfacePattern::Rock));
    AddBox({0, 0, -50}, Material::Default());
    AddBox({0, 0, 0}, Material::Default()).GetTransform().SetLocalScale({0, 0, 0});

    EXPECT_EQ(Cost().drawCalls, 1);
    // Seen straight on without perspective, a box shows a single face of two triangles: 200 * 2 =
    // 400. Its other faces are not counted.
    EXPECT_EQ(Cost().triangles, 400);
}

/// A list that is cleared keeps its memory for the next picture, and none of what was in it.
TEST_F(Rendering, AListFilledAgainHoldsOnlyTheNewPicture)
{
    AddCamera();
    AddBox({-1, 0, 0}, Material::Unlit(kRed));
    auto& sprite = Place({1, 0, 0}).Add<SpriteRenderer>({.color = kGreen});
    DrawList reused;
    Graphics::CollectScreen(reused);
    // Fewer batches, in another order, and more indices in one of them.
    sprite.SetEnabled(false);
    AddBox({1, 0, 1}, Material::Unlit(kBlue));
    // The list still holds the first picture. Anything that Clear leaves behind shows up in the
    // comparison with the fresh list.
    reused.Clear();
    Graphics::CollectScreen(reused);

    DrawList fresh;
    Graphics::CollectScreen(fresh);
    // The sizes are asserted, not just expected, because the loops below index both lists by them.
    ASSERT_EQ(reused.Passes().size(), fresh.Passes().size());
    for (size_t pass = 0; pass < fresh.Passes().size(); ++pass) {
        const auto& batches = reused.Passes()[pass].batches;
        ASSERT_EQ(batches.size(), fresh.Passes()[pass].batches.size());
        for (size_t batch = 0; batch < batches.size(); ++batch)
            EXPECT_EQ(batches[batch].indices, fresh.Passes()[pass].batches[batch].indices);
    }
    EXPECT_EQ(reused.Vertices().size(), fresh.Vertices().size());
}

TEST_F(Rendering, MirroredObjectsShowTheirOutside)
{
    const Camera& camera = AddCamera();
    Model model;
    model.Box({2, 2, 2}).Paint(kRed).Stripes(kGreen, 2, Axis::Z);
    // A negative scale on one axis reverses the winding of the triangles. Culling that ignored
    // this would drop the faces turned to the camera and show the far ones from inside.
    model.AddTo(Place({}), Material::Unlit()).GetTransform().SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(Shows(PixelAt(camera, {}), kRed));
}

TEST_F(Rendering, MeshesFollowTheirBonesAndEditsInPlace)
{
    const Camera& camera = AddCamera();
    SceneObject& root = Place({0, 1, 0});
    Transform& arm = root.AddChild("Arm", {0, 1, 0}).GetTransform();
    Model model;
    model.Box({1, 1, 1}).Paint(kRed);
    model.Box({1, 1, 1}).At(0, 3).Paint(kGreen).Bone(1);
    MeshRenderer& renderer = model.AddTo(root, Material::Unlit());
    // The bones are set while the arm is still unturned, in its rest pose. The green box is 3
    // above the root and so 2 above the arm, and a quarter turn about the arm at (0, 2) swings it
    // to (-2, 2).
    renderer.SetBones({&root.GetTransform(), &arm});
    arm.SetLocalEulerAngles({0, 0, 90});

    EXPECT_TRUE(Shows(PixelAt(camera, {0, 1, 0}), kRed));
    EXPECT_TRUE(Shows(PixelAt(camera, {-2, 2, 0}), kGreen));
    // The mesh is edited without telling the renderer, which must still draw the new colours.
    std::ranges::fill(renderer.SharedMesh()->colors, Color32::From(kBlue));
    EXPECT_TRUE(Shows(PixelAt(camera, {0, 1, 0}), kBlue));
    // The triangles now name vertices that no longer exist, and the mesh must be left out instead
    // of read past its end.
    renderer.SharedMesh()->vertices.resize(3);
    EXPECT_EQ(Cost().triangles, 0);
}

TEST_F(Rendering, TexturesStandUprightAndShowLaterChanges)
{
    const Camera& camera = AddCamera();
    const TexturePtr texture = Texture::Make(Image(8, 8, kRed));
    Place({}).Add<SpriteRenderer>({.sprite = Sprite::Make(texture), .size = Vec2(4)});
    EXPECT_TRUE(Shows(PixelAt(camera, {1, 1, 0}), kRed));

    // The first check has already drawn the texture, so the change must reach one in use. Columns
    // 4 to 7 and rows 0 to 3 are the upper right quarter, since row 0 is the top.
    texture->Paste(Image(4, 4, kGreen), 4, 0);
    EXPECT_TRUE(Shows(PixelAt(camera, {1, 1, 0}), kGreen));
    EXPECT_TRUE(Shows(PixelAt(camera, {1, -1, 0}), kRed));
    EXPECT_TRUE(Shows(PixelAt(camera, {-1, 1, 0}), kRed));
}

TEST_F(Rendering, AnIconIsDrawnOnlyOnceItIsShown)
{
    const Camera& camera = AddCamera({.backgroundColor = kBlue});
    int builds = 0;
    const TexturePtr icon = SnapshotTexture([&] {
        ++builds;
        Model ball;
        // The ball lies far from the origin, so the snapshot has to frame whatever was built.
        ball.Sphere(7).At(30, 0).Paint(kRed).Glowing();
        return ball.Build();
    });
    Place({}).Add<SpriteRenderer>({.sprite = Sprite::Make(icon), .size = Vec2(4)});
    tests::RunFrames(2);
    // Running frames does not draw the icon, so its model is not built yet. The two screenshots
    // below build it once between them.
    EXPECT_EQ(builds, 0);

    EXPECT_TRUE(Shows(PixelAt(camera, {1.5f, 0, 0}), kRed));
    EXPECT_TRUE(Shows(PixelAt(camera, {1.8f, 1.8f, 0}), kBlue));
    EXPECT_EQ(builds, 1);
}

TEST_F(Rendering, OverlayIsInPixelsAndHonoursItsClip)
{
    struct Panel : Drawable {
        DrawPass Pass() const override { return DrawPass::Overlay; }
        void Draw(const View& view, DrawList& list) override
        {
            // The quad fills the view, so the clip alone sets its limits. Counted from the bottom
            // left, it covers columns 10 to 29 and the lowest 40 rows, which are image rows 120 to
            // 159.
            list.AddQuad({.clip = Rect{10, 0, 20, 40}},
                         {{{{0, 0, 0}}, {{0, view.size.y, 0}}, {{view.size, 0}}, {{view.size.x, 0, 0}}}});
        }
    };
    Place({}).Add<Panel>();
    const Image image = Graphics::TakeScreenshot().image;
    EXPECT_TRUE(Shows(image.At(11, 121), Color::White()));
    EXPECT_TRUE(Shows(image.At(8, 121), Color::Black()));
    EXPECT_TRUE(Shows(image.At(11, 118), Color::Black()));
}

TEST(Images, SurviveEncodingAndRefuseWhatIsNoImage)
{
    Image image(16, 8, kRed);
    // A half-transparent pixel shows whether PNG keeps colour and alpha exactly. JPEG is lossy, so
    // it is checked with a margin and away from this pixel.
    image.At(3, 1) = {10, 20, 30, 40};
    EXPECT_EQ(Image::Decode(image.EncodePng())->pixels, image.pixels);
    EXPECT_TRUE(Shows(Image::Decode(image.EncodeJpg(100))->At(14, 6), kRed));
    const auto drawn =
        Image::Decode(R"(<svg width="2" height="1"><rect width="2" height="1" fill="#00f"/></svg>)", {40, 40});
    EXPECT_EQ(drawn->width, 40);
    EXPECT_TRUE(Shows(drawn->At(20, 10), kBlue));

    EXPECT_FALSE(Image::Decode(""));
    EXPECT_FALSE(Image::Decode(R"(<svg width="2" height="1"><rect width="2" height="1"/><re)"));
    // 40 bytes hold the PNG signature and header, 8 + 25, but not the picture, so a valid start
    // must not be enough.
    EXPECT_FALSE(Image::Decode(image.EncodePng().substr(0, 40)));
    try {
        Texture::Load("missing/picture.svg");
        // Reached when nothing was thrown. The error has to name the path that was asked for.
        ADD_FAILURE();
    } catch (const AssetError& error) {
        EXPECT_NE(std::string(error.what()).find("missing/picture.svg"), std::string::npos);
    }
}

TEST(Letterbox, KeepsTheViewPortraitAndCentred)
{
    EXPECT_EQ(Letterbox({540, 960}), (Rect{0, 0, 540, 960}));
    EXPECT_EQ(Letterbox({450, 960}), (Rect{0, 0, 450, 960}));
    // Too wide a window is cut to 9:16: 960 * 9 / 16 = 540, with (1940 - 540) / 2 = 700 on either
    // side.
    EXPECT_EQ(Letterbox({1940, 960}), (Rect{700, 0, 540, 960}));
    // Too tall a window is cut to 9:21: 90 * 21 / 9 = 210, with (1010 - 210) / 2 = 400 above and
    // below. Shapes between the two limits, such as 450 by 960, are filled whole.
    EXPECT_EQ(Letterbox({90, 1010}), (Rect{0, 400, 90, 210}));
}

} // namespace
