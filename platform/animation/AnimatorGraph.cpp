/*
 * Builds the description of a state machine through calls that chain. States and layers are kept
 * in deques, so a reference returned by an earlier call stays valid while more are appended.
 */
#include "platform/animation/AnimatorGraph.h"

namespace platform {

Motion Motion::Blend(AnimatorKey parameter, std::vector<Stop> stops)
{
    Motion blend;
    // A blend with stops has no clip, which is how the two kinds are told apart. Without stops the
    // empty default clip stays, so a motion has one or the other.
    if (!stops.empty())
        blend.clip_.reset();
    blend.parameter_ = parameter;
    blend.stops_ = std::move(stops);
    return blend;
}

AnimatorState& AnimatorState::On(AnimatorKey trigger, std::string to, float fade)
{
    return To(std::move(to), {When::Trigger(trigger)}, fade);
}

AnimatorState& AnimatorState::Then(std::string to, float fade)
{
    return To(std::move(to), {When::AtEnd()}, fade);
}

AnimatorState& AnimatorState::To(std::string to, std::vector<When> conditions, float fade)
{
    exits.push_back({std::move(to), std::move(conditions), fade});
    return *this;
}

AnimatorState& AnimatorState::PacedBy(AnimatorKey parameter)
{
    pace = parameter;
    return *this;
}

AnimatorState& AnimatorLayer::State(std::string stateName, Motion motion)
{
    return states.emplace_back(AnimatorState{.name = std::move(stateName), .motion = std::move(motion)});
}

AnimatorState& AnimatorGraph::State(std::string name, Motion motion)
{
    // The constructor makes the base layer, so `front()` exists.
    return layers_.front().State(std::move(name), std::move(motion));
}

AnimatorLayer& AnimatorGraph::Layer(std::string name, float weight)
{
    return layers_.emplace_back(AnimatorLayer{.name = std::move(name), .weight = weight});
}

} // namespace platform
