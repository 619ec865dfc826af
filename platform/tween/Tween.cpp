/*
 * Carries calls on a handle over to the node behind it. A handle holds its node weakly, so each
 * call locks it first and does nothing, or answers false or 0, once the node is gone. Setters
 * return a copy of the handle for chaining, and that copy refers to the same node. Sequence
 * methods put other nodes, or pauses made here, on the timeline of their own node.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Log.h"
#include "platform/tween/TweenNode.h"

namespace platform {
namespace {

using detail::SequenceNode;
using detail::TweenNode;

// T is deduced from the field alone, so the value is converted to the type of the field.
template <class T>
void Set(const std::weak_ptr<TweenNode>& handle, T TweenNode::*field, std::type_identity_t<T> value)
{
    if (const auto node = handle.lock())
        (*node).*field = std::move(value);
}

Lifetime KeyOf(const Trackable* object)
{
    return object ? object->Life() : Lifetime{};
}

/// Appends a step that only takes time and calls back.
void AppendPause(const std::weak_ptr<TweenNode>& handle, float seconds, TweenCallback callback)
{
    // The cast is unchecked, so the handle must be that of a sequence. An expired one stays null
    // through it.
    const auto sequence = std::static_pointer_cast<SequenceNode>(handle.lock());
    if (!sequence)
        return;
    auto pause = std::make_shared<TweenNode>(sequence->owner, seconds);
    pause->onComplete = std::move(callback);
    sequence->Add(std::move(pause), false);
}

} // namespace

Tween Tween::Eased(Ease ease) const
{
    Set(node_, &TweenNode::ease, ease);
    return *this;
}

Tween Tween::Eased(Curve curve) const
{
    // The node reads the curve while its ease is Custom; a later named ease leaves it stored but
    // unused.
    Set(node_, &TweenNode::curve, std::move(curve));
    return Eased(Ease::Custom);
}

Tween Tween::Delayed(float seconds) const
{
    Set(node_, &TweenNode::delay, seconds > 0 ? seconds : 0);
    return *this;
}

Tween Tween::Looped(int passes, LoopType type) const
{
    // Looped(-5) is endless like Looped(-1), and Looped(0) still plays once.
    Set(node_, &TweenNode::passes, passes < 0 ? kForever : std::max(passes, 1));
    Set(node_, &TweenNode::loopType, type);
    return *this;
}

Tween Tween::Unscaled(bool isUnscaled) const
{
    Set(node_, &TweenNode::isUnscaled, isUnscaled);
    return *this;
}

Tween Tween::InFixedSteps() const
{
    Set(node_, &TweenNode::isInFixedSteps, true);
    return *this;
}

Tween Tween::WithId(const Trackable* id) const
{
    Set(node_, &TweenNode::id, KeyOf(id));
    return *this;
}

Tween Tween::WithTarget(const Trackable* target) const
{
    Set(node_, &TweenNode::target, KeyOf(target));
    return *this;
}

Tween Tween::OnStart(TweenCallback callback) const
{
    Set(node_, &TweenNode::onStart, std::move(callback));
    return *this;
}

Tween Tween::OnUpdate(TweenCallback callback) const
{
    Set(node_, &TweenNode::onUpdate, std::move(callback));
    return *this;
}

Tween Tween::OnComplete(TweenCallback callback) const
{
    Set(node_, &TweenNode::onComplete, std::move(callback));
    return *this;
}

bool Tween::IsRunning() const
{
    const auto node = node_.lock();
    return node && node->IsRunning();
}

float Tween::TotalDuration() const
{
    const auto node = node_.lock();
    return node ? static_cast<float>(node->TotalDuration()) : 0;
}

void Tween::Kill() const
{
    // This just sets a flag, which makes it fit for use inside callbacks; the list drops the node
    // at a later update.
    if (const auto node = node_.lock())
        node->Kill();
}

void Tween::Complete() const
{
    if (const auto node = node_.lock())
        Guarded([&] { node->Complete(); });
}

Sequence Sequence::Append(const Tween& tween) const
{
    return Add(tween, false);
}

Sequence Sequence::Join(const Tween& tween) const
{
    return Add(tween, true);
}

Sequence Sequence::Wait(float seconds) const
{
    AppendPause(node_, seconds, {});
    return *this;
}

Sequence Sequence::Call(TweenCallback callback) const
{
    AppendPause(node_, 0, std::move(callback));
    return *this;
}

Sequence Sequence::Add(const Tween& tween, bool isJoined) const
{
    const auto sequence = std::static_pointer_cast<SequenceNode>(node_.lock());
    // An expired step, one already nested or the sequence itself is skipped silently, and the
    // chain goes on.
    auto step = tween.node_.lock();
    if (sequence && step && step != sequence && !step->isNested)
        sequence->Add(std::move(step), isJoined);
    return *this;
}

} // namespace platform
