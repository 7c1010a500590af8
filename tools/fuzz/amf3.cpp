// Any bytes as a save file.
#include "platform/storage/amf3.h"

#include "platform/storage/json.h"
#include "tools/fuzz/fuzz.h"

using namespace platform;

// Decodes the input and holds each decoded value to a round trip: its encoding must decode again
// and encode to the same bytes, which need not equal the input.
void fuzz(const std::string& input) {
    const auto value = decodeAmf3(input);
    if (!value)
        return;
    toJson(value->clone());
    const auto bytes = encodeAmf3(*value);
    check(bool(bytes), "what was read can be written");
    const auto again = decodeAmf3(*bytes);
    check(again && encodeAmf3(*again).valueOr({}) == *bytes, "what was written reads the same");
}
