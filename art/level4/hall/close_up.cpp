// What every hall close-up shares: the room enlarged about a thing, under the storm and the lamp.
#include "art/level4/hall/hall.h"

namespace level4::art::hall {

View closeUpView(const Shot& shot) {
    const Rect c = closeUp;
    return {
        Node{enlarged(roomLight(), shot),
             // The storm's cold light comes in from the left, the lamp's amber from the right.
             glow({c.x, c.y + c.height * .35}, {c.width * .7, c.height * .8}, "#6a80a8", .4).screened(),
             glow({c.right(), c.y + c.height * .6}, {c.width * .6, c.height * .7}, "#b87030", .35).screened(),
             vignette(c, .55)}};
}

Node hallBehind(const Shot& shot, double softness) {
    const Node hall{ceiling(),   floorBoards(),  backWall(),      leftWall(),
                    rightWall(), riverWindows(), labDoorSealed(), riverDoorway(false),
                    beams(),     stove(),        windowSeat(),    desk(0),
                    cushion()};
    return outOfFocus(enlarged(hall, shot), "#2a2420", softness);
}

Node closeAir(std::string_view name) {
    Random random(name);
    const Rect c = closeUp;
    return {
        motes(random, {c.x + c.width * .4, c.y, c.width * .6, c.height},
              {.count = 50, .colour = "#ffd8a0", .radius = 1.3}),
        motes(random, {c.x, c.y, c.width * .4, c.height}, {.count = 25, .colour = "#c8d8f0", .radius = 1})};
}

} // namespace level4::art::hall
