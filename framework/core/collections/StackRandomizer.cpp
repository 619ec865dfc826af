/*
 * Draws at random from the values that are not among the recent picks held in `stack_`, then
 * records the new pick there.
 */
#include "framework/core/collections/StackRandomizer.h"

#include "framework/core/collections/ArrayExtension.h"

namespace framework::core {

// The cap leaves at least one candidate: 5 values with a stack of 9 remember 4.
StackRandomizer::StackRandomizer(int startValue, int count, int stackSize) : stackSize_(std::min(stackSize, count - 1))
{
    for (int index = 0; index < count; ++index)
        objects_.push_back(startValue + index);
}

int StackRandomizer::GetRandomIndex()
{
    copyArray_ = objects_;
    std::erase_if(copyArray_, [this](int value) { return ArrayExtension::Contains(stack_, value); });
    const int pick = copyArray_.at(Random::Range(0, static_cast<int>(copyArray_.size())));

    stack_.push_back(pick);
    // The oldest pick leaves first and can be drawn again.
    if (std::ssize(stack_) > stackSize_)
        stack_.erase(stack_.begin());
    return pick;
}

} // namespace framework::core
