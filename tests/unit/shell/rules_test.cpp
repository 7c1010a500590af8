// The shell's small rules: stars, play time, versions and the mail link.
#include "shell/levels/rating.h"
#include "shell/links.h"
#include "shell/version.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

// Feeds fixed inputs to the shell's rule functions and compares exact results, without storage or
// a player.
TEST(Rating, FallsAfterTwentyAndAfterThirtyMinutes) {
    for (const auto& [seconds, stars] : {std::pair{1200, 5}, {1201, 4}, {1800, 4}, {1801, 3}})
        EXPECT_EQ(ratingFor(seconds).stars, stars) << seconds;
}

TEST(Rating, ShowsHoursMinutesAndSeconds) {
    // 3700 seconds is one hour (3600), one minute and 40 seconds; zero has a form of its own, with
    // spaces.
    for (const auto& [seconds, text] :
         {std::pair{0, "00 : 00 : 00"}, {65, "0:01:05"}, {600, "0:10:00"}, {3700, "1:01:40"}})
        EXPECT_EQ(playTimeText(seconds), text);
}

TEST(Version, IsOlderOnlyThanAGreaterDecimalNumber) {
    EXPECT_TRUE(isOlderVersion("1.0", "1.05"));
    for (const char* newest : {"1.0", "1", "0.9", "", "1.2.3", "soon"})
        EXPECT_FALSE(isOlderVersion("1.0", newest)) << newest;
    EXPECT_FALSE(isOlderVersion("1.0.1", "2.0"));
}

TEST(MailLink, EncodesSubjectAndBody) {
    // Escaping keeps the subject's & and ? from being read as link syntax. The lone \n and the
    // \r\n both come out as one %0D%0A.
    EXPECT_EQ(mailLink({"a@example.com", {"b@example.com", "c@example.com"}, "Q&A ?", "é\nx=1\r\n"}),
              "mailto:a@example.com?cc=b@example.com,c@example.com"
              "&subject=Q%26A%20%3F&body=%C3%A9%0D%0Ax%3D1%0D%0A");
}

} // namespace
} // namespace shell
