#pragma once

#include "framework/Vocabulary.h"
#include "platform/math/Math.h"

namespace framework::core {

/// A cell of a grid, or a step between cells.
struct Vector2i {
    static const Vector2i zero, one, left, right, up, down;

    constexpr Vector2i() = default;
    constexpr Vector2i(int x, int y) : x(x), y(y) {}
    /// Reads what `ToString` writes. A piece that is no number gives 0, and any other count of pieces (0, 0).
    explicit Vector2i(std::string_view text);

    /// The number of steps along the axes.
    static int Distance(Vector2i first, Vector2i second);

    Vec3 ConvertToV3() const { return {x, y, 0}; }
    int GetHashCode() const { return x ^ y; }
    std::string ToString() const;

    constexpr Vector2i operator+(Vector2i other) const { return {x + other.x, y + other.y}; }
    constexpr bool operator==(const Vector2i&) const = default;

    int x = 0;
    int y = 0;
};

inline constexpr Vector2i Vector2i::zero{0, 0};
inline constexpr Vector2i Vector2i::one{1, 1};
inline constexpr Vector2i Vector2i::left{-1, 0};
inline constexpr Vector2i Vector2i::right{1, 0};
inline constexpr Vector2i Vector2i::up{0, 1};
inline constexpr Vector2i Vector2i::down{0, -1};

} // namespace framework::core
