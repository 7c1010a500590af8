// Percent-encoding and schemes. Everything here is ASCII, whatever the locale.
#include "platform/net/url.h"

#include <algorithm>
#include <filesystem>

namespace platform {
namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAlphanumericOr(char c, std::string_view others) {
    return isLetter(c) || (c >= '0' && c <= '9') || others.find(c) != others.npos;
}

// Takes an unsigned char because the bytes of UTF-8 letters can be negative as plain char and
// would then pass for controls.
bool isControl(unsigned char c) {
    return c < ' ' || c == 0x7f;
}

} // namespace

std::string percentEncode(std::string_view text, std::string_view kept) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (isAlphanumericOr(c, "-._~") || kept.find(c) != kept.npos)
            encoded += c;
        else
            encoded += {'%', digits[byte / 16], digits[byte % 16]};
    }
    return encoded;
}

std::string urlScheme(std::string_view url) {
    const auto end = std::ranges::find_if_not(url, [](char c) { return isAlphanumericOr(c, "+-."); });
    // The test for the end comes first, so `front` is never called on an empty address. "1a:b" has
    // no scheme, because a scheme must start with a letter.
    if (end == url.end() || *end != ':' || !isLetter(url.front()))
        return {};
    std::string scheme(url.begin(), end);
    for (char& c : scheme)
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    return scheme;
}

bool isWebUrl(std::string_view url) {
    const std::string scheme = urlScheme(url);
    if ((scheme != "http" && scheme != "https") || std::ranges::any_of(url, isControl))
        return false;
    const std::string_view rest = url.substr(scheme.size());
    return rest.starts_with("://") && rest.size() > 3 && rest.find_first_of("/?# ", 3) != 3;
}

std::string fileUrl(std::string_view path) {
    std::error_code ignored;
    return "file://" + percentEncode(std::filesystem::absolute(path, ignored).native(), "/");
}

} // namespace platform
