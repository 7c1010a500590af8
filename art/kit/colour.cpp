// Mixing and spelling colours.
#include "art/kit/colour.h"

#include <cmath>
#include <fmt/core.h>

namespace kit {

std::string Colour::hex() const {
    return fmt::format("#{:02x}{:02x}{:02x}", red, green, blue);
}

Colour mix(Colour from, Colour to, double share) {
    // Rounds to the nearest step instead of cutting off: halfway from 0 to 255 is 128.
    const auto blend = [share](int start, int end) {
        return int(std::lround(start + (end - start) * share));
    };
    return {blend(from.red, to.red), blend(from.green, to.green), blend(from.blue, to.blue)};
}

// Positive amounts lighten and negative ones darken. Zero takes the second branch with a share of
// zero and returns the colour unchanged.
Colour tone(Colour colour, double amount) {
    return amount > 0 ? mix(colour, cream, amount) : mix(colour, plum, -amount);
}

} // namespace kit
