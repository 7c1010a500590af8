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
            if (random.chance(.22)) {
                const double c = random.between(a, b);
                wear +=
                    fill(wall(polygon(
                             {{c, -y - height + 2}, {c + 10, -y - height + 2}, {c + 4, -y - height + 14}})),
                         tone(colour, -.3));
            }
            if (random.chance(.18))
                wear += fill(wall(Path(
                                 ring({random.between(a, b), -y - height * .5}, {random.between(8, 22), 6}))),
                             tone(colour, -.25))
                            .opacity(.5);
            x += width;
        }
    }
    const Path whole = wall(polygon({{from, -bottom}, {to, -bottom}, {to, -top}, {from, -top}}));
    return Node{fill(whole, joint),
                Node{blocks}.filtered(grain({.frequency = {.09, .14}, .strength = .26, .octaves = 2})), wear};
}

/// The broken top of a wall, from one end to the other: (along, height) pairs.
std::vector<Point> brokenTop(Random random, double from, double to, double high, double low) {
    std::vector<Point> top;
    for (double x = from; x <= to + 1; x += random.between(18, 40)) {
        const double share = (x - from) / (to - from);
        const double h = high - (high - low) * share * share;
        top.push_back(
            {std::min(x, to), h + random.spread(26) - (random.chance(.2) ? random.between(20, 60) : 0)});
    }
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
    Node leaves;
    for (int i = 0; i < int(length * width / 90); ++i) {
        const double down = std::pow(random.between(0, 1), .7) * length;
        const double spread = width * (1 - .6 * down / length);
        const Point at{along + random.spread(spread / 2), -(top - down)};
        const Colour c = mix(darkIvy, ivy, random.between(0, 1));
        leaves +=
            fill(wall(polygon({at + Point{-5, 0}, at + Point{0, -5}, at + Point{5, 0}, at + Point{0, 6}})),
                 face(c));
    }
    for (int i = 0; i < 5; ++i) {
        const double x = along + random.spread(width / 2);
        leaves += line(wall(polyline({{x, -top},
                                      {x + random.spread(8), -(top - length * .5)},
                                      {x + random.spread(12), -(top - length * random.between(.7, 1.1))}})),
                       "#3a3020", 1.2);
    }
    return Node{leaves}.opacity(.95);
}

Node backWall(const Sight& s) {
    Random random("hall back wall");
    const Plane wall = s.front(backZ);
    const std::vector<Point> top = brokenTop(random.fork("top"), -sideX - 20, sideX + 20, 540, 470);
    const Path outline = wallOutline(wall, top, -sideX - 20, sideX + 20, 0);
    return {ashlar(random.fork("blocks"), wall, -sideX - 20, sideX + 20, 0, 600).clipped(outline),
            sunlitTop(wall, top, 34).clipped(outline),
            ivyCurtain(random.fork("ivy left"), wall, -300, 470, 230, 120).clipped(outline),
            ivyCurtain(random.fork("ivy right"), wall, 340, 460, 160, 90).clipped(outline)};
}

Node sideWall(const Sight& s, double x) {
    Random random(x < 0 ? "hall left wall" : "hall right wall");
    const Plane wall = s.side(x);
    constexpr double nearZ = 60;
    // Broken lower towards the front, where the roof came down first.
    std::vector<Point> top = brokenTop(random.fork("top"), nearZ, backZ, 300, 520);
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
    for (double z = 40; z < daisZ; z += 70, ++row) {
        double x = -sideX - (row % 2) * 40;
        while (x < sideX) {
            const double w = random.between(90, 150);
            const Colour c = tone(mix(sandstone, umber, random.between(.1, .5)), random.spread(.1));
            flags += fill(
                floor(polygon({{x + 2, z + 2}, {x + w - 2, z + 2}, {x + w - 2, z + 68}, {x + 2, z + 68}})),
                c);
            flags += line(floor(segment({x + 2, z + 68}, {x + w - 2, z + 68})), tone(c, .25), 1);
            if (random.chance(.35)) {
                std::vector<Point> crack{{x + random.between(0, w), z + 2}};
                for (int i = 0; i < 4; ++i)
                    crack.push_back(crack.back() + Point{random.spread(24), 17});
                cracks += line(floor(polyline(crack)), "#22120c", 1.3);
            }
            x += w;
        }
        // Moss and grit in the joints, thickest near the walls where the rain runs.
        for (int i = 0; i < 14; ++i) {
            const double mx = random.between(-sideX, sideX);
            const double nearWall = std::abs(mx) / sideX;
            moss += fill(floor(Path(ring({mx, z + random.between(-3, 3)},
                                         {random.between(6, 26) * (.5 + nearWall), 4}))),
                         mix(darkIvy, ivy, random.between(0, 1)))
                        .opacity(.4 + .5 * nearWall);
        }
    }
    const Path whole = floor(polygon({{-sideX, 40}, {sideX, 40}, {sideX, daisZ}, {-sideX, daisZ}}));
    return {fill(whole, "#3a2016"),
            Node{flags}.filtered(grain({.frequency = {.07, .2}, .strength = .24, .octaves = 2})), cracks,
            moss};
}

Node skyDome(Rect area) {
    return rect(area, linear({{0, "#a8c8e4"}, {.5, "#dce8f0"}, {1, "#fff8ea"}}));
}

} // namespace

Node sky(const Sight& s) {
    const Point high = s({0, 900, backZ}), low = s({0, 300, backZ});
    return {skyDome({-200, high.y - 400, 1680, low.y - high.y + 420}),
            glow(s({40, 700, 500}), {380, 180}, "#ffffff", .8),
            // Leaves of the forest that has taken the ruin, leaning in over the broken walls.
            glow(s({-sideX, 560, 400}), {260, 160}, "#4a6a3a", .8),
            glow(s({sideX + 40, 600, 560}), {300, 140}, "#3e5c34", .8)};
}

Node hallShell(const Sight& s) {
    return {backWall(s), sideWall(s, -sideX), sideWall(s, sideX), rafters(s), floorFlags(s)};
}

Node rubble(const Sight& s) {
    Random random("hall rubble");
    Node heaps;
    // Fallen blocks along both walls, larger towards the front where the wall broke lowest.
    const auto heap = [&](double x, double zFrom, double zTo, int count, double size) {
        for (int i = 0; i < count; ++i) {
            const double z = random.between(zFrom, zTo), w = size * random.between(.5, 1.2);
            const double h = w * random.between(.4, .8), d = w * random.between(.6, 1);
            const double left = x < 0 ? -sideX + random.between(0, 60) : sideX - random.between(0, 60) - w;
            const double lift = random.chance(.4) ? random.between(0, h * .4) : 0;
            const Colour c = tone(mix(sandstone, paleSandstone, random.between(0, .6)), random.spread(.15));
            heaps += Node{
                glow(s({left + w / 2, 0, z + d / 2}), {w * s.scale(z) * .7, w * s.scale(z) * .2}, black, .6),
                s.faces({left, left + w, lift, lift + h, z, z + d}, c),
                rect(s.onStage({left, -(lift + h), w, h}, z), face(c), 1.5)};
        }
    };
    heap(-1, 520, backZ - 20, 7, 46);
    heap(1, 560, backZ - 20, 6, 44);
    heap(-1, 250, 520, 5, 62);
    heap(1, 180, 380, 4, 70);
    // Chips and grit scattered out across the floor.
    for (int i = 0; i < 90; ++i) {
        const double z = random.between(120, daisZ);
        const double x =
            random.chance(.5) ? random.between(-sideX, -sideX + 140) : random.between(sideX - 140, sideX);
        const Point at = s({x, 0, z});
        const double r = random.between(1.5, 5) * s.scale(z);
        heaps += Node{oval(at + Point{0, r * .3}, {r * 1.1, r * .4}, black).opacity(.5),
                      oval(at, {r, r * .7}, face(tone(sandstone, random.spread(.2))))};
    }
    return Node{heaps}.filtered(grain({.frequency = {.12, .12}, .strength = .2, .octaves = 2}));
}

Node foreground(const Sight& s) {
    // The broken arch the player came in by: two of its carved stones lie where they fell, just in front,
    // cut off by the foot of the view.
    const auto archStone = [&](double x, double z, double w, double h, double d, Colour c, bool band) {
        Node stone{glow(s({x + w / 2, 0, z + d * .6}), {w * s.scale(z) * .7, 30}, black, .8),
                   s.faces({x, x + w, 0, h, z, z + d}, tone(c, -.1)),
                   rect(s.onStage({x, -h, w, h}, z), face(c), 3)};
        if (band)
            stone += eyeBand(s.onStage({x + 6, -h + 8, w - 12, 16}, z), c).filtered(carved(2.5));
        return stone.filtered(grain({.frequency = {.04, .07}, .strength = .3, .octaves = 2}));
    };
    return {archStone(-178, 214, 66, 74, 60, tone(sandstone, -.05), true),
            archStone(140, 236, 80, 56, 70, tone(sandstone, -.1), false),
            archStone(-236, 250, 40, 30, 40, sandstone, false)};
}

} // namespace level3::art::hall
