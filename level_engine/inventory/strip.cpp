// Scrolling the strip, and putting dragged slots back.
#include "level_engine/inventory/strip.h"

#include "level_engine/level.h"

#include <cmath>

namespace level_engine {

using platform::Clip;

namespace {

// 34 slots with 5 in view leave 29 steps, the last of which shows slots 30 to 34.
constexpr int scrollSteps = Strip::slotCount - Strip::slotsInView;
constexpr double scrollSeconds = .5;

} // namespace

Strip::Strip(Level& level)
    : level_(level), scope_(level.stage), mcContainer_(level.gameMc["mcContent.mcContainer"]),
      invUI_mc_(level.place("MinvUI", "invUI_mc", "mcContent.mcContainer.inventoryUI")),
      mcScrollbar_(level.stage, level.gameMc["_mcScrollbar"], 1.0 / scrollSteps,
                   [this](double position) { update(position); }) {
    invUI_mc_.setInput(false);
    for (int number = 1; number <= slotCount; ++number) {
        const Clip clip = mcContainer_.child("i", number);
        clip.setInput(true, false);
        clip.setButtonMode(true);
        slots_.push_back({clip, clip.position()});
    }
}

void Strip::lift(int number) const {
    mcContainer_.addChild(slot(number));
}

void Strip::sendHome(int number) const {
    slot(number).setPosition(slots_.at(number - 1).home);
}

void Strip::jumpToStart() {
    // Zeroed first, so that an `update(0)` finds nothing to do and neither sounds nor tweens. A
    // scroll still running must be stopped too, or it would move the container off again.
    scrolledPast_ = 0;
    scope_.stopTweens(mcContainer_);
    mcContainer_.setY(0);
    mcScrollbar_.setPosition(0);
}

// The strip always comes to rest on a whole slot.
void Strip::update(double position) {
    // Position .1 gives 2.9 and so step 3.
    const int wanted = int(std::lround(position * scrollSteps));
    if (wanted == scrolledPast_ || !level_.clock.running())
        return;
    // Set before the tween ends, so `positionInView` already answers for where the strip will
    // rest: with 3 scrolled past, slot 4 is at 1.
    scrolledPast_ = wanted;
    // Measured between homes, as a slot itself may be away on a drag. At a pitch of 80, step 3
    // puts the container at -240.
    const double pitch = slots_[1].home.y - slots_[0].home.y;
    level_.sounds.playsound("Marrowsnd");
    scope_.tween(mcContainer_, scrollSeconds, {.y = -wanted * pitch, .ease = platform::Ease::ExpoOut},
                 [this] { level_.itemHint.followScroll(); });
}

} // namespace level_engine
