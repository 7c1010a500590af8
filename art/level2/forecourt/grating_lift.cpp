// The grating in the paving, close (a2): the bar slides under its rusted rim and levers it up, it goes over
// and lands on its back, and the mouth of the keeper's store shows its ladder and the spanner on the top
// rung.
#include "art/level2/forecourt/forecourt.h"
#include "art/level_kit/movement.h"

#include <cmath>

namespace level2::art::forecourt {
namespace {

// The rod is heard as the bar's end slides home (10), the crash as the grating lands (40).
constexpr int slid = 10, levered = 22, withdrawn = 30, landed = 40, open = 52;
constexpr double leverLift = 7, over = 180, shaftDepth = 170;
constexpr Rect g = gratingArea;
/// It turns over about a line just right of its frame, and lands there on its back.
constexpr double pivot = g.right() + 12;

constexpr Colour darkness = "#120e16", shaftBrick = "#5a3428", mortar = "#2a1c18", ironRust = "#7a3a1e";

Position difference(Position a, Position b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

/// The grating's own face, drawn in (along, out) as it lies in its frame, turned up by degrees.
Plane gratingAt(double degrees) {
    const Position along = difference(yard(1, 0, 0), yard(0, 0, 0)),
                   out = difference(yard(0, 0, 1), yard(0, 0, 0));
    const double c = cosine(degrees), s = sine(degrees);
    return camera.plane(yard(pivot * (1 - c), pivot * s + 1.5, 0), {along.x * c, -s, along.z * c}, out);
}

/// Whether the eye sees its top, as it turns over.
bool topInSight(double degrees) {
    const Point middle{g.x + g.width / 2, g.y + g.height / 2};
    const Position centre =
        yard(pivot - (pivot - middle.x) * cosine(degrees), (pivot - middle.x) * sine(degrees), middle.y);
    const Position along = difference(yard(1, 0, 0), yard(0, 0, 0));
    const Position normal{along.x * sine(degrees), cosine(degrees), along.z * sine(degrees)};
    const Position toEye = difference({0, camera.eyeHeight, 0}, centre);
    return normal.x * toEye.x + normal.y * toEye.y + normal.z * toEye.z > 0;
}

// ---- The grating

/// The cast face: a broad border carrying the running wave of the cornice, straight bars inside it.
Node gratingTop(const Plane& top) {
    Random random("grating close");
    constexpr double border = 11;
    const Rect inner = g.inset(border);
    Path bars;
    for (double a = inner.x + 10; a < inner.right() - 4; a += 10)
        bars += top(Path(segment({a, inner.y}, {a, inner.bottom()})));
    Path waves;
    for (double v : {g.y + border / 2, g.bottom() - border / 2})
        waves += top(waveScroll(g.x + 6, g.right() - 6, -v - 3, 5.4));
    Node bloom;
    for (int i = 0; i < 70; ++i) {
        const Point at{random.between(g.x + 2, g.right() - 2), random.between(g.y + 2, g.bottom() - 2)};
        bloom += fill(top(Path(Rect{at.x, at.y, random.between(1, 5), random.between(1, 4)})),
                      random.chance(.6) ? Colour("#c0602a") : Colour("#4a2012"));
    }
    Path frame = top(Path(g));
    frame += top(Path(inner));
    const Node iron{
        fill(frame, metal(castIron, {.4, 1})).pierced(),
        line(bars, "#140e0c", 2.2),
        line(bars, metal(ironRust, {1, .2}), 1.5),
        line(waves, "#140e0c", 1.4),
        line(waves, tone(ironRust, .35), .8),
    };
    return {iron.filtered(relief({.softness = .6, .depth = 1.2, .shine = .6})), Node{bloom}.opacity(.5),
            line(top(Path(g.inset(1.2))), tone(rust, .45), .6), line(top(Path(inner)), "#140e0c", .7),
            line(top(Path(g)), "#140e0c", .7)};
}

/// Seen through the bars while it is shut: the dark of the shaft.
Node gratingHoles(const Plane& top) {
    Path cells;
    cells += top(Path(g.inset(11)));
    return fill(cells, darkness);
}

/// Its underside: deep ribs, flaking scale, old leaves stuck in the wet.
Node gratingUnderside(const Plane& under) {
    Random random("grating underside");
    Path ribs;
    for (double v = g.y + 11; v < g.bottom() - 6; v += 31)
        ribs += under(Path(segment({g.x + 3, v}, {g.right() - 3, v})));
    for (double a = g.x + 11; a < g.right() - 6; a += 39.3)
        ribs += under(Path(segment({a, g.y + 3}, {a, g.bottom() - 3})));
    Node flakes;
    for (int i = 0; i < 50; ++i) {
        const Point at{random.between(g.x + 2, g.right() - 4), random.between(g.y + 2, g.bottom() - 4)};
        flakes += fill(under(Path(Rect{at.x, at.y, random.between(1, 4), random.between(1, 3)})),
                       random.chance(.5) ? Colour("#b0582a") : Colour("#3a2a18"));
    }
    return {fill(under(Path(g)), metal(tone(ironRust, -.3), {.3, 1})),
            fill(under(Path(g.inset(11))), "#140e0c").opacity(.55),
            line(ribs, "#1a100c", 3.2),
            line(ribs, metal(tone(ironRust, .1), {1, .3}), 2.2),
            Node{flakes}.opacity(.7),
            line(under(Path(g)), "#140e0c", 1.5 * .4)};
}

Node gratingAtAngle(double degrees) {
    const Plane face = gratingAt(degrees);
    if (degrees < 1)
        return {gratingHoles(face), gratingTop(face)};
    // The cast thickness shows as an edge under it.
    const Plane edge = gratingAt(degrees + (degrees < 90 ? -3 : 3));
    const Node rim = fill(edge(Path(g)), "#1a1210");
    return topInSight(degrees) ? Node{rim, gratingTop(face)} : Node{rim, gratingUnderside(face)};
}

/// Its shadow on the paving, thrown right and in by the low sun.
Node gratingShadow(double degrees) {
    const double c = cosine(degrees), s = sine(degrees);
    std::vector<Point> fallen;
    for (Point p :
         {Point{g.x, g.y}, Point{g.right(), g.y}, Point{g.right(), g.bottom()}, Point{g.x, g.bottom()}}) {
        const double r = pivot - p.x;
        const Position at{pivot - r * c, r * s + 1.5, p.y};
        fallen.push_back(shadowOnGround(at));
    }
    return fill(polygon(fallen), "#201830").opacity(.5).filtered(blur(1.5, .2));
}

// ---- The shaft

/// Inside the mouth: brick walls going down into the dark, the sun's slice on the far wall, and the
/// ladder's rails and rungs.
Node shaft() {
    Random random("shaft bricks");
    const Plane far = frontFace(g.y);
    Node bricks;
    for (double depth = 0; depth < shaftDepth; depth += 7.5)
        for (double a = g.x - 10 + (int(depth / 7.5) % 2) * 11; a < g.right(); a += 22) {
            const Colour brick = tone(mix(shaftBrick, "#8a4a30", random.between(0, 1)), random.spread(.1));
            bricks += fill(far(Path(Rect{a + .6, depth + .6, 20.8, 6.3})), brick);
        }
    // The near side wall faces the sun, which also reaches the far wall above the left rim's shadow.
    const Plane right = crossFace(g.right());
    Node side;
    for (double depth = 0; depth < shaftDepth; depth += 7.5)
        for (double o = g.y - 10 + (int(depth / 7.5) % 2) * 11; o < g.bottom(); o += 22)
            side +=
                fill(right(Path(Rect{o + .6, depth + .6, 20.8, 6.3})), tone(shaftBrick, random.spread(.1)));
    const double reach = g.width / 1.55;
    const Node sun = Node{fill(far(polygon({{g.x, 0}, {g.right(), 0}, {g.right(), reach}})),
                               linear({{0, "#ffc070", .7}, {1, "#ffc070", .25}})),
                          fill(right(Path(Rect{g.y, 0, g.height, reach})),
                               linear({{0, "#ffc070", .6}, {1, "#ffc070", .1}}))}
                         .filtered(blur(1.2, .1));
    Node ladder;
    for (double a : {g.x + 44, g.right() - 44}) {
        const Path rail = Path(seen(a, -shaftDepth, g.y + 12))
                              .lineTo(seen(a, 4, g.y + 6))
                              .curveTo(seen(a, 10, g.y + 4), seen(a, 9, g.y - 4))
                              .lineTo(seen(a, 1, g.y - 9));
        ladder += {line(rail, "#140e0c", 2.4), line(rail, tube(ironRust), 1.6)};
    }
    for (double depth : {-4.0, -30.0, -56.0, -82.0, -108.0, -134.0}) {
        const Point l = seen(g.x + 44, depth, g.y + 8 - depth * .05),
                    r = seen(g.right() - 44, depth, g.y + 8 - depth * .05);
        ladder += {line(segment(l, r), "#140e0c", 4.4 * .4),
                   line(segment(l, r), tube(tone(ironRust, .15), downwards), 3 * .4)};
    }
    // The mouth goes dark a few courses down, whatever the sun does.
    const Node dark = Node{fill(far(Path(Rect{g.x - 20, 6, g.width + 40, 40})),
                                linear({{0, darkness, 0}, {.55, darkness, .8}, {1, darkness, 1}})),
                           fill(right(Path(Rect{g.y - 10, 6, g.height + 20, 60})),
                                linear({{0, darkness, 0}, {.4, darkness, .85}, {1, darkness, 1}}))};
    return Node{fill(yardLevel()(Path(g)), darkness),
                Node{bricks}.filtered(relief({.softness = .5, .depth = .8, .shine = .3})),
                fill(far(Path(Rect{g.x - 20, 0, g.width + 40, shaftDepth})), mortar).opacity(0),
                fill(right(Path(Rect{g.y - 10, 0, g.height + 20, shaftDepth})), mortar), Node{side},
                fill(far(polygon({{g.x, 0}, {g.right(), reach}, {g.x, reach}})), "#0c0a14").opacity(.8), sun,
                dark, ladder,
                // The store's own cold green breath rising from below.
                glow(seen(g.x + g.width / 2, -140, g.y + 30), {60, 30}, "#3a6a5a", .35)}
        .clipped(yardLevel()(Path(g)));
}

/// The steel box spanner hung by its tommy-bar hole on the top rung.
Node spanner() {
    const Point hook = seen(g.x + 70, -4, g.y + 8);
    const Point end = hook + Point{-3, 34};
    const Node body{line(segment(hook, end), "#141414", 8.4), line(segment(hook, end), tube("#b8bcb0"), 6.6),
                    oval(end, {4.6, 2.4}, "#141414"), oval(end, {4.2, 2}, ball("#c0c4b8")),
                    oval(end + Point{0, .2}, {2.2, 1.1}, "#202020"),
                    // The tommy-bar hole it hangs by, and the hex of its upper end.
                    oval(hook + Point{0, 4}, {1.4, 1.2}, "#101010"), oval(hook, {4.2, 2}, ball("#c0c4b8")),
                    line(segment(hook + Point{-3.2, 9}, hook + Point{3.2, 9}), "#303030", .8)};
    return {line(segment(hook + Point{2, 2}, end + Point{6, 2}), "#0a0810", 6).opacity(.4).filtered(blur(1)),
            body};
}

// ---- The bar

/// The tommy bar, its flat end at `tip` on the yard, its grip raised to `grip`.
Node barBetween(Position tip, Position grip) {
    const Point a = seen(tip.x, tip.y, tip.z), b = seen(grip.x, grip.y, grip.z);
    return {
        line(segment(shadowOnGround(tip), shadowOnGround(grip)), "#201828", 7).opacity(.4).filtered(blur(2)),
        line(segment(a, b), "#1a0e08", 7.4), line(segment(a, b), tube("#7a4426", {.3, -1}), 6),
        line(segment(a, a + (a - b) * .04), tube("#9a6a44", {.3, -1}), 6.6)};
}

/// Slides in under the left rim, levers it up, and is drawn out again.
Node barAt(double slide, double lever, double away) {
    const double under = g.x + 8 - (1 - slide) * 36 - away * 70;
    // The flat end rides up with the rim it has got under.
    const Position tip{under, 1 + (pivot - g.x) * sine(leverLift * lever), g.y + 44};
    const Position grip{under - 80, 46 - lever * 34, g.y + 66 + away * 40};
    return barBetween(tip, grip);
}

// ---- The close-up

Shot shot() {
    const Point middle = seen(g.right() + 4, 10, g.y + g.height * .5);
    return {middle, 2.1};
}

/// The box round an area of the paving, as the close-up sees it.
Rect around(const Shot& view, Rect area) {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (Point corner : {area.point(0, 0), area.point(1, 0), area.point(0, 1), area.point(1, 1)}) {
        const Point p = enlarged(seen(corner.x, 0, corner.y), view);
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    return {left, top, right - left, bottom - top};
}

Node stillYard(const Shot& view) {
    // Rust has crusted the frame into the kerb all round, and weeds have rooted in the joints.
    const Node crust =
        line(yardLevel()(Path(g.inset(-1))), "#b0582a", 2.2).opacity(.7).filtered(blur(.6, .1));
    const Point a = seen(g.x - 30, 0, g.bottom() + 22), b = seen(g.right() + 30, 0, g.y - 10);
    const Node tufts = weeds(Random("grating weeds"), {a.x, b.y, b.x - a.x, a.y - b.y}, 18, 2.2);
    // The gate pier's long shadow reaches across the paving between the grating and the front.
    const Node pierShade = fill(groundShadow(pier), "#26284a").opacity(.4).filtered(blur(3, .1));
    return {roomBehind(view, 3), enlarged(Node{paving(), pierShade, crust, tufts}, view)};
}

Node scene(const Shot& view, double degrees, bool open) {
    Node drawn{open ? shaft() : Node{}, gratingShadow(degrees), gratingAtAngle(degrees)};
    if (!open)
        drawn = Node{fill(yardLevel()(Path(g)), darkness), drawn};
    return enlarged(drawn, view);
}

Symbol closeUpOfGrating() {
    const Shot view = shot();
    const View light = closeUpView(view);
    Symbol stages(open);
    stages.label("a1", 1).label("a2", open);
    stages.add(light.backdrop(stillYard(view), enlarged(air(), view)));
    stages.add(light.sprite(scene(view, 0, false))).until(levered / 2);
    // Out of the mouth's dark the lifted grating shows the shaft.
    stages.flipbook(levered / 2 + 1, landed, 12, [&](double share) {
        const double frame = levered / 2 + 1 + share * (landed - levered / 2 - 1);
        const double lift = frame <= levered
                                ? leverLift * smooth((frame - levered / 2) / (levered / 2.0))
                                : leverLift + (over - leverLift) *
                                                  std::pow((frame - levered) / double(landed - levered), 1.6);
        return light.sprite(scene(view, lift, true));
    });
    stages.add(light.sprite(scene(view, over, true))).from(landed + 1);
    // The bar.
    stages.flipbook(2, slid, 4,
                    [&](double share) { return light.sprite(enlarged(barAt(smooth(share), 0, 0), view)); });
    stages.flipbook(slid + 1, levered, 5,
                    [&](double share) { return light.sprite(enlarged(barAt(1, smooth(share), 0), view)); });
    stages.flipbook(levered + 1, withdrawn, 4, [&](double share) {
        return light.sprite(enlarged(barAt(1, 1 - share, smooth(share)), view));
    });
    // Dust and flakes of rust jump as it lands.
    Random random("grating dust");
    const Point landing = enlarged(seen(pivot + g.width / 2, 0, g.y + g.height / 2), view);
    stages
        .add(Picture(motes(random, {-260, -60, 520, 120}, {.count = 70, .colour = "#e8c890", .radius = 3})
                         .filtered(blur(1))))
        .at(landing)
        .frames(landed, open - 1)
        .passive()
        .key(landed, {.scale = .6, .alpha = .9})
        .key(open - 1, {.y = -40, .scale = 1.4, .alpha = 0, .ease = Ease::QuadOut});
    // Shut: the rusted rim where the bar must go.
    const Point rim = enlarged(seen(g.x + 2, 0, g.y + 44), view);
    level_kit::addLockedSpot(stages, 1, {rim.x - 70, rim.y - 90, 160, 180}, rim);
    // Open: the way down fills the mouth, and the spanner hangs on the top rung.
    const Rect mouth = around(view, g);
    stages.add("main6", touchArea(mouth)).frame(open);
    stages.touch(mouth.inset(-20)).frame(1);
    const Point hook = enlarged(seen(g.x + 70, -4, g.y + 8), view);
    stages.add("obj2", light.thing(enlarged(spanner(), view), {hook.x - 50, hook.y - 20, 100, 130}))
        .frame(open);

    Symbol panel;
    panel.addFill(closeUp, "#2a2030");
    panel.add("mc2", stages);
    return panel;
}

const Export a2("VRN_2", "a2", closeUpOfGrating);

} // namespace
} // namespace level2::art::forecourt
