// The game's version, and how it compares with the one that the asset server names.
#pragma once

#include <string>

namespace shell {

/// As the title shows it.
std::string ver_bit();

/// Both are read as one decimal number. A text that is none, such as "1.2.3", is neither older nor newer.
bool isOlderVersion(std::string_view installed, std::string_view newest);

} // namespace shell
