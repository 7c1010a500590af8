// The puzzle box on the laboratory's bench: a tap and its pale end slides run aside one after the other, the
// box tips, and a long iron key drops out of the open end onto the table.
#include "art/level4/item_views/rooms.h"
#include "art/level4/item_views/staging_a.h"
#include "art/level4/items/draw.h"

#include <algorithm>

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

/// An end slide as it stands over its slot, moved `shift` up and away; the dark slot shows behind it.
Node endSlide(double x, double shift) {
    const Point at = onStage({x, 2});
    const Rect slot{at.x - 34, at.y - 120, 68, 230};
    return Node{
        rect(slot, "#1a0e06", 6),
        Node{rect({slot.x, slot.y, slot.width, slot.height},
                  linear({{0, tone(pale, .2)}, {1, tone(pale, -.25)}}), 6),
             line(segment({slot.x + 10, slot.y + 14}, {slot.x + 10, slot.bottom() - 14}), tone(pale, .4), 2),
             // Long grain down the slide, and its end grain dark at the top.
             line("M22 10 C26 60 18 120 24 220 M36 8 C40 70 32 140 38 222 M50 12 C46 80 54 150 48 220",
                  tone(pale, -.3), 1.4)
                 .opacity(.5)
                 .at(slot.x, slot.y),
             rect({slot.x, slot.y, slot.width, 10}, tone(pale, -.35), 4),
             line(segment({slot.right() - 3, slot.y + 8}, {slot.right() - 3, slot.bottom() - 8}),
                  tone(pale, -.5), 3)}
            .at(0, -shift)};
}

Node key(double share) {
    // Out of the left slot it falls, turning flat as it lands, with a small bounce.
    const Point from = onStage({-30, 0});
    const double bounce = share > .8 ? sine((share - .8) / .2 * 180) * 16 : 0;
    const Point at = from + (keyRests - from) * std::min(1.0, share / .8) - Point{0, bounce};
    return items::ironKey().scaled(3).rotated(70 * (1 - share)).at(at);
}

Node shadow() {
    return restingShadow(onStage({4, 28}), {240, 46});
}

Symbol boxView() {
    const rooms::Setting room = rooms::labBench();
    const View& view = room.view;
    Symbol clip(resting);
    clip.label("a1", shut).label("a2", resting);
    clip.add(room.behind);
    clip.add(view.sprite(Node{shadow(), items::puzzleBox().scaled(scale).at(place)}));
    clip.add(view.sprite(Node{endSlide(-30, 0), endSlide(30, 0)})).frame(shut);
    addMovement(clip, view, shut, firstAside, [](double share) {
        return Node{endSlide(-30, share * 150), endSlide(30, 0)};
    });
    addMovement(clip, view, firstAside - 1, secondAside, [](double share) {
        return Node{endSlide(-30, 150), endSlide(30, share * 150)};
    });
    addMovement(clip, view, secondAside - 1, dropped + 1, [](double share) {
        return Node{endSlide(-30, 150), endSlide(30, 150), key(share * .8)};
    });
    addMovement(clip, view, dropped, resting, [](double share) {
        return Node{endSlide(-30, 150), endSlide(30, 150), key(.8 + share * .2)};
    });
    clip.add(view.sprite(Node{endSlide(-30, 150), endSlide(30, 150)})).from(resting);
    clip.add("obj32", view.thing(Node{restingShadow(keyRests + Point{0, 16}, {130, 16}, .5), key(1)},
                                 {keyRests.x - 180, keyRests.y - 70, 360, 140}))
        .from(resting);
    clip.touch({place.x - 230, place.y - 170, 460, 330}).frame(shut);
    return clip;
}

const Export exportView{"VRN_4", "iner10", boxView};

} // namespace
} // namespace level4::art::item_views::staging_a
