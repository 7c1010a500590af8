// The court's carving, overlapping scales like a pine cone's, and the ferns and moss that have taken it.
#include "art/level3/court/court.h"

#include <algorithm>

namespace level3::art::court {

namespace {

// Points along a cubic Bézier from a to d, with b and c as its controls. The start is left out and
// the end kept, since each caller has already put the start in its outline; with 4 steps t runs
// .25, .5, .75, 1.
std::vector<Point> cubic(Point a, Point b, Point c, Point d, int steps) {
    std::vector<Point> points;
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps, u = 1 - t;
        points.push_back(a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t));
    }
    return points;
}

// Curves are sampled first and mapped point by point, because bending only a curve's controls
// would not follow a curved or foreshortened surface.
std::vector<Point> mapped(const std::vector<Point>& points, const std::function<Point(Point)>& onto) {
    std::vector<Point> out;
    for (Point p : points)
        out.push_back(onto(p));
    return out;
}

} // namespace

// Only points go through onto: gradients and stroke widths are applied after it, so lines do not
// thin with distance. The size must be above zero, as it sets both the row pitch and the step
// along a row.
Node scales(Rect area, double size, Colour colour, const std::function<Point(Point)>& onto) {
    const double height = size * .78, pitch = height * .52;
    const Paint body = linear({{0, tone(colour, .22)}, {.55, colour}, {1, tone(colour, -.35)}}, {-.4, 1});
    Node rows;
    // The lowest row first: each row's free edges lie over the roots of the row below.
    int row = int((area.height + height) / pitch);
    // Row 0 has its tips on the area's top edge, and the starting row is the last whose roots lie
    // within the bottom. For the clay bowl, size 7 and height 12 give a pitch of about 2.84 and
    // int(17.46 / 2.84) = 6, so seven rows are drawn, from 6 up to 0.
    for (double top = area.y - height + row * pitch; row >= 0; --row, top -= pitch) {
        // Odd rows move half a scale sideways, so tips fall between the scales of the next row;
        // starting a whole size left of the area keeps the shifted rows from leaving a gap.
        const double shift = (row % 2) * size / 2;
        for (double x = area.x - size + shift; x < area.right() + size; x += size) {
            const Point root{x, top}, tip{x, top + height};
            std::vector<Point> outline{root + Point{-size / 2, 0}, root + Point{size / 2, 0}};
            for (Point p : cubic(root + Point{size / 2, 0}, root + Point{size / 2, height * .62},
                                 tip + Point{size * .16, 0}, tip, 4))
                outline.push_back(p);
            for (Point p : cubic(tip, tip + Point{-size * .16, 0}, root + Point{-size / 2, height * .62},
                                 root + Point{-size / 2, 0}, 4))
                outline.push_back(p);
            std::vector<Point> rim{root + Point{size * .46, height * .3}};
            for (Point p : cubic(rim[0], root + Point{size * .42, height * .75},
                                 tip + Point{size * .12, -height * .04}, tip, 4))
                rim.push_back(p);
            // Drawn before the scale's own fill, so only the part hanging past its edge shows, as
            // shade on the row beneath.
            std::vector<Point> under{root + Point{size * .44, height * .7}};
            for (Point p :
                 cubic(under[0], tip + Point{size * .1, height * .1}, tip + Point{-size * .3, height * .08},
                       root + Point{-size * .5, height * .9}, 4))
                under.push_back(p);
            rows += line(polyline(mapped(under, onto)), "#101a16", size * .07).opacity(.32);
            rows += fill(polygon(mapped(outline, onto)), body);
            rows += line(polyline(mapped(rim, onto)), tone(colour, .55), size * .06).opacity(.7);
        }
    }
    // Each side is sampled in tenths so that the clip bends with the surface; the slack in the
    // loop limits keeps the corner despite rounding.
    std::vector<Point> border;
    for (double t = 0; t <= 1.001; t += .1)
        border.push_back(area.point(t, 0));
    for (double t = 0; t <= 1.001; t += .1)
        border.push_back(area.point(1, t));
    for (double t = 1; t >= -.001; t -= .1)
        border.push_back(area.point(t, 1));
    for (double t = 1; t >= -.001; t -= .1)
        border.push_back(area.point(0, t));
    return Node{rows}.clipped(polygon(mapped(border, onto)));
}

// Holding the surface by reference is enough, since every point is mapped before the call returns.
Node scales(Rect area, double size, Colour colour, const Plane& surface) {
    return scales(area, size, colour, [&](Point p) { return surface(p); });
}

Node fernFrond(Random& random, double length, double heading, Colour colour) {
    const double bend = random.between(18, 40) * (random.chance(.5) ? 1 : -1);
    Node frond;
    std::vector<Point> rachis;
    const int leaflets = 14;
    // The bend grows with the square of the share, so the frond leaves the origin on its heading
    // and curls mostly towards the tip.
    for (int i = 0; i <= leaflets; ++i) {
        const double share = double(i) / leaflets;
        rachis.push_back(polar({length * share}, heading + bend * share * share));
    }
    for (int i = 1; i < leaflets; ++i) {
        const double share = double(i) / leaflets;
        // Leaflets shorten towards the tip: for a length of 100, about 28.8 at the first, 16.8
        // halfway and 4.8 at the last.
        const double along = heading + bend * share * share, reach = length * .28 * (1.1 - share);
        const Colour shade = tone(mix(colour, "#9ab050", random.between(0, .4)), random.spread(.12));
        for (int side : {-1, 1}) {
            const double angle = along + side * random.between(55, 75);
            const Point root = rachis[i];
            const Point tip = root + polar({reach}, angle);
            const Point across = polar({reach * .22}, angle + 90);
            frond += fill(Path(root)
                              .curveTo(between(root, tip) + across, tip)
                              .curveTo(between(root, tip) - across, root),
                          side > 0 ? Paint(tone(shade, -.18)) : Paint(tone(shade, .12)));
        }
    }
    frond += line(polyline(rachis), tone(colour, -.35), std::max(.6, length * .018));
    return frond;
}

// Draws from the caller's generator, so adding or dropping a draw here also changes whatever the
// caller draws next.
Node mossPatch(Random& random, Point centre, Radii radii) {
    // Soft cushions packed together: each a lumpy mound, lit on its upper right and dark where it meets
    // the stone. No hard dots: enlarged, it must stay velvet.
    const Colour body = mix(mix(moss, basalt, .3), "#7a9a40", random.between(0, .3));
    Node patch{
        glow(centre + Point{-radii.x * .1, radii.y * .3}, {radii.x * 1.1, radii.y * .75}, "#0c140a", .5)};
    // One mound for every 5 units of half-width, held between 2 and 6: a radius of 24 gives 4, and
    // one of 8 still gives 2.
    const int mounds = std::clamp(int(radii.x / 5), 2, 6);
    for (int k = 0; k < mounds; ++k) {
        const Point middle = centre + Point{random.spread(radii.x * .5), random.spread(radii.y * .35)};
        const Radii size{radii.x * random.between(.45, .7), radii.y * random.between(.45, .7)};
        std::vector<Point> outline;
        for (double degrees = 0; degrees < 360; degrees += 40)
            outline.push_back(middle +
                              polar({size.x * random.between(.85, 1.05), size.y * random.between(.8, 1.1)},
                                    degrees + random.spread(10)));
        const Colour c = tone(body, random.spread(.12));
        // The last stop falls to half opacity, which softens the mound's rim.
        patch += fill(polygon(outline),
                      radial({{0, tone(c, .25)}, {.5, c}, {.85, tone(c, -.3)}, {1, tone(c, -.45), .5}},
                             {.centre = {.62, .3}, .radius = .7}));
    }
    return patch;
}

} // namespace level3::art::court
