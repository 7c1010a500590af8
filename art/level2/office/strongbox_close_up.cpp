// Close-up a13: the steel strongbox in the desk's knee hole. Its sprung dust cover flips up on five
// weather-sign dials; set to the ringed day of the log, the handle turns and the heavy door swings out on
// the keeper's logbook.
#include "art/level2/clues.h"
#include "art/level2/office/office.h"
#include "art/level_kit/movement.h"
#include "art/level_kit/widgets.h"
#include "levels/level2/answers.h"

namespace level2::art::office {
namespace {

constexpr Camera near{.vanishingPoint = {640, 372}, .focalLength = 1100, .eyeHeight = 30};
constexpr double front = 100, width = 58, tall = 44, depth = 46, left = -width / 2;
constexpr double dialHeight = 27, dialPitch = 10.4, dialRadius = 4.2;
constexpr Position handleAt{0, 11, front};
// The cover is up by frame 3; the door starts out, and is heard, on frame 4.
constexpr int uncovered = 3, opened = 26;
constexpr double wideOpen = 96;
constexpr Colour boxSteel = "#5a6068";

double scaleAt(double z) {
    return near.focalLength / z;
}

Point dialCentre(int index) {
    return near({(index - 2) * dialPitch, dialHeight, front - .5});
}

/// A dial: a brass rim round a dark face with the six signs, turned to bring one under the pointer.
Node dial(int sign) {
    Node face{dot({.3, .5}, dialRadius + .4, black).opacity(.5),
              dot({}, dialRadius, metal("#c8a050", downwards)),
              dot({}, dialRadius - .8, radial({{0, "#2a2e34"}, {1, "#14161a"}}))};
    Node ring;
    for (int step = 0; step < level2::weatherSignCount; ++step)
        ring += step + 1 == sign
                    ? weatherSign(step + 1, "#fff2cc").scaled(.25).at(polar({2.3}, -90 + step * 60))
                    : weatherSign(step + 1, "#8a7e68").scaled(.17).at(polar({2.4}, -90 + step * 60));
    for (double angle : steps(0, 350, 15))
        face +=
            line(segment(polar({dialRadius - .1}, angle), polar({dialRadius - .6}, angle)), "#7a5a20", .12);
    face += ring.rotated(-(sign - 1) * 60.0);
    face += dot({}, .7, metal("#c8a050"));
    return face.scaled(scaleAt(front));
}

/// The little brass pointer over each dial.
Node pointers() {
    Node marks;
    for (int index = 0; index < 5; ++index) {
        const Point at = near({(index - 2) * dialPitch, dialHeight + dialRadius + .9, front - .5});
        marks += fill(Path("M-1 -1.2 H1 L0 .6Z"), metal(brass, downwards)).scaled(scaleAt(front)).at(at);
    }
    return marks;
}

Node handle(bool turned) {
    const Node grip{dot({.3, .5}, 2.6, black).opacity(.5), dot({}, 2.4, metal("#9aa0a8", downwards)),
                    rect({-7, -1, 14, 2}, metal("#b0b6bc", downwards), 1).stroked(ink, .1),
                    dot({-7, 0}, 1.4, ball("#b0b6bc")), dot({7, 0}, 1.4, ball("#b0b6bc"))};
    return grip.rotated(turned ? 90 : 0).scaled(scaleAt(front));
}

/// The door's face, in (x, -height) from its hinge on the left.
Node doorFace(bool set) {
    Random random("strongbox door");
    Node door{
        rect({0, -tall, width, tall}, linear({{0, tone(boxSteel, .2)}, {1, tone(boxSteel, -.3)}}, {.6, 1})),
        rectLine({3, -tall + 3, width - 6, tall - 6}, tone(boxSteel, -.5), .6),
        rectLine({3.4, -tall + 3.4, width - 6.8, tall - 6.8}, tone(boxSteel, .4), .2),
        scuffs(random, {2, -tall + 2, width - 4, tall - 4}, {.count = 40, .length = 3, .width = .12})};
    for (double x = 1.6; x < width; x += 5.5)
        for (double y : {-tall + 1.6, -1.6})
            door += dot({x, y}, .5, ball("#9aa0a8"));
    for (double y = -tall + 6; y < -4; y += 5.5)
        for (double x : {1.6, width - 1.6})
            door += dot({x, y}, .5, ball("#9aa0a8"));
    // Rust where the floor was mopped round it, and blooms of it where the paint is chipped.
    door += fill(Path("M0 -4 C10 -6 20 -3 30 -5 C40 -3 50 -6 58 -4 V0 H0Z"), "#7a3a1a").opacity(.55);
    for (int bloom = 0; bloom < 6; ++bloom) {
        const Point at{random.between(4, width - 4), -random.between(5, tall - 8)};
        door += fill(ragged(random, {at, at + Point{1.4, -.4}, at + Point{1.8, 1}, at + Point{.2, 1.4}}),
                     "#8a4a22")
                    .opacity(.7);
        door += line(segment(at + Point{.8, 1.4}, at + Point{.9, random.between(3, 7)}), "#7a3a1a", .3)
                    .opacity(.5);
    }
    if (set) {
        const double over = scaleAt(front);
        for (int index = 0; index < 5; ++index)
            door += dial(level2::strongboxCode[index])
                        .scaled(1 / over)
                        .at(width / 2 + (index - 2) * dialPitch, -dialHeight);
        door += handle(true).scaled(1 / over).at(width / 2, -handleAt.y);
        // The dust cover, flipped up, rides on the door's top edge.
        door += rect({4, -tall + 2, width - 8, 2.4}, linear({{0, "#7a8088"}, {1, "#40464e"}}));
    }
    return door;
}

Leaf doorLeaf() {
    return {{0, -tall, width, tall}, 6, doorFace(true), rect({0, -tall, width, tall}, "#3a4048"), "#4a5058"};
}

/// The knee hole round the box: the pedestals' insides, the desk top's underside, the linoleum.
Node kneeHole() {
    Random random("knee hole");
    const Node floor{fill(near.level(0)(Path(Rect{-60, 60, 120, 100})), face(oxblood)),
                     scuffs(random, {170, 640, 920, 60}, {.count = 30, .length = 30})};
    // A web across the knee hole's far corner, under the desk top.
    const Point corner = near({-33, 66, 158});
    Path web;
    for (Point reach : {Point{70, 0}, Point{60, 30}, Point{34, 56}, Point{0, 70}})
        web += segment(corner, corner + reach);
    for (double share : {.3, .55, .8})
        web += polyline({corner + Point{70, 0} * share, corner + Point{60, 30} * share,
                         corner + Point{34, 56} * share, corner + Point{0, 70} * share});
    return {rect(stage, "#2a1a10"),
            floor,
            fill(near.side(-33)(Path(Rect{60, -70, 100, 70})),
                 linear({{0, "#3e2616"}, {1, "#22140a"}}, rightwards))
                .filtered(lyingWood()),
            fill(near.side(33)(Path(Rect{60, -70, 100, 70})),
                 linear({{0, "#4a301e"}, {1, "#22140a"}}, rightwards))
                .filtered(lyingWood()),
            line(web, "#c8c0a8", 1).opacity(.3),
            fill(near.front(160)(Path(Rect{-33, -70, 66, 70})), "#301c10"),
            fill(near.level(66)(Path(Rect{-60, 60, 120, 100})), "#1e120a"),
            fill(near.front(60)(Path(Rect{-80, -76, 160, 10})),
                 linear({{0, "#7a5236"}, {.3, "#64402a"}, {1, "#3a2214"}}))};
}

Node carcass(bool withLogbook) {
    const Box b{left, -left, 0, tall, front, front + depth};
    Node box{
        contactShadow({36, 4}).scaled(scaleAt(front)).at(near({0, 0, front + 4})),
        near.recedingFaces(b, "#4a5058"),
        // Years of dust on its top, thinner where the keeper's knee brushed it.
        fill(near.level(tall)(Path(Rect{left, front, width, depth})),
             linear({{0, "#8a8070", .55}, {.5, "#8a8070", .3}, {1, "#8a8070", .5}}, rightwards)),
        fill(near.front(front)(Path(Rect{left, -tall, width, tall})), "#0e1014"),
        fill(near.front(front + depth - 2)(Path(Rect{left + 2, -tall + 2, width - 4, tall - 4})), "#1e2228")};
    // Rivets round the inside and a tin cash box pushed to the back.
    for (double x = left + 5; x < -left - 3; x += 6)
        box += dot(near({x, tall - 4, front + depth - 2}), 1.6, "#3a4048");
    box += near.recedingFaces({8, 24, 0, 9, front + 28, front + 42}, "#6a5030");
    box += fill(near.front(front + 28)(Path(Rect{8, -9, 16, 9})), face("#7a6038")).stroked(ink, .6);
    // Dockets tied in string stood on end at the back, and a canvas bag of the works' keys.
    for (int index = 0; index < 4; ++index) {
        const double x = left + 4 + index * 3.2;
        box += near.recedingFaces({x, x + 3, 0, 20 + (index % 2) * 1.4 - index * .3, front + 30, front + 44},
                                  tone("#d8ccaa", -.1 * index));
    }
    box += line(segment(near({left + 4, 11, front + 30}), near({left + 17, 11, front + 30})), "#8a5a3a", 3);
    box += Node{contactShadow({10, 3}),
                fill(Path("M-10 0 C-12 -5 -10 -9 -5 -10 C-3 -11 -2 -12 -2 -14 L2 -14 C2 -12 3 -11 5 -10 C10 "
                          "-9 12 -5 10 0 Z"),
                     face("#7a6a48"))
                    .stroked(ink, .6),
                line(Path("M-2.6 -12 H2.6"), "#3a2a18", 1.2)}
               .scaled(scaleAt(front + 24))
               .at(near({-6, 0, front + 24}));
    if (withLogbook)
        box += logbook();
    return box;
}

Node lightMap() {
    return {rect(stage, "#1c2030"), glow({640, 640}, {700, 300}, "#a06838", .9).screened(),
            glow({640, 420}, {460, 260}, "#806048", .8).screened(),
            rect({170, 84, 920, 140}, linear({{0, black, .6}, {1, black, 0}})), vignette(closeUp, .75)};
}

Symbol dialClip(const View& view, int index) {
    std::vector<Picture> frames;
    for (int sign = 1; sign <= level2::weatherSignCount; ++sign)
        frames.push_back(litInPlace(view, dial(sign), dialCentre(index)));
    Symbol wheel = faces(frames);
    wheel.touch(Rect{-50, -50, 100, 100});
    return wheel;
}

void addCover(Symbol& clip, const View& view) {
    // A sprung steel flap over the dials, hinged along its top; it flips up and rests against the door.
    const auto flap = [&](double share) {
        const Plane surface = near.plane({left + 4, dialHeight + 7, front - .6}, {1, 0, 0},
                                         {0, -cosine(share * 160), -sine(share * 160)});
        return view.sprite(
            Node{fill(surface(Path(Rect{0, 0, width - 8, 14})), linear({{0, "#6a7078"}, {1, "#40464e"}}))
                     .stroked(ink, .8),
                 fill(surface(Path(Rect{width / 2 - 9, 10, 10, 3})), metal("#9aa0a8", downwards))});
    };
    clip.add(flap(0)).frame(1);
    clip.add(flap(.55)).frame(2);
    constexpr int settle = 6;
    Symbol rests(settle);
    rests.playing().stopAt(settle);
    rests.add(flap(.9)).until(settle - 1);
    rests.add(flap(1)).frame(settle);
    clip.add(rests).frame(uncovered).passive();
}

Symbol stages(const View& view) {
    Symbol clip(opened);
    clip.label("a1", 1).label("a2", uncovered).label("a3", opened);
    clip.add(view.sprite({carcass(false), doorFace(false).at(near.front(front).at({left, 0})), pointers()}))
        .until(uncovered);
    Node unset;
    for (int index = 0; index < 5; ++index)
        unset += dial(1).at(dialCentre(index));
    clip.add(view.sprite({unset, handle(false).at(near(handleAt))})).until(uncovered - 1);
    for (int index = 0; index < 5; ++index)
        clip.add("n" + std::to_string(index + 1), dialClip(view, index))
            .at(dialCentre(index))
            .frame(uncovered);
    const Point grip = near(handleAt);
    Symbol button = faces({litInPlace(view, handle(false), grip), litInPlace(view, handle(true), grip)});
    button.touch(Rect{-60, -50, 120, 100});
    clip.add("lock1", button).at(near(handleAt)).frame(uncovered);
    addCover(clip, view);
    clip.flipbook(uncovered + 1, opened - 1, 10, [&](double share) {
        return view.sprite(
            {carcass(true), swungDoor(near, doorLeaf(), {left, 0, front}, wideOpen * smooth(share))});
    });
    clip.add(view.sprite({carcass(false), swungDoor(near, doorLeaf(), {left, 0, front}, wideOpen)}))
        .frame(opened);
    clip.add("obj13", view.thing(logbook(), {500, 430, 300, 180})).frame(opened);
    clip.touch(Rect{300, 200, 680, 480}).frame(1);
    addCoveredSpot(
        clip, uncovered,
        {dialCentre(0).x - 60, dialCentre(0).y - 60, dialCentre(4).x - dialCentre(0).x + 120, 120});
    return clip;
}

Node ringedDay() {
    Node row;
    for (int index = 0; index < 5; ++index)
        row += weatherSign(level2::strongboxCode[index], ink).scaled(5).at(-140 + index * 70, 0);
    return {row, ovalLine({0, 0}, {190, 50}, "#c02820", 5)};
}

Symbol closeUpOfStrongbox() {
    const View view{lightMap()};
    Symbol panel;
    panel.add(view.backdrop(kneeHole(), dust({300, 300, 700, 300}, lampLight, 14)));
    panel.add("mc13", stages(view));
    panel.add("cle2", clueMark(ringedDay())).at(296, 182).hidden();
    return panel;
}

const Export a13("VRN_2", "a13", closeUpOfStrongbox);

} // namespace

Node logbook() {
    // Cloth-bound, its corners rubbed, a pencil down its spine, on a bundle of old dockets.
    const Box book{-16, 12, 1.4, 5.4, front + 10, front + 34};
    const Box dockets{-20, 16, 0, 1.4, front + 8, front + 38};
    return {
        near.recedingFaces(dockets, "#d8ccaa"),
        fill(near.front(front + 8)(Path(Rect{-20, -1.4, 36, 1.4})), "#c8bc98"),
        near.recedingFaces(book, "#2a4a6a"),
        fill(near.front(front + 10)(Path(Rect{-16, -5.4, 28, 4})), face("#e8dcb0")),
        fill(near.front(front + 10)(Path(Rect{-16, -5.4, 28, .8})), "#2a4a6a"),
        line(segment(near({12.4, 5.8, front + 10}), near({12.4, 5.8, front + 34})), kit::tube("#c89a30"), 5)};
}

} // namespace level2::art::office

namespace level2::art {

kit::Node strongboxClue() {
    return office::ringedDay();
}

} // namespace level2::art
