// Repeatable randomness. C++ leaves the order of function arguments open, so draw at most once per
// call, or draw inside braces, which are evaluated left to right.
#pragma once

#include "art/kit/geometry.h"

#include <cstdint>
#include <string_view>

namespace kit {

std::uint64_t hash(std::string_view text, std::uint64_t seed = 0xcbf29ce484222325);

class Random {
public:
    explicit Random(std::string_view name) : Random(hash(name)) {}
    Random(const Random&) = delete; // A copy would repeat the same draws.

    /// A separate stream for one feature, so that editing it reshuffles no other.
    Random fork(std::string_view name) const { return Random(hash(name, seed_)); }

    double between(double low, double high);
    double spread(double reach) { return between(-reach, reach); }
    int whole(int low, int high) { return low + int(between(0, high - low + 1)); }
    bool chance(double probability) { return between(0, 1) < probability; }
    Point within(Rect area) { return {between(area.x, area.right()), between(area.y, area.bottom())}; }
    template <class Choice, int count> Choice pick(const Choice (&choices)[count]) {
        return choices[whole(0, count - 1)];
    }

private:
    explicit Random(std::uint64_t seed) : seed_(seed), state_(seed) {}

    std::uint64_t seed_, state_;
};

} // namespace kit
