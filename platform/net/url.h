// Making and judging addresses.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Every byte becomes %XX, except letters, digits, "-._~" and the characters in `kept`.
std::string percentEncode(std::string_view text, std::string_view kept = {});

/// In lower case, without the colon; empty when the address has none.
std::string urlScheme(std::string_view url);

/// An http: or https: address with a host and no control characters: all that a server may have us open.
bool isWebUrl(std::string_view url);

/// The file: address of a path, which may be relative to the working folder.
std::string fileUrl(std::string_view path);

} // namespace platform
