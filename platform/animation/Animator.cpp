/*
 * Drives all enabled animators from one static update. Each advances its layers, mixes their poses
 * over the rest pose, writes the result and only then delivers what the layers reported.
 * Collecting the reports first lets a handler change the animator without disturbing the loop over
 * its layers.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/LayerPlayer.h"
#include "platform/core/EnabledList.h"
#include "platform/core/Time.h"

namespace platform {

Animator::Animator(Setup setup) : setup_(std::move(setup)), skeleton_(std::make_unique<Skeleton>())
{
    // Behaviours are gathered in layer order, so `Behaviour<T>()` finds a match in the base layer
    // before one in a later layer.
    for (const AnimatorLayer& layer : setup_.graph.Layers())
        for (StateBehaviour* behaviour : layers_.emplace_back(layer, *this).Behaviours())
            behaviours_.push_back(behaviour);
}

// Defined here because the header only declares `Skeleton` and `LayerPlayer`, whose destruction
// needs the full types.
Animator::~Animator() = default;

float Animator::Float(AnimatorKey parameter) const
{
    const auto found = parameters_.find(parameter);
    return found == parameters_.end() ? 0 : found->second;
}

int Animator::LayerIndex(std::string_view name) const
{
    const auto& layers = setup_.graph.Layers();
    const auto found = std::ranges::find(layers, name, &AnimatorLayer::name);
    return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
}

float Animator::LayerWeight(int layer) const
{
    return layer >= 0 && layer < std::ssize(layers_) ? layers_[layer].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    if (layer >= 0 && layer < std::ssize(layers_))
        layers_[layer].weight = Clamp01(weight);
}

void Animator::Play(std::string_view state, float fade)
{
    // The first layer that accepts the state ends the search, so a state of the same name in a
    // later layer is not reached.
    for (LayerPlayer& layer : layers_)
        if (layer.Request(state, fade))
            return;
    Log::Error("The animator of '{}' has no state '{}'", Name(), state);
}

const std::string& Animator::StateName(int layer) const
{
    // Unlike the weight accessors, this throws on an index out of range, including the -1 of an
    // unknown layer name.
    return layers_.at(layer).StateName();
}

void Animator::OnClipEvent(std::string_view name, Callback<> handler)
{
    ClipEvent(name).Subscribe(Unowned([handler = std::move(handler)](int) { handler(); }));
}

void Animator::UpdateAll()
{
    EnabledList<Animator>::ForEach([](Animator& animator) {
        const float seconds = animator.setup_.usesUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        // No time passing skips the animator altogether, while a speed of 0 still advances it by 0
        // seconds and writes its pose. A negative speed counts as 0.
        if (seconds > 0)
            animator.Advance(seconds * std::max(animator.speed_, 0.0f));
    });
}

void Animator::OnCreate()
{
    for (const LayerPlayer& layer : layers_)
        layer.Bind(*skeleton_, GetTransform());
}

void Animator::OnEnable()
{
    EnabledList<Animator>::Add(*this);
    // An object that appears after the animators have run must not be drawn in a stale pose.
    WritePose();
}

void Animator::OnDisable()
{
    EnabledList<Animator>::Remove(*this);
    if (keepsState_ || GetObject().IsActiveInHierarchy())
        return;
    ++restarts_;
    for (LayerPlayer& layer : layers_)
        layer.Restart();
}

void Animator::Advance(float seconds)
{
    std::vector<LayerPlayer::Report> reports;
    for (LayerPlayer& layer : layers_)
        layer.Advance(seconds, reports);
    WritePose();

    const int restarts = restarts_;
    for (const LayerPlayer::Report& report : reports) {
        // A handler that destroyed or restarted the animator has made the remaining reports untrue.
        if (!IsAlive() || restarts_ != restarts)
            return;
        Guarded([&] {
            if (report.cue)
                ClipEvent(report.cue->name).Raise(report.cue->value);
            else if (report.isEntry)
                report.behaviour->OnEnter();
            else
                report.behaviour->OnExit();
        });
    }
}

void Animator::WritePose()
{
    // Starting from rest each time returns channels that no layer touches to their rest values.
    // The order of the layers matters, since later ones mix over earlier ones.
    pose_ = skeleton_->RestPose();
    for (const LayerPlayer& layer : layers_)
        layer.Mix(*skeleton_, pose_);
    skeleton_->Write(pose_);
}

} // namespace platform
