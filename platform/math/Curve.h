#pragma once

#include <initializer_list>
#include <vector>

namespace platform {

/// A function of time through keys with tangents (a cubic Hermite spline). It holds its end values outside the
/// keys, is 0 without keys, and may overshoot.
class Curve {
public:
    struct Key {
        float time = 0, value = 0, inTangent = 0, outTangent = 0;
    };

    Curve() = default;
    /// Keys in rising time. Without tangents the curve eases in and out of every key.
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}
    explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}

    static Curve Constant(float value) { return {{0, value}}; }
    /// Straight lines between the keys.
    static Curve Linear(std::vector<Key> keys);
    static Curve Linear() { return Linear({{0, 0}, {1, 1}}); }
    /// Flows through the keys, resting only at its peaks and ends.
    static Curve Smooth(std::vector<Key> keys);
    static Curve EaseInOut() { return {{0, 0}, {1, 1}}; }

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys_; }
    bool IsEmpty() const { return keys_.empty(); }
    /// The time of the last key.
    float Duration() const { return keys_.empty() ? 0 : keys_.back().time; }

private:
    std::vector<Key> keys_;
};

} // namespace platform
