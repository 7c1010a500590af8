// The limits that both decoders put on a value, far above any real save and far below what would hurt.
#pragma once

#include "platform/storage/save_value.h"

#include <stdexcept>

namespace platform {

/// Thrown inside a decoder, which hands it on as a Failure.
struct BadValue : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Counts the memory that a value would take with nothing shared, since copying it or writing it as JSON
/// unfolds every reference.
class ValueBudget {
public:
    static constexpr std::size_t maxBytes = 16 << 20;
    static constexpr std::size_t bytesPerValue = 64;
    static constexpr int maxDepth = 64;

    std::size_t spent() const { return spent_; }
    void spend(std::size_t bytes) {
        spent_ += bytes;
        if (spent_ > maxBytes)
            throw BadValue("the value is too large");
    }

    static void checkDepth(std::size_t depth) {
        if (depth > maxDepth)
            throw BadValue("the value is nested too deeply");
    }
    static void checkIndex(std::size_t index) {
        if (index >= SaveValue::maxLength)
            throw BadValue("an array is too long");
    }

private:
    std::size_t spent_ = 0;
};

} // namespace platform
