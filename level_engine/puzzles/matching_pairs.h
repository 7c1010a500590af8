// Tiles picked two at a time, among which a few fixed pairs are to be found.
#pragma once

#include <vector>

namespace level_engine {

/// Tiles and pairs count from 1. Every other tile belongs to no pair.
class MatchingPairs {
public:
    struct Pair {
        int first, second;
    };

    enum class Outcome {
        /// A tile of a pair already found: the pick is not counted.
        Ignored,
        /// The first of two.
        Picked,
        Matched,
        /// The second pick made no pair, and both are let go; so is a tile picked twice.
        Missed,
    };

    MatchingPairs(int tiles, std::vector<Pair> pairs);

    Outcome pick(int tile);

    /// The first pick, or 0.
    int picked() const { return picked_; }
    bool matched(int tile) const { return matched_[tile - 1]; }
    /// The pair that the tile belongs to, or 0.
    int pairOf(int tile) const;
    bool found(int pair) const;
    bool solved() const;

private:
    std::vector<Pair> pairs_;
    std::vector<bool> matched_;
    int picked_ = 0;
};

} // namespace level_engine
