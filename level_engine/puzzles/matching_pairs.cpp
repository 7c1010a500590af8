// The rules of finding the pairs.
#include "level_engine/puzzles/matching_pairs.h"

#include <algorithm>
#include <utility>

namespace level_engine {

// matched_ has one entry for each tile, so the pairs must use numbers from 1 to `tiles`.
MatchingPairs::MatchingPairs(int tiles, std::vector<Pair> pairs)
    : pairs_(std::move(pairs)), matched_(tiles) {}

MatchingPairs::Outcome MatchingPairs::pick(int tile) {
    if (matched(tile))
        return Outcome::Ignored;
    // Clearing the first pick here lets every result of a second pick leave a fresh start. The
    // ignored pick above returns earlier and so keeps it.
    const int first = std::exchange(picked_, 0);
    if (!first) {
        picked_ = tile;
        return Outcome::Picked;
    }
    const int pair = pairOf(tile);
    // Tiles without a pair all give 0, so that is ruled out before the two pairs are compared.
    if (first == tile || !pair || pairOf(first) != pair)
        return Outcome::Missed;
    matched_[first - 1] = matched_[tile - 1] = true;
    return Outcome::Matched;
}

int MatchingPairs::pairOf(int tile) const {
    for (std::size_t pair = 0; pair < pairs_.size(); ++pair)
        if (pairs_[pair].first == tile || pairs_[pair].second == tile)
            return int(pair) + 1;
    return 0;
}

bool MatchingPairs::found(int pair) const {
    // Both tiles of a pair are marked together, so one tells for both.
    return matched(pairs_[pair - 1].first);
}

bool MatchingPairs::solved() const {
    return std::ranges::all_of(pairs_, [this](const Pair& pair) { return matched(pair.first); });
}

} // namespace level_engine
