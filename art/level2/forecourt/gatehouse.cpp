// The gatehouse front in the late sun: weathered limestone courses, the running-wave cornice and the deep
// arch.
#include "art/level2/forecourt/forecourt.h"

#include <cmath>

namespace level2::art::forecourt {
namespace {

constexpr Colour joint = "#8a7054", shadowInk = "#2c2a48";
constexpr double courseHeight = 34;

Path onFront(Rect area, double out = 0) {
    return frontFace(out)(Path(Rect{area.x, -area.y - area.height, area.width, area.height}));
}

/// The tones of the quarry's beds, from the cream of the upper to the rose and grey of the lower.
constexpr Colour quarried[] = {"#e2bf88", "#d6aa78", "#e8cc9c", "#c9a27a",
                               "#d8b892", "#cdb08e", "#e0b07a", "#d2a070"};

/// A dry crust of lichen on a block: small rosettes, pale grey-green and ochre, crowded at one corner.
Node patch(Random& random, const Plane& face, Rect stone) {
    Node spots;
    const Point at = stone.point(random.between(.1, .9), random.between(.5, .95));
    const Colour base = random.chance(.5) ? Colour("#c8c494") : Colour("#d8b860");
    for (int i = 0; i < random.whole(9, 18); ++i) {
        const Point p = at + Point{random.spread(16), random.spread(8)};
        spots += oval(face({p.x, -p.y}), {random.between(1.6, 4), random.between(1.2, 3)},
                      tone(base, random.spread(.15)));
    }
    return spots.opacity(.85);
}

/// Dressed blocks, each its own shade, their arrises bevelled by the raking sun, sunk joints in shadow.
Node ashlar(Random random, double from, double to, double bottom, double top) {
    Node blocks, chips, lichen, pits;
    const Plane face = frontFace();
    for (int course = 0; bottom + course * courseHeight < top; ++course) {
        const double y = bottom + course * courseHeight, h = std::min(courseHeight, top - y);
        for (double x = from - (course % 2) * 37; x < to;) {
            const double w = random.between(62, 104), left = std::max(x, from), right = std::min(x + w, to);
            const Colour colour = tone(
                mix(random.pick(quarried), random.pick(quarried), random.between(0, .5)), random.spread(.07));
            const Rect stone{left + .9, y + .9, right - left - 1.8, h - 1.8};
            // Some blocks have weathered darker from the top, others have bleached where the rain runs off.
            const Paint dressedFace =
                random.chance(.25)
                    ? linear({{0, tone(colour, -.18)}, {.5, tone(colour, -.05)}, {1, tone(colour, -.12)}})
                    : linear({{0, tone(colour, .08)}, {1, tone(colour, -.1)}}, {.3, 1});
            blocks += fill(onFront(stone), dressedFace);
            if (random.chance(.2))
                lichen += patch(random, face, stone);
            if (random.chance(.45)) {
                const Point corner{random.chance(.5) ? stone.x : stone.right() - 7,
                                   -(random.chance(.5) ? stone.y + 6 : stone.bottom())};
                chips += fill(face(ragged(random, {corner, corner + Point{8, random.between(1, 3)},
                                                   corner + Point{random.between(2, 5), 7}})),
                              tone(colour, -.3));
            }
            // Frost has spalled the face here and there: a rough pit, its far rim catching the sun.
            if (random.chance(.09)) {
                const Point at = stone.point(random.between(.1, .5), random.between(.2, .5));
                const double pw = random.between(16, 34), ph = random.between(9, 16);
                const std::vector<Point> pit{{at.x, -at.y},
                                             {at.x + pw, -at.y - 1},
                                             {at.x + pw * .8, -at.y - ph},
                                             {at.x + pw * .1, -at.y - ph * .8}};
                std::vector<Point> rim;
                for (Point p : pit)
                    rim.push_back(p + Point{2, 2});
                pits += {fill(face(ragged(random, rim)), tone(colour, .2)),
                         fill(face(ragged(random, pit)), tone(colour, -.16))};
            }
            x += w;
        }
    }
    const Node dressed = Node{blocks, chips}
                             .filtered(relief({.softness = 1.1, .depth = 2.4, .shine = .25}))
                             .filtered(grain({.frequency = {.45, .5}, .strength = .22, .octaves = 2}));
    // The mortar is set back, so it lies in the shade of the block above and to its left.
    return {fill(onFront({from, bottom, to - from, top - bottom}), joint),
            fill(onFront({from, bottom, to - from, top - bottom}),
                 linear({{0, "#2a2038", .1}, {1, "#2a2038", .3}})),
            dressed.filtered(grain({.frequency = {.012, .03}, .strength = .18, .octaves = 2})),
            pits.filtered(grain({.frequency = {.5, .5}, .strength = .15, .octaves = 2})), lichen};
}

/// Water and lime have run down from the cornice and the sills; damp has crept up from the paving.
Node weathering(Random random) {
    Node stains;
    for (int i = 0; i < 40; ++i) {
        const double a = random.between(10, frontLength - 20), length = random.between(40, 200);
        stains += fill(onFront({a, corniceHeight - 14 - length, random.between(5, 16), length}),
                       linear({{0, "#5a4a3a", .5}, {1, "#5a4a3a", 0}}));
    }
    stains += fill(onFront({0, 0, frontLength, 60}), linear({{0, "#50604a", 0}, {1, "#4a5a3c", .45}}));
    for (int i = 0; i < 9; ++i) {
        const double a = random.between(0, frontLength - 100);
        stains += fill(onFront({a, 30, random.between(60, 140), random.between(20, 60)}),
                       radial({{0, "#4a5a38", .35}, {1, "#4a5a38", 0}}));
    }
    return Node{stains}.filtered(blur(2.5, .1));
}

/// The cornice stands out over the front and throws a long raking shadow down and along it.
Node cornice() {
    constexpr double out = 22, low = corniceHeight - 12, high = corniceHeight + 20;
    const Position fall = shadowOnFront(0, low, out);
    const Plane wave = frontFace(out);
    return {
        fill(onFront({0, fall.y, frontLength, low - fall.y}),
             linear({{0, shadowInk, .55}, {1, shadowInk, .3}})),
        solid({-10, frontLength + 4, low, high, 0, out},
              {linear({{0, tone(limestone, .2)}, {1, tone(limestone, -.2)}}), face(tone(limestone, -.1)),
               face(tone(limestone, -.55))}),
        // The crests stand proud of a sunk ground, so each curl throws its own small shade.
        fill(wave(Path(Rect{0, -low - 27, frontLength, 25})), tone(limestone, -.3)),
        Node{fill(wave(waveBand(0, frontLength, low + 5, 20)), tone(limestone, .12)),
             line(wave(waveScroll(0, frontLength, low + 5, 20)), tone(limestone, -.55), 1.4)}
            .filtered(relief({.softness = 1.2, .depth = 2.6, .shine = .5})),
        solid({-14, frontLength + 8, high, high + 10, -4, out + 6},
              {face(tone(limestone, .3)), face(limestone), face(tone(limestone, .45))}),
        // The parapet over it, its coping broken at one place.
        solid({-10, frontLength + 2, high + 10, wallHeight + 30, 0, 4},
              {linear({{0, tone(limestone, .05)}, {1, tone(limestone, -.15)}}), face(limestone),
               face(limestone)}),
        solid({-16, 610, wallHeight + 30, wallHeight + 40, -6, 10},
              {face(tone(limestone, .25)), face(limestone), face(tone(limestone, .4))}),
        solid({650, frontLength + 6, wallHeight + 30, wallHeight + 40, -6, 10},
              {face(tone(limestone, .2)), face(limestone), face(tone(limestone, .4))}),
    };
}

/// Long and short stones at the right-hand corner, its edge sharp against the haze.
Node quoins(Random random) {
    Node stones;
    for (int course = 0; course * courseHeight < corniceHeight - 12; ++course) {
        const double w = course % 2 ? 44 : 74, y = course * courseHeight;
        stones += shape(onFront({frontLength - w, y + 1, w, courseHeight - 2}),
                        face(tone(limestone, .18 + random.spread(.06))), .5);
    }
    return stones;
}

Path archCurve(double inset, double out) {
    const Plane face = frontFace(out);
    const double r = archway.width / 2 - inset, centre = archway.x + archway.width / 2;
    std::vector<Point> points{{centre - r, 0}};
    for (double angle : steps(180, 360, 10))
        points.push_back(Point{centre, -springLine} + polar({r}, angle));
    points.push_back({centre + r, 0});
    return face(polygon(points));
}

/// Wedge stones fanned round the arch, the keystone standing proud, a wave band running round them.
Node voussoirs(Random random) {
    const Plane front = frontFace();
    const Point centre{archway.x + archway.width / 2, -springLine};
    const double inner = archway.width / 2, outer = inner + 34;
    Node stones;
    for (int i = 0; i < 13; ++i) {
        const double from = 180 + i * 180.0 / 13, to = from + 180.0 / 13, reach = i == 6 ? 16 : 0;
        stones += shape(front(polygon({centre + polar({inner}, from), centre + polar({outer + reach}, from),
                                       centre + polar({outer + reach}, to), centre + polar({inner}, to)})),
                        face(tone(limestone, .12 + random.spread(.08))), .6);
    }
    // The running wave round the arch: one crest to each step, breaking towards the crown from both sides.
    Node crests;
    const Path unit = waveBand(0, 30, 0, 17.6);
    for (double angle = 186; angle < 355; angle += 11.4) {
        const bool leftHalf = angle < 270;
        const Point at = centre + polar({outer + 4}, angle) + polar({leftHalf ? 0.0 : 26.0}, angle + 90);
        const Node crest = fill(Path(unit), tone(limestone, .05)).scaled(leftHalf ? 1 : -1, 1);
        crests += crest.rotated(angle + 90).at(front.at(at));
    }
    std::vector<Point> ground;
    for (double angle : steps(180, 360, 5))
        ground.push_back(centre + polar({outer + 24}, angle));
    for (double angle : steps(360, 180, -5))
        ground.push_back(centre + polar({outer + 1}, angle));
    return {fill(front(polygon(ground)), tone(limestone, -.3)), stones,
            crests.filtered(relief({.softness = 1, .depth = 2, .shine = .5}))};
}

} // namespace

/// A running wave: breaking curls along a band, cast into stone along the cornice and round the arch.
Path waveScroll(double from, double to, double baseline, double height) {
    const double pitch = height * 1.7;
    Path wave(Point{from, -baseline});
    for (double x = from; x + pitch <= to + 1; x += pitch) {
        wave.curveTo({x + pitch * .28, -baseline}, {x + pitch * .46, -baseline - height * .95});
        wave.curveTo({x + pitch * .64, -baseline - height * 1.05},
                     {x + pitch * .66, -baseline - height * .55});
        wave.curveTo({x + pitch * .64, -baseline - height * .25}, {x + pitch * .44, -baseline - height * .4});
        wave.curveTo({x + pitch * .56, -baseline - height * .02}, {x + pitch, -baseline});
    }
    return wave;
}

Path waveBand(double from, double to, double baseline, double height) {
    return Path(waveScroll(from, to, baseline, height))
        .lineTo({to, -baseline + 2})
        .lineTo({from, -baseline + 2})
        .close();
}

Path archOpening() {
    return archCurve(0, 0);
}

Node archRecess() {
    const double right = archway.right(), centre = archway.x + archway.width / 2, r = archway.width / 2;
    const Plane jamb = crossFace(right);
    Node stones{fill(jamb(Path(Rect{-archDepth, -springLine, archDepth, springLine})),
                     linear({{0, "#6a5646"}, {1, "#8a7460"}}, rightwards))};
    Path joints;
    for (double h = courseHeight; h < springLine; h += courseHeight)
        joints += jamb(segment({-archDepth, -h}, {0, -h}));
    joints += jamb(segment({-archDepth * .45, -springLine}, {-archDepth * .45, 0}));
    // The barrel, in strips from the right springing round to the left, darkening into the crown.
    for (double angle = 360; angle > 180; angle -= 10) {
        const Point p = Point{centre, -springLine} + polar({r}, angle);
        const Point q = Point{centre, -springLine} + polar({r}, angle - 10);
        const double lightness =
            -.2 - std::sin((angle - 180) / 180 * 3.14159) * .25 + (angle - 180) / 180 * .15;
        stones += fill(polygon({seen(p.x, -p.y, 0), seen(q.x, -q.y, 0), seen(q.x, -q.y, -archDepth),
                                seen(p.x, -p.y, -archDepth)}),
                       tone("#7a6656", lightness));
        if (int(angle) % 20 == 0)
            joints += segment(seen(p.x, -p.y, 0), seen(p.x, -p.y, -archDepth));
    }
    Node inside{Node{stones, line(joints, "#2a2030", 1.6).opacity(.6)}.filtered(
                    grain({.frequency = {.4, .4}, .strength = .25, .octaves = 2})),
                // Shade gathers deep in the reveal, where the jamb meets the door.
                fill(jamb(Path(Rect{-archDepth, -springLine, 26, springLine})),
                     linear({{0, "#1a1426", .6}, {1, "#1a1426", 0}}, rightwards))};
    // The sun gets in low on the right jamb, under the shadow of the arch's left side.
    inside += fill(jamb(polygon({{-archDepth + 6, -3},
                                 {-2, -3},
                                 {-2, -springLine + 10},
                                 {-archDepth * .5, -springLine + 60},
                                 {-archDepth + 6, -springLine + 104}})),
                   linear({{0, "#ffc878", .8}, {1, "#e89850", .5}}))
                  .filtered(blur(2.2, .1));
    return inside;
}

Node courtBeyond() {
    // The passage floor runs in to the court; over its far wall the dusk sky, violet going to orange.
    const double far = -archDepth - 420;
    const Plane floor = yardLevel();
    const Rect opening{archway.x - 40, -archway.height - 80, archway.width + 80, archway.height + 80};
    return {
        fill(frontFace(far)(Path(opening)),
             linear({{0, "#6a4a8a"}, {.5, "#c07a78"}, {.7, "#e8a070"}, {1, "#7a5a6a"}})),
        // The statue court's far wall and a niche in it, lost in the dusk.
        fill(frontFace(far)(Path(Rect{archway.x + 40, -170, 80, 170})),
             linear({{0, "#5a4660"}, {1, "#3a2c40"}})),
        fill(frontFace(far)(
                 Path(Point{archway.x + 50, -170}).curveTo({archway.x + 80, -210}, {archway.x + 110, -170})),
             "#5a4660"),
        fill(frontFace(far)(Path(Rect{archway.x + 66, -120, 28, 70})), "#2a2030"),
        fill(frontFace(far)(Path(Rect{archway.x - 40, -60, archway.width + 80, 60})), "#3a2c40"),
        fill(floor(Path(Rect{archway.x, far, archway.width, -far - archDepth})),
             linear({{0, "#2a2030"}, {1, "#5a4a50"}}))};
}

Node gatehouse() {
    Random random("gatehouse");
    const Rect office{officeDoorway.x - 14, 0, officeDoorway.width + 28, officeDoorway.height + 16};
    return {
        ashlar(random.fork("front"), 0, frontLength, 0, corniceHeight - 12),
        weathering(random.fork("stains")),
        quoins(random.fork("quoins")),
        // The foot of the front darkens where it meets the paving.
        fill(onFront({0, 0, frontLength, 70}),
             linear({{0, shadowInk, 0}, {.7, shadowInk, .25}, {1, shadowInk, .5}})),
        solid({-10, frontLength + 2, 0, 34, 0, 7},
              {linear({{0, tone(limestone, -.1)}, {1, tone(limestone, -.4)}}), face(tone(limestone, -.2)),
               face(tone(limestone, .3))}),
        cornice(),
        // The office doorway's stone surround and hood.
        shape(onFront(office), face(tone(limestone, .1)), .6),
        solid({office.x - 8, office.right() + 8, office.height, office.height + 12, 0, 10},
              {face(tone(limestone, .25)), face(limestone), face(tone(limestone, .4))}),
        fill(onFront({office.x + 8, office.height - 36, office.width + 30, 24}),
             linear({{0, shadowInk, .5}, {1, shadowInk, 0}})),
        fill(archCurve(0, 0), "#1c1a28"),
        archRecess(),
        voussoirs(random.fork("voussoirs")),
    };
}

} // namespace level2::art::forecourt
