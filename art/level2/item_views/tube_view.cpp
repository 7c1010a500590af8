// The wax-sealed document tube, on the office desk: its end cap pulls off on a plug of red wax; a match held
// under the plug softens it until it drips and pops out, and a locker key slides out after it.
#include "art/level2/item_views/staging.h"
#include "art/level2/items/draw.h"
#include "art/level2/office/office.h"

namespace level2::art::item_views {
namespace {

// The end cap pops off on frame 4 and the plug on frame 63, so no stage stands there.
constexpr int capped = 1, capOff = 7, plugged = 8, matchHome = 20, plugOut = 64, keyOut = 74, free = 76;
constexpr double scale = 6.5;
constexpr Colour card = "#a87a4a", wax = "#b0202a";
constexpr Point place = middle + Point{60, -40};
constexpr Point mouth = place + Point{-34, 0} * scale;

Point onStage(Point local) {
    return place + local * scale;
}

/// The tube without its end cap: the open mouth at its left end is stopped with wax.
Node body() {
    Random random("document tube");
    Node seams;
    for (double x : steps(-36, 24, 12))
        seams += line(segment({x, -12}, {x + 8, 12}), tone(card, -.4), .6);
    const Node seal{fill("M30 -13 C36 -14 40 -8 40 0 C40 8 37 13 30 13 C33 18 30 24 27 20 C24 16 27 12 28 8 "
                         "C26 0 26 -8 30 -13Z",
                         wax)
                        .filtered(relief({.softness = 1.4, .depth = 3, .shine = .7})),
                    dot({36, 0}, 5, ball("#9a1a22")), ovalLine({36, 0}, {3.4}, "#d84a4a", .6)};
    return Node{glow({-4, 15}, {46, 4}, black, .6), items::rod(-34, 32, 0, 12.5, card),
                seams.clipped(Rect{-32, -12, 62, 24}),
                // Paler where the cap kept the light off it.
                rect({-34, -12.5, 4, 25}, tube(tone(card, .25), downwards)).opacity(.8),
                oval({-34, 0}, {3.8, 12.5}, ball(tone(card, -.5))), oval({-34, 0}, {3, 11.4}, "#2a1a10"),
                seal, scuffs(random, {-30, -10, 56, 18}, {.count = 14, .length = 4, .width = .4}).opacity(.6),
                glow({-6, 8}, {18, 4}, "#4a2a14", .4)}
        .scaled(scale);
}

Node endCap() {
    return Node{items::rod(-6, 6, 0, 13.4, tone(card, -.15)),
                oval({-6, 0}, {3.6, 13.4}, ball(tone(card, -.3))),
                ovalLine({6, 0}, {3.6, 13.4}, tone(card, -.5), .6)}
        .scaled(scale);
}

Node plug() {
    return Node{
        oval({0, 0}, {2.8, 10.6}, ball(wax)).filtered(relief({.softness = 1, .depth = 2, .shine = .6})),
        line(Path("M-1 -6 C-2 -2 -2 2 -1 6"), "#e86a6a", .5).opacity(.7)}
        .scaled(scale);
}

Node litMatch() {
    // Held by its far end, its head just under the plug.
    const Point head = polar({36}, -62);
    return Node{items::kitchenMatch().rotated(-62),
                Node{glow({0, -6}, {10, 16}, "#ffb040", .5), flame().scaled(.7, .9)}.at(head + Point{0, -5})}
        .at(head * -1)
        .scaled(scale * .55);
}

Node drop() {
    return fill("M0 -5 C2 -2 3 1 3 2.4 C3 4.4 1.6 5.4 0 5.4 C-1.6 5.4 -3 4.4 -3 2.4 C-3 1 -2 -2 0 -5Z",
                ball(wax))
        .scaled(scale * .6);
}

void addDrips(Symbol& clip, const View& view) {
    const Point lip = mouth + Point{4, 12.5 * scale}, desk = lip + Point{12, 150};
    for (int index = 0; index < 5; ++index) {
        const int start = 26 + index * 7;
        clip.add(office::litInPlace(view, drop(), lip))
            .at(lip)
            .frames(start, start + 6)
            .key(start, {.scale = .3})
            .key(start + 3, {.scale = 1})
            .key(start + 6, {.x = 10, .y = desk.y - lip.y, .ease = Ease::QuadIn});
    }
    // What has dripped cools in a spatter on the desk.
    clip.add(office::litInPlace(
                 view,
                 Node{oval({0, 0}, {30, 7}, ball(wax)), oval({-24, 3}, {8, 3}, ball(wax))}.filtered(
                     relief({.softness = 1, .depth = 1.5, .shine = .5})),
                 desk))
        .at(desk)
        .from(32)
        .key(32, {.scale = .3})
        .key(62, {});
}

Symbol tubeView() {
    const View view{lampLightMap()};
    Symbol clip(free);
    clip.label("a1", capped).label("a2", plugged).label("a3", free);
    clip.add(officeBehind(view, {640, 320}, 3));
    clip.add(view.sprite(Node{glow(onStage({-4, 15}), {46 * scale, 4 * scale}, black, .6),
                              items::documentTube().scaled(scale).at(place)}))
        .frame(capped);
    clip.touch({place.x - 360, place.y - 140, 720, 280}).frame(capped);

    const Point keyPlace = mouth + Point{180, 170};
    const Node key = items::lockerKey().scaled(scale * .56).rotated(12);
    clip.add(office::litInPlace(view, key, keyPlace))
        .at(keyPlace)
        .frames(plugOut, keyOut + 1)
        .key(plugOut, {.x = -130, .y = -170, .scale = .8, .rotation = -12})
        .key(keyOut, {.ease = Ease::QuadOut});
    clip.add("iobj4", view.thing(key.at(keyPlace), {keyPlace.x - 120, keyPlace.y - 60, 240, 120})).from(free);

    clip.add(view.sprite(body().at(place))).from(capped + 1);
    // Hidden inside the cap until the cap has cleared the mouth.
    clip.add(office::litInPlace(view, plug(), mouth))
        .at(mouth)
        .from(capped + 2)
        .key(plugOut - 3, {})
        .key(plugOut - 1, {.x = -40, .y = -10, .rotation = -30})
        .key(plugOut + 6, {.x = -70, .y = 160, .rotation = -80, .ease = Ease::QuadIn});
    clip.add(office::litInPlace(view, endCap(), mouth))
        .at(mouth)
        .from(capped + 1)
        .key(capped + 1, {.x = -6 * scale})
        .key(4, {.x = -20 * scale, .rotation = -6})
        .key(capOff, {.x = -26 * scale, .y = 170, .rotation = -24, .ease = Ease::QuadIn});
    level_kit::addLockedSpot(clip, plugged, {mouth.x - 90, mouth.y - 110, 180, 220}, mouth);

    const Point flameUnder = mouth + Point{6, 12.5 * scale + 30};
    clip.add(office::litInPlace(view, litMatch(), flameUnder))
        .at(flameUnder)
        .frames(plugged + 1, plugOut + 8)
        .key(plugged + 1, {.x = -120, .y = 260, .alpha = 0})
        .key(matchHome, {.ease = Ease::QuadOut})
        .key(plugOut, {.x = 4, .y = 6})
        .key(plugOut + 8, {.x = -100, .y = 260, .alpha = 0});
    addDrips(clip, view);
    return clip;
}

const Export exportView{"VRN_2", "iner4", tubeView};

} // namespace
} // namespace level2::art::item_views
