/*
 * Works out tangents for a curve's keys and evaluates the curve between them; tangents are slopes
 * in value per unit of time.
 */
#include "platform/math/Curve.h"

#include <algorithm>

namespace platform {
namespace {

float Slope(const Curve::Key& from, const Curve::Key& to)
{
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

} // namespace

Curve Curve::Linear(std::vector<Key> keys)
{
    for (size_t i = 1; i < keys.size(); ++i)
        keys[i - 1].outTangent = keys[i].inTangent = Slope(keys[i - 1], keys[i]);
    return Curve(std::move(keys));
}

Curve Curve::Smooth(std::vector<Key> keys)
{
    // Only inner keys are changed; the first and last keep the tangents they came with, 0 by
    // default. Slopes of 1 and 3 give 1.5, and slopes of opposite sign give 0, a level peak.
    for (size_t i = 1; i + 1 < keys.size(); ++i) {
        const float before = Slope(keys[i - 1], keys[i]);
        const float after = Slope(keys[i], keys[i + 1]);
        // The harmonic mean keeps each segment between the values of its two keys.
        keys[i].inTangent = keys[i].outTangent = before * after > 0 ? 2 * before * after / (before + after) : 0;
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const
{
    if (keys_.empty())
        return 0;
    // The first key strictly after `time`, so `span` below is above 0, and of two keys at the same
    // time the later one counts from then on.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin())
        return next->value;
    const Key& from = *std::prev(next);
    if (next == keys_.end())
        return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (rest * from.outTangent - t * next->inTangent);
}

} // namespace platform
