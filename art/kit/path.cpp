// Building outlines as path text.
#include "art/kit/path.h"

#include <fmt/core.h>

namespace kit {

// Collects SVG path commands as text, one letter and its coordinates at a time. The drawing
// methods go through append and return the path itself, so calls can be chained. The free
// functions work out points, and polygon, ring and starburst all end in polyline followed by
// close.
Path::Path(const char* svgText) : text_(svgText) {}
Path::Path(Rect rect)
    : Path(polygon({rect.point(0, 0), rect.point(1, 0), rect.point(1, 1), rect.point(0, 1)})) {}
Path::Path(Point start) {
    moveTo(start);
}

Path& Path::moveTo(Point point) {
    return append('M', {point});
}
Path& Path::lineTo(Point point) {
    return append('L', {point});
}
Path& Path::curveTo(Point control, Point end) {
    return append('Q', {control, end});
}
Path& Path::curveTo(Point firstControl, Point secondControl, Point end) {
    return append('C', {firstControl, secondControl, end});
}
Path& Path::close() {
    return append('Z', {});
}

// The texts are joined as they stand. A path that begins with a move therefore stays a separate
// outline within the result.
Path& Path::operator+=(const Path& other) {
    text_ += other.text_;
    return *this;
}

Path& Path::append(char command, std::initializer_list<Point> points) {
    text_ += command;
    // Coordinates are rounded to hundredths, and the space after each keeps it apart from the next
    // number. Closing passes no points and writes its letter alone.
    for (Point point : points)
        text_ += fmt::format("{:.2f} {:.2f} ", point.x, point.y);
    return *this;
}

Path segment(Point from, Point to) {
    return Path(from).lineTo(to);
}

Path polyline(const std::vector<Point>& points) {
    // An empty list throws std::out_of_range here.
    Path path(points.at(0));
    for (std::size_t index = 1; index < points.size(); ++index)
        path.lineTo(points[index]);
    return path;
}

Path polygon(const std::vector<Point>& points) {
    return polyline(points).close();
}

Path ring(Point centre, Radii radii) {
    std::vector<Point> points;
    // Stops short of 360 because closing the polygon already leads back to the first point.
    for (double angle : steps(0, 359, 7.5))
        points.push_back(centre + polar(radii, angle));
    return polygon(points);
}

Path starburst(int rays, double inner, double outer, Point centre) {
    std::vector<Point> corners;
    // Even corners are tips and odd ones notches. With 5 rays the corners lie 36 degrees apart,
    // and the -90 puts the first tip at the top.
    for (int corner = 0; corner < 2 * rays; ++corner)
        corners.push_back(centre + polar({corner % 2 ? inner : outer}, corner * 180. / rays - 90));
    return polygon(corners);
}

} // namespace kit
