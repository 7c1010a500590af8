// Angles, distances and steps.
#include "art/kit/geometry.h"

#include <cmath>
#include <numbers>

namespace kit {

double sine(double degrees) {
    return std::sin(degrees * std::numbers::pi / 180);
}
double cosine(double degrees) {
    return std::cos(degrees * std::numbers::pi / 180);
}
double distance(Point from, Point to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}
// With y pointing down, angles run clockwise on the stage: 0 is to the right and 90 is below.
Point polar(Radii radii, double degrees) {
    return {radii.x * cosine(degrees), radii.y * sine(degrees)};
}

std::vector<double> steps(double first, double last, double stride) {
    constexpr double roundingSlack = 1e-9;
    std::vector<double> values;
    // Each value is computed from its index, so rounding errors do not pile up, and the slack
    // keeps a last value that rounding would just miss. A stride that does not fit stops short: 0
    // to 10 by 4 gives 0, 4, 8.
    for (int index = 0; index <= (last - first) / stride + roundingSlack; ++index)
        values.push_back(first + index * stride);
    return values;
}

} // namespace kit
