// Stars, score and the time text.
#include "shell/levels/rating.h"

#include <fmt/core.h>

namespace shell {

namespace {

constexpr int minute = 60, hour = 60 * minute;

} // namespace

// Both limits belong to the better rating: 1200 seconds still earn five stars, 1201 to 1800 earn
// four, and anything longer earns three.
Rating ratingFor(int seconds) {
    if (seconds <= 20 * minute)
        return {mostStars, 6723};
    return seconds <= 30 * minute ? Rating{4, 4339} : Rating{3, 5345};
}

std::string playTimeText(int seconds) {
    if (seconds <= 0)
        return "00 : 00 : 00";
    // For 3700 seconds the parts are 1, 100 / 60 = 1 and 40. Hours are not padded.
    return fmt::format("{}:{:02}:{:02}", seconds / hour, seconds % hour / minute, seconds % minute);
}

} // namespace shell
