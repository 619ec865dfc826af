/*
 * Solves cubic and quartic equations in closed form. The quartic solver reduces its equation to a
 * cubic one and uses the first root returned, so the cubic solver must give at least one.
 */
#include "framework/core/math/Polynomials.h"

#include <cmath>
#include <numbers>

namespace framework::core {

// The sums run in double precision: whether two roots coincide hangs on a difference of nearly equal terms.
std::vector<float> CubicFunction::Solutions(float a, float b, float c, float d)
{
    const double p = static_cast<double>(b) / a;
    const double q = static_cast<double>(c) / a;
    const double r = static_cast<double>(d) / a;
    // With x = y - p / 3 the square term vanishes and y^3 - 3 bigQ y + 2 bigR = 0 remains; root
    // undoes that shift.
    const double bigQ = (p * p - 3 * q) / 9;
    const double bigR = (2 * p * p * p - 9 * p * q + 27 * r) / 54;
    const double cubedQ = bigQ * bigQ * bigQ;
    const double discriminant = bigR * bigR - cubedQ;
    const auto root = [p](double depressed) { return static_cast<float>(depressed - p / 3); };

    constexpr double kRoundingError = 1e-12;
    // A double root, tested relative to the size of the terms. For x^3 - 3x + 2 both bigQ and bigR
    // are 1, giving -2 and the double root 1, listed once.
    if (cubedQ > 0 && std::abs(discriminant) <= cubedQ * kRoundingError) {
        const double bigA = -std::cbrt(bigR);
        return {root(2 * bigA), root(-bigA)};
    }
    // Three distinct roots. A negative discriminant implies a positive cubedQ, so the square root
    // and acos stay in range. The order is not sorted: x^3 - x gives -1, 1, 0.
    if (discriminant < 0) {
        constexpr double kThirdTurn = 2 * std::numbers::pi / 3;
        const double angle = std::acos(bigR / std::sqrt(cubedQ)) / 3;
        const double radius = -2 * std::sqrt(bigQ);
        return {root(radius * std::cos(angle)), root(radius * std::cos(angle + kThirdTurn)),
                root(radius * std::cos(angle - kThirdTurn))};
    }
    // Taking the sign opposite to bigR adds magnitudes instead of cancelling them. bigA is 0 for a
    // triple root, where the division would be 0 / 0.
    const double bigA = (bigR >= 0 ? -1 : 1) * std::cbrt(std::abs(bigR) + std::sqrt(discriminant));
    return {root(bigA == 0 ? 0 : bigA + bigQ / bigA)};
}

std::vector<float> QuadraticFunction::Solutions(float /*a*/, float b, float c, float d, float e)
{
    const float shift = -b / 4;
    const float s = b * b * b / 8 - b * c / 2 + d;
    // The general path divides by bigR, which can be 0 when s is.
    if (s == 0) {
        // Shifted by b / 4 the quartic has even powers only: y^4 + p y^2 + r.
        const float p = c - 3 * b * b / 8;
        const float r = e - b * d / 4 + b * b * c / 16 - 3 * b * b * b * b / 256;
        // For x^4 - 5x^2 + 4, w is 3, outer 2 and inner 1.
        const float w = std::sqrt(p * p - 4 * r);
        const float outer = std::sqrt((w - p) / 2);
        const float inner = std::sqrt((-p - w) / 2);
        return {shift + outer, shift - outer, shift + inner, shift - inner};
    }

    // Any real root of this cubic splits the quartic into two quadratics, one solved with bigD and
    // one with bigE.
    const float y = CubicFunction::Solutions(1, -c, b * d - 4 * e, -((b * b - 4 * c) * e + d * d)).front();
    const float bigR = std::sqrt(b * b / 4 - c + y);
    const float bigD = std::sqrt(b * b / 2 - c - y - 2 * s / bigR);
    const float bigE = std::sqrt(b * b / 2 - c - y + 2 * s / bigR);
    return {shift + bigR / 2 + bigD / 2, shift + bigR / 2 - bigD / 2, shift - bigR / 2 + bigE / 2,
            shift - bigR / 2 - bigE / 2};
}

} // namespace framework::core
