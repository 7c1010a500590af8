// The office door's dial lock, close (a5): the brass rain flap swings up off five dice dials, and once they
// read the plaque's dots the button drops and the door swings in on the dark office.
#include "art/level2/clues.h"
#include "art/level2/forecourt/forecourt.h"
#include "art/level_kit/movement.h"
#include "art/level_kit/widgets.h"
#include "levels/level2/answers.h"

namespace level2::art::forecourt {
namespace {

// The flap swings up within the second frame's own clip; the door is heard as it starts to move.
constexpr int flapFrames = 9, pressed = 3, opened = 22;
constexpr double doorOpen = 30, flapUp = 168;
/// Close-up units to a centimetre of the plate.
constexpr double perCm = 12.5;
/// A hairline of the close-up, in centimetres.
constexpr double hair = 1 / perCm;

constexpr Colour enamel = "#16121a", doorWood = "#7a5030", verdigris = "#5a9a7e", tarnish = "#6a4a1c";

constexpr Rect d = officeDoorway, lock = officeLockArea;
/// The plate's middle on the leaf, in (across from the hinge, -height).
constexpr Point plateOnLeaf{lock.x - d.x + lock.width / 2, -lock.y - lock.height / 2};
constexpr double dialY = -6, dialPitch = 9.6, flapHinge = -12.5, flapDrop = 13;
constexpr Point buttonAt{0, 10};
constexpr Rect window{-3.8, -4.6, 7.6, 9.2};

Point dialAt(int index) {
    return {(index - 2) * dialPitch, dialY};
}

Position difference(Position a, Position b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Position alongFront() {
    return difference(yard(1, 0, 0), yard(0, 0, 0));
}

Position outOfFront() {
    return difference(yard(0, 0, 1), yard(0, 0, 0));
}

Plane leafAt(double degrees) {
    return hungLeaf(d.x, -8, degrees, true);
}

/// The close view, and the view drawn back far enough to see the whole door standing open.
Shot shotAt(double share) {
    const Point near = leafAt(0)(plateOnLeaf + Point{9, 1}),
                far = seen(d.x + d.width * .6, d.height * .47, 0);
    const double cm = std::abs(leafAt(0)(plateOnLeaf + Point{0, 1}).y - leafAt(0)(plateOnLeaf).y);
    const double zoom = perCm / cm, wide = zoom * .33;
    return {near + (far - near) * share, zoom + (wide - zoom) * share};
}

// ---- The dials

/// The pips of a die's face, on a face two units across.
Node pips(int count, double across, Paint paint) {
    static const std::vector<std::vector<Point>> layouts{
        {{0, 0}},
        {{-1, -1}, {1, 1}},
        {{-1, -1}, {0, 0}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
    };
    Node drawn;
    for (Point p : layouts[count - 1]) {
        const Point at{p.x * across * .3, p.y * across * .3};
        // Each pip is a sunk cup of enamel whose lower lip catches the sun.
        drawn += {dot(at + Point{.08, .1}, across * .12, tone(brass, .7)), dot(at, across * .12, paint)};
    }
    return drawn;
}

int faceAfter(int face, int step) {
    return (face - 1 + step + 6) % 6 + 1;
}

/// One dial in its window, showing a face; its neighbours curl away above and below.
Node dial(int face) {
    const Paint drum = linear({{0, "#3a2408"},
                               {.16, tone(brass, -.2)},
                               {.3, tone(brass, .45)},
                               {.5, brass},
                               {.75, tone(brass, -.25)},
                               {1, "#2a1a06"}});
    const Rect w = window;
    Node curls;
    for (double side : {-1, 1})
        curls += pips(faceAfter(face, int(side)), 5.6, enamel).scaled(1, .3).at(0, side * 3.9).opacity(.85);
    Path ridges;
    for (double y : steps(w.y + .3, w.bottom() - .3, .5)) {
        ridges += segment({w.x + .15, y}, {w.x + .55, y});
        ridges += segment({w.right() - .55, y}, {w.right() - .15, y});
    }
    return {
        rect(w, drum), line("M-3.1 -3.25 H3.1 M-3.1 3.25 H3.1", "#4a2c0c", hair * 1.6),
        rect({-3.1, -3.1, 6.2, 6.2}, linear({{0, tone(brass, .35)}, {1, tone(brass, -.1)}}, {.6, 1}), .25),
        pips(face, 6, ball(enamel)), curls, line(ridges, "#3a2408", hair * 1.2).opacity(.6),
        // The slot's own shade, deepest at the top where the plate's lip stands over it.
        rect(w, linear({{0, black, .85}, {.18, black, .1}, {.8, black, 0}, {1, black, .7}}))};
}

// ---- The plate, the flap and the button

/// The running wave cast in the brass: raised, it throws a shadow down and right; sunk, its lip does.
Node castWave(const Path& wave, bool raised) {
    const double side = raised ? 1 : -1;
    return {line(wave, "#2a1a08", .95).opacity(.55).at(.16 * side, .22 * side),
            line(wave, metal(tone(brass, raised ? .2 : -.3), {.3, 1}), .72)
                .filtered(relief({.softness = .2, .depth = .4, .shine = .8}))};
}

Path plateOutline() {
    return "M-27 -17 L-24 -20 H24 L27 -17 V17 L24 20 H-24 L-27 17Z";
}

Node screwHead(Point at, double turn) {
    return {dot(at + Point{.25, .35}, 1.05, "#2a1a08").opacity(.6), dot(at, .95, ball(tone(brass, -.1))),
            line(segment(at + polar({.75}, turn), at + polar({.75}, turn + 180)), "#3a2408", .22)};
}

/// The plate, and round each dial's window its sunk brass lip.
Node plate() {
    Random random("office lock plate");
    Node windows;
    for (int i = 0; i < 5; ++i) {
        const Rect w{dialAt(i).x + window.x, dialAt(i).y + window.y, window.width, window.height};
        windows += {rect(w.inset(-.55), "#5a3a10", .5),
                    rect(w.inset(-.55), tone(brass, .6), .5).at(.12, .18).opacity(.7), rect(w, enamel, .2)};
    }
    Node stains;
    for (int i = 0; i < 7; ++i) {
        const double x = random.between(-24, 24);
        stains += fill(Path(Rect{x, 1, random.between(.6, 1.6), random.between(6, 17)}),
                       linear({{0, verdigris, .55}, {1, verdigris, 0}}));
    }
    return {
        fill(plateOutline(), metal(brass, {.3, 1}))
            .filtered(relief({.softness = .5, .depth = .9, .shine = .8})),
        line(plateOutline(), "#3a2408", hair * 1.6),
        scuffs(random, {-25, -18, 50, 36}, {.count = 90, .length = 1.4, .width = .06}),
        line(Path("M-24.5 -17.5 H24.5 M-24.5 17.5 H24.5"), "#5a3a10", .18).dotted(.9),
        castWave(waveScroll(-21.5, 22, -19.2, 2.2), false),
        fill(Path(Rect{-25, 2, 50, 14}), radial({{0, tarnish, .35}, {1, tarnish, 0}})),
        Node{stains}.filtered(blur(.25, .1)),
        windows,
        screwHead({-24.6, -15.2}, 20),
        screwHead({24.6, -15.2}, 75),
        screwHead({-24.6, 15.2}, 130),
        screwHead({24.6, 15.2}, 200),
    };
}

/// The rain flap, drawn hanging from its hinge at the top, 14 deep. `inside` is its underside.
Node flap(bool inside, Random& random) {
    const Rect f{-25, 0, 50, flapDrop};
    if (inside)
        return {
            rect(f, linear({{0, tone(tarnish, -.35)}, {.7, tone(brass, -.35)}, {1, tone(brass, -.1)}}), .4),
            rectLine(f.inset(.4), tone(brass, .2), .2, .4),
            // The wave stamped into the outside shows here as a ridge.
            castWave(waveScroll(-21, 21, -10.8, 3), false), rect({-23, 1, 46, 1.4}, "#2a2020", .3),
            scuffs(random, f.inset(1), {.count = 30, .length = 2, .width = .08}),
            fill(Path(Rect{-25, 9, 50, 4}), linear({{0, verdigris, 0}, {1, verdigris, .35}}))};
    return {rect(f, metal(brass, {.2, 1}), .4).filtered(relief({.softness = .4, .depth = .7, .shine = .9})),
            rectLine(f.inset(1.3), "#5a3a10", .16, .3), castWave(waveScroll(-21, 21, -10.8, 3), true),
            // The lifting tab, rubbed bright by thumbs.
            rect({-3.5, flapDrop - .4, 7, 2.2}, metal(tone(brass, .3), {0, 1}), .6),
            scuffs(random, f.inset(1.5), {.count = 40, .length = 1.6, .width = .07}),
            fill(Path(Rect{-25, 9, 50, 5}), linear({{0, verdigris, 0}, {1, verdigris, .45}}))};
}

/// The hinge's knuckle along the flap's top edge.
Node knuckle() {
    return {rect({-25.5, -.9, 51, 1.8}, tube(tone(brass, -.1), downwards), .9),
            line("M-17 -.9 V.9 M-8.5 -.9 V.9 M0 -.9 V.9 M8.5 -.9 V.9 M17 -.9 V.9", "#3a2408", .12)};
}

Node button(bool open) {
    const Point c = buttonAt;
    const Colour lamp = open ? Colour("#3a8a56") : Colour("#b02a22");
    return {dot(c + Point{.5, .7}, 5.4, "#1a1008").opacity(.55),
            dot(c, 5.2, radial({{0, "#3a2408"}, {.8, "#6a4a18"}, {1, tone(brass, .4)}})),
            dot(c + Point{0, open ? .35 : 0}, open ? 3.7 : 4.1, ball(tone(brass, open ? -.15 : .1))),
            ovalLine(c, {open ? 2.2 : 2.5}, "#4a2c0c", .14).dotted(.5),
            dot(c + Point{0, open ? .35 : 0}, open ? 1.5 : 1.7, ball(lamp))};
}

/// A sprite on the plate, seen where the leaf stands at an angle.
Node onPlate(const Node& drawing, double degrees = 0) {
    return drawing.at(leafAt(degrees).at(plateOnLeaf));
}

/// The flap at an angle up from hanging, standing a little proud of the plate, on the leaf turned in by
/// `door` degrees.
Node flapAt(double degrees, double door = 0) {
    Random random("rain flap");
    const Position along = alongFront(), out = outOfFront();
    const double dc = cosine(door), ds = sine(door);
    const Position leafAlong{along.x * dc - out.x * ds, 0, along.z * dc - out.z * ds};
    const Position leafOut{out.x * dc + along.x * ds, 0, out.z * dc + along.z * ds};
    const Position hinge = yard(d.x, 0, -8);
    const double across = plateOnLeaf.x, proud = 1.2;
    const Position origin{hinge.x + leafAlong.x * across + leafOut.x * proud,
                          lock.y + lock.height / 2 - flapHinge,
                          hinge.z + leafAlong.z * across + leafOut.z * proud};
    const double c = cosine(degrees), s = sine(degrees);
    const Position down{leafOut.x * s, -c, leafOut.z * s};
    const Plane swing = camera.plane(origin, leafAlong, down);
    // Its outside faces the eye while the normal still leans towards it.
    const Position normal{leafOut.x * c, s, leafOut.z * c};
    const Position toEye = difference({0, camera.eyeHeight, 0}, origin);
    const bool outside = normal.x * toEye.x + normal.y * toEye.y + normal.z * toEye.z > 0;
    // While it hangs, its shadow falls right and down across the plate.
    const Point fall = leafAt(door)({2.6, 1.7}) - leafAt(door)({0, 0});
    const Node shade = fill(swing(Path(Rect{-25, 0, 50, flapDrop * std::max(c, 0.0)})), "#1a1020")
                           .opacity(.5 * std::max(c, 0.0))
                           .filtered(blur(.4, .2));
    return {shade.at(fall), flap(!outside, random).at(swing.at({0, 0})), knuckle().at(swing.at({0, 0}))};
}

// ---- The door and the office behind it

Path doorway() {
    return frontFace()(Path(Rect{d.x, -d.height, d.width, d.height}));
}

/// Through the opening: the dark office, but for the sun's slice across the oxblood linoleum and the bottle
/// green wall catching a little of it.
Node office() {
    const Plane floor = yardLevel();
    const Plane back = frontFace(-330);
    Path frieze(Point{d.x - 120, -196});
    for (double a = d.x - 120; a < d.right() + 200; a += 24)
        frieze.lineTo({a + 6, -196})
            .lineTo({a + 6, -204})
            .lineTo({a + 12, -204})
            .lineTo({a + 12, -212})
            .lineTo({a + 18, -212})
            .lineTo({a + 18, -204})
            .lineTo({a + 24, -204})
            .lineTo({a + 24, -196});
    // Light through the doorway falls 1.55 along and .72 in for each centimetre it drops.
    const double top = d.height;
    return Node{
        fill(doorway(), "#0a0a10"),
        fill(back(Path(Rect{d.x - 200, -320, d.width + 500, 320})), linear({{0, "#16241e"}, {1, "#0c1410"}})),
        line(back(frieze), "#3a5a40", .5).opacity(.7),
        fill(floor(Path(Rect{d.x - 200, -330, d.width + 500, 330})),
             linear({{0, "#1a0a0e"}, {1, "#3a1414"}}, {0, 1})),
        fill(floor(polygon({{d.x, -2},
                            {d.right(), -2},
                            {d.right() + top * 1.55, -top * .72},
                            {d.x + top * 1.55, -top * .72}})),
             linear({{0, "#d07048", .9}, {1, "#a04028", .5}}, {0, 1}))
            .filtered(blur(.6, .1)),
        glow(seen(d.x + 60, 20, -60), {60, 30}, "#c06040", .35)}
        .clipped(doorway());
}

/// The leaf's boards, with grain, nails and the straps, in room measures.
Node leaf(double degrees, double zoom) {
    Random random("office door close");
    const Plane surface = leafAt(degrees);
    const double px = 1 / zoom;
    Node boards;
    for (double x = 0; x < d.width - 1; x += 17) {
        const Rect board{x, -d.height, std::min(17.0, d.width - x), d.height};
        const Colour wood = tone(doorWood, random.spread(.1));
        boards +=
            {fill(surface(Path(board)), linear({{0, tone(wood, .12)}, {1, tone(wood, -.12)}}, {1, .2})),
             figure(random, board.inset(1.2), 22, surface).opacity(.5),
             line(surface(Path(segment(board.point(0, 0), board.point(0, 1)))), "#1a0e08", 2.4 * px),
             line(surface(Path(segment(board.point(0, 0) + Point{.5, 0}, board.point(0, 1) + Point{.5, 0}))),
                  "#b08050", 1 * px)
                 .opacity(.5)};
    }
    Node straps;
    for (double y : {-d.height + 34, -44.0}) {
        const Path strap = surface(
            polygon({{0, y}, {d.width - 6, y}, {d.width + 2, y + 3}, {d.width - 6, y + 6}, {0, y + 6}}));
        straps += {fill(strap, metal(castIron, downwards)), line(strap, "#100c0c", 1.4 * px),
                   fill(surface(Path(Rect{30, y + 6, 50, 14})), linear({{0, rust, .5}, {1, rust, 0}}))};
        for (double x : steps(8, d.width - 10, 14.5))
            straps += {dot(surface({x + .3, y + 3.4}), .7, "#0a0808"),
                       dot(surface({x, y + 3}), .6, ball("#8a7a68"))};
    }
    // The weather has greyed the wood low down, and the sun's side is bleached.
    const Node weather{
        fill(surface(Path(Rect{0, -60, d.width, 60})), linear({{0, "#8a8478", 0}, {1, "#8a8478", .35}})),
        fill(surface(Path(Rect{0, -d.height, 26, d.height})),
             linear({{0, "#20203a", .5}, {1, "#20203a", 0}}, {1, 0}))};
    return {Node{boards}.filtered(grain({.frequency = {.05, 1.4}, .strength = .25, .octaves = 2})), weather,
            straps};
}

/// The leaf darkens as it turns from the sun into the office.
Node shutAway(double degrees) {
    return fill(leafAt(degrees)(Path(Rect{0, -d.height, d.width, d.height})), "#0c0a16")
        .opacity(degrees / doorOpen * .55);
}

Node plateShadow() {
    return fill(plateOutline(), "#1a1424").opacity(.62).filtered(blur(.35, .2)).at(2.6, 1.7);
}

Node solvedDials() {
    Node solved;
    for (int i = 0; i < 5; ++i)
        solved += dial(officeDoorCode[size_t(i)]).at(dialAt(i));
    return solved;
}

Node doorAt(double degrees, const Shot& shot, bool dials) {
    const Node onLeaf{plateShadow(), plate(), dials ? solvedDials() : Node{}, button(true)};
    return Node{office(), leaf(degrees, shot.zoom), onPlate(onLeaf, degrees), flapAt(flapUp, degrees),
                shutAway(degrees)}
        .clipped(doorway());
}

/// The far jamb's face in the sun: chipped limestone, a rust stain from the strap's keeper.
Node reveal() {
    Random random("office reveal");
    const Plane jamb = crossFace(d.right());
    Node chips;
    for (int i = 0; i < 26; ++i) {
        const Point at{random.between(-11, -1), -random.between(4, d.height - 4)};
        chips += fill(jamb(Path(Rect{at.x, at.y, random.between(.6, 2), random.between(.4, 1.4)})),
                      random.chance(.5) ? Colour("#6a5040") : Colour("#f0dcb0"));
    }
    return {Node{chips}.opacity(.6), line(jamb(Path(segment({-12, -130}, {0, -130}))), "#6a5040", .12),
            fill(jamb(Path(Rect{-8, -120, 5, 22})), linear({{0, rust, .5}, {1, rust, 0}})),
            fill(jamb(Path(Rect{-12, -d.height, 2.5, d.height})), "#1a1420").opacity(.5)};
}

/// The stone beside the doorway, the reveal on the far side, and the room about it, softened.
Node surroundings(const Shot& shot) {
    return {wallBehind(shot, {d.right(), d.y, 60, d.height + 20}, 2.2),
            enlarged(Node{fill(crossFace(d.right())(Path(Rect{-12, -d.height, 12, d.height})),
                               linear({{0, "#e8c890"}, {1, "#a88460"}}, {1, 0})),
                          reveal()},
                     shot)};
}

// ---- The close-up

Symbol flapSwinging(const View& view, const Shot& shot) {
    Symbol swing(flapFrames);
    swing.playing().stopAt(flapFrames);
    swing.flipbook(1, flapFrames, 6,
                   [&](double share) { return view.sprite(enlarged(flapAt(smooth(share) * flapUp), shot)); });
    return swing;
}

/// A dial to press: each face after the first rolls up into its window from below.
Symbol dialToPress(int index, const View& view, const Shot& shot) {
    const auto seenAt = [&](Point onPlate) {
        return enlarged(leafAt(0)(plateOnLeaf + dialAt(index) + onPlate), shot);
    };
    const Point top = seenAt(window.point(0, 0)), foot = seenAt(window.point(1, 1));
    const Rect slot{std::min(top.x, foot.x), std::min(top.y, foot.y), std::abs(foot.x - top.x),
                    std::abs(foot.y - top.y)};
    Symbol dialSymbol(6);
    for (int face = 1; face <= 6; ++face) {
        const Picture picture = view.sprite(enlarged(onPlate(dial(face).at(dialAt(index))), shot));
        if (face == 1) {
            dialSymbol.add(picture).frame(1);
            continue;
        }
        constexpr int rollFrames = 4;
        Symbol roll(rollFrames);
        roll.playing().stopAt(rollFrames);
        roll.add(picture).key(1, {.y = slot.height * .45}).key(rollFrames, {.ease = Ease::QuadOut});
        dialSymbol.add(roll).frame(face).masked(slot).passive();
    }
    const Point middle = slot.centre();
    dialSymbol.touch(Rect{middle.x - 50, middle.y - 60, 100, 120});
    return dialSymbol;
}

void addDials(Symbol& stages, const View& view, const Shot& shot) {
    for (int i = 0; i < 5; ++i)
        stages.add("n" + std::to_string(i + 1), dialToPress(i, view, shot)).frame(2);
    const Point b = enlarged(leafAt(0)(plateOnLeaf + buttonAt), shot);
    Symbol knob = kit::faces({view.sprite(enlarged(onPlate(button(false)), shot)),
                              view.sprite(enlarged(onPlate(button(true)), shot))});
    knob.touch(Rect{b.x - 50, b.y - 50, 100, 100});
    stages.add("lock1", knob).frame(2);
    const Point left = enlarged(leafAt(0)(plateOnLeaf + dialAt(0)), shot);
    const Point right = enlarged(leafAt(0)(plateOnLeaf + dialAt(4)), shot);
    level_kit::addCoveredSpot(stages, 2,
                              {left.x - 60, std::min(left.y, right.y) - 70, right.x - left.x + 120, 140});
}

Node clue() {
    Node groups;
    for (int i = 0; i < 5; ++i)
        groups += Node{rectLine({-28, -28, 56, 56}, ink, 3, 8), pips(officeDoorCode[size_t(i)], 56, ink)}.at(
            (i - 2) * 74, 0);
    return groups;
}

Symbol closeUpOfLock() {
    const Shot near = shotAt(0);
    const View view = closeUpView(near);
    Symbol stages(opened);
    stages.label("a1", 1).label("a2", 2).label("a3", opened);
    const Node still{surroundings(near),
                     enlarged(Node{office(), leaf(0, near.zoom), shutAway(0)}.clipped(doorway()), near)};
    stages.add(view.backdrop(still, enlarged(air(), near))).until(pressed);
    Node unset;
    for (int i = 0; i < 5; ++i)
        unset += dial(1 + i % 6).at(dialAt(i));
    stages.add(view.sprite(enlarged(onPlate({plateShadow(), plate(), unset, button(false)}), near))).frame(1);
    stages.add(view.sprite(enlarged(flapAt(0), near))).frame(1);
    stages.add(view.sprite(enlarged(onPlate({plateShadow(), plate()}), near))).frame(2);
    addDials(stages, view, near);
    stages.add(flapSwinging(view, near)).frame(2).passive();
    stages.add(view.sprite(enlarged(onPlate({plateShadow(), plate(), Node{}, button(true)}), near)))
        .frame(pressed);
    stages.add(view.sprite(enlarged(onPlate(solvedDials()), near))).frame(pressed);
    stages.add(view.sprite(enlarged(flapAt(flapUp), near))).frame(pressed);
    // The eye draws back as the door swings in, until the whole doorway stands open.
    stages.flipbook(pressed + 1, opened, 8, [&](double share) {
        const Shot shot = shotAt(smooth(share));
        const View seen = closeUpView(shot);
        return seen.backdrop(
            {surroundings(shot), enlarged(doorAt(doorOpen * smooth(share), shot, true), shot)},
            enlarged(air(), shot));
    });
    const Point corner = enlarged(leafAt(0)(plateOnLeaf + Point{-27, -20}), near),
                across = enlarged(leafAt(0)(plateOnLeaf + Point{27, 20}), near);
    stages.touch(Rect{corner.x, corner.y, across.x - corner.x, across.y - corner.y}).frame(1);

    Symbol panel;
    panel.addFill(closeUp, "#2a2030");
    panel.add("mc5", stages);
    panel.add("cle1", level_kit::clueMark(clue())).at(closeUp.x + 130, closeUp.y + 95).hidden();
    return panel;
}

const Export a5("VRN_2", "a5", closeUpOfLock);

} // namespace
} // namespace level2::art::forecourt

namespace level2::art {

kit::Node officeDoorClue() {
    return forecourt::clue();
}

} // namespace level2::art
