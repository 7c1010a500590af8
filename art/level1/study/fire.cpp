// The fire that somebody has left burning: coals, logs and low flames. It shines by itself.
#include "art/level1/study/study.h"

#include <algorithm>
#include <cmath>

namespace level1::art::study {
namespace {

constexpr Colour ember = "#ff6a1a", whiteHeat = "#ffd870", charcoal = "#1d1214", ash = "#b4a69a";

/// A closed lump with flat faces between its corners, each corner worn round by `wear`, up to .5.
Path rounded(const std::vector<Point>& corners, double wear = .5) {
    // Wraps round, so the corner after the last is the first.
    const auto next = [&](std::size_t index) { return corners[(index + 1) % corners.size()]; };
    // Starts just short of the first corner. Each turn of the loop bends round one corner, using
    // it as the control point, then runs straight to just short of the next, and the last run ends
    // back here. At a `wear` of .5 the straight parts shrink to nothing; beyond that they would
    // run backwards. The list must not be empty, since front and back are read at once.
    Path outline(between(corners.back(), corners.front(), 1 - wear));
    for (std::size_t index = 0; index < corners.size(); ++index)
        outline.curveTo(corners[index], between(corners[index], next(index), wear))
            .lineTo(between(corners[index], next(index), 1 - wear));
    return outline.close();
}

std::vector<Point> lumpCorners(Random& random, Radii size) {
    std::vector<Point> corners;
    const int count = random.whole(6, 9);
    // Corners go round in order of angle, evenly spaced and then jittered. Nine corners lie 40
    // degrees apart, so a jitter of 20 lets neighbours meet but not change places, which would
    // make the outline cross itself.
    for (int corner = 0; corner < count; ++corner)
        corners.push_back(polar(size, 360. * corner / count + random.spread(20)) * random.between(.62, 1.2));
    return corners;
}

/// A network of cracks over a lump, through which its heart shows.
Node crackle(Random& random, Radii size, Colour core, double heat) {
    Node cracks;
    for (int crack = 0; crack < 3; ++crack) {
        // Starts in the upper half of the lump, as negative y is up. The four bends below then go
        // down by .8 to 1.8 of size.y in total, so a crack may run past the lump; the caller clips
        // it to the body.
        Point at{random.spread(size.x * .9), -size.y * random.between(.5, 1)};
        Path course(at);
        for (int bend = 0; bend < 4; ++bend)
            course.lineTo(at = at + Point{random.spread(size.x * .3), size.y * random.between(.2, .45)});
        cracks += line(course, core, .1 + .14 * heat);
    }
    // The same cracks twice: a blurred haze of fixed strength and sharp lines that fade with the
    // heat. At heat 0 only the haze is left.
    return Node{cracks.filtered(blur(.25, .3)).opacity(.8), cracks.opacity(.7 * heat)};
}

/// A broken lump of charcoal: matt grey ash on its back, a glowing heart showing through the
/// cracks and all along its underside. Heat runs from 0 to 1.
Node coal(Random& random, double heat, Radii size) {
    // The corners serve twice, for the body and for the ash crust, so the crust follows the shape
    // of its own lump.
    const std::vector<Point> corners = lumpCorners(random, size);
    const Path body = rounded(corners, random.between(.22, .35));
    // Red turns to ember in step with the heat, but the yellow comes in with its square: at heat
    // .5 its share is only .15, at heat 1 it is .6. Only the hottest coals look yellow.
    const Colour core = mix(mix("#8a200c", ember, heat), whiteHeat, heat * heat * .6);
    const Paint underside =
        linear({{0, "#3a3034"}, {.4, charcoal}, {.7, tone(core, -.45)}, {1, tone(core, -.1 * (1 - heat))}});
    std::vector<Point> crust;
    // Corners below the middle are raised to it before the jitter, so the ash covers the back and
    // leaves the glowing underside bare. With size.y 3, a corner at y 2 ends up between -.6 and
    // .45.
    for (const Point corner : corners)
        crust.push_back({corner.x * .92, std::min(corner.y, 0.) * .95 - size.y * random.between(-.15, .2)});
    const Paint ashen = linear({{0, tone(ash, .1)}, {.7, tone(ash, -.35)}, {1, tone(ash, -.6), .4}});
    const Node heart = glow({0, size.y * .45}, {size.x * .9, size.y * .7}, core, .4 + .6 * heat);
    Node fractures;
    for (int split = 0; split < 3; ++split) {
        const Point from{random.spread(size.x * .7), -size.y * random.between(.3, .9)};
        fractures += line(segment(from, from + Point{random.spread(size.x * .5), random.between(.5, 1.5)}),
                          "#2a2226", .16);
    }
    // Painted from the inside out: body, heart, splits, ash, cracks, rim. The ash thins from .9 to
    // .4 as heat rises, and the cracks lie over it so that they still show through. The turn comes
    // last and is small, which keeps the hot side underneath.
    return Node{fill(body, underside),
                heart.clipped(body),
                fractures.clipped(body),
                fill(rounded(crust, .3), ashen).opacity(.9 - .5 * heat).clipped(body),
                crackle(random, size, core, heat).clipped(body),
                line(body, black, .15).opacity(.45)}
        .rotated(random.spread(20));
}

/// A few big coals heaped round a bare patch of ash, brightest in under the logs.
Node bedOfCoals(Random& random, const Camera& camera, Position foot) {
    std::vector<Point> placed;
    Node bed;
    // Places are drawn at random and thrown away if unfit. The limit of 400 tries guarantees an
    // end, so the bed may hold fewer than twelve coals.
    for (int attempt = 0; attempt < 400 && placed.size() < 12; ++attempt) {
        const Point place{random.spread(31), random.between(5, 33)};
        // Below 1 inside an oval 15 by 10 round (0, 18), which is kept bare. The place (0, 10)
        // gives .8 and is refused.
        const double fromKey = distance({}, {place.x / 15, (place.y - 18) / 10});
        // Above 1 outside an oval 30 by 26 round (0, 30), the outer edge of the heap. The place
        // (20, 20) gives about .77 here and 1.35 above, so it passes both tests.
        const double fromHeart = distance({}, {place.x / 30, (place.y - 30) / 26});
        // Depth counts 1.4 times as much as width. Two coals 6.5 apart in depth measure 9.1 and
        // may stay; 6.5 apart sideways they are too close.
        const auto crowded = [&](Point other) {
            return distance({other.x, other.y * 1.4}, {place.x, place.y * 1.4}) < 8.5;
        };
        if (fromKey < 1 || fromHeart > 1 || std::ranges::any_of(placed, crowded))
            continue;
        placed.push_back(place);
    }
    // Here y is depth into the hearth, so the farthest coals come first and the nearer ones are
    // painted over them.
    std::ranges::sort(placed, [](Point a, Point b) { return a.y > b.y; });
    for (const Point place : placed) {
        // Full under the logs and fading outwards: 1 up to a scaled distance of .2, and 0 from 1.2
        // on. The place (13, 32) is .5 away and gets .7, which makes a heat of .805 before the
        // jitter.
        const double underLogs = std::clamp(1.2 - distance({}, {place.x / 26, (place.y - 32) / 16}), 0., 1.);
        const double heat = std::clamp(.35 + .65 * underLogs + random.spread(.1), 0., 1.);
        const Radii size{random.between(3.6, 5.6), random.between(2.2, 3.4)};
        bed += Node{glow({0, .8}, {size.x * 2.2, size.y * 1.8}, ember, .35 + .6 * heat),
                    coal(random, heat, size).filtered(castShadow({.offset = {0, .6}, .softness = .6}))}
                   .at(camera.at({foot.x + place.x, foot.y + 1, foot.z + place.y}));
    }
    return bed.filtered(grain({.frequency = {.9}, .strength = .35}));
}

/// A groove in the bark; `around` runs from -1 on top of the log to 1 underneath.
struct Groove {
    Path course;
    double around;
};

/// Ridged bark running along the log, broken into plates, packed closer where it turns away.
std::vector<Groove> grooves(Random& random, double length, double radius) {
    constexpr int ridges = 11;
    std::vector<Groove> all;
    for (int ridge = 0; ridge < ridges; ++ridge) {
        // Equal steps of angle round the visible half of the log, flattened to a height, which
        // crowds the ridges near top and bottom. The half step keeps `around` off the very edge:
        // it runs from about -.99 to .99, with ridge 5 at 0.
        const double around = -cosine(180. * (ridge + .5) / ridges), y = radius * around;
        // One pass lays one plate of bark, then a gap. The loop stops 2 short of the end while a
        // plate may reach to within 1 of it, so even the last plate is longer than 1.
        for (double x = -length / 2 + random.between(.5, 3); x < length / 2 - 2;) {
            const double end = std::min(x + random.between(3, 10), length / 2 - 1);
            Path course(Point{x, y + random.spread(.15)});
            for (double along = x + 1.6; along < end; along += 1.6)
                course.lineTo({along, y + random.spread(.28)});
            all.push_back({course.lineTo({end, y + random.spread(.15)}), around});
            x = end + random.between(.3, 1.5);
        }
    }
    return all;
}

Node bark(const std::vector<Groove>& all) {
    Node ridges;
    for (const Groove& groove : all) {
        // How squarely the groove faces the viewer: 1 along the middle, about .14 at the outermost
        // ridges. It needs `around` within -1 to 1, or the root has no value.
        const double facing = std::sqrt(1 - groove.around * groove.around);
        const Colour sheen = groove.around < 0 ? "#7a6656" : mix("#6a2a14", ember, groove.around);
        ridges += line(groove.course, "#0a0606", .18 + .32 * facing).opacity(.9);
        // A lit edge just above the dark groove. Its shift, width and strength shrink with
        // `facing`, so it all but vanishes where the bark turns away.
        ridges += line(groove.course, sheen, .14 + .1 * facing).at(0, -.32 * facing).opacity(.55 * facing);
    }
    return ridges;
}

/// Where the underside has burnt through: glowing fissures that follow the bark.
Node fissures(Random& random, const std::vector<Groove>& all) {
    Node glowing;
    for (const Groove& groove : all) {
        // Only the four lowest ridges qualify, from an `around` of about .54; the next one up has
        // .28. The chance is drawn only for these, so moving the limit also changes the random
        // numbers that later parts receive.
        if (groove.around < .3 || !random.chance(.3))
            continue;
        glowing += Node{line(groove.course, ember, .9).opacity(.55).filtered(blur(.45, .2)),
                        line(groove.course, whiteHeat, .2 + .15 * groove.around)};
    }
    return glowing;
}

/// Flecks of grey-green lichen on the side that has not yet caught.
Node lichen(Random& random, double length, double radius) {
    Node flecks;
    for (int patch = 0; patch < 5; ++patch) {
        // Negative y keeps the patches on the upper side, and .38 of the length keeps their
        // centres away from the ends, where half the length would be the very tip.
        const Point centre{random.spread(length * .38), -radius * random.between(.25, .75)};
        for (int fleck = 0; fleck < 7; ++fleck)
            flecks += dot(centre + Point{random.spread(1.3), random.spread(.5)}, random.between(.18, .42),
                          random.chance(.5) ? "#8e9872" : "#b4b890");
    }
    return flecks.opacity(.75);
}

/// A ring of the tree's years, not quite true.
Path yearRing(Random& random, Radii radii) {
    std::vector<Point> points;
    // Stops at 340 because `rounded` closes the ring itself; a point at 360 would double the first
    // one. With the default wear the ring has no straight parts.
    for (double angle : steps(0, 340, 20))
        points.push_back(polar(radii, angle) * random.between(.96, 1.04));
    return rounded(points);
}

/// The sawn end: pale wood ringed by its years and split by checks, charred round its rim.
Node endGrain(Random& random, Point centre, Radii end) {
    const Radii wood{end.x * .84, end.y * .86};
    Node face{oval({}, end, "#1e1410"),
              oval({}, wood, radial({{0, "#d4a272"}, {.55, "#b07a4a"}, {.9, "#6a3a1e"}, {1, "#2a160c"}}))};
    for (double share : {.18, .32, .45, .57, .68, .78, .88})
        face += line(yearRing(random, {wood.x * share, wood.y * share}), "#6a3e22", .09).opacity(.8);
    for (int check = 0; check < 5; ++check) {
        // The first check opens twice as wide as the other four, so one split stands out. `depth`
        // is the share of the way to the centre: at .3 the tip lies at .7 of the wood's radius.
        const double angle = random.between(0, 360), depth = random.between(.3, .75), gape = check ? 2 : 4;
        const Point tip = polar({wood.x * (1 - depth), wood.y * (1 - depth)}, angle + random.spread(6));
        face += fill(polygon({polar(wood, angle - gape), tip, polar(wood, angle + gape)}), "#2a1408");
    }
    face += dot({}, .25, "#3a2010");
    // The rim glows only in its lower part, to agree with the burning underside of the log.
    face += fill(Path(ring({}, end)), linear({{0, "#302018", .2}, {.6, ember, 0}, {1, ember, .55}}));
    face += ovalLine({}, {end.x * .92, end.y * .93}, linear({{0, ember, 0}, {.7, ember, .1}, {1, whiteHeat}}),
                     .3);
    return face.at(centre);
}

/// A log's outline, seen from the side: a cylinder whose far end curls away and whose near end is cut.
Path logOutline(double length, double radius, double endWidth) {
    constexpr double k = .5523;
    // The straight sides stop short by endWidth so that the rounded ends stay within the length.
    // For a log of 40 by 3.6, endWidth is about 1.51, the sides end at 18.49 and the tip at 20.
    // The length must be at least twice endWidth, or the sides would cross.
    const double near = length / 2 - endWidth, far = -length / 2 + endWidth;
    return Path(Point{far, -radius})
        .lineTo({near, -radius})
        .curveTo({near + k * endWidth, -radius}, {near + endWidth, -k * radius}, {near + endWidth, 0})
        .curveTo({near + endWidth, k * radius}, {near + k * endWidth, radius}, {near, radius})
        .lineTo({far, radius})
        .curveTo({far - k * endWidth, radius}, {far - endWidth, k * radius}, {far - endWidth, 0})
        .curveTo({far - endWidth, -k * radius}, {far - k * endWidth, -radius}, {far, -radius})
        .close();
}

struct LogShape {
    double length, radius;
    bool caught;
};

Node log(Random& random, LogShape shape) {
    // The sawn end's width as seen at a slant. The outline and endGrain take the same value and
    // centre, so the disc fits the log's end exactly.
    const double endWidth = shape.radius * .42;
    const Path outline = logOutline(shape.length, shape.radius, endWidth);
    const Paint round = linear({{0, "#8a5434"},
                                {.06, "#5c4232"},
                                {.18, "#3c2c24"},
                                {.42, "#221818"},
                                {.68, charcoal},
                                {.85, "#42140a"},
                                {1, "#d04a12"}});
    // Made once and handed to both bark and fissures, so that the glow runs in the very grooves
    // that are drawn.
    const std::vector<Groove> all = grooves(random, shape.length, shape.radius);
    Node wood{fill(outline, round), bark(all)};
    if (!shape.caught)
        wood += lichen(random, shape.length, shape.radius);
    wood += fissures(random, all);
    wood += glow({0, shape.radius}, {shape.length * .5, shape.radius * .7}, ember, .45).screened();
    // Only the wood is clipped. The end grain lies over it untouched and covers the place where
    // the bark lines stop.
    return Node{wood.clipped(outline),
                endGrain(random, {shape.length / 2 - endWidth, 0}, {endWidth, shape.radius})}
        .filtered(castShadow({.offset = {0, -.5}, .softness = 1.3, .strength = .8}));
}

/// A flame sways one way and then the other as it rises.
Path tongue(Random& random, double height) {
    const double girth = 1 + height * random.between(.05, .1), phase = random.between(0, 360);
    const double sway = height * random.between(.05, .12);
    std::vector<Point> outline;
    // Goes up one side from the root at -1, over the tip at 0 and down the other side to 1.
    for (double along : steps(-1, 1, .05)) {
        // The width is nothing at the root and the tip and greatest a little under .3 of the way
        // up, because the power pushes the bulge down. Both sides share the sway below, so the
        // tongue bends without growing thicker.
        const double up = 1 - std::abs(along),
                     width = girth * sine(180 * std::pow(up, .55)) * (1.2 - up * .6);
        outline.push_back({sway * up * sine(phase + 400 * up) + std::copysign(width, along), -height * up});
    }
    return polygon(outline);
}

Node flames(Random& random, double height, Colour root, Colour tip, double stride = 2.5) {
    Node sheet;
    for (double x : steps(-20, 20, stride)) {
        // Flames get shorter towards the sides: the factor is 1 in the middle and .375 at 20. Past
        // about 25 it would turn negative and the tongues would hang down.
        const double reach = height * random.between(.3, 1) * (1 - x * x / 640);
        const Paint burning = linear({{0, tip, .3}, {.35, tip, .8}, {.75, root, .9}, {1, root, .3}});
        sheet += fill(tongue(random, reach), burning).at(x + random.spread(1), 0);
    }
    return sheet;
}

} // namespace

Node fire(const Camera& camera, Position foot) {
    // One generator feeds the flames, logs, motes and coals in turn. The items in a braced list
    // are made from first to last, so adding or moving one changes the look of whatever follows
    // it.
    Random random("study fire");
    const Plane floor = camera.plane(foot, {.x = 1}, {.z = 1});
    // Ordered from back to front: the tall flames, the logs, then a low row of flames licking over
    // them, and the sparks.
    const Node blaze{
        glow({0, -18}, {46, 40}, "#ff5a14", .5),
        flames(random, 56, ember, "#b82808").filtered(blur(1.2, .2)).at(0, -4),
        flames(random, 50, "#ffb038", "#f05010").filtered(blur(.25, .2)).at(0, -5),
        flames(random, 36, "#fff0b0", "#ffa028").filtered(blur(.3, .2)).at(0, -5),
        flames(random, 26, whiteHeat, ember, 3.5).filtered(blur(.3, .2)).at(0, -9),
        log(random, {40, 3.6, true}).rotated(-15).at(-10, -10.5),
        log(random, {38, 3.4, true}).scaled(-1, 1).rotated(22).at(11, -11),
        log(random, {52, 4.3, false}).rotated(3).at(-1, -4.6),
        flames(random, 9, whiteHeat, ember, 4).filtered(blur(.4, .2)).at(0, 1).opacity(.8),
        motes(random, {-20, -60, 40, 36}, {.count = 30, .colour = "#ffc860", .radius = .36}),
    };
    // Dark ash on the floor, centred on the same spot that bedOfCoals leaves bare. It is painted
    // twice below to make it darker.
    const Node cinders = glow({0, 0}, {20, 14}, "#171215").at(floor.at({0, 18}));
    return {glow({0, 0}, {42, 24}, ember, .9).at(floor.at({0, 25})),
            blaze.at(camera.at({foot.x, foot.y, foot.z + 35})), cinders, cinders,
            bedOfCoals(random, camera, foot)};
}

} // namespace level1::art::study
