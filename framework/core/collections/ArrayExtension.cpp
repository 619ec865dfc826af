/*
 * Supplies the default random source, and draws distinct positions by sorting them on random keys.
 */
#include "framework/core/collections/ArrayExtension.h"

#include <numeric>

namespace framework::core::ArrayExtension {

int GlobalRandom(int min, int max)
{
    return Random::Range(min, max);
}

std::vector<std::size_t> RandomPositions(std::size_t size, int count)
{
    std::vector<std::string> keys;
    InitWith(keys, Random::NewGuid, static_cast<int>(size));

    std::vector<std::size_t> positions(size);
    std::iota(positions.begin(), positions.end(), 0);
    std::ranges::stable_sort(positions, [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    // For size 5, a count of 0 keeps one position and 9 keeps five; size 0 keeps none.
    positions.resize(std::min<std::size_t>(std::max(count, 1), size));
    return positions;
}

} // namespace framework::core::ArrayExtension
