#pragma once

#include "platform/animation/Clip.h"

#include <cstdint>
#include <deque>
#include <memory>

namespace platform {

/// The hashed name of an animator parameter. Text converts to it; keep a `static constexpr` one to hash only once.
class AnimatorKey {
public:
    constexpr AnimatorKey(std::string_view name)
    {
        for (const char letter : name)
            hash_ = (hash_ ^ static_cast<unsigned char>(letter)) * 0x100000001b3u;
    }
    constexpr AnimatorKey(const char* name) : AnimatorKey(std::string_view(name)) {}
    AnimatorKey(const std::string& name) : AnimatorKey(std::string_view(name)) {}

    constexpr auto operator<=>(const AnimatorKey&) const = default;

private:
    std::uint64_t hash_ = 0xcbf29ce484222325u;
};

/// Hears of one state being entered and left. Every animator has its own, from its making on.
class StateBehaviour : public Trackable {
public:
    virtual void OnEnter() {}
    virtual void OnExit() {}
};

/// What a state plays: a clip, or a blend of motions by a float parameter. Copies share their clips.
class Motion {
public:
    struct Stop;

    Motion(Clip clip = Clip()) : clip_(std::make_shared<const Clip>(std::move(clip))) {}

    /// Mixes the two motions whose values lie around the parameter's, in step with each other; list them in rising
    /// order. Clip events come from the clip that weighs most.
    ///
    ///     Motion::Blend("IsFalling", {{0, Motion::Blend("Speed", {{0, idle}, {1, run}})}, {1, fall}})
    static Motion Blend(AnimatorKey parameter, std::vector<Stop> stops);

    /// Null for a blend.
    const Clip* GetClip() const { return clip_.get(); }
    AnimatorKey Parameter() const { return parameter_; }
    const std::vector<Stop>& Stops() const { return stops_; }

private:
    std::shared_ptr<const Clip> clip_;
    AnimatorKey parameter_ = "";
    std::vector<Stop> stops_;
};

struct Motion::Stop {
    float value;
    Motion motion;
};

/// One thing that must hold for a state to be left.
struct When {
    enum class Test { Trigger, Equal, Above, Below, AtEnd };

    static When Trigger(AnimatorKey trigger) { return {Test::Trigger, trigger}; }
    /// For bools and ints.
    static When Is(AnimatorKey parameter, int value) { return {Test::Equal, parameter, static_cast<float>(value)}; }
    static When Above(AnimatorKey parameter, float value) { return {Test::Above, parameter, value}; }
    static When Below(AnimatorKey parameter, float value) { return {Test::Below, parameter, value}; }
    /// The state has played its motion through at least once.
    static When AtEnd() { return {Test::AtEnd, ""}; }

    Test test;
    AnimatorKey parameter;
    float value = 0;
};

/// A motion and the ways out of it, tried in the order they were added. `fade` is the cross-fade in seconds.
struct AnimatorState {
    struct Exit {
        std::string to;
        std::vector<When> conditions;
        float fade;
    };

    AnimatorState& On(AnimatorKey trigger, std::string to, float fade = 0);
    /// Leaves by itself at the end of the motion.
    AnimatorState& Then(std::string to, float fade = 0);
    AnimatorState& To(std::string to, std::vector<When> conditions, float fade = 0);
    /// Plays at the rate of a float parameter.
    AnimatorState& PacedBy(AnimatorKey parameter);
    template <class Behaviour>
    AnimatorState& With()
    {
        behaviours.push_back([]() -> std::unique_ptr<StateBehaviour> { return std::make_unique<Behaviour>(); });
        return *this;
    }

    std::string name;
    Motion motion;
    std::vector<Exit> exits;
    std::optional<AnimatorKey> pace;
    std::vector<std::unique_ptr<StateBehaviour> (*)()> behaviours;
};

/// A state machine. It starts in the first state added.
struct AnimatorLayer {
    AnimatorState& State(std::string stateName, Motion motion = {});

    std::string name;
    float weight = 1;
    std::deque<AnimatorState> states;
    /// Its exits apply in every state and come first. One without a trigger never restarts the present state.
    AnimatorState anyState;
};

/// The layers and states that an `Animator` plays. Parameters need no declaring: each is 0 until it is set.
///
///     AnimatorGraph graph;
///     graph.State("Hidden", hidden).On("show", "Show");
///     graph.State("Show", show).With<ShowRelay>().Then("Shown");
///     graph.AnyState().On("hide", "Hide");
///     graph.Layer("CarryingLayer").State("Carry", armsUp);
class AnimatorGraph {
public:
    AnimatorGraph() : layers_(1) {}

    /// A state of the base layer, where whatever its motion leaves alone goes back to rest.
    AnimatorState& State(std::string name, Motion motion = {});
    AnimatorState& AnyState() { return layers_.front().anyState; }
    /// A layer over the ones before it. It overrides, by its weight, only the channels that its motion has tracks for.
    AnimatorLayer& Layer(std::string name, float weight = 0);

    const std::deque<AnimatorLayer>& Layers() const { return layers_; }

private:
    std::deque<AnimatorLayer> layers_;
};

} // namespace platform
