/*
 * Checks when particle systems count as alive and where their particles are born. Play, Stop and
 * Clear on a parent reach the system below it, while HasLife answers for the asked system alone.
 * Frames have to run for particles to be born and to age.
 */
#include "platform/particles/ParticleSystem.h"
#include "platform/render/DrawList.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using tests::RunFrames;
using tests::RunSeconds;

TEST(ParticleTest, HasLifeFromPlayUntilTheLastParticleOfItsOwnDies)
{
    SceneObject& root = SceneObject::Create("Effect");
    auto& burst = root.Add<ParticleSystem>({.emission = {.burst = 5}, .life = 0.5f});
    auto& stream = root.AddChild("Stream").Add<ParticleSystem>({.emission = {.perSecond = 20, .loops = true}});
    burst.Play();
    EXPECT_TRUE(burst.HasLife() && stream.HasLife());
    RunSeconds(0.25f);
    burst.Pause();
    RunSeconds(2);
    // Paused at 0.25 of their 0.5 seconds, the particles do not age.
    EXPECT_EQ(burst.ParticleCount(), 5);

    burst.Play();
    RunSeconds(2);
    EXPECT_FALSE(burst.HasLife()) << "resuming does not burst again";
    EXPECT_NEAR(stream.ParticleCount(), 20, 1);
    burst.Stop();
    RunSeconds(0.5f);
    // Stop ends the emission and lets living particles finish; Clear removes them at once.
    EXPECT_TRUE(stream.HasLife());
    burst.Clear();
    EXPECT_FALSE(stream.HasLife());
}

TEST(ParticleTest, PlaysAgainWhenTakenFromAPoolAndIsBornWhereItWasThenPlaced)
{
    SceneObject& idle = SceneObject::Create("Idle");
    idle.SetActive(false);
    SceneObject& root = SceneObject::Create("Effect");
    auto& system = root.Add<ParticleSystem>({.emission = {.burst = 1}, .look = {.size = 0.2f}, .playsOnEnable = true});
    RunFrames();
    root.GetTransform().SetParent(&idle.GetTransform());
    EXPECT_FALSE(system.HasLife());

    root.GetTransform().SetParent(nullptr);
    root.GetTransform().SetPosition({0.5f, 0, 0});
    root.GetTransform().SetLocalScale(Vec3(2));
    // The particle is born in this frame, so it belongs where the object stands now, at 0.5, and
    // not where it goes next.
    RunFrames();
    root.GetTransform().SetPosition({-0.5f, 0, 0});
    DrawList list;
    list.BeginPass({}, {});
    system.Draw({}, list);
    ASSERT_EQ(list.Vertices().size(), 4u);
    // Each corner is half of 0.2, times the scale of 2, from the centre.
    for (const DrawList::Vertex& corner : list.Vertices())
        EXPECT_NEAR(std::abs(corner.position.x - 0.5f), 0.2f, 1e-4);
}

} // namespace
} // namespace platform
