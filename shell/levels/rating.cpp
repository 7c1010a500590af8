// Stars, score and the time text.
#include "shell/levels/rating.h"

namespace shell {

namespace {

constexpr int minute = 60, hour = 60 * minute;

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

Rating ratingFor(int seconds) {
    if (seconds <= 20 * minute)
        return {mostStars, 6723};
    return seconds <= 30 * minute ? Rating{4, 4339} : Rating{3, 5345};
}

std::string playTimeText(int seconds) {
    if (seconds <= 0)
        return "00 : 00 : 00";
    return std::to_string(seconds / hour) + ":" + twoDigits(seconds % hour / minute) + ":" +
           twoDigits(seconds % minute);
}

} // namespace shell
