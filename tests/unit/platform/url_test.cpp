// Encoding addresses, and telling which may be opened.
#include "platform/net/url.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Url, EncodesEverythingThatCouldEndAField) {
    // The é becomes two codes, one for each of its UTF-8 bytes.
    EXPECT_EQ(percentEncode("Az9-._~ &=?#%+\né"), "Az9-._~%20%26%3D%3F%23%25%2B%0A%C3%A9");
    // Slashes stay, as they separate folders, but a bare # would begin a fragment and cut the path
    // short.
    EXPECT_EQ(fileUrl("/my games/#1"), "file:///my%20games/%231");
}

TEST(Url, OnlyHttpAndHttpsAreWebAddresses) {
    for (const char* url : {"https://example.com/a?b", "HTTP://example.com"})
        EXPECT_TRUE(isWebUrl(url)) << url;
    // The scheme must be the very first thing, and a host must follow the two slashes.
    for (const char* url : {"", "example.com", "file:///etc/passwd", "javascript:go('http://a')", "httpx://a",
                            "http:a", "http://", "http:///a", " http://a", "-http://a", "http://a\nb"})
        EXPECT_FALSE(isWebUrl(url)) << url;
}

} // namespace
} // namespace platform
