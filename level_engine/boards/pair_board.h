// Tiles picked two at a time until the fixed pairs among them are found, for a full-screen puzzle.
//
//     void setUp(const Clip& board, Scope& scope) override {
//         board_.emplace(level_, board, MatchPairs{.pairs = pairs}, scope, [this] {
//         level_.puzzles.solve(100); });
//     }
//
// The board holds the tiles `a1`..., whose frame 2 shows a tile pressed in, and a mark `b1`... for each pair,
// hidden until its pair is found. A picked tile glows until the second pick. Every set-up starts afresh.
#pragma once

#include "level_engine/boards/pieces.h"
#include "level_engine/puzzles/matching_pairs.h"

namespace level_engine {

class Level;

struct MatchPairs {
    std::string_view tiles = "a", marks = "b";
    int tileCount = 16;
    std::vector<MatchingPairs::Pair> pairs;
    platform::Glow highlight{.colour = 0x00FF00, .blur = 20};
    /// At each pick that counts, and as a pair is found.
    std::string_view pickSound = "click", matchSound = "clicks";
};

class PairBoard {
public:
    /// `solved` runs once the last pair is found.
    PairBoard(Level& level, const platform::Clip& board, MatchPairs layout, platform::Scope& scope,
              platform::Action solved);
    PairBoard(const PairBoard&) = delete;

    const MatchingPairs& rules() const { return rules_; }

private:
    static constexpr int flush = 1, pressedIn = 2;

    platform::Clip mark(int pair) const { return board_.child(layout_.marks, pair); }
    void press(int tile);

    Level& level_;
    const platform::Clip board_;
    const MatchPairs layout_;
    platform::Action solved_;
    Pieces tiles_;
    MatchingPairs rules_;
};

} // namespace level_engine
