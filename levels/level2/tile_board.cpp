// The workshop's control board: three boards of enamel tiles, slid one at a time into the gap, until the
// tools on each board's target card stand in the column that its two lamps light.
#include "level_engine/boards/pieces.h"
#include "level_engine/level.h"
#include "level_engine/puzzles/sliding_tiles.h"
#include "levels/level2/level2.h"
#include "levels/level2/puzzles.h"

#include <algorithm>

namespace level2 {
namespace {

using platform::Clip;

constexpr int boardCount = tileRounds.size(), columns = 3, cells = 9;
/// The tiles of each board.
constexpr std::string_view tileFamilies[boardCount] = {"a", "b", "c"};
/// Above and below the column that each board asks for.
constexpr std::string_view lamps[] = {"l1", "l2", "l3", "l9", "l10", "l11"};
constexpr std::string_view lampsLit[boardCount][2] = {{"l2", "l11"}, {"l3", "l9"}, {"l1", "l10"}};
constexpr double slideSeconds = .5, solvedPause = 300;
constexpr int dark = 1, lit = 2;

class ControlBoard final : public PuzzleScript {
public:
    explicit ControlBoard(Level& level) : level_(level) {}

    void setUp(const Clip& board, platform::Scope& scope) override {
        puz42_ = board;
        show(1, scope);
    }

private:
    Pieces tiles() const { return {puz42_, tileFamilies[board_ - 1], cells}; }
    const TileRound& round() const { return tileRounds[board_ - 1]; }
    /// The cells of the round's column, from the top down.
    std::array<int, columns> column() const {
        return {round().column, round().column + columns, round().column + 2 * columns};
    }

    void show(int board, platform::Scope& scope) {
        board_ = board;
        puz42_.gotoAndStop(board);
        tiles_ = SlidingTiles(round().start, columns, emptyTile);
        tiles().show(tiles_.faces());
        tiles().listen(scope, platform::Trigger::Press, [this, &scope](int cell) { press(cell, scope); });
        for (std::string_view lamp : lamps)
            puz42_[lamp].gotoAndStop(std::ranges::count(lampsLit[board - 1], lamp) ? lit : dark);
        level_.input.enabletrue();
    }

    // The tile and the gap change places, and then take each other's pictures.
    void press(int cell, platform::Scope& scope) {
        level_.sounds.playsoundk("fix");
        const int gap = tiles_.slide(cell);
        if (!gap)
            return;
        level_.input.enablefalse();
        tiles().cycle(scope, {cell, gap}, slideSeconds, [this, &scope] { settle(scope); });
    }

    void settle(platform::Scope& scope) {
        tiles().show(tiles_.faces());
        level_.input.enabletrue();
        if (!tiles_.shows(column(), round().target))
            return;
        if (board_ == boardCount)
            return level_.puzzles.solve(solvedPause);
        level_.input.enablefalse();
        scope.after(solvedPause, [this, &scope] { show(board_ + 1, scope); });
    }

    Level& level_;
    Clip puz42_;
    int board_ = 1;
    SlidingTiles tiles_{tileRounds[0].start, columns, emptyTile};
};

} // namespace

FullScreenPuzzle tileBoard() {
    return {.label = "zoom52",
            .board = "puz42",
            .script = scriptOf<ControlBoard>,
            .variable = puzzle52,
            .backFrame = "main4",
            .closeUp = 24,
            .videoID1 = 2,
            .zoomID = tileHintKey,
            .goal = TileGoalPage};
}

HintData withPuzzleHints(HintData hints) {
    hints.rules.emplace("zoom51", otherwise(page(RingHintPage, ringHintKey)));
    // One text under one key for the three boards; each page shows its own board's card.
    hints.rules.emplace("zoom52", HintRules{{tileBoardShows(1), page(FirstTileHintPage, tileHintKey)},
                                            {tileBoardShows(2), page(FirstTileHintPage + 1, tileHintKey)},
                                            {tileBoardShows(3), page(FirstTileHintPage + 2, tileHintKey)}});
    // The boards' pages carry their words as a caption over the card.
    hints.pageTexts.insert({{RingGoalPage, "txt52"}, {RingHintPage, "txt53"}, {TileGoalPage, "txt54"}});
    return hints;
}

Condition tileBoardShows(int board) {
    return {[board](const Level& level) {
        return level.gameMc.currentLabel() == "zoom52" && level.gameMc["puz42"].currentFrame() == board;
    }};
}

} // namespace level2
