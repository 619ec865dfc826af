/*
 * Runs state graphs on a small object tree and checks where they put an arm and in which order
 * callbacks come. A test fills the graph, calls Start to hand it to an Animator, sets parameters
 * and lets frames pass. Lift reads the pose back, and callbacks made by Note add letters to one
 * string. The graph has to be complete before Start, which refuses an exit to an unknown state.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Time.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using tests::RunFrames;
using tests::RunSeconds;

// The number makes each relay a type of its own, since Behaviour looks them up by type.
template <int kTag>
struct Relay : StateBehaviour {
    void OnEnter() override { entered(); }
    void OnExit() override { left(); }

    Callback<> entered, left;
};

struct Lamp : Component {
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    float alpha = 0.8f;
};

class AnimatorTest : public ::testing::Test, public Trackable {
protected:
    static Clip ArmAt(Keys height, float seconds = 1) { return Clip(seconds).MoveY("Arm", std::move(height)); }

    Animator& Start() { return root.Add<Animator>({graph}); }
    // Height above the arm's rest position at 2, so that it compares directly with the clips'
    // values.
    float Lift() const { return arm.GetTransform().LocalPosition().y - 2; }
    Callback<> Note(char letter)
    {
        return {this, [this, letter] { calls += letter; }};
    }

    SceneObject& root = SceneObject::Create("Root");
    SceneObject& arm = root.AddChild("Body").AddChild("Arm", {0, 2, 0});
    AnimatorGraph graph;
    std::string calls;
};

TEST(KeysTest, FlowThroughTheirValuesWithoutOvershooting)
{
    const Keys keys{0, 10, 11, 0};
    EXPECT_NEAR(keys.Evaluate(1.0f / 3, false), 10, 1e-4);
    for (float time = 0; time <= 1; time += 0.01f)
        EXPECT_LE(keys.Evaluate(time, false), 11.0001f);
    EXPECT_NEAR(Keys::Wave(2).Evaluate(0.02f, true), 2 * std::sin(0.04f * kPi), 0.01);
    EXPECT_NEAR(Keys::FromTo(0, 8, Ease::InCubic).Evaluate(0.5f, false), 1, 1e-4);
}

TEST_F(AnimatorTest, ATriggerWaitsForTheUpdateAndForAStateThatTakesIt)
{
    graph.State("Hidden").On("show", "Show");
    graph.State("Show", Clip(0.5f)).With<Relay<0>>().Then("Shown");
    graph.State("Shown").On("hide", "Hide");
    graph.State("Hide", Clip(1)).With<Relay<1>>();
    root.SetActive(false);
    Animator& animator = Start();
    animator.Behaviour<Relay<0>>()->entered = Note('s');
    animator.Behaviour<Relay<0>>()->left = Note('S');
    animator.Behaviour<Relay<1>>()->entered = Note('h');
    animator.SetTrigger("show");
    animator.SetTrigger("hide");
    root.SetActive(true);
    EXPECT_EQ(calls, "");

    // Hidden takes show but not hide, so hide stays set through Show. By 0.6 seconds Show has run
    // its 0.5, and Shown has taken the trigger and cleared it.
    RunSeconds(0.4f);
    EXPECT_EQ(calls, "s");
    EXPECT_TRUE(animator.Bool("hide"));
    RunSeconds(0.2f);
    EXPECT_EQ(calls, "sSh");
    EXPECT_FALSE(animator.Bool("hide"));
}

TEST_F(AnimatorTest, AnExitHandlerMayDeactivateAndTheStateIsKeptOnlyOnRequest)
{
    graph.State("First", ArmAt(1, 0.1f)).With<Relay<0>>().Then("Second");
    graph.State("Second", ArmAt(2)).With<Relay<1>>();
    Animator& animator = Start();
    animator.Behaviour<Relay<0>>()->left = {this, [this] {
                                                calls += 'x';
                                                root.SetActive(false);
                                            }};
    animator.Behaviour<Relay<1>>()->entered = Note('e');
    RunSeconds(0.2f);
    root.SetActive(true);
    // No entry follows the exit: the object went inactive in between, and the graph starts over at
    // First.
    EXPECT_EQ(calls, "x");
    EXPECT_EQ(Lift(), 1);

    animator.SetKeepsStateWhileInactive(true);
    RunSeconds(0.2f);
    root.SetActive(true);
    // With the state kept, the handler still deactivates the object, but the change to Second is
    // carried through.
    EXPECT_EQ(calls, "xxe");
    EXPECT_EQ(animator.StateName(), "Second");
}

TEST_F(AnimatorTest, CrossFadesAndReturnsUndrivenChannelsToRest)
{
    graph.State("Up", ArmAt(4)).To("Rest", {When::Is("down", true)}, 1);
    graph.State("Rest");
    Start().SetBool("down", true);
    // One frame starts the fade and 15 more are a quarter of its second: 4 falls to 3.
    RunFrames(1 + 15);
    EXPECT_NEAR(Lift(), 3, 1e-3);
    RunSeconds(1);
    EXPECT_EQ(Lift(), 0);
}

TEST_F(AnimatorTest, BlendsNestAndLayersCoverOnlyWhatTheyDrive)
{
    const Motion ground = Motion::Blend("speed", {{0, ArmAt(0).MoveX("Arm", 5)}, {2, ArmAt(4).MoveX("Arm", 5)}});
    graph.State("Move", Motion::Blend("falling", {{0, ground}, {1, ArmAt(9).MoveX("Arm", 5)}}));
    graph.Layer("Cheer").State("Cheer", ArmAt(7));
    Animator& animator = Start();
    animator.SetFloat("speed", 0.5f);
    animator.SetFloat("falling", 0.5f);
    // A speed of 0.5 is a quarter of the way from 0 to 4 and gives 1; falling at 0.5 puts that
    // halfway to 9, which is 5. Cheer has no say yet, as its layer starts without weight.
    RunFrames();
    EXPECT_NEAR(Lift(), 5, 1e-4);

    animator.SetLayerWeight(animator.LayerIndex("Cheer"), 0.5f);
    RunFrames();
    // Halfway from 5 to 7. Cheer does not drive x, so x keeps its 5 in full.
    EXPECT_NEAR(Lift(), 6, 1e-4);
    EXPECT_NEAR(arm.GetTransform().LocalPosition().x, 5, 1e-4);
}

TEST_F(AnimatorTest, ClipEventsFireOnceAPassFromTheHeaviestClip)
{
    const auto attack = [](int kind) { return Clip(0.5f).Looping().Fire(0, "Step", 0).Fire(1, "Step", kind); };
    graph.State("Fight", Motion::Blend("kind", {{1, attack(1)}, {2, attack(2)}}));
    Animator& animator = Start();
    animator.SetFloat("kind", 1.7f);
    animator.ClipEvent("Step").Subscribe(this, [this](int value) { calls += std::to_string(value); });
    RunSeconds(1.25f);
    // At 1.7 the second clip weighs more, so its events alone fire: 0 at the start of a pass and 2
    // at the end. 1.25 seconds hold two whole passes of 0.5 and the start of a third.
    EXPECT_EQ(calls, "02020");
}

TEST_F(AnimatorTest, StandsStillWhenDisabledOrPaused)
{
    graph.State("Rise", ArmAt(Keys::FromTo(0, 1)));
    Animator& animator = Start();
    RunSeconds(0.5f);
    animator.SetEnabled(false);
    arm.GetTransform().SetLocalPosition({0, 9, 0});
    RunFrames(5);
    EXPECT_EQ(Lift(), 7);

    Time::SetScale(0);
    animator.SetEnabled(true);
    RunFrames(5);
    // No time passes, yet the enabled animator writes its pose again over the one set by hand.
    EXPECT_NEAR(Lift(), 0.5f, 1e-3);
}

TEST_F(AnimatorTest, DrivesAnyFloatAndPlaysStatesByName)
{
    const Lamp& lamp = arm.Add<Lamp>();
    graph.State("Dim", Clip(1).Fade<Lamp>("Arm", 0.1f));
    graph.State("Plain");
    Animator& animator = Start();
    // Start sets the pose at once, without a frame.
    EXPECT_FLOAT_EQ(lamp.alpha, 0.1f);
    animator.Play("Plain");
    RunFrames();
    EXPECT_FLOAT_EQ(lamp.alpha, 0.8f);
}

TEST_F(AnimatorTest, AnExitToAnUnknownStateIsRefused)
{
    graph.State("Only").Then("Misspelt");
    EXPECT_THROW(Start(), std::invalid_argument);
}

TEST_F(AnimatorTest, AClipPlayerRunsItsClipOnceAtItsSpeed)
{
    ClipPlayer& player = root.Add<ClipPlayer>({ArmAt(Keys::FromTo(1, 3))});
    player.SetSpeed(2);
    player.Play();
    RunSeconds(0.25f);
    // At speed 2 a quarter of a second covers half the clip, halfway from 1 to 3.
    EXPECT_NEAR(Lift(), 2, 1e-3);
    RunSeconds(1);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(Lift(), 3);
    player.Rewind();
    player.Sample();
    EXPECT_EQ(Lift(), 1);
}

} // namespace
} // namespace platform
