#pragma once

#include <vector>

namespace framework::core {

/// Draws from `count` consecutive integers without repeating any of the last `stackSize` draws.
class StackRandomizer {
public:
    StackRandomizer(int count, int stackSize) : StackRandomizer(0, count, stackSize) {}
    StackRandomizer(int startValue, int count, int stackSize);

    /// Throws std::out_of_range when there is nothing to draw from.
    int GetRandomIndex();

private:
    int stackSize_;
    std::vector<int> objects_;
    std::vector<int> stack_;
    std::vector<int> copyArray_;
};

} // namespace framework::core
