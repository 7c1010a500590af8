// Flat geometry in stage units. x runs right and y runs down; angles are degrees, clockwise.
#pragma once

#include <span>

namespace platform {

struct Point {
    double x = 0, y = 0;

    bool operator==(const Point&) const = default;
};

constexpr Point operator+(Point from, Point offset) {
    return {from.x + offset.x, from.y + offset.y};
}
constexpr Point operator-(Point to, Point from) {
    return {to.x - from.x, to.y - from.y};
}
constexpr Point operator*(Point point, double factor) {
    return {point.x * factor, point.y * factor};
}

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }
    bool operator==(const Rect&) const = default;
};

inline constexpr Rect stageArea{0, 0, 1920, 1080};

/// An empty rectangle adds nothing.
Rect united(Rect first, Rect second);
Rect intersected(Rect first, Rect second);
/// Whether the two share some area: rectangles that only touch do not.
bool overlap(Rect first, Rect second);
constexpr Rect movedBy(Rect area, Point offset) {
    return {area.x + offset.x, area.y + offset.y, area.width, area.height};
}
Rect grown(Rect area, double margin);
Rect boundsOf(std::span<const Point> points);

/// Where a clip stands in its parent, and how solid it is.
struct Pose {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;

    bool operator==(const Pose&) const = default;
};

struct Transform {
    Point xAxis{1, 0}, yAxis{0, 1}, origin{};

    static Transform of(const Pose& pose);

    Point operator()(Point point) const { return xAxis * point.x + yAxis * point.y + origin; }
    /// The bounding box of the transformed rectangle.
    Rect operator()(Rect area) const;
    /// `inner` first, then this one.
    Transform operator*(const Transform& inner) const;
    double determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// A flattened transform has no inverse and gives the identity.
    Transform inverse() const;
    bool operator==(const Transform&) const = default;
};

} // namespace platform
