// Any text as a cloud copy.
#include "platform/storage/json.h"

#include "platform/storage/amf3.h"
#include "tools/fuzz/fuzz.h"

using namespace platform;

// Requires of each input that parses that its value equals itself after a trip through JSON, and
// that its AMF3 encoding exists and decodes.
void fuzz(const std::string& input) {
    const auto value = parseJson(input);
    if (!value)
        return;
    const auto again = parseJson(toJson(*value));
    check(again && *again == *value, "what was written reads the same");
    const auto bytes = encodeAmf3(*value);
    check(bytes && decodeAmf3(*bytes), "what came from the cloud can be saved and loaded");
}
