// What the workshop's close-ups share: the room behind a thing, enlarged and out of focus, under the same
// dusk and lamp light as the room.
#include "art/level2/workshop/workshop.h"

namespace level2::art::workshop {

Node workshopBehind(Point middle, double zoom, double softness) {
    const Node paint{shell(),
                     archway(),
                     wallDressing(),
                     stairBeyond(),
                     pegboardDrawn(),
                     benchDrawn(),
                     benchLamp(),
                     fireBuckets(),
                     floorClutter(),
                     floorDressing(),
                     shutterDrawn(0, 0, false),
                     powerBoxDrawn(false, 0),
                     boardDrawn(0)};
    const Node room{lit(roomLight(), paint), lampGlow()};
    return outOfFocus(room.at(middle * -1).scaled(zoom).at(closeUp.centre()), "#12141c", softness);
}

Node closeUpDust(Rect area, Colour colour, int count) {
    Random random("workshop close-up dust " + colour.hex());
    return motes(random, area, {.count = count, .colour = tone(colour, .5), .radius = 1.6});
}

} // namespace level2::art::workshop
