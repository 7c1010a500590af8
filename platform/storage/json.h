// Save values as JSON text and back.
#pragma once

#include "platform/result.h"
#include "platform/storage/save_value.h"

namespace platform {

/// One line. Holes, and numbers that are not finite, become null.
std::string toJson(const SaveValue& value);

/// Whole numbers become integers. Any text is safe to pass.
Result<SaveValue> parseJson(std::string_view text);

} // namespace platform
