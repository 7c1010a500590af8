// Close-up a15: the printer's setting drum under its glass. With the motor running the drum comes round by
// itself; the glass swings up on four type segments, and swapping two turns them round on their axle until
// they stand in the order the logbook sketches.
#include "art/level2/clues.h"
#include "art/level2/office/office.h"
#include "art/level_kit/movement.h"
#include "art/level_kit/widgets.h"
#include "levels/level2/answers.h"

namespace level2::art::office {
namespace {

constexpr Camera near{.vanishingPoint = {640, -190}, .focalLength = 1060, .eyeHeight = 175};
constexpr double axleZ = 80, axleHeight = 133, radius = 6, pitch = 11.2, segmentWidth = 10.4;
// The drum comes round, clicking at frames 4, 7, 10 and 13, and stops at the start order.
constexpr int comesRound = 15, glassUp = 25, setting = 26, locked = 27;
constexpr Colour enamel = "#34503f", trim = "#b08a3c", tapePaper = "#efe6cc";

double scale() {
    return near.focalLength / axleZ;
}

Point segmentCentre(int index) {
    return near({(index - 1.5) * pitch, axleHeight, axleZ - radius});
}

/// One segment seen from the front, round its middle: a brass band with `bands` raised waves, rolled on by
/// a share of a turn.
Node segment(int bands, double rolled = 0) {
    const double w = segmentWidth, h = 2 * radius;
    Node face{rect({-w / 2, -h / 2, w, h}, linear({{0, tone(trim, -.7)},
                                                   {.3, tone(trim, .3)},
                                                   {.45, tone(trim, .6)},
                                                   {.7, trim},
                                                   {1, tone(trim, -.75)}}))};
    Node waves;
    for (int band = 0; band < bands; ++band) {
        // Spread over the half that faces the eye, and carried round as the drum turns.
        double place = (band + 1.0) / (bands + 1) + rolled;
        place -= int(place);
        const double y = -h / 2 + h * place;
        const double squeeze = sine(180 * place);
        waves += line(Path(Point{-w / 2 + .8, y})
                          .curveTo({-w / 4, y - 1.2 * squeeze}, {0, y})
                          .curveTo({w / 4, y + 1.2 * squeeze}, {w / 2 - .8, y}),
                      "#3a2a10", .55 + .35 * squeeze);
    }
    face += Node{waves}.clipped(Path(Rect{-w / 2, -h / 2, w, h}));
    // The grooves between segments curve round the drum, and its top catches the lamp.
    for (double x : {-w / 2, w / 2})
        face += line(Path(Point{x, -h / 2}).curveTo({x + (x < 0 ? .9 : -.9), 0}, {x, h / 2}), "#1a1004", .5);
    face += line(kit::segment({-w / 2 + .6, -h / 2 + 2.2}, {w / 2 - .6, -h / 2 + 2.2}), "#fff0c0", .5)
                .opacity(.6);
    face += rect({-w / 2, h / 2 - 2.5, w, 2.5}, linear({{0, black, 0}, {1, black, .55}}));
    return face.scaled(scale());
}

Node drumAt(std::initializer_list<int> bands, double rolled) {
    Node drum;
    int index = 0;
    for (int each : bands)
        drum += segment(each, rolled).at(segmentCentre(index++));
    return drum;
}

Node housing() {
    Random random("drum housing");
    const Plane lid = near.level(axleHeight - radius - 1);
    Node parts{fill(lid(Path(Rect{-60, axleZ - 30, 120, 90})), face(tone(enamel, .05))),
               scuffs(random, {170, 500, 920, 190}, {.count = 40, .length = 20}),
               // The threaded tape runs in from the rollers and under the drum.
               fill(lid(Path(Rect{-60, axleZ - 3, 34, 6})), tapePaper).stroked("#8a7a5a", .5)};
    // Oil weeping from the bearings, and the paper dust the tape leaves.
    for (double x : {-2 * pitch - 1.5, 2 * pitch + 1.5})
        parts += fill(lid(ring({x, axleZ - 2}, {9, 6})), "#1a1408").opacity(.45).filtered(blur(3, .2));
    parts += dust({220, 520, 860, 150}, "#e8dcc0", 30);
    for (double x : {-2 * pitch - 1.5, 2 * pitch + 1.5})
        parts += near.recedingFaces(
            {x - 1.5, x + 1.5, axleHeight - radius - 1, axleHeight + radius + 2, axleZ - 8, axleZ + 8}, trim);
    for (double x : {-2 * pitch - 1.5, 2 * pitch + 1.5})
        parts += fill(near.front(axleZ - 8)(Path(Rect{x - 1.5, -axleHeight - radius - 2, 3, 2 * radius + 3})),
                      metal(trim, downwards))
                     .stroked(ink, .5);
    parts += line(
        segment(near({-2 * pitch - 3, axleHeight, axleZ - 8}), near({2 * pitch + 3, axleHeight, axleZ - 8})),
        metal("#8a8a80"), 6);
    return parts;
}

/// The glass over the drum, hinged along its back edge, lifted from 0 to 1.
Node glass(double lifted) {
    const double across = 2 * pitch + 6;
    const Point hingeLeft = near({-across, axleHeight + radius + 2, axleZ + 8}),
                hingeRight = near({across, axleHeight + radius + 2, axleZ + 8});
    const Point frontLeft = near({-across, axleHeight - radius, axleZ - 9}),
                frontRight = near({across, axleHeight - radius, axleZ - 9});
    const double swing = smooth(lifted) * 120;
    const auto swung = [&](Point edge, Point hinge) {
        const Point arm = edge - hinge;
        return hinge + Point{arm.x, arm.y * cosine(swing) - 180 * sine(swing) * .6};
    };
    const Point a = swung(frontLeft, hingeLeft), b = swung(frontRight, hingeRight);
    const Point bulgeA = between(a, hingeLeft, .5) + Point{0, -70 * cosine(swing)},
                bulgeB = between(b, hingeRight, .5) + Point{0, -70 * cosine(swing)};
    const Path dome = Path(a).curveTo(bulgeA, hingeLeft).lineTo(hingeRight).curveTo(bulgeB, b).close();
    return {fill(dome, linear({{0, "#e8f4f4", .3}, {.5, "#c8e0e0", .12}, {1, "#e8f4f4", .28}})),
            line(dome, "#d8e8e8", 1.4).opacity(.7),
            line(Path(between(a, hingeLeft, .3))
                     .curveTo(between(bulgeA, hingeRight, .3), between(b, hingeRight, .4)),
                 white, 2.4)
                .opacity(.45),
            line(segment(a, b), metal(trim, downwards), 5)};
}

Node lightMap() {
    return {rect(stage, "#1c2030"), glow({300, 150}, {700, 520}, "#c08850", .95).screened(),
            glow({600, 420}, {420, 260}, "#906040", .8).screened(), vignette(closeUp, .75)};
}

Symbol tile(const View& view, int index) {
    std::vector<Picture> frames;
    for (int bands = 1; bands <= 4; ++bands)
        frames.push_back(litInPlace(view, segment(bands), segmentCentre(index)));
    Symbol clip = faces(frames);
    clip.touch(Rect{-62, -80, 124, 160});
    return clip;
}

Symbol stages(const View& view) {
    Symbol clip(locked);
    clip.label("a1", 1).label("a2", comesRound).label("a3", setting).label("a4", locked);
    // Any order the keeper left it in, until the motor brings it round to the start.
    clip.add(view.sprite({drumAt({2, 4, 1, 3}, .1), glass(0)})).frame(1);
    clip.flipbook(2, comesRound - 1, 12, [&](double share) {
        return view.sprite(
            {share < .5 ? drumAt({2, 4, 1, 3}, share * 3) : drumAt({1, 2, 3, 4}, share * 3), glass(0)});
    });
    clip.add(view.sprite({drumAt({1, 2, 3, 4}, 0), glass(0)})).frame(comesRound);
    clip.flipbook(comesRound + 1, glassUp - 1, 6, [&](double share) {
        return view.sprite({drumAt({1, 2, 3, 4}, 0), glass(share)});
    });
    clip.add(view.sprite({drumAt({1, 2, 3, 4}, 0), glass(1)})).frame(glassUp);
    clip.add(view.sprite(glass(1))).frame(setting);
    Symbol tiles;
    for (int index = 0; index < 4; ++index)
        tiles.add("n" + std::to_string(index + 1), tile(view, index)).at(segmentCentre(index));
    clip.add("puz", tiles).frame(setting);
    const auto& order = level2::drumOrder;
    clip.add(view.sprite({drumAt({order[0], order[1], order[2], order[3]}, 0), glass(0)})).frame(locked);
    const Point first = segmentCentre(0), last = segmentCentre(3);
    addLockedSpot(clip, 1, {first.x - 90, first.y - 150, last.x - first.x + 180, 260}, {640, first.y - 60});
    clip.touch(Rect{first.x - 90, first.y - 150, last.x - first.x + 180, 260}).frame(comesRound);
    addCoveredSpot(clip, setting, {first.x - 70, first.y - 90, last.x - first.x + 140, 180});
    return clip;
}

Node segmentsSketch() {
    Node sketch;
    for (int index = 0; index < 4; ++index) {
        const double x = -150 + index * 100;
        sketch += rectLine({x - 40, -80, 80, 160}, ink, 4);
        for (int band = 0; band < level2::drumOrder[index]; ++band) {
            const double y = -80 + 160.0 * (band + 1) / (level2::drumOrder[index] + 1);
            sketch += line(Path(Point{x - 32, y})
                               .curveTo({x - 16, y - 10}, {x, y})
                               .curveTo({x + 16, y + 10}, {x + 32, y}),
                           ink, 4);
        }
    }
    return sketch;
}

Symbol closeUpOfDrum() {
    const View view{lightMap()};
    Symbol panel;
    panel.add(
        view.backdrop({roomBehind({860, 330}, 4.2, 8), rect(closeUp, "#0a0c14").opacity(.25), housing()},
                      dust({260, 120, 600, 300}, lampLight)));
    panel.add("mc15", stages(view));
    panel.add("cle3", clueMark(segmentsSketch())).at(296, 182).hidden();
    return panel;
}

const Export a15("VRN_2", "a15", closeUpOfDrum);

} // namespace
} // namespace level2::art::office

namespace level2::art {

kit::Node drumClue() {
    return office::segmentsSketch();
}

} // namespace level2::art
