// The hall itself: red sandstone walls broken off where the roof fell in, the noon sky above them, the
// cracked floor, the ivy and the rubble along the walls, and the fallen arch stones at the front.
#include "art/level3/hall/hall.h"

#include <algorithm>
#include <cmath>

namespace level3::art::hall {
namespace {

constexpr Colour joint = "#4a2a1e";

/// Courses of sandstone on a wall plane drawn in (along, -height), each block its own shade.
Node ashlar(Random random, const Plane& wall, double from, double to, double bottom, double top,
            double courseHeight = 42) {
    Node blocks, wear;
    int course = 0;
    for (double y = bottom; y < top; y += courseHeight, ++course) {
        const double height = std::min(courseHeight, top - y);
        double x = from - (course % 2) * courseHeight * .8;
        while (x < to) {
            const double width = random.between(courseHeight * 1.5, courseHeight * 2.6);
            const double a = std::max(x, from), b = std::min(x + width, to);
            const Colour colour =
                tone(mix(sandstone, paleSandstone, random.between(0, .7)), random.spread(.12));
            const Path outline = wall(polygon(
                {{a + 1, -y - 1}, {b - 1, -y - 1}, {b - 1, -y - height + 1}, {a + 1, -y - height + 1}}));
            blocks += fill(outline, colour);
            // Weathering rounds the upper edge of each block and darkens the lower.
            blocks += line(wall(segment({a + 2, -y - height + 2}, {b - 2, -y - height + 2})),
                           tone(colour, .3), 1.1);
            blocks += line(wall(segment({a + 1, -y - 2}, {b - 1, -y - 2})), tone(colour, -.35), 1.3);
            if (random.chance(.1)) {
                const double c = random.between(a, b);
                wear +=
                    fill(wall(polygon(
                             {{c, -y - height + 2}, {c + 10, -y - height + 2}, {c + 4, -y - height + 14}})),
                         tone(colour, -.3));
            }
            if (random.chance(.1))
                wear += fill(wall(Path(
                                 ring({random.between(a, b), -y - height * .5}, {random.between(8, 22), 6}))),
                             tone(colour, -.25))
                            .opacity(.5);
            x += width;
        }
    }
    const Path whole = wall(polygon({{from, -bottom}, {to, -bottom}, {to, -top}, {from, -top}}));
    return Node{fill(whole, joint),
                Node{blocks}.filtered(grain({.frequency = {.16, .24}, .strength = .2, .octaves = 2})), wear};
}

/// The broken top of a wall, from one end to the other: (along, height) pairs. It breaks along the courses
/// where whole blocks have fallen, and slants across them where they split.
std::vector<Point> brokenTop(Random random, double from, double to, double high, double low,
                             double course = 42) {
    std::vector<Point> top;
    double x = from, h = high;
    while (x < to) {
        const double share = (x - from) / (to - from);
        const double reach = high - (high - low) * share;
        // Drift towards the reach, a course at a time, sometimes a split block's slope.
        if (random.chance(.45))
            h += (h > reach ? -course : course) * (random.chance(.75) ? 1 : -1);
        const double w = random.between(course * .9, course * 2.4), slant = random.between(4, 22);
        top.push_back({x, h});
        if (random.chance(.4))
            top.push_back({x + w * .5, h + random.spread(course * .35)});
        top.push_back({std::min(x + w - slant, to), h + random.spread(3)});
        x += w;
    }
    top.push_back({to, top.back().y});
    return top;
}

Path wallOutline(const Plane& wall, const std::vector<Point>& top, double from, double to, double bottom) {
    std::vector<Point> outline{{from, -bottom}};
    for (Point p : top)
        outline.push_back({p.x, -p.y});
    outline.push_back({to, -bottom});
    return wall(polygon(outline));
}

/// The sun stands high: it strikes the broken tops of the walls and their upper courses.
Node sunlitTop(const Plane& wall, const std::vector<Point>& top, double reach) {
    Node edge;
    for (std::size_t i = 0; i + 1 < top.size(); ++i) {
        const Point a = top[i], b = top[i + 1];
        edge += fill(wall(polygon({{a.x, -a.y}, {b.x, -b.y}, {b.x, -b.y + reach}, {a.x, -a.y + reach}})),
                     linear({{0, sunWhite, .85}, {1, sunWhite, 0}}));
        edge += line(wall(segment({a.x, -a.y}, {b.x, -b.y})), sunWhite, 1.6);
    }
    return edge;
}

/// Ivy in dark clumps of small leaves, spilling down a wall from its broken top.
Node ivyCurtain(Random random, const Plane& wall, double along, double top, double length, double width) {
    Node stems, leaves;
    // Woody stems first, then leaves along them: pointed, each tipped its own way, darker under the mass.
    for (int i = 0; i < 7; ++i) {
        const double x = along + random.spread(width / 2), reach = length * random.between(.5, 1.05);
        const Point a{x, -top}, b{x + random.spread(10), -(top - reach * .5)},
            c{x + random.spread(16), -(top - reach)};
        stems += line(wall(Path(a).curveTo(b, c)), "#2a2414", 1.1);
    }
    for (int i = 0; i < int(length * width / 40); ++i) {
        const double down = std::pow(random.between(0, 1), .8) * length;
        const double spread = width * (1 - .55 * down / length);
        const Point at{along + random.spread(spread / 2), -(top - down)};
        const double edge = std::abs(at.x - along) / (spread / 2 + 1);
        const Colour c = tone(mix(darkIvy, ivy, random.between(0, 1)), -.25 + .4 * edge + random.spread(.1));
        const double size = random.between(4, 8), turn = random.spread(40);
        std::vector<Point> outline;
        for (const Point p : {Point{0, -1}, Point{.8, -.6}, Point{1, .05}, Point{.35, .15}, Point{0, 1.15},
                              Point{-.35, .15}, Point{-1, .05}, Point{-.8, -.6}}) {
            const Point r{p.x * cosine(turn) - p.y * sine(turn), p.x * sine(turn) + p.y * cosine(turn)};
            outline.push_back(at + r * size);
        }
        leaves += fill(wall(polygon(outline)), linear({{0, tone(c, .2)}, {1, tone(c, -.2)}}));
    }
    return Node{stems,
                Node{leaves}.filtered(castShadow({.offset = {1, 2}, .softness = 1.5, .strength = .5}))};
}

/// Dark streaks where the rain has run down from the broken top.
Node runStains(Random random, const Plane& wall, double from, double to, double top) {
    Node stains;
    for (int i = 0; i < 22; ++i) {
        const double x = random.between(from, to), length = random.between(60, 260),
                     w = random.between(6, 22);
        stains += fill(wall(polygon({{x, -top},
                                     {x + w, -top},
                                     {x + w * .6, -(top - length)},
                                     {x + w * .3, -(top - length)}})),
                       "#1a0c08")
                      .opacity(random.between(.15, .35));
    }
    return stains;
}

Node backWall(const Sight& s) {
    Random random("hall back wall");
    const Plane wall = s.front(backZ);
    std::vector<Point> top = brokenTop(random.fork("top"), -sideX - 20, sideX + 20, 500, 440);
    const Path outline = wallOutline(wall, top, -sideX - 20, sideX + 20, 0);
    return {ashlar(random.fork("blocks"), wall, -sideX - 20, sideX + 20, 0, 600).clipped(outline),
            runStains(random.fork("stains"), wall, -sideX, sideX, 500).clipped(outline),
            sunlitTop(wall, top, 34).clipped(outline),
            ivyCurtain(random.fork("ivy left"), wall, -300, 470, 230, 120).clipped(outline),
            ivyCurtain(random.fork("ivy right"), wall, 340, 460, 160, 90).clipped(outline)};
}

Node sideWall(const Sight& s, double x) {
    Random random(x < 0 ? "hall left wall" : "hall right wall");
    const Plane wall = s.side(x);
    constexpr double nearZ = 60;
    // Broken lower towards the front, where the roof came down first.
    std::vector<Point> top = brokenTop(random.fork("top"), nearZ, backZ, 330, 500, 46);
    std::reverse(top.begin(), top.end());
    std::vector<Point> forwards(top.rbegin(), top.rend());
    const Path outline = wallOutline(wall, forwards, nearZ, backZ, 0);
    Node drawn{ashlar(random.fork("blocks"), wall, nearZ, backZ, 0, 600, 46).clipped(outline),
               sunlitTop(wall, forwards, 40).clipped(outline),
               // The wall's far end is dark where it meets the back wall.
               fill(outline, linear({{0, black, 0}, {.85, black, 0}, {1, black, .35}},
                                    x < 0 ? Point{-1, 0} : rightwards)),
               ivyCurtain(random.fork("ivy"), wall, 470, 430, 260, 140).clipped(outline)};
    if (x > 0)
        drawn += ivyCurtain(random.fork("ivy far"), wall, 650, 470, 200, 80).clipped(outline);
    return drawn;
}

/// The remains of the roof: two rafters still spanning the hall and the stubs of others, dark against the
/// sky, with the hole the sun comes through between them.
Node rafters(const Sight& s) {
    Node drawn;
    const auto rafter = [&](double z, double from, double to, double sag) {
        const Plane under = s.level(wallTop - 20);
        const Point a = s({from, wallTop - 10 + sag, z}), b = s({to, wallTop - 10, z});
        const double thick = 26 * s.scale(z);
        drawn += fill(polygon({a, b, b + Point{0, thick}, a + Point{0, thick}}),
                      linear({{0, "#8a5a3a"}, {.35, "#5a3a26"}, {1, "#2a1a12"}}));
        drawn +=
            fill(under(polygon({{from, z + 10}, {to, z + 10}, {to, z + 24}, {from, z + 24}})), "#24160e");
        drawn += line(segment(a, b), sunWhite, 1.4);
    };
    rafter(720, -sideX - 20, sideX + 20, 0);
    rafter(640, 120, sideX + 20, -30);
    rafter(240, -sideX - 20, -150, -10);
    return drawn;
}

Node floorFlags(const Sight& s) {
    Random random("hall floor");
    const Plane floor = s.level(0);
    Node flags, cracks, moss;
    int row = 0;
    constexpr double depth = 56, gap = 1.6;
    for (double z = 40; z < daisZ; z += depth, ++row) {
        double x = -sideX - random.between(0, 60);
        while (x < sideX) {
            const double w = random.between(70, 120);
            const Colour c = tone(mix(sandstone, umber, random.between(.15, .55)), random.spread(.1));
            // Each flag sits a little askew, its corners worn round, after centuries of roots beneath.
            const double tilt = random.spread(1.5);
            const Path flag = floor(polygon({{x + gap, z + gap + tilt},
                                             {x + w - gap, z + gap - tilt},
                                             {x + w - gap, z + depth - gap - tilt},
                                             {x + gap, z + depth - gap + tilt}}));
            flags += fill(flag, c);
            // The near edge of each flag is worn pale, the far edge lies in the joint's shadow.
            flags += line(floor(segment({x + gap + 2, z + gap + 1}, {x + w - gap - 2, z + gap + 1})),
                          tone(c, .28), .9);
            if (random.chance(.3)) {
                std::vector<Point> crack{{x + random.between(0, w), z + gap}};
                for (int i = 0; i < 5; ++i)
                    crack.push_back(crack.back() + Point{random.spread(16), depth / 5});
                cracks += line(floor(polyline(crack)), "#1a0c06", 1.1);
                cracks += line(floor(polyline(crack)), tone(c, .2), .5).at(0, -1);
            }
            x += w;
        }
        // Moss and grit in the joints, thickest near the walls where the rain runs.
        for (int i = 0; i < 18; ++i) {
            const double mx = random.between(-sideX, sideX);
            const double nearWall = std::abs(mx) / sideX;
            moss += fill(floor(Path(ring({mx, z + random.between(-2, 2)},
                                         {random.between(6, 24) * (.5 + nearWall), 3}))),
                         mix(darkIvy, ivy, random.between(0, 1)))
                        .opacity(.35 + .55 * nearWall);
        }
    }
    const Path whole = floor(polygon({{-sideX, 40}, {sideX, 40}, {sideX, daisZ}, {-sideX, daisZ}}));
    return {fill(whole, "#1e0e08"),
            Node{flags}.filtered(grain({.frequency = {.05, .16}, .strength = .22, .octaves = 2})), cracks,
            moss};
}

/// The forest that has taken the ruin leans in over the broken walls: sunlit leaves against the sky.
Node canopy(const Sight& s) {
    Random random("canopy");
    Node crowns;
    // Crowns of the trees beyond the walls: dense clumps of leaves, sunlit on top, dark beneath.
    struct Crown {
        Position centre;
        double radius;
    };
    for (const Crown crown : {Crown{{-980, 560, 1250}, 300}, Crown{{-700, 640, 1500}, 260},
                              Crown{{960, 580, 1250}, 300}, Crown{{720, 660, 1500}, 240}}) {
        const double k = s.scale(crown.centre.z);
        for (int i = 0; i < 760; ++i) {
            const Point off = polar({random.between(0, crown.radius)}, random.between(0, 360));
            const Point at = s(crown.centre) + Point{off.x * k, off.y * k * .6};
            const double light = std::clamp(.5 - off.y / (crown.radius * 1.4) + random.spread(.25), 0.0, 1.0);
            const double r = random.between(7, 14) * k;
            // Pointed leaves hanging every way, sunlit on their upper faces.
            const Colour c = mix("#1e3218", "#8aa858", light);
            crowns += fill(Path("M0 -1 C.55 -.5 .5 .5 0 1 C-.5 .5 -.55 -.5 0 -1Z"),
                           linear({{0, tone(c, .15)}, {1, tone(c, -.25)}}))
                          .scaled(r * 1.1, r * 1.9)
                          .rotated(random.between(-70, 70) + 180 * (i % 2))
                          .at(at);
        }
    }
    return crowns;
}

Node skyDome(Rect area) {
    return rect(area, linear({{0, "#6a9ccc"}, {.6, "#a8c8e4"}, {1, "#e8f0f0"}}));
}

} // namespace

Node sky(const Sight& s) {
    const Point high = s({0, 900, backZ}), low = s({0, 300, backZ});
    return {skyDome({-200, high.y - 400, 1680, low.y - high.y + 420}),
            glow(s({40, 640, 480}), {300, 140}, "#ffffff", .9),
            // Leaves of the forest that has taken the ruin, leaning in over the broken walls.
            canopy(s)};
}

/// Dry leaves blown in through the broken roof, twigs and grit, drifted against the walls and the flags'
/// edges.
Node litter(const Sight& s) {
    Random random("hall litter");
    const Plane floor = s.level(.5);
    Node drawn;
    for (int i = 0; i < 260; ++i) {
        const double side = random.chance(.5) ? -1 : 1;
        const double x = side * sideX * (1 - std::pow(random.between(0, 1), 1.6)),
                     z = random.between(200, daisZ - 10);
        const double size = random.between(3, 7), turn = random.between(0, 180);
        const Colour c = random.pick<Colour, 4>({"#8a5a2a", "#a06a30", "#6a4020", "#b88a4a"});
        drawn += fill(floor(polygon({{x - size * cosine(turn), z - size * sine(turn) * .6},
                                     {x + size * .4 * sine(turn), z - size * .4 * cosine(turn)},
                                     {x + size * cosine(turn), z + size * sine(turn) * .6},
                                     {x - size * .4 * sine(turn), z + size * .4 * cosine(turn)}})),
                      face(c));
    }
    for (int i = 0; i < 26; ++i) {
        const double x = random.between(-sideX, sideX), z = random.between(220, daisZ - 20);
        const double length = random.between(12, 34), turn = random.between(0, 180);
        drawn += line(floor(segment({x, z}, {x + length * cosine(turn), z + length * sine(turn) * .5})),
                      "#3a2414", random.between(.6, 1.4));
    }
    return drawn;
}

/// Where roots have heaved the floor, a flag has broken and sunk: dark earth shows, with weeds in it, and
/// grass has found the joints nearby.
Node brokenFloor(const Sight& s) {
    Random random("broken floor");
    const Plane floor = s.level(0);
    Node drawn;
    for (const Position at : {Position{-170, 0, 340}, Position{120, 0, 318}, Position{-120, 0, 440}}) {
        std::vector<Point> hole;
        for (double a = 0; a < 360; a += 30)
            hole.push_back(
                {at.x + random.between(26, 40) * cosine(a), at.z + random.between(16, 24) * sine(a)});
        const Path earth = floor(ragged(random, hole));
        drawn += fill(earth, "#1e120a");
        drawn += line(earth, "#c08060", .8).opacity(.5);
        // Shards of the broken flag tipped into it.
        for (int i = 0; i < 3; ++i) {
            const Point c{at.x + random.spread(16), at.z + random.spread(9)};
            drawn +=
                fill(floor(polygon({c + Point{-8, -3}, c + Point{6, -5}, c + Point{9, 3}, c + Point{-5, 5}})),
                     face(tone(mix(sandstone, umber, .3), random.spread(.15))));
        }
        for (int i = 0; i < 9; ++i) {
            const Point root = s({at.x + random.spread(18), 0, at.z + random.spread(10)});
            const double k = s.scale(at.z), h = random.between(6, 16) * k;
            drawn += line(Path(root).curveTo(root + Point{random.spread(3) * k, -h * .6},
                                             root + Point{random.spread(6) * k, -h}),
                          mix(darkIvy, "#6a8a3a", random.between(0, 1)), random.between(.5, 1.1) * k);
        }
    }
    return drawn;
}

Node hallShell(const Sight& s) {
    return {backWall(s),   sideWall(s, -sideX), sideWall(s, sideX), rafters(s),
            floorFlags(s), brokenFloor(s),      litter(s)};
}

Node rubble(const Sight& s) {
    Random random("hall rubble");
    Node heaps;
    // Fallen blocks along both walls, broken and tumbled, some split in two, with grit about them.
    const auto heap = [&](double x, double zFrom, double zTo, int count, double size) {
        for (int i = 0; i < count; ++i) {
            const double z = random.between(zFrom, zTo), w = size * random.between(.5, 1.1);
            const double h = w * random.between(.35, .7), d = w * random.between(.6, 1);
            const double left = x < 0 ? -sideX + random.between(0, 70) : sideX - random.between(0, 70) - w;
            const Colour c = tone(mix(sandstone, paleSandstone, random.between(0, .5)), random.spread(.15));
            const Rect f = s.onStage({left, -h, w, h}, z);
            Random edge = random.fork(std::to_string(i) + std::to_string(int(z)));
            const double chip = edge.between(.1, .45);
            const Path front =
                ragged(edge, {f.point(0, 1), f.point(0, chip), f.point(.3, 0),
                              f.point(1 - chip, edge.between(0, .2)), f.point(1, .5), f.point(1, 1)});
            heaps += Node{glow(s({left + w / 2, 0, z + d / 2}), {w * s.scale(z) * .8, w * s.scale(z) * .22},
                               black, .75),
                          s.faces({left + w * .1, left + w * .9, 0, h * .8, z, z + d}, tone(c, -.12)),
                          fill(front, face(c)),
                          line(Path(f.point(.1, .35)).lineTo(f.point(.9, .3)), tone(c, .25), .8)};
        }
    };
    heap(-1, 520, backZ - 20, 8, 44);
    heap(1, 560, backZ - 20, 6, 42);
    heap(-1, 330, 520, 6, 34);
    heap(1, 330, 430, 3, 34);
    // Chips and grit scattered out across the floor.
    for (int i = 0; i < 120; ++i) {
        const double z = random.between(160, daisZ);
        const double x =
            random.chance(.5) ? random.between(-sideX, -sideX + 160) : random.between(sideX - 160, sideX);
        const Point at = s({x, 0, z});
        const double r = random.between(1.2, 4) * s.scale(z);
        heaps += Node{oval(at + Point{0, r * .3}, {r * 1.1, r * .4}, black).opacity(.5),
                      oval(at, {r, r * .7}, face(tone(sandstone, random.spread(.2))))};
    }
    return Node{heaps}.filtered(grain({.frequency = {.12, .12}, .strength = .2, .octaves = 2}));
}

Node foreground(const Sight& s) {
    // The broken arch the player came in by: two of its stones lie where they fell, just in front, cut off by
    // the foot of the view and dark against the lit floor.
    const auto archStone = [&](double x, double z, double w, double h, double d, Colour c, double chip) {
        Random random = Random("arch stone").fork(std::to_string(int(x)));
        const Rect f = s.onStage({x, -h, w, h}, z);
        const Path front = ragged(random, {f.point(0, 1), f.point(0, .25), f.point(.2, 0),
                                           f.point(1 - chip, 0), f.point(1, chip), f.point(1, 1)});
        const Plane top = s.level(h);
        const Path upper = top(polygon({{x + w * .2, z},
                                        {x + w * (1 - chip), z},
                                        {x + w * .95, z + d * .7},
                                        {x + w * .6, z + d},
                                        {x + w * .15, z + d * .8}}));
        return Node{
            glow(s({x + w / 2, 0, z + d * .6}), {w * s.scale(z) * .8, 40}, black, .9),
            fill(upper, linear({{0, tone(c, -.25)}, {1, tone(c, .1)}})), fill(front, face(c)),
            line(Path(f.point(.08, .6)).curveTo(f.point(.4, .35), f.point(.75, .4)), tone(c, -.45), 3)}
            .filtered(grain({.frequency = {.03, .05}, .strength = .32, .octaves = 2}));
    };
    return {archStone(-176, 228, 56, 62, 56, tone(sandstone, -.25), .3),
            archStone(150, 244, 76, 48, 66, tone(sandstone, -.3), .2)};
}

} // namespace level3::art::hall
