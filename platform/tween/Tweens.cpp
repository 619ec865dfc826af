/*
 * Keeps the list of nodes and drives it, once for frame updates and once for physics steps. The
 * list owns the nodes and handles just watch them, so a tween ends for its handles soon after it
 * is erased here. Nested nodes are passed over, because their sequence seeks them and they would
 * otherwise get their time twice. Lookups by id or target work on copies of the list.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenNode.h"

namespace platform {
namespace {

using detail::TweenNode;
using Nodes = std::vector<std::shared_ptr<TweenNode>>;
using Key = Lifetime TweenNode::*;

/// In order of making. Ended and nested nodes leave at the next update.
Nodes& AllNodes()
{
    static Nodes nodes;
    return nodes;
}

bool RunsByItself(const TweenNode& node)
{
    return !node.isNested && node.IsRunning();
}

/// A copy, since callbacks add to the list.
Nodes Find(Key key, const Trackable* value)
{
    Nodes found;
    for (const auto& node : AllNodes())
        if (value && (*node).*key == value->Life() && RunsByItself(*node))
            found.push_back(node);
    return found;
}

void KillEach(const Nodes& nodes)
{
    for (const auto& node : nodes)
        node->Kill();
}

/// A tween whose value cannot be written would fail again in every frame.
template <class F>
void RunOrKill(TweenNode& node, F work)
{
    try {
        work();
    } catch (...) {
        Log::CurrentException();
        node.Kill();
    }
}

void CompleteEach(const Nodes& nodes)
{
    // A callback may end a later node of the copy; Complete then returns at once.
    for (const auto& node : nodes)
        RunOrKill(*node, [&] { node->Complete(); });
}

void AdvanceAll(bool isFixedStep)
{
    // The copy keeps nodes alive during their callbacks, and tweens made by those wait for the
    // next update.
    const Nodes nodes = AllNodes();
    for (const auto& node : nodes) {
        if (!RunsByItself(*node) || node->UsesFixedSteps() != isFixedStep)
            continue;
        const bool isUnscaled = node->isUnscaled && !isFixedStep;
        const float seconds = isUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        // While time stands still, a scaled tween must not even start, as a seek to 0 would run
        // onStart. One without any duration still completes.
        if (isUnscaled || seconds > 0 || node->TotalDuration() <= 0)
            RunOrKill(*node, [&] { node->Advance(seconds); });
    }
    std::erase_if(AllNodes(), [](const auto& node) { return !RunsByItself(*node); });
}

} // namespace

Sequence Tweens::Sequence(Owner owner)
{
    return platform::Sequence(Start(std::make_shared<detail::SequenceNode>(owner->Life())).node_);
}

Tween Tweens::After(Owner owner, float seconds, TweenCallback callback)
{
    auto node = std::make_shared<TweenNode>(owner->Life(), seconds);
    // Completing such a node drops it without making the call.
    node->isDelayedCall = true;
    return Start(std::move(node)).Unscaled().OnComplete(std::move(callback));
}

void Tweens::Kill(const Trackable* id)
{
    KillEach(Find(&TweenNode::id, id));
}

void Tweens::Complete(const Trackable* id)
{
    CompleteEach(Find(&TweenNode::id, id));
}

void Tweens::KillByTarget(const Trackable* target)
{
    KillEach(Find(&TweenNode::target, target));
}

void Tweens::CompleteByTarget(const Trackable* target)
{
    CompleteEach(Find(&TweenNode::target, target));
}

bool Tweens::IsRunning(const Trackable* id)
{
    return !Find(&TweenNode::id, id).empty();
}

int Tweens::RunningCount()
{
    return static_cast<int>(std::ranges::count_if(AllNodes(), [](const auto& node) { return RunsByItself(*node); }));
}

void Tweens::Update()
{
    AdvanceAll(false);
}

void Tweens::FixedUpdate()
{
    AdvanceAll(true);
}

void Tweens::KillAll()
{
    // A running AdvanceAll may still hold these nodes, so they are marked as killed as well as
    // taken off the list.
    KillEach(std::exchange(AllNodes(), {}));
}

Tween Tweens::Start(std::shared_ptr<TweenNode> node)
{
    return Tween(AllNodes().emplace_back(std::move(node)));
}

Tween Tweens::Animating(const Trackable& subject, Tween tween)
{
    // The tween must come fresh from Start, while the list still holds its node, or the lock gives
    // null. From here on it also dies with its subject.
    tween.node_.lock()->subject = subject.Life();
    return tween.WithTarget(&subject);
}

} // namespace platform
