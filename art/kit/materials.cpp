// The paints and filters of wood, metal and wear.
#include "art/kit/materials.h"

#include "art/kit/document.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/core.h>

namespace kit {
namespace {

// Outer and inner rectangles are both listed this way, so equal indices mean matching corners.
std::array<Point, 4> clockwiseCorners(Rect area) {
    return {area.point(0, 0), area.point(1, 0), area.point(1, 1), area.point(0, 1)};
}

/// Four mitred strips inside a rectangle. The tones run top, right, bottom, left.
Node mitredBevel(Rect area, double width, Colour colour, std::array<double, 4> tones, const Plane& surface) {
    const auto outer = clockwiseCorners(area);
    const auto inner = clockwiseCorners(area.inset(width));
    Node strips;
    // Each strip runs along one side and is cut at both ends from the outer corner to the inner
    // one. After side 3 the next corner wraps round to 0.
    for (int side = 0; side < 4; ++side) {
        const int next = (side + 1) % 4;
        strips += fill(surface(polygon({outer[side], outer[next], inner[next], inner[side]})),
                       tone(colour, tones[side]));
    }
    return strips;
}

/// The right-hand edge of a lathe shape, bottom to top.
std::vector<Point> rightEdge(Profile profile) {
    std::vector<Point> edge;
    for (Girth girth : profile)
        edge.push_back({girth.radius, -girth.height});
    return edge;
}

/// Goes up the edge and back down a copy squeezed towards the axis; -1 gives the whole silhouette.
std::vector<Point> thereAndBack(const std::vector<Point>& edge, double squeeze) {
    // For the edge (10, 0), (6, -20), a squeeze of -1 adds (-6, -20) and (-10, 0), which gives a
    // closed outline once the ends are joined.
    std::vector<Point> outline = edge;
    for (auto point = edge.rbegin(); point != edge.rend(); ++point)
        outline.push_back({point->x * squeeze, point->y});
    return outline;
}

// Replaces every corner by two points, a quarter and three quarters along each segment, and keeps
// the two ends, so the number of points doubles. There must be at least one.
std::vector<Point> withCornersCut(const std::vector<Point>& points) {
    std::vector<Point> smoother{points.front()};
    for (std::size_t index = 1; index < points.size(); ++index)
        for (double share : {.25, .75})
            smoother.push_back(between(points[index - 1], points[index], share));
    smoother.push_back(points.back());
    return smoother;
}

/// The tone of polished metal a given share of the way across it.
double reflection(double across) {
    struct Key {
        double across, tone;
    };
    // The keys must stay in rising order for the binary search. The sharp swings between light and
    // dark are what make the surface look polished.
    constexpr Key keys[] = {{0, -.5},   {.12, -.05}, {.26, .9},  {.38, .1},
                            {.55, -.3}, {.72, -.75}, {.9, -.15}, {1, -.6}};
    // Finds the first key beyond the given place, so the place must be at least 0 and less than 1
    // for there to be a key on either side. At .19, halfway between .12 and .26, the tone is
    // halfway between -.05 and .9, or .425.
    const Key* after = std::ranges::upper_bound(keys, across, {}, &Key::across);
    const Key* before = after - 1;
    return std::lerp(before->tone, after->tone, (across - before->across) / (after->across - before->across));
}

} // namespace

Paint face(Colour colour) {
    return linear({{0, tone(colour, .1)}, {.45, colour}, {1, tone(colour, -.3)}}, {.35, 1});
}

// The darkest stop lies short of the far edge, which is a little lighter again, as a round thing
// is when its surroundings reflect on it. The metal and ball paints do the same.
Paint tube(Colour colour, Point direction) {
    return linear({{0, tone(colour, -.45)},
                   {.25, tone(colour, .28)},
                   {.5, colour},
                   {.88, tone(colour, -.62)},
                   {1, tone(colour, -.4)}},
                  direction);
}

Paint metal(Colour colour, Point direction) {
    return linear({{0, tone(colour, -.55)},
                   {.16, colour},
                   {.28, tone(colour, .85)},
                   {.42, colour},
                   {.72, tone(colour, -.65)},
                   {.9, tone(colour, -.1)},
                   {1, tone(colour, -.6)}},
                  direction);
}

Paint ball(Colour colour) {
    return radial({{0, tone(colour, .6)}, {.35, colour}, {.85, tone(colour, -.65)}, {1, tone(colour, -.45)}},
                  {.centre = {.38, .32}, .radius = .72});
}

Node shape(const Path& outline, const Paint& paint, double edge) {
    return fill(outline, paint).stroked(ink, edge, .6);
}

Node block(Rect area, Colour colour, double edge) {
    // The outline reaches half an edge inwards, and the light line, centred one full edge in,
    // starts exactly where it stops. It follows the left side and the top.
    const Rect inner = area.inset(edge);
    const Path litEdges = polyline({inner.point(0, 1), inner.point(0, 0), inner.point(1, 0)});
    return {shape(area, face(colour), edge), line(litEdges, tone(colour, .55), edge).opacity(.5)};
}

Node panel(Rect area, Colour colour, double bevel, const Plane& surface) {
    // The outer bevel takes one width and the field starts at 1.8, so .8 of the dark ground stays
    // bare as a groove. With a bevel of 10 the strip covers 0 to 10, the groove 10 to 18 and the
    // field's own rim 18 to 24.
    const Rect field = area.inset(1.8 * bevel);
    return {
        fill(surface(area), face(tone(colour, -.35))),
        mitredBevel(area, bevel, colour, {-.7, -.05, .28, -.5}, surface),
        fill(surface(field), face(colour)),
        mitredBevel(field, .6 * bevel, colour, {.3, -.5, -.65, .14}, surface),
    };
}

Node moulding(Point topLeft, double width, std::initializer_list<Course> courses, Colour colour) {
    Node stack;
    double y = topLeft.y;
    double shadowHeight = 0;
    for (const auto [height, overhang] : courses) {
        stack +=
            shape(Rect{topLeft.x - overhang, y, width + 2 * overhang, height}, tube(colour, downwards), .4);
        y += height;
        // Overwritten by each course, so the last one decides how far the shadow falls: a height
        // of 6 gives 14.
        shadowHeight = 2 * height + 2;
    }
    // Starts below the last course and keeps to the width of the moulding without overhangs, since
    // it falls on the surface behind.
    stack += rect({topLeft.x, y, width, shadowHeight}, linear({{0, ink, .55}, {1, ink, 0}}));
    return stack;
}

Node turned(Profile profile, const Paint& paint) {
    const std::vector<Point> edge = rightEdge(profile);
    const std::vector<Point> points = thereAndBack(edge, -1);
    // The profile points act as control points and the curve passes through the midpoints between
    // them, so neighbouring pieces join without a kink. Only the first and last points are touched
    // exactly. The profile must not be empty.
    Path outline(points.front());
    for (std::size_t index = 1; index < points.size(); ++index)
        outline.curveTo(points[index - 1], between(points[index - 1], points[index]));
    Node piece = shape(outline.lineTo(points.back()).close(), paint, .5);

    // A dark groove at every neck.
    for (std::size_t index = 1; index + 1 < edge.size(); ++index) {
        const auto [radius, y] = edge[index];
        // A neck is strictly narrower than both neighbours, so a straight stretch gets no groove,
        // and neither do the ends. The groove's control point hangs .4 of the radius lower, so the
        // line itself sags by .2: a radius of 10 dips 2.
        if (radius < std::min(edge[index - 1].x, edge[index + 1].x))
            piece += line(Path(Point{-radius, y}).curveTo({0, y + radius * .4}, {radius, y}), ink, .65)
                         .opacity(.55);
    }
    return piece;
}

Node spun(Profile profile, Colour colour, int bands) {
    // Three rounds of cutting turn 5 points into 40, enough for the straight pieces to pass for a
    // curve.
    const std::vector<Point> edge = withCornersCut(withCornersCut(withCornersCut(rightEdge(profile))));
    Node piece;
    for (int band = 0; band < bands; ++band) {
        const double across = double(band) / bands;
        // Each band covers everything from its own left edge to the right side, and the next is
        // painted over it, leaving one strip visible. Four bands use squeezes of -1, -.5, 0 and
        // .5; the overlap prevents hairline gaps.
        piece += fill(polygon(thereAndBack(edge, 2 * across - 1)), tone(colour, reflection(across)));
    }
    return piece;
}

// Grey noise centred on one half, multiplied in and doubled, so that the average colour is kept.
Filter grain(Grain settings) {
    // The offset keeps a noise value of one half at one half for any strength. A strength of .45
    // maps 0 to 1 on to .275 to .725, which after doubling multiplies the paint by .55 to 1.45.
    const std::string toGrey = fmt::format("{:g} 0 0 0 {:g}", settings.strength, .5 - settings.strength / 2);
    // The seed is fixed, so equal settings give the same grain each time. Its red channel alone
    // feeds all three colours, which keeps the noise grey.
    return defineFilter(
        fmt::format(
            R"(<feTurbulence type="fractalNoise" baseFrequency="{0:g} {1:g}" numOctaves="{2}" seed="3"/>
            <feColorMatrix values="{3} {3} {3} 0 0 0 0 1"/>
            <feComposite in2="SourceGraphic" operator="arithmetic" k1="1"/>
            <feColorMatrix values="2 0 0 0 0  0 2 0 0 0  0 0 2 0 0  0 0 0 1 0"/>)",
            settings.frequency.x, settings.frequency.y, settings.octaves, toGrey),
        .03);
}

// The noise changes quickly across and slowly downwards, which draws it out into upright streaks;
// swapping the two frequencies lays them flat.
Filter uprightWood() {
    return grain({.frequency = {.5, .02}, .strength = .45});
}
Filter lyingWood() {
    return grain({.frequency = {.02, .5}, .strength = .45});
}

Filter relief(Relief settings) {
    // With y pointing down, an azimuth of 225 degrees puts the light at the upper left. Both
    // lighting steps use it, so shade and shine agree.
    constexpr const char* sun = R"(<feDistantLight azimuth="225" elevation="42"/>)";
    // The blurred alpha serves as a height map, so the drawing bulges at its edges. The shading
    // multiplies the drawing, the shine is added on top, and the last step trims the light back to
    // the silhouette.
    return defineFilter(fmt::format(R"(<feGaussianBlur in="SourceAlpha" stdDeviation="{0:g}" result="height"/>
        <feDiffuseLighting in="height" surfaceScale="{1:g}" diffuseConstant="1.3">{3}</feDiffuseLighting>
        <feComposite in2="SourceGraphic" operator="arithmetic" k1="1" result="shaded"/>
        <feSpecularLighting in="height" surfaceScale="{1:g}" specularConstant="{2:g}" specularExponent="26"
            lighting-color="#ffe9b8">{3}</feSpecularLighting>
        <feComposite in2="shaded" operator="arithmetic" k2="1" k3="1"/>
        <feComposite in2="SourceAlpha" operator="in"/>)",
                                    settings.softness, settings.depth, settings.shine, sun));
}

Node figure(Random& random, Rect area, int lineCount, const Plane& surface) {
    constexpr Colour streaks[] = {ink, ink, "#e0a060"};
    // In shares of the area, not in units: between .2 and .8 across and between .3 and .7 down.
    const Point knot = random.within({.2, .3, .6, .4});
    Node lines;
    for (int index = 0; index < lineCount; ++index) {
        // Every line gets a slot of its own and a random place within it, which avoids both bare
        // patches and even rows. With 10 lines, index 3 and a draw of .5 give .35.
        const double down = (index + random.between(0, 1)) / lineCount;
        const double phase = random.between(0, 1.5);
        std::vector<Point> course;
        for (double across : steps(0, 1, .02)) {
            // The area's own position shifts the wave, so boards in different places do not wander
            // alike.
            const double wander = .018 * std::sin(11 * (across + area.x / area.width) + phase);
            // One at the knot itself, fading along the board and away from it on either side.
            const double nearness =
                std::exp(-std::pow(9 * (across - knot.x), 2) - 5 * std::abs(down - knot.y));
            // Lines above the knot are pushed up and lines below it down, so they part round it. A
            // line .1 below moves by about .08 of the height where it passes the knot, and one far
            // off hardly at all.
            const double swerve = std::copysign(.13, down - knot.y) * nearness;
            course.push_back(surface(area.point(across, down + wander + swerve)));
        }
        const Colour colour = random.pick(streaks);
        const double width = random.between(.5, 2);
        lines += line(polyline(course), colour, width).opacity(random.between(.08, .24));
    }
    return lines;
}

Node scuffs(Random& random, Rect area, Scuffs settings) {
    Node marks;
    for (int index = 0; index < settings.count; ++index) {
        const Point start = random.within(area);
        // Scuffs run mostly sideways, with about a third as much reach up and down. The braces
        // draw x before y, which keeps the random sequence fixed.
        const Point run{random.spread(settings.length), random.spread(settings.length * .35)};
        marks +=
            line(segment(start, start + run), "#ffe2b0", settings.width).opacity(random.between(.08, .3));
    }
    return marks;
}

Path ragged(Random& random, std::vector<Point> corners) {
    // Each pass keeps the corners and adds a shifted midpoint between neighbours, so 4 corners
    // become 8, 16 and then 32.
    for (int pass = 0; pass < 3; ++pass) {
        std::vector<Point> rougher;
        for (std::size_t index = 0; index < corners.size(); ++index) {
            const Point from = corners[index];
            // The remainder joins the last corner to the first, so the closing edge is roughened
            // too.
            const Point to = corners[(index + 1) % corners.size()];
            // The shift shrinks with the edge: 22 for a length of 100, about half that in the next
            // pass. Large bends thus come first and fine ones follow.
            const double reach = distance(from, to) * .22;
            rougher.push_back(from);
            rougher.push_back(between(from, to) + Point{random.spread(reach), random.spread(reach)});
        }
        // Replaced only after the pass, because the loop still reads the old corners.
        corners = rougher;
    }
    return polygon(corners);
}

} // namespace kit
