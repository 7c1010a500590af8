// What every laboratory close-up shares: the room enlarged about a thing, under the lamps' green from the
// walls and the furnace's orange from below.
#include "art/level4/laboratory/laboratory.h"

namespace level4::art::laboratory {

// The glows are screened so that they brighten the enlarged room light instead of covering it, and
// the vignette comes last to darken the edges over them.
View closeUpView(const Shot& shot) {
    const Rect c = closeUp;
    return {
        Node{enlarged(roomLight(), shot),
             glow({c.x + c.width * .1, c.y + c.height * .3}, {c.width * .5, c.height * .6}, "#4a9a70", .35)
                 .screened(),
             glow({c.centre().x, c.bottom()}, {c.width * .6, c.height * .35}, "#c06020", .35).screened(),
             vignette(c, .6)}};
}

// Adds to the light map closeUpView has already built, so this stronger furnace glow comes on top
// of the weaker one there.
View closeUpViewLow(const Shot& shot) {
    View view = closeUpView(shot);
    const Rect c = closeUp;
    view.lightMap +=
        glow({c.centre().x, c.bottom()}, {c.width * .45, c.height * .7}, "#c06828", .5).screened();
    return view;
}

// Leaves out the still, the cabinets, the vault door and the bird; a close-up that needs one sharp
// passes it in its subject.
Node roomBehind(const Shot& shot, double softness) {
    const Node room{vault(),       backWall(), floor(),   lamps(false), doorway(),
                    wallShelves(), perch(),    shelves(), furnace(),    bench()};
    return outOfFocus(enlarged(room, shot), tone(vaultStone, -.5), softness);
}

Node closeAir(std::string_view name) {
    Random random(name);
    const Rect c = closeUp;
    return {motes(random, c, {.count = 40, .colour = "#a0e0b0", .radius = 1.2}),
            glow({c.centre().x, c.bottom()}, {c.width * .4, 60}, "#ff9040", .1).screened()};
}

// Undoes the enlargement, so zoom must not be zero: at zoom 2, a rectangle 100 right of the
// close-up's centre and 40 wide lands 50 right of shot.middle and 20 wide.
Rect inRoom(Rect onScreen, const Shot& shot) {
    const Point c = closeUp.centre();
    return {shot.middle.x + (onScreen.x - c.x) / shot.zoom, shot.middle.y + (onScreen.y - c.y) / shot.zoom,
            onScreen.width / shot.zoom, onScreen.height / shot.zoom};
}

// Subject, thing and touch are all given in room coordinates and enlarged here by the same shot,
// which keeps the touch area over the thing. Number 21 with item 30 gives mc21 holding obj30.
Symbol pickUpPanel(int number, const Shot& shot, const Node& subject, const Node& thing, Rect touch,
                   int item) {
    const View view = closeUpView(shot);
    Symbol stages;
    stages.add(view.backdrop({roomBehind(shot, 6), enlarged(subject, shot)},
                             closeAir("close " + std::to_string(number))));
    stages.add("obj" + std::to_string(item), view.thing(enlarged(thing, shot), enlarged(touch, shot)));
    Symbol panel;
    panel.add("mc" + std::to_string(number), stages);
    return panel;
}

} // namespace level4::art::laboratory
