// Lifting a piece, following the finger, and setting it back.
#include "level_engine/boards/piece_drag.h"

#include "level_engine/level.h"

#include <utility>

namespace level_engine {

using platform::Clip;
using platform::Trigger;

PieceDrag::PieceDrag(Level& level, const Pieces& pieces, std::optional<platform::Glow> highlight,
                     std::string_view pressSound, DragRules rules)
    : level_(level), pieces_(pieces), highlight_(std::move(highlight)), pressSound_(pressSound),
      rules_(std::move(rules)), drag_(level.stage) {}

void PieceDrag::listen(platform::Scope& scope) {
    pieces_.listen(scope, Trigger::Press, [this](int piece) { lift(piece); });
}

// The piece comes to the top of its parent, so that it passes over the others.
void PieceDrag::lift(int piece) {
    if (inHand_ || !rules_.grab(piece))
        return;
    inHand_ = piece;
    level_.sounds.playsoundk(pressSound_);
    const Clip& held = pieces_[piece];
    home_ = held.position();
    homeOnStage_ = held.toStage({});
    held.parent().addChild(held);
    if (highlight_)
        pieces_.highlight(piece, *highlight_);
    held.startDrag();
    const Clip root = level_.stage.root();
    // The piece has already followed the finger: if its way is barred, it goes straight back.
    drag_.on(root, Trigger::Move, [this] {
        if (!rules_.moveTo(offset()))
            sendHome();
    });
    drag_.on(root, Trigger::Release, [this] {
        const int dropped = inHand_;
        const platform::Point from = offset();
        sendHome();
        rules_.dropped(dropped, from);
    });
    drag_.on(root, Trigger::Cancel, [this] {
        sendHome();
        rules_.cancelled();
    });
}

platform::Point PieceDrag::offset() const {
    return pieces_[inHand_].toStage({}) - homeOnStage_;
}

void PieceDrag::sendHome() {
    drag_.clear();
    const Clip& held = pieces_[std::exchange(inHand_, 0)];
    held.stopDrag();
    held.setPosition(home_);
    if (highlight_)
        pieces_.highlight(0, {});
}

} // namespace level_engine
