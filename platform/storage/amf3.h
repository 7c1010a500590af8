// The save files' encoding: one value in Action Message Format 3.
#pragma once

#include "platform/result.h"
#include "platform/storage/save_value.h"

namespace platform {

/// Fails for what could not be read back: a value that contains itself, or is absurdly deep or large.
Result<std::string> encodeAmf3(const SaveValue& value);

/// An array or object that was stored twice is one again. Any bytes are safe to pass.
Result<SaveValue> decodeAmf3(std::string_view bytes);

} // namespace platform
