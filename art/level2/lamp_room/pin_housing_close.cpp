// Close-up a33: the pin housing at the foot of the wheel's shaft, seen from above as the keeper stood over
// it. The cross-handled key goes into the padlock and turns, the lock springs and drops to the plates, the
// hasp flips up and the housing's door swings wide on the heavy iron locking pin in its cradle.
#include "art/level2/items/draw.h"
#include "art/level2/lamp_room/lamp_room.h"
#include "art/level_kit/movement.h"

#include <cmath>

namespace level2::art::lamp_room {
namespace {

/// Looking down at the floor plates; the moon comes in over the left shoulder.
constexpr Camera near{.vanishingPoint = {600, -120}, .focalLength = 1100, .eyeHeight = 100};
constexpr double front = 170, deep = 28, half = 26, tall = 50;
constexpr double doorInset = 3;
/// The padlock hangs on the right, on the door's hasp and the body's staple.
constexpr Position staple{half - 6, 26, front};
constexpr int keyAppears = 2, keyHome = 4, keyTurned = 10, sprung = 12, dropped = 16, haspUp = 18,
              swingFrom = 19, swung = 29, opened = 32;
constexpr double wideOpen = 110;

constexpr Colour housingIron = "#3e4858";

Node floorPlates() {
    const Plane ground = near.level(0);
    Random random("housing plates");
    Node plates, rings;
    constexpr double size = 96;
    for (double z = 0; z < 720; z += size)
        for (double x = -480; x < 480; x += size) {
            const Colour colour = tone(plateIron, random.spread(.1));
            plates += fill(ground(Path(Rect{x + 1, z + 1, size - 2, size - 2})), face(colour))
                          .stroked("#14161e", 1);
            const Point middle{x + size / 2, z + size / 2};
            for (double r : {12.0, 24.0, 36.0})
                rings += line(ground(ring(middle, {r})), tone(colour, .25), 1.4).opacity(.55);
            for (Point corner : {Point{x + 6, z + 6}, Point{x + size - 6, z + 6}, Point{x + 6, z + size - 6},
                                 Point{x + size - 6, z + size - 6}})
                rings += dot(near({corner.x, 0, corner.y}), 2.4, ball("#7a808c"));
            if (random.chance(.4))
                rings += fill(ground(ring(middle + Point{random.spread(20), random.spread(20)},
                                          {random.between(10, 30)})),
                              items::rustRed)
                             .opacity(.18)
                             .filtered(blur(4));
        }
    return {Node{plates}.filtered(grain({.frequency = {.04, .06}, .strength = .35, .octaves = 3})), rings};
}

/// The shaft's collar in the floor and the shaft going up out of sight behind the housing, with the
/// chain running down past it from the wheel to its eye in the plates.
Node shaftAndChain() {
    const Plane ground = near.level(0);
    const Point middle{0, front + deep + 30};
    Node drawn{fill(ground(ring(middle, {46})), face("#4a5262")).stroked(ink, 1),
               line(ground(ring(middle, {36})), copper, 2.4)};
    const Point foot = near({0, 0, middle.y});
    // The shaft: a turned iron column, lit on the moon's side, banded in copper where its sections meet.
    const Rect shaft{foot.x - 58, 70, 116, foot.y - 80};
    drawn += rect(shaft, linear({{0, "#5a6478"}, {.3, "#3a4254"}, {1, "#141822"}}, rightwards));
    drawn +=
        line(segment(Point{foot.x - 40, 70}, Point{foot.x - 40, foot.y - 10}), "#a8b4d0", 3).opacity(.35);
    for (double y : {96.0, 150.0}) {
        drawn += rect({shaft.x - 4, y, shaft.width + 8, 12},
                      linear({{0, "#e0a070"}, {.4, copper}, {1, "#4a2614"}}, rightwards));
        for (double x = shaft.x + 8; x < shaft.right(); x += 22)
            drawn += dot({x, y + 6}, 2.2, ball("#f0c090"));
    }
    // The chain comes down from the spokes at the top left and ends on its eye.
    const Point eye = near({-72, 0, front + 40}), from{330, 70};
    for (int i = 0; i < 16; ++i) {
        const Point at = between(from, eye, (i + .5) / 16);
        const double degrees = std::atan2(eye.y - from.y, eye.x - from.x) * 57.2958;
        const Node link = i % 2 ? Node{rect(Rect{-14, -3, 28, 6}, metal("#8a909c", downwards), 3)}
                                : Node{ovalLine({0, 0}, {15, 8}, metal("#a8aeb8"), 4.6)};
        drawn += link.rotated(degrees).at(at);
    }
    drawn += {ovalLine(eye, {14, 6}, metal("#8a8a90"), 5), dot(eye + Point{0, 4}, 6, "#0a0c12").opacity(.5)};
    return drawn;
}

/// Shadows that the moon throws away from itself across the plates: the housing's and the shaft's.
Node castOnFloor() {
    const Plane ground = near.level(0);
    return Node{
        fill(ground(polygon({{-half, front},
                             {half, front},
                             {half + 60, front - 20},
                             {half + 60, front + deep - 10},
                             {half, front + deep}})),
             "#04060e"),
        fill(ground(polygon(
                 {{-12, front + deep + 30}, {12, front + deep + 30}, {140, front - 40}, {120, front - 50}})),
             "#04060e")}
        .filtered(blur(5))
        .opacity(.7);
}

/// The keeper's copper oil can, left on the plates for the pin, and a rag dark with grease.
Node oilCan() {
    const Point foot = near({half + 34, 0, front + 44});
    const Node can{contactShadow({34, 8}), rect({-22, -40, 44, 40}, kit::tube(copper, rightwards), 4),
                   oval({0, -40}, {22, 7}, metal(tone(copper, .2))),
                   line(Path("M14 -36 C30 -50 40 -70 56 -84"), metal(tone(copper, -.1)), 4),
                   line(Path("M-20 -30 C-20 -10 -20 -8 -18 -4"), "#ffd0a0", 2).opacity(.5)};
    const Node rag{fill(Path("M-30 0 C-28 -10 -8 -14 6 -10 C20 -14 32 -6 30 0Z"), face("#4a4034")),
                   line(Path("M-20 -4 C-8 -8 6 -8 20 -4"), "#2a241c", 1)};
    return {rag.at(foot + Point{60, 16}), can.at(foot)};
}

Node backdropPaint() {
    return {floorPlates(), castOnFloor(), shaftAndChain(), oilCan()};
}

Box body() {
    return {-half, half, 0, tall, front, front + deep};
}

/// The door's face: riveted plate, the lens rings cast in it, the hasp's hinge on the right.
Node doorOutside() {
    Random random("housing door");
    const double w = 2 * half - 2 * doorInset, h = tall - 2 * doorInset;
    Node door{
        rect({0, -h, w, h},
             linear({{0, tone(housingIron, .25)}, {.7, housingIron}, {1, tone(housingIron, -.3)}}, {1, .6}))};
    // The lens rings stand proud of the plate: shadowed below right, caught by the moon above left.
    const Point hub{w / 2 - 3, -h / 2};
    for (double r : {6.0, 11.0, 16.0})
        door += {ovalLine(hub + Point{.45, .6}, {r}, "#06080e", 1.8).opacity(.7).filtered(blur(.4)),
                 ovalLine(hub, {r}, tone(housingIron, .12), 1.5),
                 ovalLine(hub + Point{-.3, -.35}, {r}, tone(housingIron, .55), .45).opacity(.8)};
    door += dot(hub, 2.4, ball(copper));
    for (double x : {2.0, w - 2})
        for (double y = -h + 3; y < -1; y += 6)
            door += {line(segment({x, y + .8}, {x + random.spread(.2), y + random.between(1.5, 4)}),
                          items::rustRed, .5)
                         .opacity(.5),
                     dot({x + .2, y + .3}, 1.1, "#06080e").opacity(.6), dot({x, y}, 1, ball("#8a92a2"))};
    door += scuffs(random, {1, -h + 1, w - 2, h - 2}, {.count = 26, .length = 3, .width = .2});
    door += items::rust(random, {2, -8, w - 4, 6}, 4, 1.6);
    // Rust run down from the hasp, where the rain came in under the glazing.
    door += fill(polygon({{w - 8, -h * .55}, {w - 5, -h * .55}, {w - 6, -2}}), items::rustRed).opacity(.45);
    return door;
}

Node doorInside() {
    const double w = 2 * half - 2 * doorInset, h = tall - 2 * doorInset;
    return {rect({0, -h, w, h}, linear({{0, "#2a3240"}, {1, "#1a2030"}}, rightwards)),
            rectLine({3, -h + 3, w - 6, h - 6}, "#3a4454", .8)};
}

/// The hasp on the door's free edge: down over the staple, or flipped up by a share.
Node hasp(double up) {
    const Node strap{rect({-3, -2, 6, 13}, metal("#8a8e98", downwards), 1.2),
                     rect({-1.6, 6, 3.2, 3.4}, "#0a0c10", .6)};
    return strap.scaled(1, 1 - 1.9 * up).at(0, 0);
}

Node housingAt(double degrees, double haspShare) {
    const Box b = body();
    const double w = 2 * half - 2 * doorInset, h = tall - 2 * doorInset;
    // Its foot is a flange bolted down through the plates.
    const Plane ground = near.level(0);
    Node drawn{fill(ground(Path(Rect{-half - 8, front - 8, 2 * half + 16, deep + 16})), face("#2e3442"))
                   .stroked(ink, 1)};
    for (double x : {-half - 4, 0.0, half + 4})
        drawn += dot(near({x, 0, front - 4}), 5, ball("#6a7282"));
    drawn += near.recedingFaces(b, housingIron);
    // The body's front frame, riveted all round the door.
    Node rivets;
    for (double x = -half + 1.5; x <= half - 1; x += 6.5)
        for (double y : {1.5, tall - 1.5})
            rivets += dot(near({x, y, front}), 2.2, ball("#7a8292"));
    drawn += fill(near.front(front)(Path(Rect{-half, -tall, 2 * half, tall})), face(tone(housingIron, .05)));
    drawn += fill(near.front(front)(Path(Rect{-half + doorInset, -tall + doorInset, w, h})), "#080a10");
    // Inside: the cradle of two iron forks, in the housing's own dark.
    drawn += fill(near.level(doorInset)(Path(Rect{-half + doorInset, front, w, deep - 2})), "#1a2030");
    for (double x : {-12.0, 12.0})
        drawn += bar(near({x, doorInset, front + 12}), near({x, 16, front + 12}), 10, "#4a5262");
    drawn += rivets;
    const Leaf leaf{{0, -h, w, h}, 3, doorOutside(), doorInside(), "#2a303c"};
    drawn += swungDoor(near, leaf, {-half + doorInset, doorInset, front}, degrees);
    if (degrees < 1) {
        const Node fixedHasp = hasp(haspShare).at(near(staple) + Point{0, -9});
        drawn += fixedHasp.scaled(1);
    }
    return drawn;
}

/// The padlock, its shackle sprung by a share, hanging from the staple or lying on the plates.
Node padlock(double sprungShare) {
    const Node shackle = line(Path("M-6 0 V-10 C-6 -18 6 -18 6 -10 V0"), metal("#b0b4bc"), 2.6);
    return {shackle.at(0, -5 * sprungShare),
            rect({-9, -1, 18, 16}, linear({{0, "#f0d090"}, {.35, "#d8a050"}, {1, "#7a4a18"}}, downwards), 3),
            line(Path("M-7 1 H7"), "#fff0c8", .8).opacity(.7),
            rectLine({-9, -1, 18, 16}, "#3a2a10", .5, 3),
            fill(Path("M-2 6 H2 V10 H-2Z"), "#0a0806"),
            glow({-5, 2}, {3, 2}, moonWhite, .5)};
}

double lockScale() {
    return near.focalLength / front * .8;
}

Point keyhole() {
    return near(staple) + Point{0, 8 * lockScale()};
}

Node lockOnStaple(double sprungShare) {
    return padlock(sprungShare).scaled(lockScale()).at(near(staple));
}

Node lightMap() {
    // The moon catches the padlock's brass through a pane, so it shows where the key must go.
    return {closeUpLight({.from = {260, 160}, .slant = 24, .firstBar = 40, .pitch = 300, .barWidth = 60}),
            glow(near(staple) + Point{0, 30}, {90, 80}, "#8a98d0", .35).screened()};
}

void addPadlock(Symbol& clip, const View& view) {
    clip.add(view.sprite(lockOnStaple(0))).until(sprung - 1);
    clip.flipbook(sprung, sprung + 1, 2,
                  [&](double share) { return view.sprite(lockOnStaple(.5 + .5 * share)); });
    // It drops off the staple, the key still in it, and comes to rest on the plates.
    const Point rest = near({half + 34, 0, front + 6});
    const Node fallen{padlock(1).scaled(lockScale()),
                      keyInLock(items::crossKey(), 1, 90).scaled(2.4).at(0, 8 * lockScale())};
    clip.add(view.sprite(fallen.at(near(staple))))
        .frames(sprung + 2, opened)
        .pivot(near(staple))
        .key(sprung + 2, {})
        .key(dropped, {.x = rest.x - near(staple).x,
                       .y = rest.y - near(staple).y - 30,
                       .rotation = 70,
                       .ease = Ease::QuadIn});
}

Symbol stages(const View& view) {
    Symbol clip(opened);
    clip.label("a1", 1).label("a2", opened);
    clip.add(view.sprite(housingAt(0, 0))).until(haspUp - 2);
    clip.flipbook(haspUp - 1, haspUp, 2, [&](double share) { return view.sprite(housingAt(0, share)); });
    clip.flipbook(swingFrom, swung, 8,
                  [&](double share) { return view.sprite(housingAt(wideOpen * smooth(share), 1)); });
    clip.add(view.sprite(housingAt(wideOpen, 1))).from(swung + 1);
    addPadlock(clip, view);
    addKeyTurn(clip, view,
               {.key = items::crossKey(),
                .keyhole = keyhole(),
                .scale = 2.4,
                .appears = keyAppears,
                .home = keyHome,
                .turned = keyTurned,
                .until = sprung + 1});
    addLockedSpot(clip, 1, {keyhole().x - 80, keyhole().y - 80, 160, 160}, keyhole());
    const Point pin = near({0, 16, front + 12});
    const Node lyingPin = items::lockingPin().scaled(near.focalLength / (front + 12) * .5).at(pin);
    clip.add("obj33", view.thing(lyingPin, {pin.x - 120, pin.y - 70, 240, 140})).frame(opened);
    return clip;
}

Symbol closeUpOfPinHousing() {
    const View view{lightMap()};
    Symbol panel;
    panel.add(view.backdrop(backdropPaint()));
    panel.add("mc33", stages(view));
    panel.add(Picture(nightMotes({170, 90, 520, 500}, "housing motes"), closeUp)).passive();
    return panel;
}

const Export a33("VRN_2", "a33", closeUpOfPinHousing);

} // namespace
} // namespace level2::art::lamp_room
