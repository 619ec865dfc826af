/*
 * Turns a point in time into a pass, a progress within it and an eased amount, which Apply then
 * shows. Seek does this for single tweens and sequences alike: a sequence applies its amount by
 * seeking its steps, each in its own local time. Callbacks run in the middle of this and may kill,
 * complete or extend the tween, so the state is checked again after them.
 */
#include "platform/tween/TweenNode.h"

#include "platform/core/Log.h"

namespace platform::detail {
namespace {

// Sixty float sixtieths must add up to a second.
constexpr double kTimeTolerance = 1e-5;

} // namespace

TweenNode::TweenNode(const Lifetime& owner, float duration)
    : owner(owner), id(owner), duration_(duration > 0 ? duration : 0)
{}

// Completion is not death: a looping sequence rewinds completed steps and plays them again, but a
// killed step stays dead.
bool TweenNode::IsDead() const
{
    if (isKilled_ || owner.HasEnded() || subject.HasEnded())
        return true;
    const auto sequence = parent.lock();
    return isNested && (!sequence || sequence->IsDead());
}

double TweenNode::TotalDuration() const
{
    return passes == Tween::kForever ? std::numeric_limits<double>::infinity() : delay + PassDuration() * passes;
}

void TweenNode::Seek(double time)
{
    if (IsDead() || (!isStarted_ && time < delay - kTimeTolerance))
        return;
    // At the end the exact total replaces the given time. Once started, a time before the delay
    // counts as 0, so a sequence running back returns the step to its start.
    const bool isAtEnd = time >= TotalDuration() - kTimeTolerance;
    time = std::max<double>(isAtEnd ? TotalDuration() - delay : time - delay, 0);
    if (time == shownTime_)
        return;
    shownTime_ = time;
    Start();

    const double length = PassDuration();
    // With three passes of 2 seconds, time 5 is pass 2 at progress 0.5. Time 6 would divide to
    // pass 3, so the end is set to the last pass.
    const int pass = isAtEnd ? passes - 1 : length > 0 ? static_cast<int>(time / length) : 0;
    for (; pass_ < pass && !IsDead(); ++pass_)
        FinishPass(IsBackwards(pass_));
    // If onStart killed the tween, no start value was read and a ValueNode has no writer to call.
    if (IsDead())
        return;

    const float progress = isAtEnd || length <= 0 ? 1 : static_cast<float>(time / length - pass);
    const float passesBehind = loopType == LoopType::Incremental ? static_cast<float>(pass) : 0;
    Apply(Eased(IsBackwards(pass) ? 1 - progress : progress) + passesBehind);
    Run(onUpdate);
    if (isAtEnd && !std::exchange(isCompleted_, true))
        Run(onComplete);
}

void TweenNode::Start()
{
    if (std::exchange(isStarted_, true))
        return;
    // The start value is read after onStart, so changes made there count.
    Run(onStart);
    if (!IsDead() && !std::exchange(hasStartValue_, true))
        ReadStartValue();
}

void TweenNode::Complete()
{
    if (!IsRunning())
        return;
    if (isDelayedCall || passes == Tween::kForever) {
        Kill();
        return;
    }
    // A callback on the way may look for this tween again; it is already being dealt with.
    id = target = {};
    Seek(TotalDuration());
    if (!isNested)
        Kill();
}

void TweenNode::Rewind()
{
    isStarted_ = isCompleted_ = false;
    shownTime_ = -1;
    pass_ = 0;
    RewindSteps();
}

float TweenNode::Eased(float progress) const
{
    return ease == Ease::Custom && !curve.IsEmpty() ? curve.Evaluate(progress) : EvaluateEase(ease, progress);
}

void TweenNode::Run(const TweenCallback& callback) const
{
    if (!callback.function_ || IsDead())
        return;
    // The copy keeps the function alive if it replaces itself on the tween.
    const auto running = callback.function_;
    Guarded(running);
}

SequenceNode::SequenceNode(const Lifetime& owner) : TweenNode(owner, 0)
{
    ease = Ease::Linear;
}

void SequenceNode::Add(std::shared_ptr<TweenNode> node, bool isJoined)
{
    if (node->passes == Tween::kForever)
        node->passes = 1;
    // Append 2 s, join 3 s, append 1 s: the steps start at 0, 0 and 3, and the length is 4.
    // Lengths are taken now, so a later change to a step moves nothing.
    if (!isJoined)
        lastAppendedAt_ = length_;
    length_ = std::max(length_, lastAppendedAt_ + node->TotalDuration());
    node->parent = weak_from_this();
    node->isNested = true;
    steps_.push_back({std::move(node), lastAppendedAt_});
}

bool SequenceNode::UsesFixedSteps() const
{
    return isInFixedSteps || std::ranges::any_of(steps_, [](const Step& step) { return step.node->UsesFixedSteps(); });
}

void SequenceNode::Apply(float amount)
{
    // Steps have their own end values, so an incremental sequence can only start over.
    if (loopType == LoopType::Incremental && amount > 1)
        amount -= std::ceil(amount) - 1;
    SeekSteps(std::max(amount, 0.0f) * length_);
}

void SequenceNode::FinishPass(bool wasBackwards)
{
    // Steps that a long frame jumped over are brought to their end here. After a forward yoyo pass
    // they are not rewound, since the way back starts from there.
    SeekSteps(wasBackwards ? 0 : length_);
    if (loopType != LoopType::Yoyo || wasBackwards)
        RewindSteps();
}

void SequenceNode::RewindSteps()
{
    position_ = 0;
    for (const Step& step : steps_)
        step.node->Rewind();
}

void SequenceNode::SeekSteps(double time)
{
    // Where steps share a value, the one nearest to the present must write last.
    const bool isBackwards = time < std::exchange(position_, time);
    const size_t count = steps_.size();
    // A callback that completes this sequence has already taken every step further.
    for (size_t i = 0; i < count && position_ == time; ++i) {
        // Copied because a callback may add steps and so move the vector's storage.
        const Step step = steps_[isBackwards ? count - 1 - i : i];
        step.node->Seek(time - step.start);
    }
}

} // namespace platform::detail
