// Joining rectangles and transforms.
#include "platform/display/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

// Combines rectangles and builds, chains and inverts the transforms that place clips. A transform
// holds the images of the two unit axes and of the origin, so applying one is a weighted sum of
// the axes plus the origin. Rectangles are transformed by way of their four corners and
// boundsOf(), and so stay upright.
Rect united(Rect first, Rect second) {
    if (first.empty() || second.empty())
        return first.empty() ? second : first;
    const double x = std::min(first.x, second.x), y = std::min(first.y, second.y);
    return {x, y, std::max(first.right(), second.right()) - x, std::max(first.bottom(), second.bottom()) - y};
}

// Sizes are held at 0 or more: spans of 0 to 10 and 20 to 30 give x 20 and width 0, which counts
// as empty.
Rect intersected(Rect first, Rect second) {
    const double x = std::max(first.x, second.x), y = std::max(first.y, second.y);
    return {x, y, std::max(0., std::min(first.right(), second.right()) - x),
            std::max(0., std::min(first.bottom(), second.bottom()) - y)};
}

bool overlap(Rect first, Rect second) {
    return !intersected(first, second).empty();
}

Rect grown(Rect area, double margin) {
    return {area.x - margin, area.y - margin, area.width + 2 * margin, area.height + 2 * margin};
}

Rect boundsOf(std::span<const Point> points) {
    if (points.empty())
        return {};
    // Starting from a real point keeps (0, 0) out of a box that lies far from it.
    Point least = points[0], most = points[0];
    for (Point point : points) {
        least = {std::min(least.x, point.x), std::min(least.y, point.y)};
        most = {std::max(most.x, point.x), std::max(most.y, point.y)};
    }
    return {least.x, least.y, most.x - least.x, most.y - least.y};
}

Transform Transform::of(const Pose& pose) {
    // Gives the same axes as below without the trigonometry.
    if (pose.rotation == 0)
        return {{pose.scaleX, 0}, {0, pose.scaleY}, {pose.x, pose.y}};
    const double radians = pose.rotation * std::numbers::pi / 180;
    const double sine = std::sin(radians), cosine = std::cos(radians);
    // As y runs down, this turns clockwise: at 90 degrees the x axis becomes (0, 1), pointing
    // down.
    return {Point{cosine, sine} * pose.scaleX, Point{-sine, cosine} * pose.scaleY, {pose.x, pose.y}};
}

Rect Transform::operator()(Rect area) const {
    const Transform& place = *this;
    const Point corners[] = {place(Point{area.x, area.y}), place(Point{area.right(), area.y}),
                             place(Point{area.x, area.bottom()}), place(Point{area.right(), area.bottom()})};
    const Rect box = boundsOf(corners);
    // An empty area stays empty. A turned line would otherwise gain a box with a real area and
    // begin to overlap things.
    return area.empty() ? Rect{corners[0].x, corners[0].y, 0, 0} : box;
}

Transform Transform::operator*(const Transform& inner) const {
    // Axes are directions, so they are turned and scaled but not shifted; only the inner origin
    // goes through the full transform.
    const auto turned = [this](Point axis) { return xAxis * axis.x + yAxis * axis.y; };
    return {turned(inner.xAxis), turned(inner.yAxis), (*this)(inner.origin)};
}

Transform Transform::inverse() const {
    const double area = determinant();
    if (area == 0)
        return {};
    Transform back{Point{yAxis.y, -xAxis.y} * (1 / area), Point{-yAxis.x, xAxis.x} * (1 / area)};
    // The origin of `back` is still zero here, so this applies the axes alone. Scale 2 with origin
    // (10, 0) gives axes of .5 and origin (-5, 0), which sends (10, 0) back to (0, 0).
    back.origin = back(origin) * -1;
    return back;
}

} // namespace platform
