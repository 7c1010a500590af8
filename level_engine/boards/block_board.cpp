// Sliding the blocks of a walled board.
#include "level_engine/boards/block_board.h"

#include "level_engine/boards/pieces.h"
#include "level_engine/level.h"
#include "platform/fault.h"

#include <cmath>

namespace level_engine {

using platform::Clip;
using platform::Point;
using platform::Rect;
using platform::Trigger;

namespace {

/// Drawn edges come out of their transforms a hair off; the grid of steps is far coarser.
double tidy(double value) {
    // For example, 119.9973 becomes 120.
    return std::round(value * 100) / 100;
}

} // namespace

// The rules are measured in the initialiser list from board_ and layout_, so both must stay
// declared before rules_ in the class. The blocks must stand at their starting places by then.
BlockBoard::BlockBoard(Level& level, const Clip& board, SlideBlocks layout, platform::Scope& scope,
                       platform::Action solved)
    : level_(level), board_(board), layout_(std::move(layout)), scope_(scope), solved_(std::move(solved)),
      rules_(measureRules()) {
    for (const std::string& fault : rules_.faults())
        platform::reportFault(board_.path() + ": " + fault);
    for (int number = 1; number <= layout_.blockCount; ++number) {
        // The rules count offsets from these places, so a block is always drawn at its home plus
        // its offset.
        homes_.push_back(block(number).position());
        block(number).setGlow({});
        block(number).setButtonMode(true);
    }
    board_.setInput(true);
    scope.on(board_, Trigger::Press, [this](const platform::Event& event) { press(event.point); });
    const Pieces rings(board_, layout_.rings, 4);
    for (int number = 1; number <= 4; ++number)
        ring(number).gotoAndStop(rest);
    rings.listen(scope, Trigger::Press, [this](int direction) { pull(direction); });
    // Listens on the root, so that a release outside the board counts too.
    scope.on(level.stage.root(), Trigger::Release, [this] { testWin(); });
}

BlockBoard::~BlockBoard() {
    // Both timers call back into this object and have to stop before it goes.
    slide_.cancel();
    ringsBack_.cancel();
}

Rect BlockBoard::measure(const Clip& clip) const {
    const Rect onStage = clip.bounds();
    // A flipped board swaps the corners, hence the smaller and larger of each pair below.
    const Point first = board_.fromStage({onStage.x, onStage.y});
    const Point last = board_.fromStage({onStage.right(), onStage.bottom()});
    const double left = tidy(std::min(first.x, last.x)), top = tidy(std::min(first.y, last.y));
    return {left, top, tidy(std::max(first.x, last.x)) - left, tidy(std::max(first.y, last.y)) - top};
}

SlidingBlocks BlockBoard::measureRules() const {
    std::vector<SlidingBlocks::Block> blocks;
    for (int number = 1; number <= layout_.blockCount; ++number) {
        SlidingBlocks::Block shape;
        const Clip whole = block(number);
        // Stops at the first missing number, so the parts must be numbered from 1 without a gap.
        for (int part = 1; const Clip clip = whole.find(std::string(layout_.parts) + std::to_string(part));
             ++part)
            shape.parts.push_back(measure(clip));
        if (shape.parts.empty())
            shape.parts.push_back(measure(whole));
        // The list of goals may be shorter than the row of blocks; a block beyond its end gets no
        // goal.
        if (number <= int(layout_.goals.size()))
            for (std::string_view stud : layout_.goals[number - 1])
                shape.goal.push_back(measure(board_[stud]));
        blocks.push_back(shape);
    }
    std::vector<Rect> walls;
    for (int wall = 1; wall <= layout_.wallCount; ++wall)
        walls.push_back(measure(board_.child(layout_.walls, wall)));
    return {blocks, walls, layout_.step};
}

// The finger picks a block by its shape, not its box: the boxes of two L-blocks may overlap.
void BlockBoard::press(Point onStage) {
    // Blocks count from 1, so 0 means that the finger met none.
    if (const int number = rules_.blockAt(board_.fromStage(onStage)))
        select(number);
}

void BlockBoard::select(int number) {
    if (rules_.sliding())
        return;
    for (int other = 1; other <= layout_.blockCount; ++other)
        block(other).setGlow({});
    block(number).setGlow(layout_.highlight);
    // The rules decide whether selecting a block also sets it moving.
    if (rules_.select(number))
        startSliding();
}

void BlockBoard::pull(int direction) {
    if (rules_.sliding())
        return;
    // Sound and ring answer even when the rules then refuse the move.
    level_.sounds.playsoundk(layout_.pullSound);
    ring(direction).gotoAndStop(pulled);
    // Puts back all four rings, so it need not know which was pulled.
    ringsBack_ = scope_.after(layout_.ringMilliseconds, [this] {
        for (int number = 1; number <= 4; ++number)
            ring(number).gotoAndStop(rest);
    });
    if (rules_.pull(SlidingBlocks::Direction(direction)))
        startSliding();
}

// Only the board is switched off, so that a slide never holds the rest of the screen.
void BlockBoard::startSliding() {
    board_.setInput(false);
    slide_ = scope_.every(layout_.stepMilliseconds, [this] { advance(); });
}

void BlockBoard::advance() {
    const int number = rules_.selected();
    // While the rules grant a step, the block is redrawn and the timer runs on. The first refusal
    // ends the slide.
    if (rules_.advance())
        return block(number).setPosition(homes_[number - 1] + rules_.offset(number));
    stopSliding();
    // Must follow stopSliding(), which switches the board on again; the other way round, a solved
    // board would take presses.
    testWin();
}

void BlockBoard::stopSliding() {
    slide_.cancel();
    rules_.stop();
    board_.setInput(true);
}

void BlockBoard::testWin() {
    if (solvedOnce_ || !rules_.solved())
        return;
    // Set before solved_() runs, so that a later release cannot report the win twice.
    solvedOnce_ = true;
    // A release can find the blocks on their goals in mid-slide, so the slide is stopped here too.
    // This turns input on, and the next line turns it off for good.
    stopSliding();
    board_.setInput(false);
    solved_();
}

} // namespace level_engine
