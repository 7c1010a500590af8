// What every close-up of the store room shares: the room enlarged about a thing, under its grey window light.
#include "art/level4/store/store.h"

namespace level4::art::store {

View closeUpView(const Shot& shot) {
    const Rect c = closeUp;
    return {
        Node{enlarged(roomLight(), shot),
             // The window's light comes down from the upper right; the left falls into the brown dark.
             glow({c.right() - c.width * .1, c.y}, {c.width * .75, c.height * .8}, "#a8b0c0", .45).screened(),
             rect(c, linear({{0, dusk, .45}, {.5, dusk, .1}, {1, dusk, 0}}, {1, -.4})), vignette(c, .55)}};
}

Node roomBehind(const Shot& shot, double softness) {
    const Node room{walls(),   ceiling(),    floorBoards(),   doorway(), window(),
                    shelves(), shelfGoods(), shelfUprights(), barrel(),  sacks()};
    return outOfFocus(enlarged(room, shot), tone(board, -.45), softness);
}

Node closeAir(std::string_view name) {
    Random random(name);
    const Rect c = closeUp;
    return {
        glow({c.right() - c.width * .3, c.y + c.height * .3}, {c.width * .4, c.height * .5}, daylight, .1),
        motes(random, {c.x + c.width * .35, c.y, c.width * .65, c.height * .8},
              {.count = 60, .colour = "#f0ece4", .radius = 1.5}),
        motes(random, c, {.count = 20, .colour = "#d8c8b0", .radius = 1})};
}

Picture litInPlace(const View& view, const Node& drawing, Point place) {
    return Picture(lit(view.lightMap, drawing.at(place)).at(place * -1)).withDetail(1.3);
}

Symbol gleaming(const View& view, const Node& gem, Point at, double radius, Rect touch) {
    // The glass catches what little light there is: a point of it stays bright whatever the shade.
    const Node glint{glow(at + Point{radius * .2, -radius * .3}, {radius * 1.1, radius * .9}, "#a8d8ff", .35),
                     dot(at + Point{radius * .25, -radius * .25}, radius * .16, white)};
    return pressable(Picture(Node{lit(view.lightMap, gem), glint.screened()}), touch);
}

Rect around(Point middle, double width, double height) {
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

} // namespace level4::art::store
