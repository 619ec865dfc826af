/*
 * Runs tweens over frames and checks the values they write and the callbacks they make. To builds
 * a linear tween on the fixture's value, and Note builds a callback that adds a letter to calls,
 * so a test sees both how far a tween has got and the order of events. Tweens belong to an owner,
 * through which they can be killed or completed together. Values change as frames run, or at once
 * when Complete is called.
 */
#include "platform/core/Time.h"
#include "platform/physics2d/Body2D.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using tests::RunFrames;
using tests::RunSeconds;

class TweenTest : public ::testing::Test {
protected:
    Tween To(float target, float duration)
    {
        const auto get = [this] { return value; };
        const auto set = [this](float next) { value = next; };
        return Tweens::Float(&owner, get, set, target, duration).Eased(Ease::Linear);
    }
    auto Note(char letter)
    {
        return [this, letter] { calls += letter; };
    }

    Trackable owner;
    float value = 0;
    std::string calls;
};

TEST_F(TweenTest, ReadsItsStartValueWhenTheDelayEnds)
{
    To(10, 1).Delayed(0.5f).OnStart(Note('s')).OnComplete(Note('c'));
    RunSeconds(0.25f);
    EXPECT_EQ(calls, "");
    value = 6;
    RunSeconds(0.75f);
    // The tween runs from 0.5 on, so at 1 second it is halfway from 6, not from 0, to 10.
    EXPECT_NEAR(value, 8, 1e-3);
    RunSeconds(0.5f);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(calls, "sc");
    EXPECT_EQ(Tweens::RunningCount(), 0);
}

TEST_F(TweenTest, WithoutDurationCompletesAtTheNextUpdate)
{
    To(1, 0).OnComplete(Note('a'));
    To(2, -3).OnComplete(Note('b'));
    To(3, std::nanf("")).OnComplete(Note('c'));
    EXPECT_EQ(value, 0);
    RunFrames();
    // The three end in the order they were made, so the last value, 3, stays.
    EXPECT_EQ(value, 3);
    EXPECT_EQ(calls, "abc");
}

TEST_F(TweenTest, LoopsByKind)
{
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}};
    for (const auto [type, inSecondPass, atEnd] : cases) {
        value = 0;
        To(4, 1).Looped(2, type);
        RunSeconds(1.25f);
        // At 1.25 a quarter of the second pass is done: 1 from a fresh start, 3 on the way back,
        // or 5 counted on from 4.
        EXPECT_NEAR(value, inSecondPass, 1e-3) << EnumName(type);
        RunSeconds(1);
        EXPECT_EQ(value, atEnd) << EnumName(type);
    }
}

TEST_F(TweenTest, ACurveMayOvershoot)
{
    To(1, 1).Eased(Curve{{0, 0}, {0.5f, 1.5f}, {1, 1}});
    RunSeconds(0.5f);
    EXPECT_NEAR(value, 1.5f, 1e-3);
}

TEST_F(TweenTest, ASequenceAppendsJoinsWaitsAndCalls)
{
    // After the delay of 1, a comes at 1.5 and b at 2. The wait follows the longer of the joined
    // two and ends at 2.5 with c; the last tween then runs to 3.5, and at 3 is halfway from 1 to
    // 3.
    Tweens::Sequence(&owner)
        .Append(To(1, 0.5f).OnComplete(Note('a')))
        .Join(Tweens::Float(&owner, 0, 1, 1, [](float) {}).OnComplete(Note('b')))
        .Wait(0.5f)
        .Call(Note('c'))
        .Append(To(3, 1))
        .Delayed(1)
        .OnComplete(Note('d'));
    RunSeconds(2.25f);
    EXPECT_EQ(calls, "ab");
    RunSeconds(0.75f);
    EXPECT_NEAR(value, 2, 1e-3);
    RunSeconds(0.5f);
    EXPECT_EQ(calls, "abcd");
}

TEST_F(TweenTest, AnEndlessSequenceReplaysItsStepsAndNeverCompletes)
{
    Tweens::Sequence(&owner).Append(To(2, 0.5f)).Call(Note('a')).Append(To(5, 0.5f)).Looped().OnComplete(Note('!'));
    RunSeconds(2.25f);
    // A quarter of a second into the third pass: the first step starts again from 0, not from the
    // 5 that the pass before left.
    EXPECT_NEAR(value, 1, 1e-3);
    // With no end to reach, completing stops the sequence without further callbacks.
    Tweens::Complete(&owner);
    EXPECT_EQ(calls, "aa");
    EXPECT_FALSE(Tweens::IsRunning(&owner));
}

TEST_F(TweenTest, CompletingRunsNestedCallbacksAndSparesWhatTheyStart)
{
    const Sequence inner = Tweens::Sequence(&owner).Append(To(1, 1).OnComplete(Note('a'))).Call(Note('b'));
    Tweens::Sequence(&owner).Append(inner).Append(To(2, 1)).Delayed(5).OnComplete([this] {
        calls += 'c';
        To(7, 1);
    });
    Tweens::After(&owner, 1, Note('!'));

    // Everything up to c runs within this call, in spite of the delay. The waiting After is ended
    // without its '!', and the tween to 7, started during the call, is left to run.
    Tweens::Complete(&owner);
    EXPECT_EQ(calls, "abc");
    EXPECT_EQ(value, 2);
    RunSeconds(2);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(calls, "abc");
}

TEST_F(TweenTest, ACallbackMayKillOrCompleteItsOwnSequence)
{
    Tweens::Sequence(&owner).Call([this] { Tweens::Kill(&owner); }).Call(Note('!')).OnComplete(Note('!'));
    // Has the same owner, so the kill takes it too, before it has written its value.
    To(1, 0);
    RunFrames();
    EXPECT_EQ(value, 0);

    // Completing from inside runs the remaining steps, and c must not come twice.
    Tweens::Sequence(&owner).Call([this] { Tweens::Complete(&owner); }).Append(To(5, 1)).OnComplete(Note('c'));
    RunFrames();
    EXPECT_EQ(value, 5);
    EXPECT_EQ(calls, "c");
}

TEST_F(TweenTest, IdAndTargetAreSeparateKeys)
{
    const TweenId id;
    const Trackable target;
    // The id takes the owner's place as key, so none of the next three calls finds the tween.
    const Tween tween = To(1, 1).WithId(&id).WithTarget(&target);
    Tweens::Kill(&owner);
    Tweens::Kill(&target);
    Tweens::KillByTarget(&id);
    EXPECT_TRUE(tween.IsRunning());
    Tweens::CompleteByTarget(&target);
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, EndsSilentlyWithItsOwnerOrItsObject)
{
    SceneObject& object = SceneObject::Create("Thing");
    Tweens::Move(&owner, object.GetTransform(), kUp, 1).OnComplete(Note('!'));
    Tweens::After(&object, 1, Note('!'));
    // Both tweens hang on this object, one by the transform it moves and the other by its owner.
    object.Destroy();
    RunSeconds(2);
    EXPECT_EQ(calls, "");
    EXPECT_EQ(Tweens::RunningCount(), 0);
}

TEST_F(TweenTest, APauseStopsOnlyScaledTweens)
{
    Time::SetScale(0);
    To(1, 0.1f);
    Tweens::After(&owner, 0.2f, Note('a'));
    // Unscaled at the end applies to the whole sequence; After runs through the pause by itself.
    Tweens::Sequence(&owner).Wait(0.3f).Call(Note('b')).Unscaled();
    RunSeconds(1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(calls, "ab");
}

TEST_F(TweenTest, AThrowingCallbackDoesNotStopTheRest)
{
    const tests::LogCapture log;
    Tweens::Sequence(&owner).Call([] { throw std::runtime_error("boom"); }).Call(Note('a'));
    RunFrames(3);
    EXPECT_EQ(calls, "a");
    // One error in three frames: the throwing step is not tried again.
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(TweenTest, RotatesByTheShortWayOrThroughWholeTurns)
{
    Transform& shortWay = SceneObject::Create("Short").GetTransform();
    Transform& longWay = SceneObject::Create("Long").GetTransform();
    Tweens::RotateLocal(&owner, shortWay, {0, 0, 320}, 1).Eased(Ease::Linear);
    Tweens::RotateLocal(&owner, longWay, {0, 0, 360}, 1, Turn::Beyond360).Eased(Ease::Linear);
    RunSeconds(0.25f);
    // The short way to 320 is 40 back, and a quarter of that is -10, or 350. Beyond360 goes
    // forward by a quarter of 360.
    EXPECT_NEAR(shortWay.LocalEulerAngles().z, 350, 0.1);
    EXPECT_NEAR(longWay.LocalEulerAngles().z, 90, 0.1);
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthAndEndsAtRest)
{
    Transform& transform = SceneObject::Create("Thing").GetTransform();
    const Vec3 rest(100, 50, 1);
    transform.SetLocalPosition(rest);
    Tweens::Shake(&owner, transform, {.duration = 1, .strength = 10}).OnUpdate([&] {
        // Here value keeps the farthest distance seen, which has to come close to the strength.
        value = std::max(value, glm::distance(transform.LocalPosition(), rest));
    });
    RunSeconds(1);
    EXPECT_NEAR(value, 10, 0.5);
    EXPECT_EQ(transform.LocalPosition(), rest);
}

TEST_F(TweenTest, ASequenceWithABodyTweenRunsInTheFixedSteps)
{
    Body2D& body = SceneObject::Create("Body").Add<Body2D>({.type = BodyType2D::Kinematic});
    Tweens::Sequence(&owner)
        .Append(Tweens::MoveBody(&owner, body, {3, 0}, 0.5f).Eased(Ease::Linear))
        .Append(Tweens::MoveBody(&owner, body, {3, 2}, 0.5f).Eased(Ease::Linear));
    RunSeconds(0.75f);
    // At a speed of 4, the 0.12 allows for 0.03 seconds between the frame and the last fixed step.
    EXPECT_NEAR(glm::distance(body.Position(), Vec2(3, 1)), 0, 0.12);
    RunSeconds(1);
    EXPECT_NEAR(glm::distance(body.Position(), Vec2(3, 2)), 0, 1e-3);
}

} // namespace
} // namespace platform
