// The hash and the generator behind every draw.
#include "art/kit/random.h"

namespace kit {

std::uint64_t hash(std::string_view text, std::uint64_t seed) {
    for (unsigned char symbol : text)
        seed = (seed ^ symbol) * 0x100000001b3;
    return seed;
}

// Written out because the standard distributions differ from one library to the next.
double Random::between(double low, double high) {
    state_ = state_ * 6364136223846793005 + 1442695040888963407;
    const double share = double(state_ >> 11) * 0x1p-53;
    return low + (high - low) * share;
}

} // namespace kit
