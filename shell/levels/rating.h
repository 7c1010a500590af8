// What a play time earns, and how it is shown.
#pragma once

#include <string>

namespace shell {

inline constexpr int mostStars = 5;

struct Rating {
    int stars, score;
};

Rating ratingFor(int seconds);

/// Such as "1:01:40".
std::string playTimeText(int seconds);

} // namespace shell
