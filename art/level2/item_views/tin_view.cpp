// The lamp-maker's tin, on the forecourt's coping: the penknife cuts its tar seal and the outer lid lifts;
// the screwdriver turns the screw of the inner catch, the catch swings and the inner lid peels, and the red
// filter lies in its felt.
#include "art/level2/forecourt/forecourt.h"
#include "art/level2/item_views/staging.h"
#include "art/level2/items/draw.h"

namespace level2::art::item_views {
namespace {

// The tar tears on frame 4 and the inner lid on frame 21, so no stage stands there.
constexpr int sealed = 1, cut = 8, lidOff = 12, latched = 13, driven = 18, swung = 22, peeled = 29, bare = 31;
constexpr double scale = 6;
constexpr Colour tinplate = "#b4b0a0", tar = "#1a1410", brassCatch = "#c9973c";
constexpr Point place = middle + Point{0, 10};
constexpr forecourt::Shot shot{{700, 470}, 2.6};

Point onStage(Point local) {
    return place + local * scale;
}

/// The open tin: its side, the cut tar round its rim and what lies inside.
Node body() {
    Random random("lamp tin");
    Node felt{oval({0, -5}, {36, 19.4}, "#24362a").filtered(grain({.frequency = {.9}, .strength = .4})),
              ovalLine({0, -5}, {36, 19.4}, "#101810", 2).opacity(.7), glow({0, -8}, {26, 12}, black, .35)};
    const Node tarLeft{ovalLine({0, -4}, {40, 22}, tar, 2.4).clipped(Rect{-42, -4, 36, 30}),
                       fill("M-14 17 q2 8 4 0Z", tar)},
        tarRight{ovalLine({0, -4}, {40, 22}, tar, 2.4).clipped(Rect{-2, -4, 44, 30}),
                 fill("M12 16 q2.4 10 4.8 0Z M28 10 q1.6 7 3.2 0Z", tar)};
    return Node{items::disc({0, -6}, {40, 22}, 22, tube(tinplate), tone(tinplate, -.55)),
                ovalLine({0, -6}, {40, 22}, tone(tinplate, .35), .8),
                felt,
                tarLeft,
                tarRight,
                items::rust(random, {-36, -2, 72, 22}, 10, 3)}
        .scaled(scale);
}

Node filterInFelt() {
    return Node{oval({0, 2}, {18, 9}, black).opacity(.5).filtered(blur(2)),
                items::redFilter().scaled(.62, .5)}
        .scaled(scale)
        .at(onStage({0, -6}));
}

/// The outer lid, round its own middle: its top, its four screws and the rim that sat in the tar.
Node outerLid() {
    Random random("lamp tin lid");
    Node screws;
    for (double degrees : {40.0, 130.0, 220.0, 310.0}) {
        const Point at = polar({33, 17}, degrees);
        screws += Node{dot(at, 3.4, ball("#8a8678")),
                       line(segment(at + Point{-2.4, 1}, at + Point{2.4, -1}), ink, .8)};
    }
    return Node{
        fill(Path("M-41 0 A41 22.6 0 0 0 41 0 V3 A41 22.6 0 0 1 -41 3Z"), tube(tone(tinplate, -.2))),
        oval({0, 0}, {41, 22.6}, radial({{0, tone(tinplate, .45)}, {1, tinplate}}, {.centre = {.35, .3}})),
        ovalLine({0, 0}, {30, 16}, tone(tinplate, -.3), 1.2),
        oval({0, 0}, {12, 6}, tone(tinplate, .2)).stroked(tone(tinplate, -.4), .8),
        screws,
        items::tarnish(random, {-30, -16, 60, 26}, 6, 5),
        items::glint({-18, -12}, 4)}
        .scaled(scale);
}

/// The inner lid, round its own middle, pressed in a ring.
Node innerLid() {
    return Node{oval({0, 0}, {36, 19.4}, radial({{0, tone(tinplate, .3)}, {1, tone(tinplate, -.15)}})),
                ovalLine({0, 0}, {28, 15}, tone(tinplate, -.4), 1),
                ovalLine({0, .6}, {28, 15}, tone(tinplate, .5), .5),
                fill(Path("M-8 -1 H8 V1 H-8Z"), tone(tinplate, -.5))}
        .scaled(scale);
}

/// The brass catch, round its screw: it reaches over the rim and holds the inner lid down.
Node innerCatch() {
    return Node{fill(Path("M-2.6 -2.4 H12 C14 -2.4 14 2.4 12 2.4 H-2.6 C-4 2.4 -4 -2.4 -2.6 -2.4Z"),
                     metal(brassCatch, downwards)),
                dot({0, 0}, 2, ball("#8a8678"))}
        .scaled(scale);
}

/// The screw's slot, which the screwdriver turns.
Node slot() {
    return line(segment({-1.6, 0}, {1.6, 0}), ink, .6).scaled(scale);
}

Node openKnife() {
    return Node{fill("M24 -3 L72 -1.6 C74 -1 74 1 72 1.6 L24 3Z", metal(items::steel, downwards)),
                line(segment({30, -1.6}, {70, -.8}), white, .4).opacity(.7), items::penknife()}
        .scaled(scale * .7);
}

Picture lit(const View& view, const Node& drawing, Point at) {
    return Picture(kit::lit(view.lightMap, drawing.at(at)).at(at * -1));
}

void addOuterLid(Symbol& clip, const View& view) {
    const Point lid = onStage({0, -6});
    clip.add(lit(view, outerLid(), lid))
        .at(lid)
        .from(sealed + 1)
        .key(cut, {})
        .key(cut + 2, {.y = -90, .rotation = 6})
        .key(lidOff, {.x = -250, .y = 130, .scale = .75, .rotation = -12});
    // The blade runs round the front of the seam, through the tar.
    const Point seam = onStage({-58, 17});
    clip.add(lit(view, openKnife(), seam))
        .at(seam)
        .frames(sealed + 1, cut + 1)
        .key(sealed + 1, {.x = -120, .y = 80, .rotation = -12, .alpha = 0})
        .key(3, {.rotation = -4})
        .key(6, {.x = 170, .y = 4, .rotation = -8})
        .key(cut + 1, {.x = 300, .y = 90, .rotation = -8, .alpha = 0});
}

void addInnerLid(Symbol& clip, const View& view) {
    const Point lid = onStage({0, -5}), pivot = onStage({30, -4});
    clip.add(lit(view, innerLid(), lid))
        .at(lid)
        .frames(sealed + 1, peeled)
        .key(swung, {})
        .key(peeled, {.x = 300, .y = -170, .scale = .9, .rotation = -24, .alpha = 0, .ease = Ease::QuadIn});
    clip.add(lit(view, innerCatch(), pivot))
        .at(pivot)
        .from(sealed + 1)
        .key(driven, {})
        .key(swung, {.rotation = -110});
    clip.add(lit(view, slot(), pivot))
        .at(pivot)
        .from(sealed + 1)
        .key(driven - 4, {})
        .key(driven, {.rotation = 200});
    // Held upright, its blade in the slot.
    const Point grip = pivot - Point{0, 38 * scale * .7};
    clip.add(lit(view, items::watchScrewdriver().rotated(96).scaled(scale * .7), grip))
        .at(grip)
        .frames(latched + 1, swung - 1)
        .key(latched + 1, {.x = 120, .y = -160, .alpha = 0})
        .key(driven - 4, {})
        .key(driven, {.rotation = 14})
        .key(swung - 1, {.x = 60, .y = -200, .alpha = 0});
}

Symbol tinView() {
    const View view = forecourt::closeUpView(shot);
    Symbol clip(bare);
    clip.label("a1", sealed).label("a2", latched).label("a3", bare);
    clip.add(view.backdrop({forecourt::roomBehind(shot, 9), rect(window, "#0a0c14").opacity(.3)}));
    clip.add(view.sprite(Node{glow(onStage({2, 14}), {280, 50}, black, .7),
                              items::lampTin().scaled(scale).at(place)}))
        .frame(sealed);
    clip.add(view.sprite(Node{glow(onStage({2, 14}), {280, 50}, black, .7), body().at(place)}))
        .from(sealed + 1);
    // Under the inner lid until it peels; only then can it be taken.
    clip.add(view.sprite(filterInFelt())).frames(sealed + 1, bare - 1);
    clip.add("iobj3", view.thing(filterInFelt(), {place.x - 150, place.y - 130, 300, 180})).from(bare);
    addInnerLid(clip, view);
    addOuterLid(clip, view);
    level_kit::addLockedSpot(clip, sealed, {place.x - 260, place.y - 180, 520, 340}, onStage({-30, 8}));
    level_kit::addLockedSpot(clip, latched, {place.x - 240, place.y - 160, 480, 280}, onStage({30, -4}));
    return clip;
}

const Export exportView{"VRN_2", "iner3", tinView};

} // namespace
} // namespace level2::art::item_views
