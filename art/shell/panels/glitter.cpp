// The glitter that a dismissed promotion leaves. It drifts to the news button, where the game can still be
// found.
#include "art/shell/menu_widgets.h"

namespace menu_art {
using namespace kit;
namespace {

constexpr int sparks = 26, flightFrames = 20, lastFrame = 40;

Symbol glitter() {
    const Picture spark(Node{glow({}, {22}, ui::gold, .7),
                             fill("M0 -16 Q2 -2 16 0 Q2 2 0 16 Q-2 2 -16 0 Q-2 -2 0 -16Z", ui::ivory)});
    Random random("glitter");
    Symbol swarm(lastFrame);
    swarm.label("a1", 1).label("a2", lastFrame);
    for (int index = 0; index < sparks; ++index) {
        const Point start = random.within(ui::centred(520, 340, stage.centre()));
        const Point way = Point{titleNewsButtonX, topRow} - start;
        const int leaves = 6 + index / 2;
        swarm.add(spark)
            .at(start)
            .frames(2, leaves + flightFrames)
            .key(2, {.scale = 0})
            .key(leaves, {.scale = random.between(.7, 1.5), .rotation = 40})
            .key(leaves + flightFrames, {.x = way.x, .y = way.y, .scale = .4, .rotation = 200});
    }
    Symbol clip;
    clip.add("mc", swarm);
    return clip;
}

const Export sparkle("Shell", "glitter", glitter);

} // namespace
} // namespace menu_art
