// Close-up a30: the little cupboard cast into the beam's pedestal. Its iron door swings out on two hinges;
// on the shelf inside, on a square of green felt, lie two spare mirror segments.
#include "art/level2/items/draw.h"
#include "art/level2/items/items.h"
#include "art/level2/lamp_room/lamp_room.h"
#include "art/level_kit/movement.h"

#include <cmath>

namespace level2::art::lamp_room {
namespace {

constexpr Camera near{.vanishingPoint = {630, 389}, .focalLength = 1000, .eyeHeight = 50};
constexpr double doorZ = 130, doorWidth = 44, doorHeight = 60, doorFoot = 20;
constexpr int opened = 14;

Point onDoorPlane(double x, double y) {
    return near({x, y, doorZ});
}

Rect opening() {
    const Point a = onDoorPlane(-doorWidth / 2, doorFoot + doorHeight),
                b = onDoorPlane(doorWidth / 2, doorFoot);
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

/// Beside the pedestal: the glazing's iron and the night beyond it, out of focus.
Node beyond() {
    return Node{nightThroughGlass({150, 60, 980, 260}), upstand({150, 320, 980, 400}, 260, "a30 beyond")}
        .filtered(blur(6));
}

/// As the room shows it: rivet rows down the column's plate seams and under its band, each weeping rust,
/// and a bloom of rust where the floor's damp creeps up its foot.
Node rivetsAndRust(Random& random, Rect body) {
    Node wear;
    const auto rivet = [&](Point at, double size) {
        wear += line(segment(at + Point{0, size}, at + Point{random.spread(1.5), random.between(14, 60)}),
                     items::rustRed, random.between(1.5, 4))
                    .opacity(random.between(.4, .75));
        wear += Node{dot(at + Point{1.5, 2}, size, "#08090e").opacity(.6), dot(at, size, ball("#8a909c"))};
    };
    for (double x = body.x + 30; x < body.right() - 20; x += 46)
        rivet({x, 118 + 32 * (1 - std::pow((x - 630) / 390, 2)) * .8}, 7);
    for (double share : {.18, .62, .9})
        for (double y = 170; y < 700; y += 44)
            rivet({body.x + body.width * share + (share == .62 ? 12 : 0), y}, 6);
    Node foot;
    for (int i = 0; i < 14; ++i)
        foot += oval({random.between(body.x, body.right()), random.between(650, 730)},
                     {random.between(20, 70), random.between(10, 40)}, items::rustRed);
    wear += foot.filtered(blur(12)).opacity(.65);
    return wear;
}

/// The pedestal's cast iron column, round and lit from the left, its copper band and casting seam.
Node column() {
    Random random("a30 column");
    const Rect body{250, 60, 780, 660};
    Node iron{rect(body, linear({{0, "#1c1e24"},
                                 {.08, "#646a78"},
                                 {.2, "#9aa0ac"},
                                 {.32, "#585e6a"},
                                 {.7, "#2c3038"},
                                 {1, "#0c0d10"}},
                                rightwards)),
              rect({body.x, 60, body.width, 46},
                   linear({{0, "#3a2012"}, {.15, "#e8a878"}, {.3, copper}, {.7, "#5a3018"}, {1, "#1a0c06"}},
                          rightwards)),
              // The band's lower edge bows down towards the eye: the column is round.
              fill(Path(Point{body.x, 100})
                       .curveTo({630, 150}, {body.right(), 100})
                       .lineTo({body.right(), 60})
                       .lineTo({body.x, 60})
                       .close(),
                   linear({{0, "#3a2012"}, {.15, "#e8a878"}, {.3, copper}, {.7, "#5a3018"}, {1, "#1a0c06"}},
                          rightwards)),
              line(Path(Point{body.x, 100}).curveTo({630, 150}, {body.right(), 100}), "#0a0c12", 3)};
    // The casting's seam runs up the column, and the iron is pitted and freckled with rust.
    iron += line(segment({body.x + body.width * .62, 106}, {body.x + body.width * .62, 720}), "#14161e", 2);
    Node pits;
    for (int i = 0; i < 260; ++i)
        pits += dot(random.within(body), random.between(.6, 2),
                    random.chance(.7) ? Colour("#0e1016") : Colour("#7a4426"));
    iron += pits.opacity(.6);
    iron += rivetsAndRust(random, body);
    return Node{contactShadow({420, 40}).at(630, 720),
                iron.filtered(grain({.frequency = {.16, .12}, .strength = .14, .octaves = 2}))};
}

Node doorFace(bool outside) {
    const Rect plate{0, -doorHeight, doorWidth, doorHeight};
    if (!outside)
        // Inside, the bare casting: a stiffening rib across it and the latch's bolt in its guides.
        return {rect(plate, linear({{0, "#4a5468"}, {1, "#262c38"}}, {1, 1})),
                rectLine(plate.inset(2), "#1a1e26", 1.4),
                line(segment({3, -doorHeight + 3}, {doorWidth - 3, -3}), "#5a647a", 3),
                rect({doorWidth - 14, -32, 12, 4}, metal("#8a94a8")),
                rect({doorWidth - 12, -34, 3, 8}, "#1a1e26"),
                rect({doorWidth - 6, -34, 3, 8}, "#1a1e26")};
    Node face{rect(plate, linear({{0, "#8a909c"}, {.5, "#555b66"}, {1, "#2c3038"}}, {1, 1})),
              rectLine(plate.inset(3), "#24272e", 1.2),
              // Its edges: lit along the top and left by the moon, dark along the others.
              line(Path("M.3 -.3 V-59.7 H43.7"), "#d8e0f0", .5).opacity(.7),
              line(Path("M.3 -.3 H43.7 V-59.7"), "#0a0b0e", .6)};
    for (double r : {5.0, 9.0, 13.0})
        face += Node{ovalLine({22, -30}, {r}, "#9aa4bc", .5), ovalLine({22.2, -29.7}, {r}, "#1a1e26", .4)};
    // A ring pull on a copper boss, two knuckle hinges, and oil run down from the latch.
    face += dot({39, -30}, 2.2, ball(copper));
    face += ovalLine({39, -27.4}, {2, 2.6}, metal("#c8ccd4"), .7);
    for (double y : {-52.0, -14.0})
        face += rect({-1.3, y, 2.6, 7}, metal("#8a909c", downwards), .5);
    face += fill(Path("M38.6 -28 C38 -20 39.4 -12 38.8 -4 L39.6 -4 C40 -12 39.2 -20 39.4 -28Z"), "#2a1a10")
                .opacity(.6);
    for (double y : {-doorHeight + 4, -4.0})
        for (double x : {4.0, doorWidth - 4})
            face += dot({x, y}, .7, ball("#8a94a8"));
    return face;
}

Node door(double degrees) {
    const Leaf leaf{{0, -doorHeight, doorWidth, doorHeight}, 2.4, doorFace(true), doorFace(false), "#1e222c"};
    return swungDoor(near, leaf, {-doorWidth / 2, doorFoot, doorZ}, degrees);
}

constexpr double back = doorZ + 34, shelfY = doorFoot + 26;

Path quad(Position a, Position b, Position c, Position d) {
    return polygon({near(a), near(b), near(c), near(d)});
}

/// A spare lamp chimney standing on the cupboard's floor, its glass catching the moon.
Node chimney() {
    const Point foot = near({10, doorFoot, back - 10});
    const Path glass("M-14 0 C-16 -20 -24 -40 -24 -60 C-24 -80 -12 -90 -10 -110 L-9 -150 L9 -150 L10 -110 "
                     "C12 -90 24 -80 24 -60 C24 -40 16 -20 14 0Z");
    return Node{
        fill(glass, linear({{0, "#c8dcf0", .5}, {.3, "#6a8aa8", .2}, {1, "#c8dcf0", .4}}, rightwards)),
        line(glass, "#e8f4ff", 1.4).opacity(.6),
        line("M-16 -70 C-16 -50 -10 -20 -8 -4", white, 3).opacity(.5)}
        .scaled(.72)
        .at(foot);
}

/// The cupboard's inside: an iron box going back into the pedestal, a shelf with green felt on it.
Node inside() {
    constexpr double l = -doorWidth / 2, r = doorWidth / 2, bottom = doorFoot, top = doorFoot + doorHeight;
    const Node box{
        fill(quad({l, bottom, back}, {r, bottom, back}, {r, top, back}, {l, top, back}), "#161a24"),
        fill(quad({l, bottom, doorZ}, {l, bottom, back}, {l, top, back}, {l, top, doorZ}),
             linear({{0, "#2a3042"}, {1, "#4a5672"}}, rightwards)),
        fill(quad({r, bottom, doorZ}, {r, bottom, back}, {r, top, back}, {r, top, doorZ}), "#0a0c12"),
        fill(quad({l, top, doorZ}, {r, top, doorZ}, {r, top, back}, {l, top, back}), "#10131a"),
        fill(quad({l, bottom, doorZ}, {r, bottom, doorZ}, {r, bottom, back}, {l, bottom, back}), "#262c3a")};
    const Node shelf{
        fill(quad({l, shelfY, doorZ + 1}, {r, shelfY, doorZ + 1}, {r, shelfY, back}, {l, shelfY, back}),
             linear({{0, "#2a3040"}, {1, "#5a6478"}})),
        fill(quad({l + 3, shelfY + .2, doorZ + 3}, {r - 3, shelfY + .2, doorZ + 3},
                  {r - 3, shelfY + .2, back - 2}, {l + 3, shelfY + .2, back - 2}),
             linear({{0, "#1e4a34"}, {1, "#3a7a56"}})),
        fill(quad({l, shelfY, doorZ + 1}, {r, shelfY, doorZ + 1}, {r, shelfY - 1.6, doorZ + 1},
                  {l, shelfY - 1.6, doorZ + 1}),
             "#8a94a8")};
    Random random("a30 inside");
    return {box, scuffs(random, opening(), {.count = 24, .length = 16}), chimney(), shelf,
            // The door's frame: a raised copper lip round the hole.
            rectLine(opening().inset(-5), linear({{0, "#e0a070"}, {1, "#5a3018"}}, {1, 1}), 10, 3)};
}

Point segmentPlace(double share) {
    return near({-doorWidth / 2 + doorWidth * share, shelfY, doorZ + 14}) + Point{0, -46};
}

Node segmentOnFelt(int notch, double share) {
    return items::mirrorSegment(notch)
        .scaled(1.6)
        .filtered(castShadow({.offset = {4, 6}, .softness = 3, .strength = .7}))
        .at(segmentPlace(share));
}

Node lightMap() {
    return {rect(stage, "#3a4068"), glow({330, 260}, {520, 440}, "#9aa4d0", .9),
            // The lantern on the stool, off to the left behind the column, warms its left flank.
            glow({190, 360}, {230, 420}, "#f09048", .95).screened(),
            glow({1000, 520}, {320, 300}, "#06081a", .5), vignette(closeUp, .7)};
}

Symbol stages(const View& view) {
    Symbol clip(opened);
    clip.label("a1", 1).label("a2", opened);
    // The segments lie there from the start, seen as the door swings.
    clip.add(view.sprite({segmentOnFelt(3, .3), segmentOnFelt(4, .7)})).frames(2, opened - 1);
    clip.add(view.sprite(door(0))).frame(1);
    clip.flipbook(2, opened - 1, 6, [&](double share) { return view.sprite(door(115 * smooth(share))); });
    clip.add(view.sprite(door(115))).frame(opened);
    clip.touch(opening()).frame(1);
    const Point left = segmentPlace(.3), right = segmentPlace(.7);
    clip.add("obj30", view.thing(segmentOnFelt(3, .3), {left.x - 70, left.y - 60, 140, 120})).frame(opened);
    clip.add("obj30a", view.thing(segmentOnFelt(4, .7), {right.x - 70, right.y - 60, 140, 120}))
        .frame(opened);
    return clip;
}

Symbol cupboardCloseUp() {
    const View view{lightMap()};
    Symbol panel;
    panel.add(view.backdrop(Node{beyond(), column(), inside()}, nightAir({170, 90, 500, 400}, "a30 air")));
    panel.add("mc30", stages(view));
    return panel;
}

const Export a30("VRN_2", "a30", cupboardCloseUp);

} // namespace
} // namespace level2::art::lamp_room
