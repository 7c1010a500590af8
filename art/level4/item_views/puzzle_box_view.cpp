// The puzzle box on the laboratory's bench: a tap and its pale end slides run aside one after the other, the
// box tips, and a long iron key drops out of the open end onto the table.
#include "art/level4/item_views/rooms.h"
#include "art/level4/item_views/staging_a.h"
#include "art/level4/items/draw.h"

#include <algorithm>
#include <vector>

namespace level4::art::item_views::staging_a {
namespace {

constexpr int shut = 1, firstAside = 7, secondAside = 14, dropped = 20, resting = 26;
constexpr double scale = 5.4;
constexpr Point place = middle + Point{0, -10};
constexpr Point keyRests = middle + Point{-10, 200};
constexpr Colour pale = "#dca466";

Point onStage(Point local) {
    return place + local * scale;
}

/// A point of the box's top, in the icon's units, on the stage.
Point onBox(Point local) {
    static const Plane top = items::lyingFlat(-12);
    return onStage(top(local));
}

/// The pale band of an end slide over the box's top and down its near side, from `x` to 12 units on.
std::vector<Point> topBand(double x) {
    return {onBox({x, -20}), onBox({x + 12, -20}), onBox({x + 12, 20}), onBox({x, 20})};
}

std::vector<Point> sideBand(double x) {
    const Point drop{0, 22 * scale};
    return {onBox({x, 20}), onBox({x + 12, 20}), onBox({x + 12, 20}) + drop, onBox({x, 20}) + drop};
}

/// An end slide of the left (-1) or right (1) end, run `out` of the way outwards along its groove; the dark
/// slot it covered shows where it was.
Node endSlide(int side, double out) {
    const double home = side < 0 ? -36 : 24, x = home + side * out * 10;
    Node slide{fill(polygon(topBand(home)), "#1a0e06"), fill(polygon(sideBand(home)), "#120a04"),
               fill(polygon(topBand(x)), linear({{0, tone(pale, .22)}, {1, tone(pale, -.15)}}, {1, 1})),
               fill(polygon(sideBand(x)), linear({{0, tone(pale, -.18)}, {1, tone(pale, -.4)}}))};
    // Long grain down the slide, and the lit arris where its top meets its side.
    for (const double across : {3.0, 6.5, 9.5})
        slide += line(segment(onBox({x + across, -19}), onBox({x + across, 19})), tone(pale, -.35), 1.4)
                     .opacity(.5);
    slide += line(segment(onBox({x, 20}), onBox({x + 12, 20})), tone(pale, .45), 2.5);
    slide += line(polygon(topBand(x)), tone(pale, -.6), 1.5);
    return slide;
}

Node key(double share) {
    // Out of the left slot it falls, turning flat as it lands, with a small bounce.
    const Point from = onBox({-40, 4});
    const double bounce = share > .8 ? sine((share - .8) / .2 * 180) * 16 : 0;
    const Point at = from + (keyRests - from) * std::min(1.0, share / .8) - Point{0, bounce};
    return items::ironKey().scaled(3).rotated(70 * (1 - share)).at(at);
}

Node shadow() {
    return restingShadow(onStage({6, 22}), {250, 40});
}

Symbol boxView() {
    const rooms::Setting room = rooms::labBench();
    const View& view = room.view;
    Symbol clip(resting);
    clip.label("a1", shut).label("a2", resting);
    clip.add(room.behind);
    clip.add(view.sprite(Node{shadow(), items::puzzleBox().scaled(scale).at(place)}));
    clip.add(view.sprite(Node{endSlide(-1, 0), endSlide(1, 0)})).frame(shut);
    addMovement(clip, view, shut, firstAside, [](double share) {
        return Node{endSlide(-1, share), endSlide(1, 0)};
    });
    addMovement(clip, view, firstAside - 1, secondAside, [](double share) {
        return Node{endSlide(-1, 1), endSlide(1, share)};
    });
    addMovement(clip, view, secondAside - 1, dropped + 1, [](double share) {
        return Node{endSlide(-1, 1), endSlide(1, 1), key(share * .8)};
    });
    addMovement(clip, view, dropped, resting, [](double share) {
        return Node{endSlide(-1, 1), endSlide(1, 1), key(.8 + share * .2)};
    });
    clip.add(view.sprite(Node{endSlide(-1, 1), endSlide(1, 1)})).from(resting);
    clip.add("obj32", view.thing(Node{restingShadow(keyRests + Point{0, 16}, {130, 16}, .5), key(1)},
                                 {keyRests.x - 180, keyRests.y - 70, 360, 140}))
        .from(resting);
    clip.touch({place.x - 230, place.y - 170, 460, 330}).frame(shut);
    return clip;
}

const Export exportView{"VRN_4", "iner10", boxView};

} // namespace
} // namespace level4::art::item_views::staging_a
