// Level 4's three full-screen puzzles: the lure board in the hall, the book cabinet's leaded glass door and
// the mosaic lid of the casket found in the vault.
#include "level_engine/boards/drop_board.h"
#include "level_engine/boards/touch_swap_board.h"
#include "level_engine/level.h"
#include "levels/level4/level4.h"

#include <optional>

namespace level4 {
namespace {

using platform::Clip;

enum Page { LuresGoalPage = 9, LuresHintPage, GlassGoalPage, GlassHintPage, MosaicGoalPage, MosaicHintPage };

constexpr int luresHintKey = 20067, glassHintKey = 20068, mosaicHintKey = 2503;
constexpr double luresSkipPause = 150, glassSolvedPause = 150, mosaicSolvedPause = 200;

constexpr int lures = 12, luresPerPage = 4;
const FitPieces lureLayout{.pieces = lures,
                           .pages = "j1",
                           .perPage = luresPerPage,
                           .highlight = platform::Glow{.colour = 0xFFFFFF, .blur = 20},
                           .fitSound = "click1"};

/// The panes as the door's painting is found, mixed up.
const std::vector<int> glassDoorStart{7, 4, 6, 8, 9, 12, 1, 3, 5, 2, 10, 11};
/// The glazes of the lid as the casket is found.
const std::vector<int> mosaicStart{1, 4, 4, 1, 2, 3, 2, 3, 5, 5, 3, 2, 5, 5};

// Twelve carved lures to hang on their outlines, four to a page of the board. Once all are hung the board
// gives up its reel, and shows itself solved at every later visit.
class LureBoard final : public PuzzleScript {
public:
    explicit LureBoard(Level& level) : level_(level) {}

    void setUp(const Clip& board, platform::Scope& scope) override {
        board_.reset();
        board.gotoAndStop(1);
        board_.emplace(level_, board, lureLayout, scope, [this] { level_.puzzles.solve(0); });
    }

    void showSolved(const Clip& board, platform::Scope& scope) override {
        board_.reset();
        board.gotoAndStop(2);
        const Clip reel = board["obj13"];
        if (level_.state[puzzle35] >= 1)
            return reel.hide();
        reel.show();
        scope.onPress(reel, [this, reel] {
            level_.pickUp.take(reel, {FishingReel, puzzle35, 1, [this] { backToHall(); }});
        });
    }

    void reset() override { board_.reset(); }

private:
    void backToHall() const {
        if (level_.gameMc.currentLabel() == "zoom51")
            level_.gameMc.gotoAndStop("main1");
    }

    Level& level_;
    std::optional<PieceBoard> board_;
};

// The leaded glass door of the book cabinet: twelve panes of one painting, swapped two at a time where their
// lead overlaps until the painting is whole.
class GlassDoor final : public PuzzleScript {
public:
    explicit GlassDoor(Level& level) : level_(level) {}

    void setUp(const Clip& board, platform::Scope& scope) override {
        board_.reset();
        board_.emplace(level_, board,
                       TouchSwap{.pointCount = 24,
                                 .start = glassDoorStart,
                                 .answer = glassDoorGoal,
                                 .highlight = platform::Glow{.colour = 0xFD0000, .blur = 50}},
                       scope, [this] { level_.puzzles.solve(glassSolvedPause); });
    }

    void reset() override { board_.reset(); }

private:
    Level& level_;
    std::optional<TouchSwapBoard> board_;
};

// The mosaic lid of the casket: fourteen glazed tiles, each dropped on another to trade glazes, until every
// tile wears the glaze whose sign is engraved under it.
class MosaicLid final : public PuzzleScript {
public:
    explicit MosaicLid(Level& level) : level_(level) {}

    void setUp(const Clip& board, platform::Scope& /*scope*/) override {
        board_.reset();
        board_.emplace(level_, board,
                       DropTiles{.start = mosaicStart,
                                 .answer = mosaicGoal,
                                 .highlight = platform::Glow{.colour = 0x00FFFF, .blur = 20}},
                       [this] { level_.puzzles.solve(mosaicSolvedPause); });
    }

    void reset() override { board_.reset(); }

private:
    Level& level_;
    std::optional<DropBoard> board_;
};

/// The text hint of the lure board shows the lures still missing from the page on show, while there are any.
void showMissingLures(Level& level) {
    if (level.gameMc.currentLabel() != "zoom51" || level.state[puzzle35a] >= 1)
        return;
    const Clip box = level.gameMc["mcHintContainer"];
    const int page = level.gameMc["zm53.j1"].currentFrame();
    box["s1"].gotoAndStop(page);
    for (int lure = 1; lure <= lures; ++lure) {
        const bool onPage = (lure - 1) / luresPerPage + 1 == page;
        box.child("i", lure).setVisible(onPage &&
                                        level.gameMc["zm53.j1"].child("hit", lure).pose().alpha < 1);
    }
}

} // namespace

// Solved in place: the reel is taken from the board itself.
FullScreenPuzzle lureBoard() {
    return {.label = "zoom51",
            .board = "zm53",
            .script = scriptOf<LureBoard>,
            .variable = puzzle35a,
            .backFrame = "main1",
            .videoID1 = 1,
            .zoomID = luresHintKey,
            .goal = LuresGoalPage,
            .solvedInPlace = true,
            .skipMilliseconds = luresSkipPause};
}

// Solved or skipped, the book cabinet stands open at its glass door, which swings on to its book.
FullScreenPuzzle glassDoor() {
    return {.label = "zoom52",
            .board = "puz1",
            .script = scriptOf<GlassDoor>,
            .variable = puzzle24,
            .backFrame = "main3",
            .closeUp = 24,
            .videoID1 = 2,
            .zoomID = glassHintKey,
            .goal = GlassGoalPage,
            .solvedValue = 2,
            .overwrites = true,
            .playsFrom = 2,
            .skipMilliseconds = glassSolvedPause};
}

// Solved or skipped, the casket's close-up opens again in the vault, where its lid lifts. The back arrow
// leads to the hall, the close button to the vault.
FullScreenPuzzle mosaic() {
    return {.label = "zoom53",
            .board = "puz41",
            .script = scriptOf<MosaicLid>,
            .variable = ipuzzle13,
            .backFrame = "main1",
            .videoID1 = 3,
            .zoomID = mosaicHintKey,
            .goal = MosaicGoalPage,
            .itemCloseUp = 13,
            .playsFrom = 1,
            .closeFrame = "main4",
            .solvedFrame = "main4",
            .skipMilliseconds = mosaicSolvedPause};
}

HintData withPuzzlePages(HintData hints) {
    hints.pageTexts.insert({{LuresGoalPage, "txt55"}, {GlassGoalPage, "txt51"}, {MosaicGoalPage, "txt53"}});
    hints.onPage.insert({LuresHintPage, showMissingLures});
    return hints;
}

} // namespace level4
