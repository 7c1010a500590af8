// Short ways to write test input and to check messages.
#pragma once

#include "platform/storage/json.h"

#include <gtest/gtest.h>
#include <sstream>

namespace platform {

// Lets failed assertions show saved values as JSON, and turns short texts into the bytes, saved
// values and message checks that tests need.
inline void PrintTo(const SaveValue& value, std::ostream* out) {
    *out << toJson(value);
}

} // namespace platform

namespace support {

/// "0a 0b 01" gives three bytes.
inline std::string hexBytes(const std::string& digits) {
    std::istringstream in(digits);
    // Reading stops at the first word that is not hexadecimal, and what follows it is dropped
    // without an error.
    std::string bytes;
    for (int byte = 0; in >> std::hex >> byte;)
        bytes.push_back(static_cast<char>(byte));
    return bytes;
}

inline std::string repeated(std::string_view text, int times) {
    std::string all;
    while (times-- > 0)
        all += text;
    return all;
}

inline platform::SaveValue json(std::string_view text) {
    // The text has to be valid JSON, as the result is used without a check.
    return *platform::parseJson(text);
}

inline testing::AssertionResult says(const std::string& message, std::string_view part) {
    return testing::AssertionResult(message.find(part) != message.npos)
           << '"' << part << "\" was expected in \"" << message << '"';
}

} // namespace support
