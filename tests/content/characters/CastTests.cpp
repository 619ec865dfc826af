/*
 * Builds the characters and cars straight from their content functions and checks their looks,
 * their triangle counts and their animation. Bodies are spawned without a running game; triggers
 * and parameters are set on their animators, and frames are then run to let the poses develop.
 * Style tests compare joint positions between figures, fight tests count clip events, and skin
 * tests look at the hat, bag and renderers found under the body's root.
 */
#include "content/Install.h"
#include "content/cars/CarDesign.h"
#include "content/characters/CharacterBody.h"
#include "content/characters/Skeleton.h"
#include "content/characters/skins/Skins.h"
#include "game/level/characters/skins/Accessory.h"
#include "game/level/objects/car/CarModel.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/Frames.h"

using namespace content;
using rewards::CarSkinType;
using rewards::CharacterSkinType;

namespace {

/// A dozen prisoners and the car must leave most of a frame's triangles to the level; about half of these are drawn.
constexpr int kMostSkinTriangles = 2800;
constexpr int kMostCarTriangles = 4500;

class Cast : public testing::Test, public Trackable {
protected:
    Cast() { Install(); }

    static CharacterBody Spawn(CharacterBody (*build)(SceneObject&)) { return build(SceneObject::Create("Actor")); }

    static CharacterBody StandingPrisoner()
    {
        const CharacterBody body = Spawn(BuildPrisonerBody);
        body.animator.SetTrigger("StandUp");
        return body;
    }

    /// How far apart the joints of two figures are.
    static float Difference(const CharacterBody& a, const CharacterBody& b)
    {
        float sum = 0;
        for (const Joint& joint : kSkeleton) {
            const auto tip = [&](const CharacterBody& body) {
                // The point lies a quarter unit below the joint in the joint's own space, so a
                // joint that merely turns in place also counts as moved. Points are compared in
                // world space, so both figures must stand at the same spot.
                return body.root.GetTransform().FindDescendant(joint.name)->TransformPoint({0, -0.25f, 0});
            };
            sum += glm::distance(tip(a), tip(b));
        }
        // The mean over all joints, so that the threshold does not depend on how many the skeleton
        // has.
        return sum / kSkeleton.size();
    }
};

TEST_F(Cast, EverySkinAndCarIsItsOwnAndWithinBudget)
{
    const tests::LogCapture log;
    std::set<std::string> icons;
    size_t count = 0;
    const auto checkIcons = [&](const CatalogueKey& key) {
        const ContentStorage& catalogue = ContentStorage::Instance();
        // A failed assertion leaves only this lambda, before both the insert and the count, so a
        // missing icon does not upset the comparison of the two totals.
        ASSERT_TRUE(catalogue.IconByType(key) && catalogue.DisabledIconByType(key)) << key.name;
        // Shrinking to 8 by 8 pixels makes icons that differ only in fine detail collapse into one
        // entry, which leaves the set smaller than the count.
        icons.insert(catalogue.IconByType(key)->texture->Pixels().Resized(8, 8).EncodePng());
        ++count;
    };
    for (const CharacterSkinType type : EnumValues<CharacterSkinType>()) {
        if (type == CharacterSkinType::None)
            continue;
        checkIcons(type);
        EXPECT_TRUE(SkinOutfit(type).bag) << EnumName(type);
        EXPECT_LE(SkinOutfit(type).Portrait()->TriangleCount(), kMostSkinTriangles) << EnumName(type);
    }
    for (const CarSkinType type : EnumValues<CarSkinType>()) {
        if (type == CarSkinType::None)
            continue;
        checkIcons(type);
        EXPECT_LE(CarDesign::Of(type).Assembled()->TriangleCount(), kMostCarTriangles) << EnumName(type);
        // Accepts widths from 4.4 to 6.0.
        EXPECT_NEAR(ContentStorage::Instance().PrefabByType(type)->Get<level::CarModel>()->Width(), 5.2f, 0.8f)
            << EnumName(type);
    }
    EXPECT_EQ(icons.size(), count);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

TEST_F(Cast, EveryStyleMovesDifferently)
{
    // One row for each set of styles: who performs it, the parameter that picks the style, how
    // many styles there are, and the parameter set to 1 to bring the movement on.
    struct Family {
        CharacterBody (*build)(SceneObject&);
        std::string parameter;
        int count;
        std::string switchedOn;
    };
    const Family families[] = {
        {BuildPrisonerBody, "RunType", 8, "Speed"},
        {BuildPrisonerBody, "IdleType", 5, ""},
        {BuildPrisonerBody, "FallType", 4, "IsFalling"},
        {BuildPrisonerBody, "FightType", 5, "Fight"},
        {BuildPolicemanBody, "FightType", 4, "Fight"},
        {BuildDancerBody, "DanceType", 6, ""},
        {BuildWorkerBody, "RunType", 6, ""},
        {BuildWorkerBody, "DanceType", 6, "Dance"},
    };
    for (const Family& family : families) {
        std::vector<CharacterBody> bodies;
        for (int style = 1; style <= family.count; ++style) {
            Animator& animator = bodies.emplace_back(Spawn(family.build)).animator;
            animator.SetTrigger("StandUp");
            animator.SetFloat(family.parameter, static_cast<float>(style));
            animator.SetFloat(family.switchedOn, 1);
        }
        // Gives the figures a second to get up and into their styles before anything is measured.
        tests::RunSeconds(1);
        // Two styles may pass through the same pose for a moment, so each pair is judged by its
        // greatest difference over 60 samples, two frames apart.
        std::map<std::pair<int, int>, float> largest;
        for (int frame = 0; frame < 60; ++frame) {
            tests::RunFrames(2);
            for (int a = 0; a < family.count; ++a)
                for (int b = 0; b < a; ++b)
                    largest[{a, b}] = std::max(largest[{a, b}], Difference(bodies[a], bodies[b]));
        }
        for (const auto& [pair, difference] : largest)
            EXPECT_GT(difference, 0.1f) << family.parameter << ' ' << pair.first + 1 << " and " << pair.second + 1;
    }
}

TEST_F(Cast, AttacksKeepTheirBeatWhileTheStyleChanges)
{
    for (const auto& [build, hitsInEightSeconds] : {std::pair{&BuildPrisonerBody, 15}, {&BuildPolicemanBody, 10}}) {
        const CharacterBody body = Spawn(build);
        int hits = 0;
        int style = 1;
        body.animator.OnClipEvent("OnHit", {this, [&] { ++hits; }});
        // Changes the style after each completed hit, staying within 1 to 5: from style 1 the
        // values set are 3, 4, 5, 1, 2 and so on. The number of hits must come out the same
        // whichever clips are played.
        body.animator.OnClipEvent("OnHitCompleted",
                                  {this, [&] { body.animator.SetInt("FightType", ++style % 5 + 1); }});
        body.animator.SetTrigger("Fight");
        tests::RunSeconds(8.1f);
        body.animator.SetTrigger("StopFighting");
        // Hits are counted only after two more seconds, so one that lands after the stop would
        // spoil the total.
        tests::RunSeconds(2);
        EXPECT_EQ(hits, hitsInEightSeconds);
        // The callbacks refer to hits and style, which end with this iteration, so the body has to
        // go at once rather than at a later frame.
        body.root.DestroyImmediate();
    }
}

TEST_F(Cast, AStopThatComesTooLateDoesNotEndTheNextClimb)
{
    // The animator is a reference inside the returned CharacterBody, so it outlives that
    // temporary.
    Animator& animator = StandingPrisoner().animator;
    // StopClimbing arrives when the fight has already replaced the climb. If it stayed pending, it
    // would cut off the second climb, and the state at the end would not be Climbing.
    for (const char* trigger : {"Climb", "Fight", "StopClimbing", "StopFighting", "Climb"}) {
        tests::RunSeconds(0.5f);
        animator.SetTrigger(trigger);
    }
    tests::RunSeconds(0.5f);
    EXPECT_EQ(animator.StateName(), "Climbing");
}

TEST_F(Cast, ChangingSkinSwapsBodyHatAndBagOnlyOnAChange)
{
    const CharacterBody body = Spawn(BuildDancerBody);
    level::CharacterSkinChanger& changer = *body.skinChanger;
    const MeshRenderer& figure = *body.root.GetInChildren<MeshRenderer>();
    changer.Initialize();
    changer.ApplySkin(CharacterSkinType::BlueCop);
    // A Ref turns empty once its object is destroyed, which lets the test tell a kept hat from a
    // new one and see the old one go.
    const Ref<level::Hat> hat = body.root.GetInChildren<level::Hat>();
    ASSERT_TRUE(hat);
    EXPECT_FALSE(body.root.GetInChildren<level::Bag>());

    // Applying the same skin again must keep the very same hat object, while the bag can still be
    // switched on separately.
    changer.ApplySkin(CharacterSkinType::BlueCop);
    changer.SetIsBagVisible(true);
    tests::RunFrames();
    EXPECT_EQ(body.root.GetInChildren<level::Hat>(), hat.Get());

    changer.ApplySkin(CharacterSkinType::Alien);
    // Checked before any frame has run: the old hat and bag must leave the body at once, so that
    // the old and new pieces are not found together.
    EXPECT_FALSE(body.root.GetInChildren<level::Hat>());
    EXPECT_EQ(body.root.GetAllInChildren<level::Bag>().size(), 1u);
    EXPECT_EQ(figure.SharedMesh(), SkinOutfit(CharacterSkinType::Alien).body);
    tests::RunFrames();
    EXPECT_FALSE(hat);

    // None strips the figure of its material and takes the bag away, even though the bag is still
    // set to be visible.
    changer.ApplySkin(CharacterSkinType::None);
    EXPECT_FALSE(figure.SharedMaterial());
    EXPECT_FALSE(body.root.GetInChildren<level::Bag>());
}

TEST_F(Cast, ACommonMaterialCoversEveryPieceUntilItIsReset)
{
    const CharacterBody body = Spawn(BuildDancerBody);
    body.skinChanger->ApplySkin(CharacterSkinType::BlueCop);
    const auto piecesIn = [&](const MaterialPtr& material) {
        return std::ranges::count(body.root.GetAllInChildren<MeshRenderer>(), material, &Renderer::SharedMaterial);
    };
    const MaterialPtr ghost = Material::Unlit();
    // Two common materials in a row: the second must replace the first on every piece, and the
    // reset must bring back the pieces' own material rather than the first common one.
    body.skinChanger->SetCommonMaterial(Material::Unlit());
    body.skinChanger->SetCommonMaterial(ghost);
    EXPECT_EQ(piecesIn(ghost), 3);
    body.skinChanger->ResetMaterials();
    EXPECT_EQ(piecesIn(Material::Default()), 3);
}

} // namespace
