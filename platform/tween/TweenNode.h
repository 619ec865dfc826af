#pragma once

#include "platform/tween/Tween.h"

#include <vector>

namespace platform::detail {

/// The state behind a `Tween` handle: a timeline that turns elapsed time into progress and callbacks.
class TweenNode : public std::enable_shared_from_this<TweenNode> {
public:
    TweenNode(const Lifetime& owner, float duration);
    virtual ~TweenNode() = default;

    /// Brings the tween to `time` seconds after its making. Callbacks run on the way forward only.
    void Seek(double time);
    void Advance(double seconds) { Seek(elapsed_ += seconds); }
    void Complete();
    void Kill() { isKilled_ = true; }
    /// Lets a looping sequence play this step again, from the start value it read the first time.
    void Rewind();

    bool IsDead() const;
    bool IsRunning() const { return !isCompleted_ && !IsDead(); }
    double TotalDuration() const;
    virtual bool UsesFixedSteps() const { return isInFixedSteps; }

    Lifetime owner, subject, id, target;
    /// The sequence that holds this node, if `isNested`.
    std::weak_ptr<TweenNode> parent;
    bool isNested = false;
    Ease ease = Ease::OutQuad;
    Curve curve;
    float delay = 0;
    int passes = 1;
    LoopType loopType = LoopType::Restart;
    bool isUnscaled = false;
    bool isInFixedSteps = false;
    bool isDelayedCall = false;
    TweenCallback onStart, onUpdate, onComplete;

protected:
    virtual double PassDuration() const { return duration_; }
    virtual void ReadStartValue() {}
    /// `amount` is the eased progress; an incremental loop adds one for each pass behind it.
    virtual void Apply(float amount) {}
    /// A pass has ended and another follows.
    virtual void FinishPass(bool wasBackwards) {}
    virtual void RewindSteps() {}

private:
    float Eased(float progress) const;
    bool IsBackwards(int pass) const { return loopType == LoopType::Yoyo && pass % 2 == 1; }
    void Start();
    void Run(const TweenCallback& callback) const;

    double duration_;
    double elapsed_ = 0;
    double shownTime_ = -1;
    int pass_ = 0;
    bool hasStartValue_ = false;
    bool isStarted_ = false;
    bool isCompleted_ = false;
    bool isKilled_ = false;
};

/// Drives one value. `begin` reads the start value and returns the function that writes the values in between.
class ValueNode final : public TweenNode {
public:
    using Writer = std::function<void(float amount)>;

    ValueNode(const Lifetime& owner, float duration, std::function<Writer()> begin)
        : TweenNode(owner, duration), begin_(std::move(begin))
    {}

private:
    void ReadStartValue() override { write_ = begin_(); }
    void Apply(float amount) override { write_(amount); }

    std::function<Writer()> begin_;
    Writer write_;
};

class SequenceNode final : public TweenNode {
public:
    explicit SequenceNode(const Lifetime& owner);

    void Add(std::shared_ptr<TweenNode> node, bool isJoined);
    bool UsesFixedSteps() const override;

private:
    struct Step {
        std::shared_ptr<TweenNode> node;
        double start;
    };

    double PassDuration() const override { return length_; }
    void Apply(float amount) override;
    void FinishPass(bool wasBackwards) override;
    void RewindSteps() override;
    void SeekSteps(double time);

    std::vector<Step> steps_;
    double length_ = 0;
    double lastAppendedAt_ = 0;
    double position_ = 0;
};

} // namespace platform::detail
