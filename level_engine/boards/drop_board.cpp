// Dragging a tile onto another to trade faces.
#include "level_engine/boards/drop_board.h"

#include "level_engine/level.h"
#include "platform/fault.h"

#include <utility>

namespace level_engine {

using platform::Clip;
using platform::Trigger;

DropBoard::DropBoard(Level& level, const Clip& board, DropTiles layout, platform::Action solved)
    : level_(level), board_(board), layout_(std::move(layout)), solved_(std::move(solved)),
      presses_(level.stage), drag_(level.stage), tiles_(board, layout_.tiles, layout_.start.size()),
      rules_(measure()) {
    for (const std::string& fault : rules_.faults())
        platform::reportFault(board_.path() + ": " + fault);
    tiles_.show(rules_.faces());
    tiles_.listen(presses_, Trigger::Press, [this](int tile) { press(tile); });
}

DroppedTiles DropBoard::measure() const {
    std::vector<platform::Rect> tiles, borders;
    for (int tile = 1; tile <= int(layout_.start.size()); ++tile)
        tiles.push_back(tiles_[tile].bounds());
    for (int border = 1; border <= layout_.borderCount; ++border)
        borders.push_back(board_.child(layout_.borders, border).bounds());
    return {layout_.start, tiles, borders};
}

void DropBoard::press(int tile) {
    if (inHand_ || !rules_.grab(tile))
        return;
    inHand_ = tile;
    level_.sounds.playsoundk(layout_.pressSound);
    const Clip& held = tiles_[tile];
    home_ = held.position();
    homeOnStage_ = held.toStage({});
    held.parent().addChild(held);
    if (layout_.highlight)
        tiles_.highlight(tile, *layout_.highlight);
    held.startDrag();
    const Clip root = level_.stage.root();
    drag_.on(root, Trigger::Move, [this] { moved(); });
    drag_.on(root, Trigger::Release, [this] { release(); });
    drag_.on(root, Trigger::Cancel, [this] {
        rules_.release();
        sendHome();
    });
}

// The tile has already followed the finger: in a border, it goes straight back.
void DropBoard::moved() {
    if (!rules_.moveTo(tiles_[inHand_].toStage({}) - homeOnStage_))
        sendHome();
}

void DropBoard::release() {
    rules_.moveTo(tiles_[inHand_].toStage({}) - homeOnStage_);
    const int traded = rules_.release();
    sendHome();
    if (!traded)
        return;
    level_.sounds.playsoundk(layout_.swapSound);
    tiles_.show(rules_.faces());
    if (rules_.show(layout_.answer)) {
        presses_.clear();
        solved_();
    }
}

void DropBoard::sendHome() {
    drag_.clear();
    const Clip& held = tiles_[std::exchange(inHand_, 0)];
    held.stopDrag();
    held.setPosition(home_);
    if (layout_.highlight)
        tiles_.highlight(0, {});
}

} // namespace level_engine
