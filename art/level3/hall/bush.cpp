// The thorn bush that has grown up through the cracked floor on the right: arching woody stems set with long
// thorns, and deep among them a few spiky orange fruits. The cloth presses the front stems aside.
#include "art/level3/hall/hall.h"

#include <cmath>

namespace level3::art::hall {
namespace {

struct Branch {
    std::vector<Point> course; ///< In centimetres from the root, up negative.
    double width;
    bool front;
};

/// The fruit that the parted stems give access to, from the root.
constexpr Point reachable{fruitAt.x - bushRoot.x, -fruitAt.y};

std::vector<Branch> branches() {
    Random random("thorn bush");
    std::vector<Branch> all;
    const auto grow = [&](Point base, double heading, double length, double width, bool front, auto& self,
                          int depth) -> void {
        Branch b{{base}, width, front};
        Point at = base;
        double h = heading;
        const int steps = 8;
        for (int i = 0; i < steps; ++i) {
            h += random.spread(9) + (h < -90 ? -2.5 : 2.5); // they arch outwards as they grow
            at = at + polar({length / steps}, h);
            b.course.push_back(at);
            if (depth < 2 && i > 1 && i < steps - 1 && random.chance(.22))
                self(at, h + (random.chance(.5) ? 38 : -38), length * .45, width * .6, front, self,
                     depth + 1);
        }
        all.push_back(b);
    };
    for (int i = 0; i < 26; ++i) {
        const bool front = i % 3 != 0;
        const double heading = -90 + random.spread(58);
        grow({random.spread(16), 0}, heading, random.between(110, 190), random.between(2.2, 3.6), front, grow,
             0);
    }
    return all;
}

Point turnedAbout(Point p, Point pivot, double degrees) {
    const Point d = p - pivot;
    return pivot +
           Point{d.x * cosine(degrees) - d.y * sine(degrees), d.x * sine(degrees) + d.y * cosine(degrees)};
}

/// How far a front stem is bent aside once the cloth holds it, in degrees, signed by the side it goes to;
/// 0 for the stems that do not lie across the way in.
double bend(const Branch& b) {
    if (!b.front)
        return 0;
    double nearest = 1e9, side = 0;
    for (Point p : b.course)
        if (const double d = distance(p, reachable); d < nearest)
            nearest = d, side = p.x < reachable.x ? -1 : 1;
    return nearest > 95 ? 0 : side * (62 - nearest * .45);
}

/// A front stem bent aside from the fruit by the cloth: the further it lay across the way in, the more.
Branch parted(const Branch& b, double share) {
    Branch moved = b;
    for (Point& p : moved.course)
        p = turnedAbout(p, b.course.front(), bend(b) * share);
    return moved;
}

Node stem(const Branch& b) {
    const Path course = polyline(b.course);
    Random random("thorns " + std::to_string(b.course.size()) + std::to_string(int(b.course.back().x * 10)));
    Node thorns;
    for (std::size_t i = 1; i < b.course.size(); ++i) {
        const Point a = b.course[i - 1], c = b.course[i];
        const Point along = (c - a) * (1 / std::max(1e-6, distance(a, c)));
        const Point across{-along.y, along.x};
        for (double t = .2; t < 1; t += .45) {
            const Point at = between(a, c, t);
            const double side = random.chance(.5) ? 1 : -1, length = random.between(4, 8);
            const Point tip = at + across * (side * length) + along * (length * .5);
            thorns += fill(polygon({at + along * -1.1, at + along * 1.1, tip}), "#d8c09a");
            thorns += line(segment(at, tip), "#3a2418", .35);
        }
    }
    const double w = b.width;
    return {line(course, "#1a0e08", (w + .9)), line(course, tube(b.front ? thorn : tone(thorn, -.3)), w),
            line(course, "#a08060", w * .25).opacity(.6), thorns};
}

Node leaves(const std::vector<Branch>& all) {
    Random random("thorn leaves");
    Node drawn;
    // Small hard pointed leaves in twos and threes along the stems.
    for (const Branch& b : all)
        for (std::size_t i = 2; i < b.course.size(); ++i)
            for (int leaf = 0; leaf < 3; ++leaf) {
                const Point at = b.course[i] + Point{random.spread(5), random.spread(5)};
                const Colour c = tone(mix(darkIvy, ivy, random.between(0, 1)), random.between(-.3, .1));
                drawn += fill(Path("M0 -1 C.55 -.5 .5 .5 0 1 C-.5 .5 -.55 -.5 0 -1Z"),
                              linear({{0, tone(c, .2)}, {1, tone(c, -.2)}}))
                             .scaled(random.between(2.6, 3.6), random.between(5, 7))
                             .rotated(random.between(0, 360))
                             .at(at);
            }
    return drawn;
}

Node fruitShape(double r) {
    // A round husk covered in short spines, orange going to red.
    Node spines;
    for (double a = 0; a < 360; a += 30)
        spines += fill(polygon({polar({r * .8}, a - 12), polar({r * 1.45}, a), polar({r * .8}, a + 12)}),
                       "#c86a20");
    return {spines, dot({}, r, ball("#e88a30")), dot({-r * .3, -r * .35}, r * .25, "#ffd080").opacity(.7),
            fill(Path("M-1 0 L0 -6 L1 0Z"), "#4a3018").scaled(r / 5).at(0, -r * .9)};
}

/// The cloth wound round the stems bent to the left, bunching them together where her hand pressed them
/// aside: a band of heavy weave round the bundle, the stems showing above and below it, one end hanging.
Node wrappingCloth(const std::vector<Branch>& all, double partedShare) {
    if (partedShare <= 0)
        return {};
    // Where the gathered stems pass, and which way they run there.
    Point middle{}, heading{};
    std::vector<Point> at;
    for (const Branch& b : all)
        if (b.front && bend(b) < 0) {
            const Branch moved = parted(b, partedShare);
            const std::size_t i = std::min<std::size_t>(4, moved.course.size() - 2);
            at.push_back(moved.course[i]);
            heading = heading + (moved.course[i + 1] - moved.course[i - 1]);
        }
    if (at.empty())
        return {};
    for (Point p : at)
        middle = middle + p * (1.0 / at.size());
    const double degrees = std::atan2(heading.y, heading.x) * 180 / 3.14159265358979;
    double half = 8;
    for (Point p : at)
        half = std::max(half, distance(p, middle) * .8 + 5);
    half = std::min(half, 13.0);
    // The band in its own frame: x along the stems, y across them.
    constexpr double length = 30;
    const Colour red = "#9a4430", brown = "#6a4a2a";
    // Its ends flare where the cloth bunches beyond the stems it grips.
    const Path wrap =
        Path(Point{-length / 2, -half})
            .curveTo({-length / 4, -half + 2}, {length / 4, -half + 2}, {length / 2, -half - 1})
            .curveTo({length / 2 + 5, -half * .3}, {length / 2 + 5, half * .4}, {length / 2 + 2, half + 1})
            .curveTo({length / 4, half - 1}, {-length / 4, half - 1}, {-length / 2 - 2, half + 1})
            .curveTo({-length / 2 - 6, half * .4}, {-length / 2 - 5, -half * .3}, {-length / 2, -half})
            .close();
    Node band{
        fill(wrap, linear({{0, tone(red, -.45)}, {.3, tone(red, .2)}, {.55, red}, {1, tone(red, -.5)}}))};
    // The turns of the wrap, each a fold running round the bundle, with a woven stripe of brown.
    for (int turn = 0; turn < 4; ++turn) {
        const double x = -length / 2 + 3 + turn * 6;
        const Path round =
            Path(Point{x - 3, -half - 1}).curveTo({x + 2, -half * .3}, {x - 1, half * .4}, {x + 3, half + 1});
        band += line(round, "#3a140c", 1.4).opacity(.8);
        band += line(round, tone(red, .35), .6).at(-1, 0).opacity(.6);
        if (turn % 2 == 0)
            band += line(round, brown, 1.8).at(2.4, 0).opacity(.7);
    }
    band += line(Path(Point{-length / 2, -half}).curveTo({0, -half - 3}, {length / 2, -half}), "#2a0e08", .8);
    // It comes in with her hand from the lower left, and is pulled tight as the stems give.
    const double arrive = std::min(1.0, partedShare * 2.2);
    const Point from{-70 * (1 - arrive), 60 * (1 - arrive)};
    // The free end hangs down from the lowest corner of the wrap, frayed.
    Point low{};
    double lowest = -1e9;
    for (Point corner : {Point{-length / 2, -half}, Point{length / 2, -half}, Point{length / 2, half},
                         Point{-length / 2, half}}) {
        const Point p{corner.x * cosine(degrees) - corner.y * sine(degrees),
                      corner.x * sine(degrees) + corner.y * cosine(degrees)};
        if (p.y > lowest)
            lowest = p.y, low = p;
    }
    const Path end = Path(low + Point{-4, -2})
                         .curveTo(low + Point{2, 8}, low + Point{-2, 18}, low + Point{1, 28})
                         .lineTo(low + Point{-8, 29})
                         .curveTo(low + Point{-10, 18}, low + Point{-7, 8}, low + Point{-12, -1})
                         .close();
    Node hanging{fill(end, linear({{0, tone(red, -.3)}, {.5, tone(red, .1)}, {1, tone(red, -.45)}}, {1, 0})),
                 line(end, "#2a0e08", .6)};
    for (int thread = 0; thread < 5; ++thread)
        hanging += line(segment(low + Point{-7.5 + thread * 2.1, 28.6},
                                low + Point{-8 + thread * 2.3, 32.0 + thread % 2 * 2}),
                        tone(red, -.1), .6);
    return Node{hanging, band.rotated(degrees)}
        .at(middle + from)
        .filtered(castShadow({.offset = {3, 5}, .softness = 2, .strength = .55}));
}

} // namespace

Node thornBush(const Sight& s, double partedShare) {
    const std::vector<Branch> all = branches();
    // The cloth is wrapped over the stems bent to the left; the others cross in front of it.
    Node back, wrapped, front;
    for (const Branch& b : all)
        (!b.front ? back : bend(b) < 0 && partedShare > 0 ? wrapped : front) += stem(parted(b, partedShare));
    // Two more fruits deep in the bush that no hand will reach.
    Node deep{fruitShape(5).at(reachable + Point{-42, 18}), fruitShape(4.4).at(reachable + Point{36, -30})};
    // Where the stems come up, the floor is heaved and cracked.
    const Node root{glow({0, 0}, {60, 10}, black, .8),
                    fill(Path("M-40 2 L-18 -6 L-4 -10 L12 -8 L34 -3 L46 2Z"), "#2a180e"),
                    line(Path("M-60 4 L-30 -2 L-8 -4"), "#1a0c06", 2),
                    line(Path("M20 -2 L50 0 L80 5"), "#1a0c06", 1.6)};
    const Node drawn{root,
                     Node{back}.opacity(.9),
                     leaves(all),
                     deep,
                     partedShare < 1 ? fruitShape(5.4).at(reachable) : Node{},
                     wrapped,
                     wrappingCloth(all, partedShare),
                     front};
    return drawn.at(s.at(bushRoot));
}

Node thornFruit(const Sight& s) {
    return fruitShape(5.4).at(reachable).at(s.at(bushRoot));
}

} // namespace level3::art::hall
