// What stands in the court and what the player changes: the niche, the fallen column, the basin, the
// bones, the pole and the river stone.
#include "art/level3/court/court.h"

#include <algorithm>
#include <cmath>
#include <tuple>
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
        Node{fill(end,
                  radial({{0, tone(c, .38)}, {.7, tone(c, .12)}, {1, tone(c, -.2)}}, {.centre = {.6, .3}})),
             // Rough and pitted where it broke, darker towards the gap at its foot.
             fill(end, "#2a3430")
                 .filtered(grain({.frequency = {.35, .35}, .strength = .5, .octaves = 2}))
                 .opacity(.3),
             fill(end, linear({{0, "#0a100c", 0}, {.6, "#0a100c", .08}, {1, "#0a100c", .4}}))}
            .clipped(end),
        line(end, "#1a2420", .8),
        mossPatch(random, camera({left + drumLength * .5, 2 * drumRadius, drumZ}), {22, 5}),
    };
    // Years on the wet paving: green-black damp up its underside, and a few scales broken off, paler
    // where they broke.
    Node wear;
    for (int i = 0; i < 5; ++i)
        wear += glow(camera({random.between(left, right), random.between(4, 30), drumZ - drumRadius * .9}),
                     {random.between(10, 24), random.between(6, 12)},
                     random.chance(.5) ? Colour("#10180c") : Colour("#2a4018"), .6);
    for (int i = 0; i < 2; ++i)
        wear += fill(Path(ring(camera({random.between(left + 8, right - 8), random.between(34, 66),
                                       drumZ - drumRadius}),
                               {random.between(3, 6), random.between(2, 4)})),
                     tone(c, .32))
                    .opacity(.8);
    drawn += Node{wear}.clipped(body);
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
    // The foot: heavy drip-lobes of uneven size, each swelling down from the sheet to a rounded end.
    for (double u = .04; u < 1; u += random.between(.07, .16)) {
        const double r = mouth.width * random.between(.035, .075),
                     drop = mouth.height * random.between(.08, .18);
        const Point at = inMouth(mouth, u, .96 + random.between(-.03, .05));
        const Path lobe =
            Path(at + Point{-r, -drop})
                .curveTo(at + Point{-r * 1.1, -drop * .3}, at + Point{-r * .9, r * .6}, at + Point{0, r * .7})
                .curveTo(at + Point{r * .9, r * .6}, at + Point{r * 1.1, -drop * .3}, at + Point{r, -drop})
                .close();
        // It grows out of the sheet without a seam: its top fades into it.
        drawn += fill(lobe, linear({{0, "#b8b4a4", 0}, {.45, "#b8b4a4", .9}, {1, "#6e6a5c", 1}}));
        drawn += glow(at + Point{r * .3, -r * .1}, {r * .45, r * .4}, "#f4f0e2", .7);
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
        const Point across = Point{-ahead.y, ahead.x} * (mouth.height * .055 * (1 - .85 * i / 14.0) / length);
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
    return Node{fill(tail, linear({{0, "#a8ac98"}, {.5, "#6e7464"}, {1, "#3a3e34"}})),
                Node{marks}.clipped(tail), line(polyline(lower), "#c8ccb8", .35).opacity(.7),
                line(polyline(upper), "#2a2e26", .3)}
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
            seams += line(cell, "#3a3a30", .4).opacity(std::min(1.0, fallen * 6) * .45);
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
    drawn += line(segment(mouth.point(-.05, 1.04), mouth.point(1.05, 1.04)), tone(basalt, .45), 1.4);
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

Node drumWeight() {
    // The round of each drum, strongly modelled for the close views: the sun along its top, deep shade
    // under its belly, and the dark where it bears on the flags.
    Node weight;
    for (int index = 0; index < 4; ++index) {
        const double left = drumLeft[index], right = left + drumLength;
        std::vector<Point> all = drumEnd(left);
        for (Point p : drumEnd(right))
            all.push_back(p);
        weight += fill(polygon(hull(all)), linear({{0, "#fff4c8", .18},
                                                   {.2, "#fff4c8", .04},
                                                   {.5, "#0a100c", .05},
                                                   {.8, "#0a100c", .45},
                                                   {1, "#050806", .8}}));
        weight += glow(camera({(left + right) / 2 - 6, 0, drumZ - drumRadius * .4}),
                       {(camera({right, 0, drumZ}).x - camera({left, 0, drumZ}).x) * .6, 6}, "#050806", .8);
    }
    return weight;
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
    const Paint round = linear({{0, "#0a100c", .88},
                                {.3, "#0a100c", .4},
                                {.68, "#fff0c0", .28},
                                {.84, "#fff0c0", .08},
                                {1, "#0a100c", .55}},
                               rightwards);
    const Node carved =
        scales({-footRadius * 1.6, -footTop + 1, footRadius * 3.2, footTop - 13}, 13, tone(basalt, .08),
               [](Point p) {
                   const double h = -p.y, r = footGirth(h), turn = p.x / footRadius;
                   return camera({basinMiddle.x + r * std::sin(turn), h, basinMiddle.z - r * std::cos(turn)});
               });
    Node mossAtFoot;
    for (double degrees : {218., 246., 300.})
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
             linear({{0, "#0a100c", .75}, {.35, "#0a100c", .12}, {.75, "#fff0c0", .26}, {1, "#0a100c", .45}},
                    rightwards)),
        fill(bowlWall(), linear({{0, "#0c1410", 0}, {.6, "#0c1410", .1}, {1, "#0c1410", .55}})),
        // The thick rim rolls out over the wall in a heavy lip, lit along its top, and throws a band of
        // shade on the scales under it.
        fill(lathe({{rimHeight - 16, basinRadius - 3}, {rimHeight - 10, basinRadius + 4}}),
             linear({{0, "#0a100c", 0}, {1, "#0a100c", .75}})),
        shape(lathe({{rimHeight - 10, basinRadius + 2},
                     {rimHeight - 7, basinRadius + 5},
                     {rimHeight - 3, basinRadius + 6},
                     {rimHeight, basinRadius + 5}}),
              linear({{0, tone(basalt, -.2)}, {.5, tone(basalt, .1)}, {1, tone(basalt, .35)}}), .5),
        fill(lathe({{rimHeight - 10, basinRadius + 2}, {rimHeight, basinRadius + 5}}),
             linear({{0, "#0a100c", .75}, {.3, "#0a100c", .2}, {.72, "#fff0c0", .32}, {1, "#0a100c", .4}},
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
        for (int i = 0; i < 16; ++i) {
            // Wet dead leaves stuck flat to the bottom, dark and glossy.
            // On the far part of the bottom that shows over the near rim, and a few stuck to the far wall.
            const bool onWall = i % 3 == 0;
            const Point at =
                onWall ? basinPoint(inner - 3, rimHeight - random.between(7, 14), random.between(30, 150))
                       : basinPoint(random.between(30, inner - 18), rimHeight - bowlDepth + 4,
                                    random.between(25, 155));
            const Colour c = mix("#4a3018", "#7a5428", random.between(0, 1));
            leaves += Node{fill("M-7 0 C-4 -3 3 -3.2 7 0 C3 3 -4 3 -7 0 Z", c),
                           line("M-7 0 L7 0", tone(c, -.5), .4),
                           line("M-4 -1 C-1 -1.8 2 -1.8 4 -1", "#e8e0c8", .3).opacity(.6)}
                          .rotated(random.spread(80))
                          .scaled(random.between(.8, 1.2), .42)
                          .at(at);
        }
        bowl +=
            Node{fill(innerTop, linear({{0, "#1a2420"}, {.6, "#3a4a42"}, {1, "#4a5a50"}})),
                 // The far inside wall, dark and wet, with the line where the water stood.
                 line(polyline(basinArc(inner - 1, rimHeight - 2, 15, 165, 10)), "#0a100c", 2).opacity(.6),
                 line(polyline(basinArc(inner - 2, rimHeight - 5, 20, 160, 10)), "#c8d8d0", .5).opacity(.35),
                 fill(floor, radial({{0, "#3a463e"}, {1, "#1e2824"}})),
                 glow(basinPoint(inner * .3, rimHeight - bowlDepth + 4, 60), {30, 4}, "#c8d8d0", .25),
                 oval(basinPoint(0, rimHeight - bowlDepth + 4, 0), {4, 1.5}, "#050807"), leaves,
                 glow(basinPoint(inner * .6, rimHeight - 10, 300), {30, 6}, "#c8d8d0", .2)}
                .clipped(innerTop);
        // While it drains, the black water stands lower and narrower in the bowl.
        if (level > 0) {
            const double height = rimHeight - (1 - level) * (bowlDepth - 6),
                         radius = inner - (1 - level) * 16;
            // The floating leaves ride down on it, drawn in towards the drain.
            Random afloat("basin leaves afloat");
            Node riding;
            for (int i = 0; i < 9; ++i) {
                const double r = afloat.between(6, radius - 8) * (.4 + .6 * level);
                const Colour c = mix("#6a4420", "#a87a38", afloat.between(0, 1));
                riding += Node{fill("M-7 0 C-4 -3 3 -3.2 7 0 C3 3 -4 3 -7 0 Z", c),
                               line("M-7 0 L7 0", tone(c, -.45), .4)}
                              .rotated(afloat.spread(60) + (1 - level) * 120)
                              .scaled(afloat.between(.8, 1.2), .4)
                              .at(basinPoint(r, height, afloat.between(0, 360) + (1 - level) * 200));
            }
            bowl += Node{fill(polygon(basinArc(radius, height, 0, 360, 8)), water),
                         line(polyline(basinArc(radius, height, 190, 350, 10)), "#c8d8d0", .8).opacity(.4),
                         Node{riding}.clipped(polygon(basinArc(radius, height, 0, 360, 8)))}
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

namespace {

/// Old bone, lit from the upper right: creamy where the sun is, brown-grey in its hollows.
Paint boneRound() {
    return radial({{0, "#fbf4dc"}, {.4, bone}, {.85, tone(bone, -.5)}, {1, tone(bone, -.35)}},
                  {.centre = {.64, .28}, .radius = .75});
}

Paint boneAlong() {
    return linear({{0, "#fbf4dc"}, {.3, bone}, {.75, tone(bone, -.45)}, {1, tone(bone, -.3)}});
}

/// Stains of earth and age, and fine cracks, over a bone's outline.
Node aged(Random& random, const Path& outline, Rect area, int cracks) {
    Node marks;
    for (int i = 0; i < 5; ++i)
        marks += glow(random.within(area),
                      {area.width * random.between(.06, .16), area.height * random.between(.1, .25)},
                      random.chance(.5) ? boneStain : Colour("#6a6048"), random.between(.3, .6));
    for (int i = 0; i < cracks; ++i) {
        Point at = random.within(area);
        std::vector<Point> course{at};
        for (int k = 0; k < 5; ++k)
            course.push_back(course.back() + Point{random.between(1, 4), random.spread(1.6)});
        marks += line(polyline(course), "#3a2c1a", .4).opacity(.8);
        marks += line(polyline(course), "#fff8e4", .25).at(.3, -.4).opacity(.5);
    }
    return Node{marks}.clipped(outline);
}

/// A rib arching up out of the earth: broad and flat at its root, tapering to a broken tip.
Node rib(Random& random, Point base, double height, double lean) {
    const Point tip = base + Point{lean, -height};
    const Point bend = base + Point{-lean * .35, -height * 1.05};
    const double w = height * .12;
    const Path outline = Path(base + Point{-w, 0})
                             .curveTo(bend + Point{-w * .7, 0}, tip + Point{-1, -.5})
                             .lineTo(tip + Point{1, .8})
                             .curveTo(bend + Point{w * .9, w * .4}, base + Point{w, 0})
                             .close();
    return Node{
        fill(outline,
             linear({{0, tone(bone, -.45)}, {.45, tone(bone, .05)}, {.8, "#fbf4dc"}, {1, tone(bone, -.2)}},
                    rightwards)),
        line(Path(base + Point{w * .4, -1}).curveTo(bend + Point{w * .4, w * .3}, tip), "#fffaea", .5)
            .opacity(.6),
        aged(random, outline, {base.x - w - 4, tip.y, height + 8, height}, 1), line(outline, "#4a3c26", .35)}
        .filtered(castShadow({.offset = {-2.5, 2}, .softness = 1.6, .strength = .55}));
}

/// The long leg bone at the origin: a shaft with a round head at its left end and two knuckles at its right.
Path legOutline() {
    return "M-64 -4 C-40 -7.5 30 -7.5 62 -6 C66 -12 78 -13 82 -6 C86 0 84 10 76 11 C70 12 66 8 62 6 "
           "C30 3 -40 3 -62 5 C-64 11 -74 13 -80 8 C-86 3 -85 -7 -78 -10 C-72 -12 -66 -9 -64 -4 Z";
}

Node legBoneDrawn(Random& random) {
    const Path outline = legOutline();
    return {fill(outline, boneAlong()),
            // The head and the knuckles swell round; a groove parts the two knuckles.
            oval({-76, -1}, {9, 9.5}, boneRound()).clipped(outline),
            oval({74, -5}, {8, 6.5}, boneRound()).clipped(outline),
            oval({72, 6}, {7.5, 5.5}, boneRound()).clipped(outline),
            line("M64 1 C70 0 78 1 84 2", "#5a4a30", .7).opacity(.7),
            line("M-60 -4.5 C-30 -6.5 30 -6.5 58 -5", "#fffaea", 1).opacity(.7),
            aged(random, outline, {-84, -12, 168, 24}, 4), line(outline, "#4a3a22", .5)};
}

} // namespace

Node bones(Bones state) {
    return {figRoots(), bonesHeap(), legBone(state == Bones::Whole ? 0 : 1)};
}

Node bonesHeap() {
    Random random("bones");
    const Point leg = legBoneOnStage();
    Node heap{glow(leg + Point{20, -14}, {170, 40}, "#0a0c08", .55)};
    // Earth and leaf litter banked behind, where the ribs come out of it: a lumpy mound, dark in its hollows.
    const auto drift = [&](double from, double to, double low, double high) {
        // A bank of earth with a lumpy top that the sun catches, fading into the ground at its foot.
        std::vector<Point> top;
        for (double x = from; x <= to; x += 9)
            top.push_back(leg +
                          Point{x, low + (high - low) * std::sin((x - from) / (to - from) * 3.14159265) +
                                       random.spread(3.5)});
        std::vector<Point> outline = top;
        for (double x = to; x >= from; x -= 20)
            outline.push_back(leg + Point{x, low + 4 + random.spread(2)});
        Node litter;
        for (int i = 0; i < 14; ++i) {
            const Point at = top[std::size_t(random.whole(1, int(top.size()) - 2))] +
                             Point{random.spread(4), random.between(1, 5)};
            litter += oval(at, {random.between(2, 4), random.between(.8, 1.5)},
                           mix("#6a4a20", "#a07a3a", random.between(0, 1)))
                          .rotated(random.spread(30));
        }
        return Node{fill(polygon(outline), linear({{0, "#5a4a34"}, {.35, "#3a2e1e"}, {1, "#221c14", .0}})),
                    line(polyline(top), "#8a7452", .8).at(.6, .8).opacity(.35), litter}
            .filtered(grain({.frequency = {.3, .3}, .strength = .3, .octaves = 2}));
    };
    heap += drift(-120, 136, -4, -30);
    // Ribs curving up out of the earth, a cage with its far ones lower, two broken short.
    const double heights[] = {40, 54, 60, 34, 50, 38}, leans[] = {30, 26, 20, 14, 10, 6};
    for (int i = 0; i < 6; ++i)
        heap +=
            rib(random, leg + Point{-80 + i * 17 + random.spread(3), -16 - i * 1.5}, heights[i], leans[i]);
    // The court has grown into the heap: moss over the ribs' feet, and ferns and seedlings up between them.
    for (int i = 0; i < 5; ++i)
        heap += mossPatch(random, leg + Point{-90 + i * 24 + random.spread(6), -14 - random.between(0, 6)},
                          {random.between(8, 14), random.between(3, 5)});
    for (const auto& [x, length, heading] :
         {std::tuple{-64.0, 34.0, 250.0}, std::tuple{-30.0, 44.0, 275.0}, std::tuple{-12.0, 28.0, 300.0},
          std::tuple{112.0, 40.0, 290.0}, std::tuple{128.0, 30.0, 320.0}})
        heap += fernFrond(random, length, heading, mix(fern, "#8aa848", random.between(0, .5)))
                    .at(leg + Point{x, -18});
    // The old root the leg bone lies across, coming out of the earth on the left and diving under the flags.
    const Path under = Path(leg + Point{-46, -10})
                           .curveTo(leg + Point{-10, -6}, leg + Point{10, 20}, leg + Point{62, 36})
                           .lineTo(leg + Point{70, 29})
                           .curveTo(leg + Point{24, 12}, leg + Point{-4, -16}, leg + Point{-40, -20})
                           .close();
    heap +=
        Node{fill(under,
                  linear({{0, tone(rootBark, -.05)}, {.45, tone(rootBark, -.3)}, {1, tone(rootBark, -.65)}},
                         {.5, -1})),
             line(Path(leg + Point{-42, -16})
                      .curveTo(leg + Point{-8, -11}, leg + Point{16, 14}, leg + Point{66, 33}),
                  tone(rootBark, .2), 1.6)
                 .opacity(.5),
             line(Path(leg + Point{-36, -13})
                      .curveTo(leg + Point{-6, -3}, leg + Point{24, 8}, leg + Point{64, 31}),
                  tone(rootBark, -.6), .6)
                 .opacity(.7),
             line(under, "#1a140c", .5)}
            .filtered(castShadow({.offset = {-3, 3}, .softness = 2, .strength = .6}));
    for (int i = 0; i < 18; ++i)
        heap += oval(leg + Point{random.between(-100, 120), random.between(-30, -6)},
                     {random.between(2, 4), random.between(.8, 1.6)},
                     mix("#6a4a20", "#9a7434", random.between(0, 1)))
                    .rotated(random.spread(30));
    // The skull of a great beast, long in the snout, lying on its side: one horn sweeps back and up, the
    // other is broken to a stump. Half of its jaw is still in the earth.
    const Path skull = "M-62 2 C-66 -8 -58 -16 -44 -18 C-30 -20 -14 -26 2 -32 C16 -38 34 -38 46 -30 C58 -22 "
                       "60 -8 54 2 C48 10 36 12 24 10 C6 8 -20 10 -40 10 C-52 10 -60 8 -62 2 Z";
    const Path horn =
        "M26 -36 C30 -56 46 -76 74 -84 C86 -87 96 -84 100 -80 C90 -80 78 -76 68 -68 C56 -58 48 -46 "
        "42 -30 Z";
    Node ridges;
    for (int k = 1; k < 9; ++k) {
        const double t = k / 9.0;
        const Point a{26 + 48 * t, -36 - 48 * t + 6 * t * t}, b{42 + 26 * t + 8 * t * t, -30 - 38 * t};
        ridges += line(segment(a, b), "#4a3a22", .45).opacity(.7);
    }
    heap +=
        Node{
            fill(skull, boneRound()), fill(skull, linear({{0, black, 0}, {.55, black, 0}, {1, black, .4}})),
            // The brow over the deep socket, the cheek's arch, the long nasal ridge and the nostril.
            fill("M14 -22 C18 -30 32 -30 34 -20 C34 -12 24 -10 16 -14 Z", "#140e08"),
            line("M16 -14 C20 -11 28 -11 33 -16", "#c8b894", .6).opacity(.7),
            line("M8 -30 C18 -33 30 -32 40 -26", "#fffaea", 1.4).opacity(.8),
            line("M-56 -8 C-40 -16 -18 -22 4 -28", tone(bone, -.4), 1),
            line("M-18 4 C-4 -4 14 -6 30 -2", tone(bone, -.45), 1.1),
            fill("M-60 -4 C-58 -9 -51 -9 -49 -4 C-51 0 -58 0 -60 -4 Z", "#140e08"),
            line("M-46 9 L-44 13 M-38 10 L-36 14 M-30 10 L-28 14 M-22 10 L-20 14 M-14 10 L-12 13", "#5a4a30",
                 1.3),
            aged(random, skull, {-62, -38, 120, 48}, 5),
            fill(horn, linear({{0, "#6a5a3a"}, {.45, "#c8b890"}, {.8, "#ece0c4"}, {1, "#a89870"}}, {.4, -1})),
            Node{ridges}.clipped(horn), line("M44 -34 C52 -52 64 -68 86 -80", "#fffaea", .8).opacity(.6),
            line(horn, "#4a3a22", .5),
            fill("M8 -32 L12 -42 L20 -40 L22 -34 Z", linear({{0, tone(bone, -.1)}, {1, tone(bone, -.4)}})),
            line(skull, "#4a3a22", .6), mossPatch(random, {40, -30}, {8, 3})}
            .filtered(castShadow({.offset = {-4, 3}, .softness = 2.5, .strength = .6}))
            .at(leg + Point{60, -36});
    // The earth still holds the jaw's lower edge.
    heap += drift(-6, 128, -14, -24);
    return heap;
}

Node legBone(double split) {
    Random random("leg bone");
    const Point leg = legBoneOnStage();
    const Node whole = legBoneDrawn(random);
    const Node shadow = glow({0, 8}, {90, 8}, "#0a0c08", .6);
    if (split <= 0)
        return Node{shadow, whole}
            .filtered(castShadow({.offset = {-4, 3}, .softness = 2, .strength = .6}))
            .at(leg);
    // Split lengthwise: the two halves spring apart, the marrow's brown channel open along each, and
    // splinters jump.
    const double s = std::min(split, 1.0);
    const Path upper = Path(Rect{-90, -20, 180, 19.5}), lower = Path(Rect{-90, -.5, 180, 20});
    const Node channel{line("M-66 0 C-30 -.8 30 -.8 64 0", "#4a3018", 2.4),
                       line("M-66 .8 C-30 0 30 0 64 .8", "#a08050", .6)};
    Node drawn{Node{whole.clipped(upper), Node{channel}.clipped(upper)}.rotated(-5 * s).at(0, -12 * s),
               Node{whole.clipped(lower), Node{channel}.clipped(lower)}.rotated(4 * s).at(0, 11 * s)};
    Node splinters;
    for (int i = 0; i < 12; ++i) {
        const Point rest{random.spread(90), random.between(-6, 26)};
        const double turn = random.between(0, 180), length = random.between(6, 16),
                     hop = random.between(20, 50);
        const Point at = rest * s + Point{0, -hop * 4 * s * (1 - s)};
        splinters += fill(polygon({{0, -1.2}, {length, 0}, {0, 1.2}, {-1.5, 0}}), boneAlong())
                         .rotated(turn + 200 * s)
                         .at(at);
    }
    return Node{shadow, drawn, splinters}
        .filtered(castShadow({.offset = {-4, 3}, .softness = 2, .strength = .6}))
        .at(leg);
}

Node shardAmongSplinters() {
    return Node{shardItem().scaled(.42).rotated(-8)}.at(legBoneOnStage() + Point{-6, 20});
}

} // namespace level3::art::court
