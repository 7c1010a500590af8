// Dragging blocks into their cut-outs.
#include "level_engine/boards/piece_board.h"

#include "level_engine/boards/boards.h"
#include "level_engine/level.h"
#include "platform/fault.h"

#include <utility>

namespace level_engine {

using platform::Clip;
using platform::Rect;

// Lets blocks be dragged into cut-outs, page by page where the art has pages. `PieceDrag` moves
// the clip, `rules_` decides what may be lifted, where it may pass and whether it fits, and
// `dropped` shows the result. Only the page on show has measured cut-outs, so each turn of the
// page measures the next ones and hands them to the rules. `measure` runs during construction and
// needs `pieces_` built before `rules_`.
PieceBoard::PieceBoard(Level& level, const Clip& board, FitPieces layout, platform::Scope& scope,
                       platform::Action solved)
    : level_(level), board_(board), layout_(layout), scope_(scope), solved_(std::move(solved)),
      pieces_(board, "h", layout.pieces), rules_(measure()),
      drag_(level, pieces_, layout_.highlight, layout_.pressSound,
            {.grab = [this](int piece) { return rules_.grab(piece); },
             .moveTo = [this](platform::Point offset) { return rules_.moveTo(offset); },
             .dropped = [this](int piece, platform::Point /*offset*/) { dropped(piece); },
             .cancelled = [this] { rules_.release(); }}) {
    reportFaults();
    showSlots(1);
    // Blocks that fitted in an earlier game were hidden, so all are shown again.
    for (int piece = 1; piece <= layout_.pieces; ++piece)
        pieces_[piece].show();
    drag_.listen(scope_);
}

FittingPieces PieceBoard::measure() const {
    std::vector<FittingPieces::Piece> pieces;
    for (int piece = 1; piece <= layout_.pieces; ++piece)
        pieces.push_back({pieces_[piece].bounds(), pieces_[piece]["z1"].bounds()});
    std::vector<Rect> slots = slotBounds(1), rails;
    // Later pages are not measured yet and get empty rectangles, so that each block has a slot: 9
    // blocks at 3 a page give 3 measured and 6 empty.
    slots.resize(layout_.pieces);
    for (int rail = 1; rail <= layout_.rails; ++rail)
        rails.push_back(board_.child("v", rail).bounds());
    return {pieces, slots, rails, layout_.perPage};
}

// Called at the start and again after each page, because the rules can judge a page's cut-outs
// only once these are measured.
void PieceBoard::reportFaults() const {
    for (const std::string& fault : rules_.faults())
        platform::reportFault(board_.path() + ": " + fault);
}

std::vector<int> PieceBoard::onPage(int page) const {
    // With `perPage` at 0, page 1 holds all the blocks. With 8 blocks at 3 a page, page 2 holds 4
    // to 6, and page 3 stops at 8.
    const int perPage = layout_.perPage > 0 ? layout_.perPage : layout_.pieces;
    std::vector<int> numbers;
    for (int number = (page - 1) * perPage + 1; number <= std::min(page * perPage, layout_.pieces); ++number)
        numbers.push_back(number);
    return numbers;
}

/// The cut-outs of one page, which are the only ones on show.
std::vector<Rect> PieceBoard::slotBounds(int page) const {
    std::vector<Rect> slots;
    for (int number : onPage(page))
        slots.push_back(slot(number).bounds());
    return slots;
}

Clip PieceBoard::slot(int number) const {
    // Cut-outs keep one numbering across the pages, so block 5 belongs to `hit5` whichever page
    // that lies on.
    return (layout_.pages.empty() ? board_ : board_[layout_.pages]).child("hit", number);
}

void PieceBoard::showSlots(int page) const {
    // A cut-out is the picture of its block in place, so it stays clear until the rules count it
    // as filled.
    for (int number : onPage(page))
        slot(number).setAlpha(rules_.placed(number) ? 1 : 0);
}

// Whether it fitted or not, the block is back where it started: one that fitted leaves it for its cut-out.
void PieceBoard::dropped(int piece) {
    // False means that the block did not fit; it is home already, so nothing is left to do.
    if (!rules_.release())
        return;
    level_.sounds.playsoundk(layout_.fitSound);
    pieces_[piece].hide();
    slot(piece).setAlpha(1);
    // Tested before the page, since filling the last page also solves the board and there is no
    // further page to turn to.
    if (rules_.solved())
        return solved_();
    if (rules_.pageDone())
        scope_.after(layout_.pageMilliseconds, [this] { turnPage(); });
}

// The next page's cut-outs are measured once they are on show.
void PieceBoard::turnPage() {
    // The order counts: the rules move on first, as `page()` then names the new page; the clip
    // goes to that frame; and only then are its cut-outs measured. At 3 a page, page 2 is handed
    // over starting from number 4.
    rules_.turnPage();
    board_[layout_.pages].gotoAndStop(rules_.page());
    rules_.placeSlots(onPage(rules_.page()).front(), slotBounds(rules_.page()));
    reportFaults();
    showSlots(rules_.page());
}

namespace {

/// The blocks of a stage, which finish it once the last is in.
struct PieceStage {
    // `step` is held by reference and must outlive the board, while the sound is copied out of
    // `layout`.
    PieceStage(Step& step, const FitPieces& layout)
        : board(step.level, step.part(layout.board), layout, step.scope,
                [&step, sound = layout.sound] { step.finish(sound); }) {}

    PieceBoard board;
};

} // namespace

StepAction fitPieces(FitPieces pieces) {
    return [=](Step& step) { step.keep<PieceStage>(pieces); };
}

} // namespace level_engine
