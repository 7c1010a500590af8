// The dome-topped chest at the foot of the bed.
#include "art/level1/bedroom/chest.h"

namespace level1::art::bedroom {
namespace {

// Paints the dome-topped chest in centimetres, with heights counted from the floor and depth from
// the front backwards. chestLid() turns a cross-section of the lid about its hinge, uses
// facesEye() to find the staves turned to the viewer, and hands those to lidOutside() and the full
// section to lidUnderside(). chestBody() paints the tray and the front, and chestGloom() darkens
// the tray while the lid is low. chest() stacks body, gloom, lid and lock in that order;
// chestShadow() is left to the caller, to be drawn beneath.
constexpr Colour camphor = "#966034", lining = "#7c2c44", strapBrass = "#c08438";
constexpr double halfWidth = 52, depth = 46, rim = 46;
constexpr double strapCentre = 47, strapWidth = 6;

/// The right-hand strap of the front, and the foot beneath it.
Node frontStrap() {
    const Paint bevelled = linear({{0, tone(strapBrass, .4)},
                                   {.12, strapBrass},
                                   {.86, tone(strapBrass, -.2)},
                                   {1, tone(strapBrass, -.7)}},
                                  rightwards);
    // The strap ends 4.4 above the floor and the foot is 5.4 high, so they overlap by 1 and no gap
    // shows.
    Node band{spun({{0, 0}, {3.6, 0}, {6.4, 2.6}, {4, 5.4}}, tone(camphor, -.3), 30),
              rect({-strapWidth / 2, -rim, strapWidth, rim - 4.4}, bevelled).stroked(ink, .3, .7)};
    for (double y : steps(3 - rim, -8, 5.6))
        band += knob(.75).at(0, y);
    return band.at(strapCentre, 0);
}

Node tray(Random& random, const Sight& sight) {
    const Rect whole{-halfWidth, 0, 2 * halfWidth, depth}, hollow = whole.inset(2.6);
    const Plane floor = sight.level(trayTop), top = sight.level(rim);
    // Lines on a plane are drawn in picture units, so their widths are multiplied by the size of a
    // centimetre halfway back.
    const double centimetre = sight.scale(depth / 2);
    Node quilting;
    // A seam runs sideways by the full depth of 46. Starting at -100 and going on to 60 therefore
    // covers the floor from -52 to 52 in both diagonals; the excess is clipped.
    for (double x : steps(-100, 60, 9))
        for (const Path& seam : {segment({x, 0}, {x + depth, depth}), segment({x + depth, 0}, {x, depth})})
            quilting += {line(floor(seam), plum, .9 * centimetre).opacity(.14),
                         line(floor(seam), plum, .2 * centimetre).opacity(.35)};
    const Node corners =
        line(floor(hollow), black, 3 * centimetre).opacity(.6).filtered(blur(centimetre, .2));
    const Node inside{fill(top(hollow), tone(lining, -.45)), fill(floor(hollow), face(lining)),
                      quilting.clipped(floor(hollow)), corners};
    // The floor lies 3 below the rim. Clipping it to the hollow at rim height lets the front edge
    // hide its nearest part, and the dark lining shows where the floor does not reach.
    return {board(random, top, whole, tone(camphor, .15)), inside.clipped(top(hollow)), linenInChest(sight)};
}

Node front(Random& random, const Sight& sight) {
    const Plane facing = sight.front(0);
    Node planks;
    // Four planks start at -46, -35.75, -25.5 and -15.25. The last ends at -5, behind the moulding
    // that begins at -8.
    for (double y : steps(-rim, -15, 10.25))
        planks += board(random, facing, {-halfWidth, y, 2 * halfWidth, 10.25},
                        tone(camphor, random.between(-.2, 0)));
    const Node fittings{moulding({-halfWidth, -8}, 2 * halfWidth, {{1.4, .6}, {2.4, 1.4}}, camphor),
                        mirrored(frontStrap()),
                        raised(acanthusScroll(tone(camphor, .3)).scaled(.6, .36).at(0, -12.4), .3)};
    return {planks.filtered(pores()), fittings.at(sight.at({}))};
}

/// The lid on its hinges. A point of its section is measured forwards from the hinge, and up.
struct Lid {
    Sight sight;
    double degrees;

    // The hinge is at the rim, at the back. With the lid shut, section point 46, 0 lands at height
    // 46 and depth 0, the front edge; at 90 degrees it stands at height 92 and depth 46.
    Position at(Point section, double x = 0) const {
        return {x, rim + section.x * sine(degrees) + section.y * cosine(degrees),
                depth - section.x * cosine(degrees) + section.y * sine(degrees)};
    }
    /// The surface between two points of the section, in centimetres from the first.
    Plane stave(Point from, Point to) const {
        // The direction is divided by the length to make a step of one centimetre, so the two
        // points must differ.
        const Position start = at(from), end = at(to);
        const double length = distance(from, to);
        return sight.plane(start, {.x = 1}, {0, (end.y - start.y) / length, (end.z - start.z) / length});
    }
};

// A stave's y axis runs from its first point to its second. If that leads down the picture, the
// side meant to be seen is turned to the eye, so the order of the points matters.
bool facesEye(const Plane& surface) {
    return surface.at({}).yAxis.y > 0;
}

/// From the hinge over the dome to the front edge.
std::vector<Point> lidSection() {
    // Thirteen points: up 4 at the hinge, over a half ellipse and down 4 at the front. The radius
    // of -11 turns the negative sines between 180 and 360 degrees into height, so 270 degrees
    // gives the top at 23, 15.
    std::vector<Point> section{{0, 0}};
    for (double angle : steps(180, 360, 18))
        section.push_back(Point{depth / 2, 4} + polar({depth / 2, -11}, angle));
    section.push_back({depth, 0});
    return section;
}

/// The outline of a strip that runs over the lid, between two points of its section and two places along it.
Path strip(const Lid& lid, const std::vector<Point>& section, double left, double right) {
    std::vector<Point> outline;
    for (Point point : section)
        outline.push_back(lid.sight(lid.at(point, left)));
    // Goes back along the right side in reverse, so that the outline does not cross itself.
    for (auto point = section.rbegin(); point != section.rend(); ++point)
        outline.push_back(lid.sight(lid.at(*point, right)));
    return polygon(outline);
}

Node lidStrap(const Lid& lid, const std::vector<Point>& seen, double x) {
    const double left = x - strapWidth / 2, right = x + strapWidth / 2;
    const Paint gleam = linear({{0, tone(strapBrass, -.5)},
                                {.3, strapBrass},
                                {.56, tone(strapBrass, .7)},
                                {.7, strapBrass},
                                {1, tone(strapBrass, -.4)}});
    Node band{fill(strip(lid, seen, left - .3, right + .8), ink).opacity(.6),
              fill(strip(lid, seen, left, right), gleam),
              fill(strip(lid, seen, left, left + .4), cream).opacity(.4)};
    // One knob in the middle of a stave, on that stave's own plane, so it tilts with the lid.
    for (std::size_t index = 1; index < seen.size(); ++index) {
        const Point from = seen[index - 1], to = seen[index];
        band += knob(.75).at(lid.stave(from, to).at({x, distance(from, to) / 2}));
    }
    return band;
}

/// Staves, painted in the middle with a bunch of roses and bound with brass.
Node lidOutside(const Lid& lid, const std::vector<Point>& seen) {
    // A stave needs two points; with fewer, no part of the outside faces the eye, and seen.back()
    // below would have nothing to return.
    if (seen.size() < 2)
        return {};
    Random random("chest lid");
    const Node painting = stamp(posy(blush).scaled(.86, .66));
    constexpr double paintingFromEdge = 15;
    double fromEdge = 0;
    Node staves, paint;
    // Runs from the front edge towards the hinge, because the painting is placed by its distance
    // from the front.
    for (std::size_t index = seen.size() - 1; index > 0; --index) {
        const Point from = seen[index - 1], to = seen[index];
        const Plane surface = lid.stave(from, to);
        const Rect area{-halfWidth, 0, 2 * halfWidth, distance(from, to)};
        fromEdge += area.height;
        staves += board(random, surface, area, tone(camphor, random.between(-.14, .04)));
        // The painting's centre as this stave measures it, from its hinge side. On the upright
        // front stave, 4 long, it is 4 - 15 = -11; on the next, about 3.6 long, it is about -7.4.
        // Clipped to the staves, the slices join into one picture bent over the dome.
        const Point middle{0, fromEdge - paintingFromEdge};
        const Node medallion{fill(surface(ring(middle, {15.4, 9.8})), gold),
                             fill(surface(ring(middle, {14.8, 9.2})), tone(peacock, -.3)),
                             painting.at(middle).at(surface.at({}))};
        // Grown by .1 so that no line shows between neighbouring slices.
        paint += medallion.clipped(surface(area.inset(-.1)));
    }
    const Paint roundness =
        linear({{0, plum, .7}, {.4, plum, 0}, {.56, cream, .16}, {.7, plum, 0}, {1, plum, .45}});
    Node dome{Node{staves, paint}.filtered(pores()),
              fill(strip(lid, seen, -halfWidth, halfWidth), roundness)};
    for (double x : {-strapCentre, -22., 22., strapCentre})
        dome += lidStrap(lid, seen, x);
    // A strip with a single point is just a line between its two ends, here the edge of the lid.
    return {dome, line(strip(lid, {seen.back()}, -halfWidth, halfWidth), ink, .7 * lid.sight.scale(0))};
}

/// Pleated silk, from the hinge to the front edge.
Node lidLining(const Lid& lid, const std::vector<Point>& section) {
    constexpr double pleat = 4;
    // The silk is stretched flat from hinge to front edge and does not follow the dome.
    const std::vector<Point> stretched{section.front(), section.back()};
    Node pleats;
    // The extra .1 lets neighbouring pleats overlap, which closes the seams.
    for (double x : steps(-halfWidth, halfWidth - pleat, pleat))
        pleats += fill(strip(lid, stretched, x, x + pleat + .1), tube(tone(lining, -.15)));
    return {pleats,
            fill(strip(lid, stretched, -halfWidth, halfWidth), linear({{0, plum, .1}, {1, plum, .6}}))};
}

Node lidUnderside(const Lid& lid, const std::vector<Point>& section) {
    // The points are passed from front to hinge, the reverse of the outside, so this plane faces
    // the eye when the lid is raised far enough.
    const Plane underside = lid.stave(section.back(), section.front());
    if (!facesEye(underside))
        return {};
    const Rect whole{-halfWidth, 0, 2 * halfWidth, depth};
    Path frame = underside(whole);
    // The second outline becomes the hole of the wooden frame through pierced(), so the silk shows
    // inside it.
    frame += underside(whole.inset(2.6));
    Node inside{lidLining(lid, section), shape(frame, face(tone(camphor, .1)), 1).pierced()};
    // Two hinges, from -38 to -28 and from 28 to 38. The plane starts at the front edge, so depth
    // - 2.4 lies beside the hinge line.
    for (double x : {-38, 28})
        inside += shape(underside(Rect{x, depth - 2.4, 10, 2.8}), metal(gold, downwards));
    return inside;
}

} // namespace

Node chestShadow(const Sight& sight) {
    // Reaches 9 past the chest on the left but 5 on the right, and 7 in front but 3 behind.
    return fill(sight.level(0)(Rect{-halfWidth - 9, -7, 2 * halfWidth + 14, depth + 10}), black)
        .opacity(.85)
        .filtered(blur(2.4 * sight.scale(0)));
}

Node chestBody(const Sight& sight) {
    Random random("chest");
    // The lock is drawn at close-up size, 7.4 units to a centimetre, and is scaled back here.
    return {tray(random, sight), front(random, sight),
            lockPlate().scaled(1 / lockScale).at(sight.at(lockCentre))};
}

Node chestLid(const Sight& sight, double degrees) {
    const Lid lid{sight, degrees};
    const std::vector<Point> section = lidSection();
    std::vector<Point> seen;
    for (std::size_t index = 1; index < section.size(); ++index) {
        if (!facesEye(lid.stave(section[index - 1], section[index])))
            continue;
        // The first stave adds both of its ends, the later ones just their far end. This relies on
        // the visible staves following one another without a gap.
        if (seen.empty())
            seen.push_back(section[index - 1]);
        seen.push_back(section[index]);
    }
    return {lidUnderside(lid, section), lidOutside(lid, seen)};
}

Node chestGloom(const Sight& sight, double degrees) {
    // The opacity is .8 with the lid shut, .4 halfway and 0 at openLid, which is therefore the
    // largest angle to pass.
    return fill(sight.level(rim)(Rect{-halfWidth, 0, 2 * halfWidth, depth}), black)
        .opacity(.8 * (1 - degrees / openLid));
}

Node chest(const Sight& sight, double lidAngle) {
    // Any opening of the lid means a solved lock, so the wheels and the open button show; shut,
    // the two halves of the cover hide them.
    const Node lock =
        lidAngle > 0 ? Node{solvedWheels(), lockButton(true).at(lockButtonCentre)} : mirrored(lockCover());
    return {chestBody(sight), chestGloom(sight, lidAngle), chestLid(sight, lidAngle),
            lock.scaled(1 / lockScale).at(sight.at(lockCentre))};
}

} // namespace level1::art::bedroom
