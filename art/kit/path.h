// Outlines. Write a fixed one as SVG path text; build a computed one from points.
#pragma once

#include "art/kit/geometry.h"

#include <string>

namespace kit {

class Path {
public:
    Path(const char* svgText = "");
    Path(Rect rect);
    explicit Path(Point start);

    Path& moveTo(Point point);
    Path& lineTo(Point point);
    Path& curveTo(Point control, Point end);
    Path& curveTo(Point firstControl, Point secondControl, Point end);
    Path& close();
    Path& operator+=(const Path& other);

    const std::string& text() const { return text_; }

private:
    Path& append(char command, std::initializer_list<Point> points);

    std::string text_;
};

Path segment(Point from, Point to);
Path polyline(const std::vector<Point>& points);
Path polygon(const std::vector<Point>& points);

/// An ellipse made of straight pieces, so that a Plane can project it.
Path ring(Point centre, Radii radii);
/// A star with one ray straight up.
Path starburst(int rays, double inner, double outer, Point centre = {});

} // namespace kit
