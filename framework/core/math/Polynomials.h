#pragma once

#include <vector>

namespace framework::core {

namespace CubicFunction {

/// The one to three real roots of a x^3 + b x^2 + c x + d. `a` must not be 0.
std::vector<float> Solutions(float a, float b, float c, float d);

} // namespace CubicFunction

namespace QuadraticFunction {

/// The four roots of the quartic x^4 + b x^3 + c x^2 + d x + e, NaN where one is not real. `a` is taken as 1.
std::vector<float> Solutions(float a, float b, float c, float d, float e);

} // namespace QuadraticFunction

} // namespace framework::core
