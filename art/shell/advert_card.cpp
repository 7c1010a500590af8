// The card that the local advert service shows over the whole game.
#include "art/interface/interface.h"
#include "art/shell/logotype.h"
#include "art/shell/night_sky.h"

namespace menu_art {
using namespace kit;
namespace {

using ui::centred;

constexpr Rect card = centred(900, 540, {640, 372});
constexpr int seconds = 5;
constexpr double dialRadius = 46;

Node poster() {
    const Rect field = card.inset(22);
    Node rays;
    // The last ray is at 350, since one at 360 would double the first. A ray is 48 units wide at
    // its far end, about 4.6 degrees, which leaves a gap of similar width before the next.
    for (double angle : steps(0, 350, 10))
        rays += fill("M0 0 L600 -24 V24Z", linear({{0, "#bfe8e0", .16}, {.8, "#bfe8e0", 0}}, rightwards))
                    .rotated(angle);
    return {ui::well(field), rays.at(640, 290).clipped(field), ui::frame(card, 26),
            ui::cornerOrnaments(card)};
}

/// Frame N shows that N seconds are left.
Symbol countdown() {
    Symbol dial(seconds);
    dial.add(ui::medallion(ui::indigo, dialRadius));
    for (int left = 1; left <= seconds; ++left) {
        std::vector<Point> arc;
        // The arc starts at the top, hence the 90 degrees taken off, and runs clockwise. With 5
        // seconds left it is a full ring; with 1 left it covers 72 degrees, which the step of 4
        // divides evenly.
        for (double angle : steps(0, 360. * left / seconds, 4))
            arc.push_back(polar({dialRadius + 11}, angle - 90));
        dial.add(ui::giltRim(polyline(arc), 5)).frame(left);
        dial.add(Field{centred(60, 60), ui::labelText(42), std::to_string(left)}).frame(left);
    }
    return dial;
}

Symbol rewardNote() {
    Symbol note;
    note.add(Caption{"advertReward", centred(720, 44), ui::labelText(25)});
    return note;
}

Symbol advertCard() {
    Symbol advert;
    advert.addFill(stage, nightfall);
    // The whole stage takes presses, so none reach the game behind the card. The dismiss button is
    // added last and lies above this.
    advert.touch(stage);
    // The picture reaches 36 units past the card, which leaves room for the frame and ornaments to
    // overhang its edge.
    advert.add(Picture(poster(), card.inset(-36)));
    advert.add(ui::titlePlaque(300)).at(640, card.y + 8);
    advert.add(Caption{"advert", centred(240, 58, {640, card.y + 8}), ui::labelText(32)});
    advert.add(logotype()).at(640, 326);
    advert.add(Caption{"motto", centred(720, 50, {640, 378}), {.size = 30, .italic = true, .shadow = true}});
    advert.add("countdown", countdown()).at(640, 478);
    advert.add("reward", rewardNote()).at(640, 572);
    advert.add("dismiss", ui::closeButton()).at(ui::closeCorner(card));
    return advert;
}

const Export exportedCard("Shell", "advertCard", advertCard);

} // namespace
} // namespace menu_art
