// Close-up a11: the riveted locker beside the window. The little steel key turns in its lock and the door
// swings wide on a crank handle on its hook and a roll of paper tape on the shelf.
#include "art/level2/office/office.h"
#include "art/level_kit/movement.h"

namespace level2::art::office {
namespace {

constexpr Camera near{.vanishingPoint = {610, 300}, .focalLength = 700, .eyeHeight = 128};
constexpr double front = 160, depth = 30, width = 82, tall = 186;
constexpr Position hinge{-width / 2, 0, front};
/// On the door, from its hinge, in (x, -height).
constexpr Point keyholeOnDoor{width - 12, -96};
constexpr int keyAppears = 2, keyHome = 6, keyTurned = 12, swingFrom = 14, opened = 32;
constexpr double wideOpen = 104;

/// The room's darker green, as the lamp leaves it on the locker.
constexpr Colour lockerGreen = "#4a5c52";

/// Rust blooming through the paint where the room shows it: at the foot, beside the handle, by the hinge.
Node rustOnDoor(Random& random) {
    const Rect patches[] = {
        {6, -20, 30, 14}, {width - 24, -110, 14, 30}, {40, -16, 26, 10}, {3, -120, 8, 22}};
    Node rust;
    for (const Rect& area : patches) {
        const Rect core = area.inset(std::min(area.width, area.height) * .28);
        rust +=
            fill(ragged(random, {area.point(0, .2), area.point(.9, 0), area.point(1, .8), area.point(.2, 1)}),
                 "#4a3020")
                .opacity(.55)
                .filtered(blur(1.2, .3));
        rust +=
            fill(ragged(random, {core.point(0, 0), core.point(1, .2), core.point(.8, 1), core.point(0, .9)}),
                 "#7a4220")
                .opacity(.7);
        for (int fleck = 0; fleck < 10; ++fleck)
            rust += dot(area.point(random.between(0, 1), random.between(0, 1)), random.between(.3, .8),
                        random.between(0, 1) < .5 ? "#a05a28" : "#2a180c")
                        .opacity(.7);
    }
    // Damp from the floor: the paint gives way to rust, darkest at the very foot.
    rust += fill(Path(Rect{1, -26, width - 2, 26}),
                 linear({{0, "#5a3420", 0}, {.6, "#5a3420", .4}, {1, "#2e1a0e", .75}}));
    return rust;
}

/// Boot scratches low down, bright steel showing, each with a dark lip below it.
Node scratches(Random& random) {
    Node marks;
    for (int index = 0; index < 14; ++index) {
        const Point from{random.between(4, width - 12), -random.between(6, 70)};
        const Point to = from + Point{random.between(4, 14), random.spread(2.5)};
        marks += {line(segment(from + Point{0, .7}, to + Point{0, .7}), "#1a2020", .5).opacity(.5),
                  line(segment(from, to), "#c8d0cc", .5).opacity(.7)};
    }
    return marks;
}

Node doorOutside() {
    Random random("locker door");
    // The lamp is up to the left: the door fades from its hinge edge to the shadowed latch side and floor.
    Node door{
        rect({0, -tall, width, tall},
             linear({{0, tone(lockerGreen, .12)}, {.55, lockerGreen}, {1, tone(lockerGreen, -.4)}},
                    rightwards)),
        rect({0, -tall, width, tall}, linear({{0, black, 0}, {.6, black, .05}, {1, black, .4}})),
        rectLine({4, -tall + 6, width - 8, tall - 12}, tone(lockerGreen, -.45), 1.2),
        line(Path(Rect{4.6, -tall + 6.6, width - 9.2, tall - 13.2}), tone(lockerGreen, .35), .4).opacity(.6)};
    for (double y = -tall + 16; y < -tall + 46; y += 6)
        door += {rect({22, y, 38, 2.6}, "#141a1c"),
                 line(segment({22, y + 2.8}, {60, y + 2.8}), tone(lockerGreen, .55), .5)};
    door += rustOnDoor(random);
    door += scratches(random);
    for (double y = -tall + 8; y < -6; y += 15)
        for (double x : {2.4, width - 2.4}) {
            door += line(segment({x, y}, {x + random.spread(.6), y + random.between(4, 12)}), "#8a4a22", 1.4)
                        .opacity(.55);
            door += {dot({x + .5, y + .8}, 1.3, black).opacity(.4), dot({x, y}, 1.2, ball("#9aa29e")),
                     dot({x - .3, y - .3}, .4, white).opacity(.6)};
        }
    // Paint rubbed bright round the handle by years of hands; the handle's shadow falls right.
    door += glow({width - 13.5, -99}, {9, 20}, "#b0bcb4", .35);
    door += rect({width - 14, -110, 5, 26}, black, 1).opacity(.45);
    // The handle, the keyhole, the blank card holder and a child's drawing of a fish tucked behind it.
    door +=
        {rect({width - 16, -112, 5, 26}, metal("#b8c0bc", downwards), 1),
         rect({width - 14.6, -98.6, 2.4, 5}, ink, .6),
         fill(Path("M29 -141 L55 -145 L57 -127 L31 -123Z"), black).opacity(.3),
         fill(Path("M28 -142 L54 -146 L56 -128 L30 -124Z"), "#f0e8d0").stroked("#8a8070", .3),
         line(Path("M34 -134 C40 -140 46 -140 50 -135 C46 -130 40 -130 34 -134 L31 -138 M31 -130 L34 -134"),
              "#3060a0", .6),
         rect({26, -132, 30, 8}, "#d8ccaa"),
         rectLine({26, -132, 30, 8}, brass, .7)};
    door += glow({30, -70}, {10, 14}, "#1e2426", .7); // a dent where something heavy swung into it
    door += line(Path("M24 -76 C28 -80 34 -80 37 -74"), "#8a9490", .4).opacity(.6);
    door += scuffs(random, {4, -tall + 4, width - 8, tall - 8}, {.count = 60, .length = 6, .width = .25});
    return door;
}

Node doorInside() {
    // The keeper's roster and a postcard of the sea, taped inside the door where only he saw them.
    const Node roster{
        rect({16, -150, 30, 40}, "#e4d8b4"), rect({16, -150, 30, 5}, "#b8a878"),
        line(Path("M19 -140 H43 M19 -134 H43 M19 -128 H43 M19 -122 H43 M19 -116 H43 M27 -145 V-112"),
             "#6a6070", .5)};
    const Node postcard{rect({50, -144, 22, 15},
                             linear({{0, "#8ab4d0"}, {.55, "#5a8ab0"}, {.56, "#d8c8a0"}, {1, "#b8a070"}})),
                        rect({49, -145, 24, 17}, "#f0e8d0").opacity(0),
                        line(Path("M52 -136 C58 -138 64 -134 70 -137"), "#f0f4f8", .6)};
    return {rect({0, -tall, width, tall},
                 linear({{0, tone(lockerGreen, -.2)}, {1, tone(lockerGreen, -.55)}}, rightwards)),
            rectLine({6, -tall + 10, width - 12, tall - 20}, tone(lockerGreen, -.6), 1),
            roster,
            postcard,
            rect({26, -152, 10, 3}, "#d8c890").opacity(.8),
            rect({57, -146, 8, 3}, "#d8c890").opacity(.8)};
}

Leaf doorLeaf() {
    return {{0, -tall, width, tall}, 2.4, doorOutside(), doorInside(), tone(lockerGreen, -.4)};
}

Node carcass() {
    const Box b{-width / 2, width / 2, 0, tall, front, front + depth};
    const Plane back = near.front(front + depth);
    Node box{near.recedingFaces(b, tone(lockerGreen, -.35)),
             fill(near.front(front)(Path(Rect{-width / 2, -tall, width, tall})), "#101416"),
             fill(back(Path(Rect{-width / 2 + 2, -tall, width - 4, tall})), "#2a3234"),
             near.recedingFaces({-width / 2 + 2, width / 2 - 2, 148, 150, front, front + depth}, "#5a6462"),
             fill(near.front(front)(Path(Rect{-width / 2 + 2, -150, width - 4, 2})), face("#6a7472"))};
    // An oil tin and a folded rag beside the tape, and a sketch of the printer's threading pinned inside.
    box += Node{contactShadow(7), rect({-6, -14, 12, 14}, metal("#8a3020", rightwards), 1),
                rect({-2, -18, 4, 4}, metal(brass))}
               .at(near.at({-26, 150, front + 18}));
    box += fill(back(Path(Rect{12, -122, 22, 28})), "#e4d8b8").opacity(.85);
    box += line(
        back(Path("M15 -114 C21 -120 27 -112 31 -116 M15 -106 L29 -106 M17 -100 C21 -98 27 -102 29 -98")),
        "#3a3040", .8);
    // His canvas apron on a hook under the sketch, a torch on the shelf and a tin of fuses on the floor.
    const Plane hanging = near.front(front + depth - 3);
    box += dot(back(Point{26, -92}), 1.6, metal("#6a6460"));
    box += fill(hanging(Path("M20 -90 C18 -80 16 -60 15 -30 C20 -27 30 -27 37 -30 C36 -60 34 -80 32 -90 Z")),
                linear({{0, "#8a7a5a"}, {1, "#4a4030"}}, rightwards))
               .stroked(ink, .5);
    for (double x : {21.0, 26.0, 31.0})
        box += line(hanging(Path(Point{x, -84}).curveTo({x - 1, -60}, {x - 2, -30})), "#3a3020", 1.2)
                   .opacity(.45);
    box += line(hanging(Path("M20 -90 C14 -96 38 -96 32 -90")), "#5a4a30", .8);
    box += Node{contactShadow({12, 2}), rect({-12, -6, 20, 6}, kit::tube("#2a2a2e", downwards), 2),
                rect({8, -7, 5, 8}, metal("#a8a8a0", rightwards), 1), oval({13, -3}, {1.2, 3.4}, "#f0e8c0")}
               .at(near.at({22, 150, front + 20}));
    box += Node{contactShadow({12, 2}), rect({-11, -8, 22, 8}, metal("#8a6a3a", rightwards), 1),
                rect({-11, -9, 22, 2}, metal("#a08050", downwards)),
                rect({-5, -6, 10, 4}, "#e8dcb0").opacity(.7)}
               .at(near.at({20, 0, front + 16}));
    // Rust run down the back from the shelf's brackets.
    for (double x : {-30.0, 30.0})
        box += line(back(segment({x, -148}, {x + .6, -120})), "#6a3a1a", 2.2)
                   .opacity(.45)
                   .filtered(blur(.8, .2));
    // The side walls inside, in shadow.
    box += fill(near.side(-width / 2 + 2)(Path(Rect{front, -tall, depth, tall})), "#1a2022");
    box += fill(near.side(width / 2 - 2)(Path(Rect{front, -tall, depth, tall})), "#222a2c");
    for (double y = -tall + 20; y < -10; y += 20)
        box += dot(back(Point{0, y}), 1.4, "#0a0c0e");
    return box;
}

Node crankHandle() {
    // On its hook: the square socket, the bent iron arm and the wooden grip.
    return {line(Path("M0 0 V26 H22 V36"), metal("#4a4440", rightwards), 4.4),
            rect({-3.4, -6, 6.8, 8}, metal("#5a5450", downwards), 1),
            rect({18.6, 34, 7, 20}, kit::tube("#8a5a30", rightwards), 3),
            line(segment({-3, -8}, {3, -8}), "#2a2420", 1.2)};
}

Node tapeRoll() {
    return {contactShadow({14, 2.6}), rect({-13, -10, 26, 10}, kit::tube("#e8e0c8", rightwards)),
            oval({0, -10}, {13, 3.6}, "#f4ecd8"), oval({0, -10}, {4.4, 1.3}, "#6a5030"),
            ovalLine({0, -10}, {9, 2.6}, "#d0c8b0", .5)};
}

Node gloves() {
    return {contactShadow({16, 3}),
            fill(Path("M-16 0 C-16 -6 -6 -8 2 -7 C8 -9 14 -6 16 -2 L14 0Z"), face("#6a5034")),
            line(Path("M-10 -4 C-4 -6 4 -6 10 -3"), "#3a2a18", .6)};
}

Node locker(double degrees) {
    const Node key = keyInLock(lockerKey(), 1, 90)
                         .scaled(.5)
                         .at(near({hinge.x + keyholeOnDoor.x, -keyholeOnDoor.y, front}));
    // The lamp behind the left shoulder throws the locker's shadow onto the wall and floor to its right.
    Node drawn{glow(near({width / 2 + 18, 96, front + depth}), {46, 230}, "#05070a", .65),
               glow(near({width / 2 + 30, 0, front + 10}), {70, 14}, "#05070a", .6), carcass(),
               gloves().at(near.at({-14, 0, front + 14})), swungDoor(near, doorLeaf(), hinge, degrees)};
    if (degrees < 60)
        drawn += key;
    return drawn;
}

Point keyhole() {
    return near({hinge.x + keyholeOnDoor.x - 1.2, -keyholeOnDoor.y - 3, front});
}

Node lightMap() {
    return {rect(stage, "#1c2030"),
            glow({300, 180}, {640, 560}, "#c08850", .95).screened(),
            glow({560, 420}, {340, 300}, "#906040", .8).screened(),
            glow({1000, 360}, {200, 360}, "#10141c", .7),
            line(segment({1030, 120}, {1030, 690}), "#ffd8a0", 8).filtered(blur(6, .2)).screened(),
            vignette(closeUp, .75)};
}

Symbol stages(const View& view) {
    Symbol clip(opened);
    clip.label("a1", 1).label("a2", opened);
    clip.add(view.sprite(locker(0))).until(swingFrom - 1);
    addKeyTurn(clip, view,
               {.key = lockerKey(),
                .keyhole = keyhole(),
                .scale = 1.5,
                .appears = keyAppears,
                .home = keyHome,
                .turned = keyTurned,
                .until = swingFrom - 1});
    clip.flipbook(swingFrom, opened - 1, 9,
                  [&](double share) { return view.sprite(locker(wideOpen * smooth(share))); });
    clip.add(view.sprite(locker(wideOpen))).frame(opened);
    addLockedSpot(clip, 1, {keyhole().x - 60, keyhole().y - 60, 120, 120}, keyhole());
    clip.add(
            "obj11",
            view.thing(crankHandle().scaled(near.focalLength / (front + 10)).at(near({-14, 118, front + 10})),
                       {470, 300, 160, 240}))
        .frame(opened);
    clip.add("obj11a", view.thing(tapeRoll().at(near.at({8, 150, front + 14})), {610, 150, 170, 120}))
        .frame(opened);
    return clip;
}

} // namespace

Node lockerKey() {
    // Lying level, its bow on the left, 100 long: a flat steel key with a round bow.
    return {ovalLine({14, 0}, {12}, metal("#b8c0c4", downwards), 6),
            line(segment({26, 0}, {96, 0}), metal("#a8b0b4", downwards), 6),
            fill(Path("M78 0 H96 V12 H90 V8 H84 V12 H78Z"), metal("#a0a8ac", downwards)),
            line(segment({30, -1.6}, {94, -1.6}), white, .8).opacity(.6)};
}

namespace {

Symbol closeUpOfLocker() {
    const View view{lightMap()};
    Symbol panel;
    panel.add(Picture({roomBehind({930, 330}, 3.4, 7), rect(closeUp, "#0a0c14").opacity(.3)}, closeUp));
    panel.add("mc11", stages(view));
    panel.add(Picture(dust({260, 120, 500, 420}, lampLight), closeUp)).passive();
    return panel;
}

const Export a11("VRN_2", "a11", closeUpOfLocker);

} // namespace
} // namespace level2::art::office
