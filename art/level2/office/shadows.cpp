// What the mended lamp does to the room's shape: the hard edge where its shade stops the light on the walls,
// and the shadows that the furniture throws away from the bulb across the linoleum and up the back wall.
#include "art/level2/office/office.h"

#include <algorithm>
#include <cmath>

namespace level2::art::office {
namespace {

/// The bulb sits a little up inside the shade; the shade's rim lets light out only below this slope.
constexpr Position bulb{lampShade.x, lampShade.y + 8, lampShade.z};
constexpr double rimSlope = .42;

/// Where the ray from the bulb through a point meets the floor, in (x, z).
Point ontoFloor(Position p) {
    const double t = bulb.y / std::max(bulb.y - p.y, 1.);
    return {bulb.x + (p.x - bulb.x) * t, bulb.z + (p.z - bulb.z) * t};
}

/// Where it meets the back wall, in (x, -height).
Point ontoBackWall(Position p) {
    const double t = (backWall - bulb.z) / std::max(p.z - bulb.z, 1.);
    return {bulb.x + (p.x - bulb.x) * t, -(bulb.y + (p.y - bulb.y) * t)};
}

double cross(Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

/// The outline round a scatter of points.
std::vector<Point> hull(std::vector<Point> points) {
    std::ranges::sort(points, [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Point> outline(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(outline[k - 2], outline[k - 1], points[i]) <= 0)
            --k;
        outline[k++] = points[i];
    }
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(outline[k - 2], outline[k - 1], points[i]) <= 0)
            --k;
        outline[k++] = points[i];
    }
    outline.resize(k > 0 ? k - 1 : 0);
    return outline;
}

std::vector<Position> corners(Box b) {
    std::vector<Position> all;
    for (double x : {b.left, b.right})
        for (double y : {b.bottom, b.top})
            for (double z : {b.front, b.back})
                all.push_back({x, y, z});
    return all;
}

/// A box's shadow on the floor: its foot and the floor points its top corners throw.
Path floorShadow(Box b) {
    std::vector<Point> points;
    for (Position p : corners(b))
        points.push_back(p.y <= 0 ? Point{p.x, p.z} : ontoFloor(p));
    return camera.level(.4)(polygon(hull(points)));
}

/// A box's shadow on the back wall, from what stands behind the bulb.
Path wallShadow(Box b) {
    std::vector<Point> points;
    for (Position p : corners(b))
        if (p.z > bulb.z + 4)
            points.push_back(ontoBackWall(p));
    for (double x : {b.left, b.right})
        points.push_back({x, 0});
    return backPlane()(polygon(hull(points)));
}

struct Caster {
    Box box;
    double strength;
    bool onWall;
};

/// The furniture as blocks: the chair and the basket are open, so their shadows are thin.
constexpr Caster casters[] = {
    {desk, .62, true},
    {{printerStand.left, printerStand.right, 0, printer.top, printer.front, printer.back}, .5, true},
    {locker, .6, true},
    {{-140, -104, 0, 72, 398, 410}, .32, false},
    {{-186, -154, 0, 36, 506, 518}, .4, true},
    {{196, 300, 0, 88, 292, 352}, .55, false},
    {{-96, -66, desk.top, desk.top + 13, 510, 536}, .5, true},
    {{-286, -206, 0, 72, 546, 552}, .45, true},
    {{138, 162, 0, 42, 350, 362}, .45, false},
};

} // namespace

/// Light falls only below the shade's rim: on a wall this is a curve, highest nearest the lamp.
double rimHeight(double distance) {
    return bulb.y - rimSlope * distance;
}

Path backWallLit() {
    std::vector<Point> outline{{-halfWidth, 0}};
    for (double x : steps(-halfWidth, halfWidth, 20))
        outline.push_back({x, -rimHeight(std::hypot(x - bulb.x, backWall - bulb.z))});
    outline.push_back({halfWidth, 0});
    return backPlane()(polygon(outline));
}

Path rimCurve() {
    std::vector<Point> curve;
    for (double x : steps(-halfWidth, halfWidth, 20))
        curve.push_back({x, -rimHeight(std::hypot(x - bulb.x, backWall - bulb.z))});
    return backPlane()(polyline(curve));
}

Path sideWallLit(double side) {
    const Plane wall = camera.side(side);
    std::vector<Point> outline{{nearest - 100, 0}};
    for (double z : steps(nearest - 100, backWall, 20))
        outline.push_back({z, -rimHeight(std::hypot(side - bulb.x, z - bulb.z))});
    outline.push_back({backWall, 0});
    return wall(polygon(outline));
}

Node lampShadows() {
    const Path floorArea = camera.level(0)(Path(Rect{-halfWidth, 200, 2 * halfWidth, backWall - 200}));
    const Path wallArea = backPlane()(Path(Rect{-halfWidth, -ceiling, 2 * halfWidth, ceiling}));
    Node onFloor, onWall;
    for (const Caster& each : casters) {
        onFloor += fill(floorShadow(each.box), black).opacity(std::min(each.strength * 1.3, .85));
        if (each.onWall)
            onWall += fill(wallShadow(each.box), black).opacity(each.strength * .8);
    }
    return {onFloor.filtered(blur(3, .2)).clipped(floorArea), onWall.filtered(blur(4, .2)).clipped(wallArea)};
}

} // namespace level2::art::office
