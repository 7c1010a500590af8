// The switch cabinet, close (a3): its louvred door swings out on its left hinges, then the knife switch is
// pulled down through its arc into the jaws and the red pilot lamp on the hood lights.
#include "art/level2/forecourt/forecourt.h"
#include "art/level_kit/movement.h"

#include <cmath>

namespace level2::art::forecourt {
namespace {

constexpr int opened = 12, thrown = 24;
constexpr double doorWide = 118, leverOff = -14, leverOn = 168;
constexpr Colour paintGreen = "#6a8a78", steelGrey = "#5e7a6a", slateGrey = "#3e464c", copper = "#c07a48";

constexpr Rect c = cabinetArea;
/// The door's opening on the front of the body, in (along, height).
constexpr Rect doorArea{c.x + 6, c.y + 6, c.width - 12, c.height - 22};
/// The switch's pivot on the slate, in (along, -height).
constexpr Point pivot{c.x + c.width * .58, -c.y - c.height * .5};

Position difference(Position a, Position b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Plane frontOfBody() {
    return frontFace(cabinetDepth);
}

Path onBody(Rect area, double sunk = 0) {
    return frontFace(cabinetDepth - sunk)(Path(Rect{area.x, -area.bottom(), area.width, area.height}));
}

/// The door turned out towards the eye by degrees, drawn in (across from the hinge, -height).
Plane doorAt(double degrees) {
    return hungLeaf(doorArea.x, cabinetDepth, -degrees, true);
}

/// Whether the door's painted outside faces the eye.
bool outsideInSight(double degrees) {
    const Position hinge = yard(doorArea.x, c.y, cabinetDepth);
    const Position along = difference(yard(1, 0, 0), yard(0, 0, 0)),
                   out = difference(yard(0, 0, 1), yard(0, 0, 0));
    const double co = cosine(degrees), si = sine(degrees);
    const Position normal{out.x * co - along.x * si, 0, out.z * co - along.z * si};
    const Position middle{hinge.x + (along.x * co + out.x * si) * 30, hinge.y,
                          hinge.z + (along.z * co + out.z * si) * 30};
    const Position toEye = difference({0, camera.eyeHeight, 0}, middle);
    return normal.x * toEye.x + normal.z * toEye.z > 0;
}

// ---- The door

Node doorOutside(const Plane& leaf) {
    Random random("cabinet door close");
    const Rect r{0, -doorArea.bottom(), doorArea.width, doorArea.height};
    Path louvres, lights;
    for (double y = r.y + 10; y < r.y + 38; y += 4.5) {
        louvres += leaf(Path(segment({12, y}, {r.width - 12, y})));
        lights += leaf(Path(segment({12, y + 1.1}, {r.width - 12, y + 1.1})));
    }
    Node flakes;
    for (int i = 0; i < 40; ++i) {
        // Paint lifts where water lies: along the hinge side and the foot.
        const bool low = random.chance(.6);
        const Point at =
            low ? Point{random.between(1, r.width - 3), random.between(r.bottom() - 16, r.bottom() - 2)}
                : Point{random.between(1, 12), random.between(r.y + 1, r.bottom() - 2)};
        const double size = random.between(.6, 2.6);
        flakes += fill(leaf(Path(Rect{at.x, at.y, size, size * random.between(.5, 1.2)})),
                       random.chance(.5) ? rust : Colour("#a85a30"));
    }
    return {panel(r, paintGreen, 2.6, leaf), line(louvres, "#1e2826", 1.2),
            line(lights, "#b0d0c0", .5).opacity(.55), Node{flakes}.opacity(.85),
            fill(leaf(Path(Rect{0, r.y, 18, r.height})),
                 linear({{0, "#a85a30", .55}, {1, "#a85a30", 0}}, rightwards)),
            fill(leaf(Path(Rect{0, r.bottom() - 20, r.width, 20})), linear({{0, rust, 0}, {1, rust, .45}})),
            // The handle, a turned steel knob on a short bar.
            fill(leaf(Path(Rect{r.width - 10, r.y + r.height / 2 - 1, 4, 14})), metal("#4a4a4a", downwards)),
            dot(leaf({r.width - 8, r.y + r.height / 2}), 1.8, ball("#5a5a5a")),
            line(leaf(Path(r)), "#1a2220", .5)};
}

Node doorInside(const Plane& leaf) {
    const Rect r{0, -doorArea.bottom(), doorArea.width, doorArea.height};
    return {fill(leaf(Path(r)), linear({{0, "#4e5a5c"}, {1, "#2e3638"}}, {1, .3})),
            fill(leaf(Path(Rect{6, r.y + 6, r.width - 12, r.height - 12})), "#3a4446"),
            // A bracing rib, and the catch's tongue.
            fill(leaf(Path(Rect{4, r.y + r.height / 2 - 2, r.width - 8, 4})), metal("#5a6466", downwards)),
            fill(leaf(Path(Rect{r.width - 6, r.y + r.height / 2 - 3, 6, 6})), metal(brass)),
            // Rust weeps from the louvres' backs and round the catch.
            fill(leaf(Path(Rect{8, r.y + 8, r.width - 16, 34})), linear({{0, rust, .35}, {1, rust, 0}})),
            glow(leaf({r.width - 6, r.y + r.height / 2}), {5, 8}, rust, .5),
            line(leaf(Path(r)), "#141818", .5)};
}

Node door(double degrees) {
    if (degrees < .5)
        return doorOutside(doorAt(0));
    const Plane leaf = doorAt(degrees);
    // Its thickness shows along the free edge.
    const Plane edge = doorAt(degrees + 3);
    const Node rim =
        fill(edge(Path(Rect{0, -doorArea.bottom(), doorArea.width, doorArea.height})), "#20282a");
    return {rim, outsideInSight(degrees) ? doorOutside(leaf) : doorInside(leaf)};
}

// ---- Inside

/// The knife switch: two copper blades on a pivot, an ebony grip across their ends.
Node knifeSwitch(double angle) {
    const Plane slate = frontFace(cabinetDepth - 4);
    const Point grip = pivot + polar({34}, angle - 90);
    const Point side = polar({2.6}, angle);
    Node blades;
    for (double s : {-1, 1})
        blades += {line(slate(Path(segment(pivot + side * s, grip + side * s))), "#2a1408", 3),
                   line(slate(Path(segment(pivot + side * s, grip + side * s))), metal(copper), 2.1)};
    const Point a = slate(grip - side * 3), b = slate(grip + side * 3);
    const Position shadowFall = shadowOnFront(0, 0, 3);
    const Point fall{shadowFall.x, -shadowFall.y};
    return {
        line(slate(Path(segment(pivot + fall, grip + fall))), "#0a0a10", 5).opacity(.45).filtered(blur(.8)),
        blades,
        line(segment(a, b), "#0a0806", 7),
        line(segment(a, b), tube("#3a2a22", downwards), 5.6),
        line(segment(a, b), "#8a7a6a", 1).opacity(.5).at(0, -1.2),
        dot(slate(pivot), 3, ball("#b0a890")),
        dot(slate(pivot), 1.2, "#3a3020")};
}

Node inside(double lever, bool lit) {
    Random random("slate");
    const Plane slate = frontFace(cabinetDepth - 4);
    const Rect d = doorArea;
    Node speckle;
    for (int i = 0; i < 90; ++i)
        speckle +=
            dot(slate({random.between(d.x + 4, d.right() - 4), -random.between(d.y + 4, d.bottom() - 4)}),
                random.between(.2, .5), random.chance(.5) ? Colour("#6a747a") : Colour("#262c30"));
    const double angle = leverOff + (leverOn - leverOff) * lever;
    Node fittings;
    // The lower jaws that the blades close into, and the upper rest.
    for (double s : {-1, 1}) {
        const Point jaw = pivot + polar({25}, leverOn - 90) + polar({4.4}, leverOn) * s;
        fittings += fill(slate(Path(Rect{jaw.x - 1.6, jaw.y - 3, 3.2, 6})), metal(brass, downwards));
    }
    // Two cartridge fuses in their clips, and the bus bars to them.
    for (double x : {d.x + 12, d.x + 22}) {
        fittings += {fill(slate(Path(Rect{x - 3, -d.bottom() + 10, 6, 22})), "#e8e4d8"),
                     fill(slate(Path(Rect{x - 3.4, -d.bottom() + 8, 6.8, 5})), metal(brass, downwards)),
                     fill(slate(Path(Rect{x - 3.4, -d.bottom() + 29, 6.8, 5})), metal(brass, downwards)),
                     line(slate(Path(segment({x, -d.bottom() + 34}, {x, -d.y - 10}))), metal(copper), 1.2)};
    }
    // The feed comes in at the top through porcelain bushes and runs to the switch's pivot.
    for (double x : {pivot.x - 2.6, pivot.x + 2.6}) {
        const Point bush{x, -d.bottom() + 8};
        fittings += {dot(slate(bush), 1.6, ball("#7a4a30")), dot(slate(bush), .6, metal(copper)),
                     line(slate(Path(segment(bush, Point{x, pivot.y - 4}))), metal(copper, downwards), 1.4)};
    }
    const Node cobweb =
        line(slate(Path(Point{d.right() - 2, -d.bottom() + 2})
                       .curveTo({d.right() - 8, -d.bottom() + 6}, {d.right() - 14, -d.bottom() + 2})),
             "#d0d0d0", .25)
            .opacity(.5);
    return Node{fill(onBody(d), "#121618"), shape(onBody(d.inset(4), 4), face(slateGrey), .5),
                Node{speckle}.opacity(.3), fittings, cobweb, knifeSwitch(angle),
                // Out of the sun's reach inside, but for what the open door lets in from the left.
                fill(onBody(d, 4), linear({{0, "#080a10", .1}, {1, "#080a10", .55}}, rightwards)),
                lit ? glow(slate({pivot.x, pivot.y - 30}), {30, 20}, "#ff6a40", .12) : Node{}}
        .clipped(onBody(d));
}

// ---- The body

Node body() {
    Random random("cabinet body close");
    const Node shell = solid({c.x, c.right(), c.y, c.bottom(), 0, cabinetDepth},
                             {linear({{0, tone(steelGrey, .2)}, {1, tone(steelGrey, -.25)}}),
                              face(tone(steelGrey, -.3)), face(tone(steelGrey, .35))});
    Node chips;
    for (int i = 0; i < 40; ++i) {
        const Point at{random.between(c.x + 1, c.right() - 3), -random.between(c.y + 1, c.bottom() - 2)};
        chips += fill(frontOfBody()(Path(Rect{at.x, at.y, random.between(.5, 2.4), random.between(.5, 1.8)})),
                      random.chance(.6) ? rust : Colour("#2a3430"));
    }
    Node rivetHeads;
    for (Point p : {Point{c.x + 3, -c.y - 3}, Point{c.right() - 3, -c.y - 3}, Point{c.x + 3, -c.bottom() + 3},
                    Point{c.right() - 3, -c.bottom() + 3}, Point{c.x + 3, -c.y - c.height / 2},
                    Point{c.right() - 3, -c.y - c.height / 2}})
        rivetHeads += {dot(frontOfBody()(p + Point{.4, .5}), 1.1, "#101410").opacity(.6),
                       dot(frontOfBody()(p), 1, ball("#8a8a80"))};
    return {
        wallShadow(c, cabinetDepth, .65),
        fill(frontFace()(Path(Rect{c.x + 8, -c.y, c.width - 16, 70})), linear({{0, rust, .55}, {1, rust, 0}}))
            .filtered(blur(1.2, .2)),
        shell, Node{chips}.opacity(.8), rivetHeads,
        // The conduit that feeds it, down into the paving.
        line(frontFace(6)(Path(segment({c.x + 14, -c.y}, {c.x + 14, 0}))), tube("#4a4a44"), 4.4)};
}

/// The rain hood, and the pilot lamp under it.
Node hood(bool lit) {
    const Point lamp = frontOfBody()({c.x + c.width / 2, -c.bottom() + 8});
    return {solid({c.x - 4, c.right() + 4, c.bottom(), c.bottom() + 6, 0, cabinetDepth + 6},
                  {face(tone(steelGrey, .1)), face(steelGrey), face(tone(steelGrey, .4))}),
            dot(lamp, 3.4, metal(brass)), dot(lamp, 2.6, ball(lit ? Colour("#ff5a30") : Colour("#5a1c18"))),
            lit ? glow(lamp, {12}, "#ff6030", .8) : Node{},
            lit ? glow(lamp, {40, 30}, "#ff6030", .15) : Node{}};
}

/// The keeper's card pinned to the stone beside the cabinet, its writing faded past reading, one corner
/// lifting.
Node keepersCard() {
    const Plane card = frontFace(.8);
    const Rect r{c.x - 44, -c.y - 84, 26, 34};
    Path writing;
    for (double y = r.y + 7; y < r.bottom() - 4; y += 3.6)
        writing += card(Path(segment({r.x + 3, y}, {r.right() - 3 - std::fmod(y * 7, 8), y})));
    const Path sheet = card(Path(Point{r.x, r.y})
                                .lineTo({r.right(), r.y})
                                .lineTo({r.right(), r.bottom() - 6})
                                .curveTo({r.right() - 3, r.bottom() - 3}, {r.right() - 8, r.bottom()})
                                .lineTo({r.x, r.bottom()})
                                .close());
    const Position fall = shadowOnFront(0, 0, 2.5);
    return {fill(sheet, "#2a2040").opacity(.35).at(fall.x, -fall.y).filtered(blur(.6)),
            fill(sheet, linear({{0, "#ecdcb0"}, {1, "#b89a68"}}, {.4, 1})),
            line(writing, "#5a4a3a", .5).opacity(.35),
            fill(card(Path(Point{r.right(), r.bottom() - 6})
                          .curveTo({r.right() - 5, r.bottom() - 4}, {r.right() - 8, r.bottom()})
                          .lineTo({r.right() - 2, r.bottom() - 1})
                          .close()),
                 "#8a7048"),
            dot(card({r.x + r.width / 2, r.y + 3}), 1.4, ball("#a02a20"))};
}

// ---- The close-up

Shot shot() {
    return {seen(c.x + c.width * .32, c.y + c.height * .48, cabinetDepth), 4.1};
}

Symbol closeUpOfCabinet() {
    const Shot view = shot();
    const View light = closeUpView(view);
    const auto at = [&](double degrees, double lever, bool lit) {
        return light.sprite(enlarged(
            Node{body(), degrees > .5 ? inside(lever, lit) : Node{}, door(degrees), hood(lit)}, view));
    };
    Symbol stages(thrown);
    stages.label("a1", 1).label("a2", opened).label("a3", thrown);
    stages.add(light.backdrop(
        Node{wallBehind(view, {c.x - 120, c.y - 120, archway.x - c.x + 116, c.height + 240}, 1.4),
             enlarged(keepersCard(), view)},
        enlarged(air(), view)));
    stages.add(at(0, 0, false)).frame(1);
    stages.flipbook(2, opened - 1, 6, [&](double share) { return at(doorWide * smooth(share), 0, false); });
    stages.add(at(doorWide, 0, false)).frame(opened);
    stages.flipbook(opened + 1, thrown - 1, 6,
                    [&](double share) { return at(doorWide, smooth(share), share > .9); });
    stages.add(at(doorWide, 1, true)).frame(thrown);
    const Point top = enlarged(seen(c.x, c.bottom(), cabinetDepth), view),
                foot = enlarged(seen(c.right(), c.y, cabinetDepth), view);
    stages.touch(Rect{top.x, top.y, foot.x - top.x, foot.y - top.y}).frames(1, opened);

    Symbol panel;
    panel.addFill(closeUp, "#2a2030");
    panel.add("mc3", stages);
    return panel;
}

const Export a3("VRN_2", "a3", closeUpOfCabinet);

} // namespace
} // namespace level2::art::forecourt
