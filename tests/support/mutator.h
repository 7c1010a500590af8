// Damages bytes and values at random, the same way for the same seed.
#pragma once

#include "platform/storage/save_value.h"

#include <random>

namespace support {

class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    /// From 0 up to but not including the limit.
    std::size_t below(std::size_t limit) { return random_() % std::max<std::size_t>(limit, 1); }
    template <class Range> const auto& oneOf(const Range& range) {
        return *std::next(std::begin(range), below(std::size(range)));
    }

    /// Cuts the bytes short, or changes, drops or repeats a few.
    std::string damaged(std::string bytes);
    /// Drops one member or element, at any depth, or gives it a value that nobody expects there.
    void confuse(const platform::SaveValue& container);
    /// A number out of every range, a value of the wrong kind, and so on.
    platform::SaveValue oddity();

private:
    std::mt19937 random_;
};

} // namespace support
