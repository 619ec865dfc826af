/*
 * Puts the repertoire's motions into the states of five animator graphs and hands each graph out
 * by const reference. Number parameters such as Speed, IsFalling and RunType pick or mix motions
 * inside a state, while triggers such as Fight and StopFighting move between states. The
 * prisoner's graph is the fullest, with layers for cheering, carrying, brushing off and landing
 * beside its base states. States, triggers and parameters are matched by name, so code that drives
 * a graph must spell them as they stand here.
 */
#include "content/characters/clips/Graphs.h"

#include "content/characters/clips/Repertoire.h"

namespace content {
namespace {

using namespace clips;

constexpr float kFade = 0.12f;
/// Shares of the top speed: below the first a prisoner stands, above the second he runs flat out.
constexpr float kStandingSpeed = 0.03f;
constexpr float kRunningSpeed = 0.25f;

Motion BySpeed(Motion standing, Motion moving)
{
    // Between the two thresholds the motions mix: a Speed of 0.14 lies halfway from 0.03 to 0.25.
    return Motion::Blend("Speed", {{kStandingSpeed, std::move(standing)}, {kRunningSpeed, std::move(moving)}});
}

Motion Either(AnimatorKey parameter, Motion off, Motion on)
{
    return Motion::Blend(parameter, {{0, std::move(off)}, {1, std::move(on)}});
}

Motion Locomotion()
{
    const Motion stand =
        Either("IsFightReactionEnabled", Styles("IdleType", Idles()), Styles("FightIdleType", {Taunt()}));
    const Motion run =
        Styles("RunType", {Jog(), GoofyRun(), SadRun(), DrunkRun(), InjuredRun(), ArmsBackRun(), WavingRun(), Sneak()});
    // Falling encloses the speed blend and swimming encloses both, so with IsSwimming at 1 neither
    // a fall nor a dry run shows.
    const Motion dry = Either("IsFalling", BySpeed(stand, run), Styles("FallType", Falls()));
    return Either("IsSwimming", dry, BySpeed(Styles("SwimIdleType", {TreadWater()}), Styles("SwimType", {Swim()})));
}

/// Reads a landing off the falling blend, and squashes whatever the other layers show.
void AddLandingLayer(AnimatorGraph& graph)
{
    AnimatorLayer& layer = graph.Layer("LandingLayer", 1);
    // A fall must take IsFalling past 0.99 to arm the squash: 0 to 1 and back to 0.98 plays
    // Landing once, while a brief rise to 0.5 leaves the layer in Grounded.
    layer.State("Grounded").To("Airborne", {When::Above("IsFalling", 0.99f)});
    layer.State("Airborne").To("Landing", {When::Below("IsFalling", 0.99f)});
    layer.State("Landing", Landing()).Then("Grounded");
}

AnimatorGraph MakePrisonerGraph()
{
    AnimatorGraph graph;
    // WakeUp opens at Doze's seat height, with the same legs and nearly shut eyes, so the change
    // holds together without a fade being given.
    graph.State("Sitting", Doze()).On("StandUp", "StandingUp");
    graph.State("StandingUp", WakeUp()).Then("Moving", kFade);
    // A stop that arrives after its state was left some other way is used up here, or it would end the next one at
    // once.
    graph.State("Moving", Locomotion())
        .On("NewContent", "Celebrating", kFade)
        .On("StopClimbing", "Moving", kFade)
        .On("StopFighting", "Moving", kFade);
    graph.State("Celebrating", Celebrate()).Then("Moving", kFade);
    graph.State("Climbing", Climb()).On("StopClimbing", "Moving", kFade);
    graph.State("Fighting", Styles("FightType", Punches())).On("StopFighting", "Moving", kFade);
    // No transition leads out of this state, so DiveIntoCar is free to end in a curled pose.
    graph.State("FinalJump", Motion::Blend("FinalJumpType", {{0, DiveIntoCar()}}));
    graph.AnyState().On("FinalJump", "FinalJump", 0.06f).On("Fight", "Fighting", kFade).On("Climb", "Climbing", kFade);

    graph.Layer("HappinessLayer").State("Cheering", Styles("HappinessType", Cheers()));
    graph.Layer("CarryingLayer").State("Carrying", Styles("CarryingType", {Carry()}));
    graph.Layer("BrushOffLayer").State("BrushingOff", BrushOff());
    AddLandingLayer(graph);
    return graph;
}

AnimatorGraph MakePolicemanGraph()
{
    AnimatorGraph graph;
    // Fight is heard only while Watching here, whereas the prisoner's graph takes it from any
    // state.
    graph.State("Watching", StandGuard()).On("Fight", "Fighting", kFade);
    graph.State("Fighting", Styles("FightType", BatonBlows())).On("StopFighting", "Watching", 2 * kFade);
    return graph;
}

AnimatorGraph MakeDancerGraph()
{
    AnimatorGraph graph;
    graph.State("Dancing", Styles("DanceType", {CheerDance(), GallopDance(), RunningDance(), ShuffleDance(),
                                                ChickenDance(), NoodleDance()}));
    return graph;
}

AnimatorGraph MakeWorkerGraph()
{
    AnimatorGraph graph;
    // The sixth run is WavingRun here but ArmsBackRun in Locomotion, so the two RunType lists do
    // not match by position.
    graph.State("Running", Styles("RunType", {Jog(), GoofyRun(), SadRun(), DrunkRun(), InjuredRun(), WavingRun()}))
        .On("Dance", "Dancing", 2 * kFade);
    graph.State("Dancing", Styles("DanceType", {CheerDance(), GallopDance(), RunningDance(), ShuffleDance(),
                                                TwirlDance(), ChickenDance()}));
    return graph;
}

AnimatorGraph MakeIdlerGraph()
{
    AnimatorGraph graph;
    graph.State("Idling", Styles("IdleType", Idles()));
    return graph;
}

} // namespace

const AnimatorGraph& PrisonerGraph()
{
    static const AnimatorGraph graph = MakePrisonerGraph();
    return graph;
}

const AnimatorGraph& PolicemanGraph()
{
    static const AnimatorGraph graph = MakePolicemanGraph();
    return graph;
}

const AnimatorGraph& DancerGraph()
{
    static const AnimatorGraph graph = MakeDancerGraph();
    return graph;
}

const AnimatorGraph& WorkerGraph()
{
    static const AnimatorGraph graph = MakeWorkerGraph();
    return graph;
}

const AnimatorGraph& IdlerGraph()
{
    static const AnimatorGraph graph = MakeIdlerGraph();
    return graph;
}

} // namespace content
