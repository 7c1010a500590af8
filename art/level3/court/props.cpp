// What stands in the court and what the player changes: the niche, the fallen column, the basin, the
// bones, the pole and the river stone.
#include "art/level3/court/court.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace level3::art::court {
namespace {

/// The convex outline round a set of points.
std::vector<Point> hull(std::vector<Point> points) {
    std::ranges::sort(points, [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto turn = [](Point o, Point a, Point b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<Point> out(points.size() * 2);
    std::size_t k = 0;
    for (Point p : points) {
        while (k >= 2 && turn(out[k - 2], out[k - 1], p) <= 0)
            --k;
        out[k++] = p;
    }
    for (std::size_t i = points.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && turn(out[k - 2], out[k - 1], points[i]) <= 0)
            --k;
        out[k++] = points[i];
    }
    out.resize(k - 1);
    return out;
}

/// A cross-section of a drum lying along x.
std::vector<Point> drumEnd(double x, double step = 15) {
    std::vector<Point> points;
    for (double degrees = 0; degrees < 360; degrees += step)
        points.push_back(
            camera({x, drumRadius + drumRadius * sine(degrees), drumZ + drumRadius * cosine(degrees)}));
    return points;
}

Node drum(int index) {
    Random random("drum " + std::to_string(index));
    const double left = drumLeft[index], right = left + drumLength;
    std::vector<Point> all = drumEnd(left);
    for (Point p : drumEnd(right))
        all.push_back(p);
    const Path body = polygon(hull(all));
    const Plane front = camera.front(drumZ - drumRadius);
    const Colour c = tone(basalt, random.spread(.06) + .05);
    const Path end = polygon(drumEnd(right));
    Node drawn{
        contactShadow(Radii{(camera({right, 0, drumZ}).x - camera({left, 0, drumZ}).x) * .75, 10})
            .at(camera({(left + right) / 2 - 14, 0, drumZ})),
        fill(body, c),
        // The scales run round the drum, from where it rests on the paving, over its front, to its top.
        scales({left, -3.7 * drumRadius, drumLength, 3.3 * drumRadius}, 20, c,
               [](Point p) {
                   const double turn = -p.y / drumRadius;
                   return camera(
                       {p.x, drumRadius - drumRadius * std::cos(turn), drumZ - drumRadius * std::sin(turn)});
               })
            .clipped(body),
        // The round of the drum: lit along its top, deep in shade underneath.
        fill(body,
             linear({{0, "#f8f0c0", .25}, {.3, "#f8f0c0", 0}, {.6, "#0c1410", .15}, {1, "#0c1410", .75}})),
        // Its broken end, rough where it cracked from the next drum.
        fill(end, radial({{0, tone(c, .3)}, {1, tone(c, -.25)}}, {.centre = {.6, .35}})),
        line(end, "#1a2420", .8),
        mossPatch(random, camera({left + drumLength * .5, 2 * drumRadius, drumZ}), {22, 5}),
    };
    // Crusts of orange lichen where the sun reaches the stone.
    for (int i = 0; i < 6; ++i)
        drawn += glow(camera({random.between(left, right), random.between(30, 72), drumZ - drumRadius * .7}),
                      {random.between(4, 9), random.between(3, 6)}, lichen, .85);
    return drawn.clipped(Path(Rect{-200, 0, 2000, 2000}));
}

Point basinPoint(double radius, double y, double degrees) {
    return camera({basinMiddle.x + radius * cosine(degrees), y, basinMiddle.z + radius * sine(degrees)});
}

std::vector<Point> basinArc(double radius, double y, double from, double to, double step = 6) {
    std::vector<Point> points;
    for (double degrees = from; step > 0 ? degrees <= to + .01 : degrees >= to - .01; degrees += step)
        points.push_back(basinPoint(radius, y, degrees));
    return points;
}

/// The bowl's outer wall, from its rim down to where it meets the foot, seen from the front.
Path bowlWall() {
    std::vector<Point> wall = basinArc(basinRadius, rimHeight, 180, 360);
    for (Point p : basinArc(footRadius + 6, rimHeight - bowlDepth - 4, 360, 180, -6))
        wall.push_back(p);
    return polygon(wall);
}

constexpr double footTop = rimHeight - bowlDepth - 4;

Rect nicheArea() {
    const Point a = camera({nicheX - nicheWidth / 2, nicheSill + nicheHeight, backWallZ});
    const Point b = camera({nicheX + nicheWidth / 2, nicheSill, backWallZ});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

/// A point of the niche's mouth by its shares across and down.
Point inMouth(Rect mouth, double u, double v) {
    return {mouth.x + mouth.width * u, mouth.y + mouth.height * v};
}

/// Flowstone: a lumpy sheet of chalky lime that has run down over the niche's mouth and sealed it, ridged
/// where the drips ran, swelling in rounded lobes at its foot, stained with rust from the wall above.
Node crustSheet(Random& random, Rect mouth) {
    // Its outline: lumpy over the lintel's edge at the top, bulging past the jambs, and hanging in heavy
    // rounded lobes over the sill.
    std::vector<Point> outline;
    for (double u = -.06; u < 1.06; u += .08)
        outline.push_back(inMouth(mouth, u, -.1 + random.spread(.04)));
    for (double v = 0; v < .95; v += .12)
        outline.push_back(inMouth(mouth, 1.05 + random.spread(.035), v));
    for (double u = 1.04; u > -.05; u -= .16) {
        const double depth = random.between(.02, .12);
        outline.push_back(inMouth(mouth, u, 1 + depth * .4));
        outline.push_back(inMouth(mouth, u - .04, 1 + depth));
        outline.push_back(inMouth(mouth, u - .1, 1 + depth * .9));
        outline.push_back(inMouth(mouth, u - .14, 1 + depth * .2));
    }
    for (double v = .9; v > 0; v -= .12)
        outline.push_back(inMouth(mouth, -.05 + random.spread(.035), v));
    const Path sheet = polygon(outline);
    Node drawn{
        fill(sheet, linear({{0, "#c8c4b4"}, {.5, "#d6d2c2"}, {1, "#aeaa98"}})),
        fill(sheet,
             radial({{0, "#fff8e0", .35}, {.5, "#fff8e0", 0}, {.8, "#3a3e34", .2}, {1, "#3a3e34", .55}},
                    {.centre = {.62, .3}, .radius = .7}))};
    // Drip ridges: rounded ribs running down the sheet, lit on their right, shadowed on their left.
    for (double u = .04; u < 1; u += random.between(.07, .12)) {
        const double w = mouth.width * random.between(.025, .05), top = random.between(-.1, .3),
                     sway = mouth.width * random.spread(.02);
        const Point a = inMouth(mouth, u, top), b = inMouth(mouth, u, 1.04);
        const Path rib = Path(a + Point{-w * .3, 0})
                             .curveTo(between(a, b, .4) + Point{-w + sway, 0},
                                      between(a, b, .8) + Point{-w - sway, 0}, b + Point{-w * .8, 0})
                             .lineTo(b + Point{w * .8, 0})
                             .curveTo(between(a, b, .8) + Point{w - sway, 0},
                                      between(a, b, .4) + Point{w + sway, 0}, a + Point{w * .3, 0})
                             .close();
        drawn += fill(
            rib, linear({{0, "#5a5a4c", .6}, {.3, "#b8b4a2", .2}, {.7, "#fbf8ec", .6}, {1, "#6a6858", .55}},
                        rightwards));
    }
    // Lumps where the lime built up, and the rounded lobes of its foot.
    for (int i = 0; i < 14; ++i) {
        const Point at = inMouth(mouth, random.between(0, 1), random.between(.05, .95));
        const double r = mouth.width * random.between(.03, .08);
        drawn += glow(at + Point{-r * .3, r * .5}, {r * 1.1, r * .8}, "#3a3c30", .45);
        drawn +=
            oval(at, {r, r * .8},
                 radial({{0, "#fbfaf2"}, {.5, "#d4d0be", .9}, {1, "#8a8674", 0}}, {.centre = {.65, .3}}));
    }
    for (double u = .05; u < 1; u += random.between(.08, .13)) {
        const Point at = inMouth(mouth, u, 1 + random.between(-.02, .04));
        const double r = mouth.width * random.between(.05, .08);
        drawn += oval(at, {r, r * .75},
                      radial({{0, "#f4f2e6"}, {.55, "#d6d2c0"}, {1, "#8a8674"}}, {.centre = {.62, .3}}));
    }
    // Rust and grey run down it from the wall above, and the wet darkens its foot.
    for (int i = 0; i < 6; ++i) {
        const double u = random.between(.05, .95);
        drawn += fill(
            Path(Rect{mouth.x + mouth.width * u, mouth.y - mouth.height * .1,
                      mouth.width * random.between(.02, .05), mouth.height * random.between(.3, .8)}),
            linear({{0, random.chance(.6) ? Colour("#9a6a3a") : Colour("#5a5a50"), .45}, {1, "#9a6a3a", 0}}));
    }
    drawn += fill(sheet, linear({{0, "#40483c", 0}, {.7, "#40483c", 0}, {1, "#40483c", .35}}));
    // Chalky pits close to.
    Node pits;
    for (int i = 0; i < 90; ++i) {
        const Point at = inMouth(mouth, random.between(0, 1), random.between(-.05, 1));
        pits += oval(at, {random.between(.15, .45), random.between(.1, .3)}, "#6a6658").opacity(.5);
    }
    drawn += pits;
    return Node{drawn}.clipped(sheet).filtered(
        grain({.frequency = {.18, .14}, .strength = .22, .octaves = 2}));
}

/// The crust breaks up into flakes; `fallen` from 0, whole, to 1, all fallen. The upper flakes go first,
/// where the juice ran over them longest.
/// The carved lizard's tail, all that shows of it: it comes out from under the crust's foot and curls
/// over the sill, tapering, its carved scales catching the light.
Node lizardTail(Rect mouth) {
    std::vector<Point> course;
    for (int i = 0; i <= 14; ++i) {
        const double t = i / 14.0;
        course.push_back(
            inMouth(mouth, .62 + .3 * t - .06 * t * t * t, 1.04 + .06 * std::sin(t * 3.1) - .1 * t * t * t));
    }
    std::vector<Point> upper, lower;
    for (std::size_t i = 0; i < course.size(); ++i) {
        const Point ahead = course[std::min(i + 1, course.size() - 1)] - course[i ? i - 1 : 0];
        const double length = std::max(.01, distance({}, ahead));
        const Point across = Point{-ahead.y, ahead.x} * (mouth.height * .05 * (1 - .85 * i / 14.0) / length);
        upper.push_back(course[i] + across);
        lower.push_back(course[i] - across);
    }
    std::vector<Point> outline = upper;
    outline.insert(outline.end(), lower.rbegin(), lower.rend());
    Node marks;
    for (std::size_t i = 1; i + 1 < course.size(); ++i)
        marks +=
            line(segment(between(upper[i], lower[i], .15), between(upper[i], lower[i], .85)), "#3a3e34", .25)
                .opacity(.6);
    const Path tail = polygon(outline);
    return Node{fill(tail, "#7e8474"), Node{marks}.clipped(tail),
                line(polyline(lower), "#c8ccb8", .35).opacity(.7), line(polyline(upper), "#2a2e26", .3)}
        .filtered(castShadow({.offset = {-1, 1.2}, .softness = .8, .strength = .7}));
}

Node crust(Random& random, Rect mouth, double fallen) {
    const Node sheet =
        crustSheet(random, mouth).filtered(castShadow({.offset = {-2, 3}, .softness = 1.6, .strength = .7}));
    if (fallen <= 0)
        return sheet;
    constexpr int across = 6, down = 5;
    // Jittered corners of the flakes, shared by neighbours so that they fit.
    Point corner[across + 1][down + 1];
    for (int i = 0; i <= across; ++i)
        for (int k = 0; k <= down; ++k) {
            const double u = -.15 + 1.3 * i / across, v = -.2 + 1.35 * k / down;
            const bool edge = i == 0 || i == across || k == 0 || k == down;
            corner[i][k] =
                inMouth(mouth, u + (edge ? 0 : random.spread(.08)), v + (edge ? 0 : random.spread(.08)));
        }
    Node flakes, seams;
    for (int k = 0; k < down; ++k)
        for (int i = 0; i < across; ++i) {
            const Path cell =
                polygon({corner[i][k], corner[i + 1][k], corner[i + 1][k + 1], corner[i][k + 1]});
            const double letGo = .1 + .45 * k / down + random.between(0, .2);
            const double share = std::clamp((fallen - letGo) / .35, 0.0, 1.0);
            seams += line(cell, "#3a3a30", .5).opacity(std::min(1.0, fallen * 6) * .7);
            if (share >= 1)
                continue;
            const Point middle = between(corner[i][k], corner[i + 1][k + 1]);
            const double swing = random.spread(70);
            flakes +=
                share > 0
                    ? sheet.clipped(cell)
                          .at(-middle.x, -middle.y)
                          .rotated(share * swing)
                          .scaled(1 - .3 * share)
                          .at(middle + Point{random.spread(6) * share, share * share * mouth.height * 1.3})
                          .opacity(1 - share)
                    : sheet.clipped(cell);
        }
    return {flakes, Node{seams}
                        .clipped(Path(Rect{mouth.x, mouth.y, mouth.width, mouth.height}))
                        .opacity(std::max(0.0, 1 - fallen * 1.5))};
}

} // namespace

Node niche(Niche state) {
    Random random("niche");
    const Rect mouth = nicheArea();
    const Plane wall = camera.front(backWallZ);
    const double lintelTop = nicheSill + nicheHeight + 22;
    Node drawn{
        // Dressed jambs and a lintel round the hollow.
        // A lintel stone over the hollow and a worn sill under it.
        shape(wall(Path(Rect{nicheX - nicheWidth / 2 - 20, -lintelTop, nicheWidth + 40, 22})),
              face(tone(basalt, .15)), .6),
        shape(wall(Path(Rect{nicheX - nicheWidth / 2 - 10, -nicheSill, nicheWidth + 20, 10})),
              face(tone(basalt, .2)), .6),
        // The hollow goes back into the wall: its back in deep shade, its left side catching the sun that
        // comes in from the right, its right side and its roof dark, its floor lit from the front.
        fill(Path(mouth), linear({{0, "#0e1412"}, {.7, "#26302a"}, {1, "#3a463e"}})),
        fill(polygon({mouth.point(0, 0), mouth.point(.12, .14), mouth.point(.12, .84), mouth.point(0, 1)}),
             linear({{0, "#5a665c"}, {1, "#3a463e"}}, rightwards)),
        fill(polygon({mouth.point(1, 0), mouth.point(.88, .14), mouth.point(.88, .84), mouth.point(1, 1)}),
             linear({{0, "#141c18"}, {1, "#0a100c"}}, rightwards)),
        fill(polygon({mouth.point(0, 0), mouth.point(1, 0), mouth.point(.88, .14), mouth.point(.12, .14)}),
             "#080c0a"),
        fill(polygon({mouth.point(0, 1), mouth.point(1, 1), mouth.point(.88, .84), mouth.point(.12, .84)}),
             linear({{0, "#2e3834"}, {1, "#5a665e"}})),
        // The lintel's shadow on the wall under it, and the light along its top.
        fill(wall(Path(Rect{nicheX - nicheWidth / 2 - 20, -lintelTop + 22, nicheWidth + 40, 5})), "#0a100c")
            .opacity(.4),
        line(wall(segment({nicheX - nicheWidth / 2 - 20, -lintelTop},
                          {nicheX + nicheWidth / 2 + 20, -lintelTop})),
             "#e8ecd8", 1)
            .opacity(.5),
    };
    if (state == Niche::Crusted) {
        // The lizard's tail is all that shows, curled out of the crust over the sill.
        drawn += nicheCrust(0);
        drawn += lizardTail(mouth);

    } else {
        // Pale stains where the crust held, and the wet it left behind.
        drawn += glow(mouth.point(.5, .12), {mouth.width * .4, 5}, "#c8c4b8", .3);
        drawn += glow(mouth.point(.5, .3), {mouth.width * .45, mouth.height * .3}, "#d8d4c8", .12);
        // Flakes of the crust lie fallen below the sill.
        for (int i = 0; i < 6; ++i) {
            const Point at = mouth.point(random.between(.1, .85), random.between(.9, .98));
            const double r = random.between(1.4, 2.8);
            drawn +=
                Node{fill(polygon({{-r, .3}, {-r * .4, -r * .45}, {r * .7, -r * .3}, {r, .4}, {0, r * .3}}),
                          linear({{0, "#ece8dc"}, {1, "#a8a492"}})),
                     line(segment({-r, .3}, {r, .4}), "#2a2e26", .25)}
                    .rotated(random.spread(30))
                    .at(at);
        }
    }
    drawn += line(segment(mouth.point(-.05, 1.04), mouth.point(1.05, 1.04)), tone(basalt, .45), 1.4);
    return drawn;
}

Node nicheCrust(double fallen) {
    Random random("niche crust");
    return crust(random, nicheArea(), fallen);
}

Rect nicheOnStage() {
    return nicheArea();
}

Node lizardInNiche() {
    const Rect mouth = nicheArea();
    // Lying on the niche's floor, foreshortened as the floor is.
    return lizardItem().rotated(-80).scaled(.62, .34).at(mouth.point(.5, .9));
}

Node columnDrums() {
    Node drums;
    for (int i = 0; i < 4; ++i)
        drums += drum(i);
    return drums;
}

Point crackOnStage() {
    const double x = drumLeft[crackedDrum] + drumLength * .55;
    return camera({x, drumRadius * 1.15, drumZ - drumRadius});
}

Path crackOutline() {
    // A split along the lower edges of a row of scales: it follows their curves, widest in the middle where
    // the beetle sits.
    std::vector<Point> upper, lower;
    for (double x = -44; x <= 44.01; x += 2) {
        const double curve = 3 * std::pow(std::sin((x + 44) / 88 * 3.14159265 * 3), 2);
        const double open = 4.2 * (1 - std::pow(x / 44, 2)) + .3;
        upper.push_back({x, curve - open / 2});
        lower.push_back({x, curve + open / 2});
    }
    std::vector<Point> outline = upper;
    outline.insert(outline.end(), lower.rbegin(), lower.rend());
    return polygon(outline);
}

Node drumCrack(bool beetle) {
    const Point at = crackOnStage();
    Node crack{
        fill(crackOutline(), "#070a08").at(at),
        line("M-44 0 L-34 -1.5 L-26 0 L-16 -3 L-6 -2.5 L4 -4 L14 -2 L24 -3.5 L34 -1 L44 0", "#c8d4c8", .5)
            .opacity(.6)
            .at(at + Point{.4, -.6})};
    if (beetle)
        crack += Node{oval({2, 0}, {6, 2.6}, ball("#8a9288"))}.clipped(crackOutline()).at(at);
    return crack;
}

Node beetleOnPaving() {
    const Point at = camera({drumLeft[crackedDrum] + drumLength * .7, 0, drumZ - drumRadius - 22});
    return Node{contactShadow(Radii{12, 4}).at(-4, 2), beetleItem().rotated(70).scaled(.4)}.at(at +
                                                                                               Point{0, -4});
}

namespace {

/// A turned outline from a profile listed from the bottom up: the left edge down, the front of the lowest
/// ring, the right edge up and the front of the highest ring back.
struct Ring {
    double height, radius;
};

Path lathe(const std::vector<Ring>& profile) {
    std::vector<Point> outline;
    for (auto ring = profile.rbegin(); ring != profile.rend(); ++ring)
        outline.push_back(basinPoint(ring->radius, ring->height, 180));
    for (Point p : basinArc(profile.front().radius, profile.front().height, 186, 354))
        outline.push_back(p);
    for (const Ring& ring : profile)
        outline.push_back(basinPoint(ring.radius, ring.height, 0));
    for (Point p : basinArc(profile.back().radius, profile.back().height, 354, 186, -6))
        outline.push_back(p);
    return polygon(outline);
}

/// The foot's girth at a height: a broad base, a waist under the bowl's shadow, and a swell up into it.
double footGirth(double height) {
    const double t = std::clamp((height - 10) / (footTop - 10), 0.0, 1.0);
    return footRadius + 14 * (1 - t) * (1 - t) - 4 * std::sin(t * 3.14159265) + 4 * t * t * t;
}

Node spout() {
    // A round stone lip standing out of the foot's front, its mouth hollowed dark and wet, a green stain
    // of old water down the scales under it.
    const Point mouth = camera(spoutMouth());
    return {fill(Path(mouth + Point{-4, 2})
                     .lineTo(mouth + Point{4, 2})
                     .lineTo(mouth + Point{6, 16})
                     .lineTo(mouth + Point{-3, 16})
                     .close(),
                 linear({{0, "#2a3a20", .6}, {1, "#2a3a20", 0}})),
            glow(mouth + Point{-2, 6}, {9, 4}, "#0a100c", .6),
            oval(mouth + Point{-1.5, .5}, {7.5, 6},
                 radial({{0, tone(basalt, .35)}, {.7, tone(basalt, .05)}, {1, tone(basalt, -.3)}},
                        {.centre = {.65, .3}})),
            ovalLine(mouth + Point{-1.5, .5}, {7.5, 6}, "#101a16", .4),
            oval(mouth + Point{-.5, 1}, {3.8, 2.8}, radial({{0, "#000000"}, {1, "#0a1410"}})),
            line(Path(mouth + Point{1, -4.6}).curveTo(mouth + Point{4.6, -3.6}, mouth + Point{5.6, -.6}),
                 "#f0f0dc", .6)
                .opacity(.7)};
}

} // namespace

Position spoutMouth() {
    const double r = footGirth(spoutHeight) + 13;
    return {basinMiddle.x + r * cosine(spoutTurn), spoutHeight, basinMiddle.z + r * sine(spoutTurn)};
}

Position spoutLanding() {
    const double r = footGirth(spoutHeight) + 26;
    return {basinMiddle.x + r * cosine(spoutTurn), 0, basinMiddle.z + r * sine(spoutTurn)};
}

Node basinFoot() {
    Random random("basin foot");
    // A heavy round foot, broad at the base and waisted under the bowl, carved all over with scales, on a
    // round plinth. The sun catches its right side; the bowl's shadow lies over its top.
    std::vector<Ring> foot;
    for (double h = 10; h <= footTop + .01; h += 4)
        foot.push_back({h, footGirth(h)});
    const Path footOutline = lathe(foot);
    const Path plinth = lathe({{0, footRadius + 26}, {3, footRadius + 27}, {10, footRadius + 25}});
    const Path plinthTop = polygon(basinArc(footRadius + 25, 10, 0, 360, 8));
    const Paint round = linear({{0, "#0c1410", .75},
                                {.25, "#0c1410", .3},
                                {.66, "#fff0c0", .2},
                                {.82, "#fff0c0", .06},
                                {1, "#0c1410", .45}},
                               rightwards);
    const Node carved =
        scales({-footRadius * 1.6, -footTop + 1, footRadius * 3.2, footTop - 13}, 13, tone(basalt, .08),
               [](Point p) {
                   const double h = -p.y, r = footGirth(h), turn = p.x / footRadius;
                   return camera({basinMiddle.x + r * std::sin(turn), h, basinMiddle.z - r * std::cos(turn)});
               });
    Node mossAtFoot;
    for (double degrees : {190., 215., 240., 330.})
        mossAtFoot +=
            mossPatch(random, basinPoint(footRadius + 24, 11, degrees), {random.between(10, 18), 4});
    return {
        contactShadow(Radii{(footRadius + 30) * 1.1, 16}).at(camera({basinMiddle.x - 30, 0, basinMiddle.z})),
        shape(plinth, face(tone(basalt, .02)), .5),
        fill(plinth, round),
        fill(plinthTop, linear({{0, tone(basalt, .28)}, {1, tone(basalt, .1)}})),
        // The foot's shadow on the plinth, thrown down and to the left.
        glow(basinPoint(footRadius + 6, 10, 200), {footRadius * .9, 8}, "#0a100c", .55),
        fill(footOutline, tone(basalt, .06)),
        carved.clipped(footOutline),
        fill(footOutline, round),
        fill(footOutline, "#3a4a38")
            .filtered(grain({.frequency = {.25, .3}, .strength = .35, .octaves = 2}))
            .opacity(.35),
        // Under the bowl's wide lip the waist is in shade.
        fill(footOutline,
             linear({{0, "#0a100c", .7}, {.35, "#0a100c", .25}, {.7, "#0a100c", 0}, {1, "#0a100c", .2}})),
        spout(),
        mossAtFoot,
    };
}

Point waterOnStage() {
    return camera({basinMiddle.x, rimHeight, basinMiddle.z});
}

Node basinBowl(Basin state) {
    return basinBowl(state == Basin::Full ? 1.0 : 0.0);
}

Node basinBowl(double level) {
    Random random("basin bowl");
    const double inner = basinRadius - 7;
    const Path rimTop = polygon(basinArc(basinRadius + 5, rimHeight, 0, 360, 8));
    const Path innerTop = polygon(basinArc(inner, rimHeight, 0, 360, 8));
    Node bowl{
        fill(bowlWall(), tone(basalt, .1)),
        // The scales run round the bowl's flaring wall, widest under the rim.
        scales({-basinRadius * 1.6, -rimHeight + 2, basinRadius * 3.2, rimHeight - footTop - 2}, 12,
               tone(basalt, .1),
               [](Point p) {
                   const double height = -p.y, share = (height - footTop) / (rimHeight - footTop);
                   const double radius = footRadius + 6 + (basinRadius - footRadius - 6) * share;
                   const double turn = p.x / basinRadius;
                   return camera({basinMiddle.x + radius * std::sin(turn), height,
                                  basinMiddle.z - radius * std::cos(turn)});
               })
            .clipped(bowlWall()),
        fill(bowlWall(),
             linear({{0, "#0c1410", .55}, {.35, "#0c1410", .05}, {.75, "#fff0c0", .18}, {1, "#0c1410", .35}},
                    rightwards)),
        fill(bowlWall(), linear({{0, "#0c1410", 0}, {.6, "#0c1410", .1}, {1, "#0c1410", .55}})),
        // The thick rim rolls out over the wall in a heavy lip, lit along its top, and throws a band of
        // shade on the scales under it.
        fill(lathe({{rimHeight - 14, basinRadius - 2}, {rimHeight - 10, basinRadius + 4}}),
             linear({{0, "#0a100c", .45}, {1, "#0a100c", 0}})),
        shape(lathe({{rimHeight - 10, basinRadius + 2},
                     {rimHeight - 7, basinRadius + 5},
                     {rimHeight - 3, basinRadius + 6},
                     {rimHeight, basinRadius + 5}}),
              linear({{0, tone(basalt, -.2)}, {.5, tone(basalt, .1)}, {1, tone(basalt, .35)}}), .5),
        fill(lathe({{rimHeight - 10, basinRadius + 2}, {rimHeight, basinRadius + 5}}),
             linear({{0, "#0c1410", .6}, {.3, "#0c1410", .15}, {.7, "#fff0c0", .22}, {1, "#0c1410", .3}},
                    rightwards)),
        fill(polygon(basinArc(basinRadius + 5, rimHeight, 0, 360, 8)), face(tone(basalt, .25))),
    };
    // Carved scales on the rim's flat top too, round the water.
    Node rimScales;
    for (double degrees = 0; degrees < 360; degrees += 7) {
        const Point a = basinPoint(basinRadius + 3, rimHeight, degrees - 3.5),
                    b = basinPoint(basinRadius + 3, rimHeight, degrees + 3.5),
                    tip = basinPoint(basinRadius - 4, rimHeight, degrees);
        rimScales +=
            line(Path(a).curveTo(between(a, tip, .7), between(b, tip, .7), b), "#1a2420", .55).opacity(.55);
        rimScales += line(Path(b).curveTo(between(b, tip, .6), tip, tip), tone(basalt, .6), .4).opacity(.5);
    }
    bowl += Node{rimScales}.clipped(rimTop);
    if (level >= 1) {
        // Black and mirror-still, brimming to the rim: towards its far side it holds the pale sky of
        // mist with the canopy's leaves dark against it, and dead leaves float on it with their shadows.
        Node leaves;
        for (int i = 0; i < 11; ++i) {
            const Point at = basinPoint(random.between(6, inner - 10), rimHeight, random.between(0, 360));
            const Colour c = mix("#6a4420", "#a87a38", random.between(0, 1));
            const Path blade = "M-7 0 C-4 -3 3 -3.2 7 0 C3 3 -4 3 -7 0 Z";
            leaves += Node{fill(blade, "#020403").at(-.6, 1.2).opacity(.8),
                           fill(blade, linear({{0, tone(c, .25)}, {1, tone(c, -.3)}})),
                           line("M-7 0 L7 0 L9.5 .8", tone(c, -.45), .4),
                           line("M-2 0 L-4 -1.8 M2 0 L0 -2 M-2 0 L-4 1.8 M2 0 L0 2", tone(c, -.35), .25)}
                          .rotated(random.spread(60))
                          .scaled(random.between(.8, 1.3), random.between(.32, .45))
                          .at(at);
        }
        Node canopyInWater;
        for (int i = 0; i < 9; ++i)
            canopyInWater +=
                oval(basinPoint(random.between(inner * .55, inner - 4), rimHeight, random.between(35, 145)),
                     {random.between(6, 14), random.between(1.4, 2.8)}, "#0a120c")
                    .opacity(.8);
        bowl += Node{fill(innerTop, water),
                     fill(innerTop, linear({{0, "#d0dcd2", .9}, {.22, "#9ab2a8", .6}, {.55, water, 0}})),
                     Node{canopyInWater}.filtered(blur(.8)),
                     // The far inner edge of the rim, mirrored as a dark line.
                     line(polyline(basinArc(inner - .5, rimHeight, 15, 165, 10)), "#1a2420", 1.4).opacity(.7),
                     // The swollen bung, deep down over the drain, all but lost in the black.
                     oval(basinPoint(0, rimHeight - 1, 0), {9, 2.4}, "#3a2a18").opacity(.18),
                     glow(basinPoint(inner * .45, rimHeight, 320), {26, 3}, "#d8e4dc", .3),
                     line(polyline(basinArc(inner - 1, rimHeight, 200, 340, 10)), "#dce8e0", .6).opacity(.35),
                     leaves}
                    .clipped(innerTop);
    } else {
        // Drained: the wet inside, the bung gone from the drain, and leaves on the bottom.
        const Path floor = polygon(basinArc(inner - 16, rimHeight - bowlDepth + 4, 0, 360, 10));
        Node leaves;
        for (int i = 0; i < 14; ++i)
            leaves += oval(
                basinPoint(random.between(0, inner - 22), rimHeight - bowlDepth + 4, random.between(0, 360)),
                {random.between(3, 6), random.between(1, 2)},
                mix("#6a4a20", "#8a6a30", random.between(0, 1)));
        bowl += Node{fill(innerTop, linear({{0, "#1a2420"}, {.6, "#3a4a42"}, {1, "#4a5a50"}})),
                     fill(floor, "#2a3430"),
                     oval(basinPoint(0, rimHeight - bowlDepth + 4, 0), {4, 1.5}, "#050807"), leaves,
                     glow(basinPoint(inner * .6, rimHeight - 10, 300), {30, 6}, "#c8d8d0", .2)}
                    .clipped(innerTop);
        // While it drains, the black water stands lower and narrower in the bowl.
        if (level > 0) {
            const double height = rimHeight - (1 - level) * (bowlDepth - 6),
                         radius = inner - (1 - level) * 16;
            bowl += Node{fill(polygon(basinArc(radius, height, 0, 360, 8)), water),
                         line(polyline(basinArc(radius, height, 190, 350, 10)), "#c8d8d0", .8).opacity(.4)}
                        .clipped(innerTop);
        }
    }
    bowl += line(polyline(basinArc(basinRadius + 5, rimHeight, 180, 360)), tone(basalt, .55), 1).opacity(.7);
    bowl += line(polyline(basinArc(basinRadius - 7, rimHeight, 10, 170)), "#0a100c", 1.2).opacity(.6);
    return bowl;
}

Point bowlOnStage() {
    return basinPoint(basinRadius - 40, rimHeight - bowlDepth + 2, 80);
}

Node bowlInBasin() {
    // Inside the bowl: the near rim hides its foot.
    return Node{
        Node{glow({0, 2}, {16, 3}, black, .6), bowlItem(false).scaled(.3).at(0, -6)}.at(bowlOnStage())}
        .clipped(polygon(basinArc(basinRadius - 7, rimHeight, 0, 360, 8)));
}

Node pole() {
    // Leaning on the column's last drum, its foot on the paving in front.
    const Point foot = camera({-60, 0, 362}), top = camera({-150, 2 * drumRadius + 4, drumZ - 16});
    const Point middle = between(foot, top);
    const double length = distance(foot, top),
                 turn = std::atan2(top.y - foot.y, top.x - foot.x) * 180 / 3.14159265;
    return Node{
        line(segment(foot + Point{-20, 4}, middle + Point{-40, 30}), "#0a100c", 6)
            .opacity(.35)
            .filtered(blur(3)),
        poleItem().rotated(turn + 40.2).scaled(length / 136).at(middle),
    };
}

Node riverStone() {
    const Point at = camera(stoneFoot);
    return Node{contactShadow(Radii{36, 8}).at(-10, 0), contactShadow(Radii{22, 4}).at(-4, -1),
                stoneItem().scaled(.7).at(0, -20)}
        .at(at);
}

Point legBoneOnStage() {
    return camera({bonesMiddle.x - 10, 4, bonesMiddle.z - 20});
}

/// A tapering rib curving up out of the earth.
Node rib(Point base, double height, double lean, const Paint& ivory) {
    const Point tip = base + Point{lean, -height};
    const Point control = base + Point{lean * -.4, -height * .9};
    return {fill(Path(base + Point{-4, 0})
                     .curveTo(control + Point{-3, 0}, tip)
                     .curveTo(control + Point{4, 2}, base + Point{4, 0}),
                 ivory),
            line(Path(base + Point{2.5, 0}).curveTo(control + Point{2.5, 1}, tip), tone(bone, .4), .8)
                .opacity(.8)};
}

Node bones(Bones state) {
    return {bonesHeap(), figRoots(), legBone(state == Bones::Whole ? 0 : 1)};
}

Node bonesHeap() {
    Random random("bones");
    const Paint ivory = linear({{0, tone(bone, -.35)}, {.45, bone}, {1, tone(bone, .3)}}, rightwards);
    const Point leg = legBoneOnStage();
    Node heap{glow(leg + Point{20, -6}, {170, 34}, black, .5)};
    // Ribs half in the earth behind the leg bone, curving up out of it.
    for (int i = 0; i < 7; ++i)
        heap += rib(leg + Point{-70 + i * 20, -22 + std::abs(i - 3) * 2}, 46 - std::abs(i - 3) * 6,
                    20 - i * 2, ivory)
                    .filtered(castShadow({.offset = {-3, 2}, .softness = 2, .strength = .5}));
    // Earth and leaf litter banked round them.
    heap += fill(Path(leg + Point{-100, -14})
                     .curveTo(leg + Point{-40, -34}, leg + Point{60, -30}, leg + Point{120, -14})
                     .lineTo(leg + Point{120, -6})
                     .lineTo(leg + Point{-100, -6})
                     .close(),
                 linear({{0, "#3a3222"}, {1, "#242018"}}));
    // The skull, long-snouted, one horn sweeping back; the other is broken to a stump.
    const Path skull =
        "M-60 0 C-62 -14 -50 -24 -30 -26 C-10 -30 10 -36 24 -34 C38 -32 48 -22 50 -8 C52 4 44 10 "
        "30 10 C10 10 -20 8 -40 8 C-52 8 -60 6 -60 0 Z";
    heap += Node{fill(skull, bone),
                 // Lit from the upper right, its snout and underside falling into shade.
                 fill(skull,
                      linear({{0, "#3a3020", .55}, {.45, "#3a3020", .1}, {.8, white, .15}, {1, white, .05}},
                             {1, -.6})),
                 fill(skull, linear({{0, black, 0}, {.6, black, 0}, {1, black, .35}})),
                 // The brow over the deep socket, the long nasal ridge, the cheek's edge and the teeth.
                 line("M4 -30 C12 -30 20 -28 30 -24", tone(bone, .4), 1.6),
                 fill("M14 -22 C18 -28 30 -28 32 -20 C32 -12 22 -10 16 -14 Z", "#1a140c"),
                 line("M-56 -6 C-40 -16 -16 -22 6 -24", tone(bone, -.35), 1.2),
                 line("M-20 2 C-6 -6 12 -8 28 -2", tone(bone, -.3), 1),
                 fill("M-58 -4 C-56 -8 -50 -8 -48 -4 C-50 -1 -56 -1 -58 -4 Z", "#1a140c"),
                 line("M-44 6 L-42 10 M-36 7 L-34 11 M-28 7 L-26 11 M-20 7 L-18 11", "#4a3c28", 1.2),
                 glow({-10, -10}, {24, 6}, boneStain, .6), glow({36, -4}, {10, 5}, boneStain, .5),
                 // One horn sweeps back in a curve; the other is broken off to a stump.
                 fill("M30 -32 C36 -56 56 -72 80 -70 C64 -64 50 -50 42 -30 Z",
                      linear({{0, "#5a4a2e"}, {.5, "#b8a880"}, {1, "#e8dcc0"}}, rightwards)),
                 line("M36 -38 L44 -36 M42 -48 L50 -44 M52 -58 L58 -54", "#6a5a3a", .9),
                 fill("M12 -34 L16 -42 L22 -36 Z", tone(bone, -.2)), line(skull, "#4a3c28", .7)}
                .filtered(castShadow({.offset = {-4, 3}, .softness = 2.5, .strength = .6}))
                .at(leg + Point{62, -34});
    return heap;
}

Node legBone(double split) {
    Random random("leg bone");
    const Paint ivory = linear({{0, tone(bone, -.35)}, {.45, bone}, {1, tone(bone, .3)}}, rightwards);
    const Point leg = legBoneOnStage();
    const Path shaft = "M-70 -5 C-40 -9 40 -9 70 -6 L70 6 C40 3 -40 3 -70 7 Z";
    const Node knuckles{oval({-74, 0}, {11, 10}, ivory), oval({-70, 6}, {8, 6}, ivory),
                        oval({74, 0}, {12, 9}, ivory)};
    if (split <= 0)
        return Node{fill(shaft, ivory), line(shaft, "#5a4a30", .7), knuckles,
                    glow({-10, 0}, {20, 3}, boneStain, .7),
                    line("M-60 -6 C-20 -8 20 -8 60 -6", tone(bone, .45), 1).opacity(.8)}
            .filtered(castShadow({.offset = {-4, 3}, .softness = 2, .strength = .6}))
            .at(leg);
    // Split lengthwise: the two halves spring apart, their marrow channels showing, and splinters jump.
    const Path upper = "M-70 -5 C-40 -9 40 -9 70 -6 L70 0 C40 -2 -40 -2 -70 1 Z";
    const Path lower = "M-70 1 C-40 -2 40 -2 70 0 L70 6 C40 3 -40 3 -70 7 Z";
    const double s = std::min(split, 1.0);
    Node drawn{Node{fill(upper, ivory), line("M-60 -1 L60 -1", "#6a4a2a", 2), oval({-74, -4}, {10, 8}, ivory)}
                   .rotated(-5 * s)
                   .at(0, -14 * s),
               Node{fill(lower, ivory), line("M-60 1 L60 1", "#4a3420", 1.4), oval({76, 4}, {11, 8}, ivory)}
                   .rotated(4 * s)
                   .at(0, 12 * s)};
    Node splinters;
    for (int i = 0; i < 10; ++i) {
        const Point rest{random.spread(90), random.between(-4, 24)};
        const double turn = random.between(0, 180), length = random.between(6, 14),
                     hop = random.between(20, 50);
        const Point at = rest * s + Point{0, -hop * 4 * s * (1 - s)};
        splinters += line(segment(at, at + polar({length}, turn + 200 * s)), ivory, 2.6);
    }
    return Node{drawn, splinters}
        .filtered(castShadow({.offset = {-4, 3}, .softness = 2, .strength = .6}))
        .at(leg);
}

Node shardAmongSplinters() {
    return Node{shardItem().scaled(.42).rotated(-8)}.at(legBoneOnStage() + Point{-6, 20});
}

} // namespace level3::art::court
