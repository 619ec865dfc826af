#pragma once

#include <cmath>

namespace framework::core::NumericExtension {

/// `min` is tested first, so min > max is allowed.
template <class T>
constexpr T Clamp(T value, T min, T max)
{
    if (value < min)
        return min;
    return value <= max ? value : max;
}

/// Cuts, without rounding, to `tail` decimal places.
inline float Cut(float value, int tail)
{
    const float scale = std::pow(10.0f, static_cast<float>(tail));
    return std::trunc(value * scale) / scale;
}

constexpr bool IsEven(int value)
{
    return (value & 1) == 0;
}

constexpr bool IsOdd(int value)
{
    return !IsEven(value);
}

} // namespace framework::core::NumericExtension
