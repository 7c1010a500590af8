// The dome-topped chest at the foot of the bed.
#include "art/level1/bedroom/chest.h"

#include "art/level1/props.h"

#include <cmath>

namespace level1::art::bedroom {
namespace {

constexpr Colour camphor = "#8e5a30", lining = "#7c2c44", strapBrass = "#b88a40";
constexpr double halfWidth = 52, depth = 46, rim = 46, trayTop = 41;
constexpr double strapCentre = 47, strapWidth = 6;

Node strap(const Plane& surface, double x, double from, double length, double light = 0) {
    const Path outline = surface(Rect{x - strapWidth / 2, from, strapWidth, length});
    const Colour colour = tone(strapBrass, light);
    return fill(
        outline,
        linear({{0, tone(colour, .4)}, {.14, colour}, {.84, tone(colour, -.15)}, {1, tone(colour, -.7)}},
               rightwards));
}

Node tray(Random& random, const Sight& sight) {
    const Rect whole{-halfWidth, 0, 2 * halfWidth, depth}, hollow = whole.inset(2.6);
    const Plane floor = sight.level(trayTop), top = sight.level(rim);
    Node quilting;
    for (double x : steps(-100, 60, 9))
        quilting += Node{line(floor(segment({x, 0}, {x + depth, depth})), plum, 1.6).opacity(.35),
                         line(floor(segment({x + depth, 0}, {x, depth})), plum, 1.6).opacity(.35)};
    Node folded;
    for (double layer : {0., 2.4, 4.8})
        folded += rect({-11 + layer * .2, -3 - layer, 22, 3}, tube(tone(linen, -.1), downwards), 1.4);
    const Node linens{
        contactShadow({12, 3}), folded, shape("M-9.6 -7.6 L-6.6 -14 H13 L11.6 -7.6Z", face(linen), .15),
        line("M1 0 V-7.6 L3 -14", "#5078a0", 1.5).squareEnded(), rose(blush).scaled(.5, .36).at(2, -11)};
    const Node inside{fill(top(hollow), tone(lining, -.55)), fill(floor(hollow), face(lining)),
                      quilting.clipped(floor(hollow))};
    return {board(random, top, whole, tone(camphor, .15)), inside.clipped(top(hollow)),
            linens.at(sight.at({-33, trayTop, 20}))};
}

Node front(Random& random, const Sight& sight) {
    const Plane facing = sight.front(0);
    Node planks;
    for (double y : steps(-rim, -15, 10.25))
        planks += board(random, facing, {-halfWidth, y, 2 * halfWidth, 10.25},
                        tone(camphor, random.between(-.2, 0)));
    const Node foot = spun({{0, 0}, {3.6, 0}, {6.4, 2.6}, {4, 5.4}}, tone(camphor, -.3), 30);
    const Node bands{strap({}, strapCentre, -rim, rim - 5),
                     line("M47 -43 V-8", tone(strapBrass, -.6), 1.9).dotted(5.6).at(.15, .25),
                     line("M47 -43 V-8", tone(gold, .3), 1.5).dotted(5.6), foot.at(45, 0)};
    const Node fittings{moulding({-halfWidth, -8}, 2 * halfWidth, {{1.4, .6}, {2.4, 1.4}}, camphor),
                        mirrored(bands),
                        raised(flourish(tone(camphor, .3)).scaled(.6, .36).at(0, -12.4), .3)};
    return {planks.filtered(pores()), fittings.at(sight.at({}))};
}

/// The lid on its hinges. A point of its section is measured forwards from the hinge, and up.
struct Lid {
    Sight sight;
    double degrees;

    Position at(Point section, double x = 0) const {
        return {x, rim + section.x * sine(degrees) + section.y * cosine(degrees),
                depth - section.x * cosine(degrees) + section.y * sine(degrees)};
    }
    /// The surface between two points of the section, in centimetres from the first.
    Plane stave(Point from, Point to) const {
        const Position start = at(from), end = at(to);
        const double length = distance(from, to);
        return sight.plane(start, {.x = 1}, {0, (end.y - start.y) / length, (end.z - start.z) / length});
    }
};

bool facesEye(const Plane& surface) {
    return surface.at({}).yAxis.y > 0;
}

/// From the hinge over the dome to the front edge.
std::vector<Point> lidSection() {
    std::vector<Point> section{{0, 0}};
    for (double angle : steps(180, 360, 18))
        section.push_back(Point{depth / 2, 4} + polar({depth / 2, -11}, angle));
    section.push_back({depth, 0});
    return section;
}

Node outerStave(Random& random, const Plane& surface, double length, double light) {
    const Rect area{-halfWidth, 0, 2 * halfWidth, length};
    Node stave = board(random, surface, area, tone(camphor, light + random.between(-.12, 0)));
    for (double x : {-strapCentre, -20., 20., strapCentre})
        stave += Node{strap(surface, x, -.1, length + .2, light),
                      Node{dot({.15, .25}, 1, ink).opacity(.6), dot({}, .8, ball(gold))}.at(
                          surface.at({x, length / 2}))};
    return stave;
}

Node innerStave(const Plane& surface, double length, double light) {
    Node pleats;
    for (double x : steps(-halfWidth, halfWidth - 4, 4))
        pleats += fill(surface(Rect{x, -.1, 4.1, length + .2}), tube(tone(lining, light)));
    return pleats;
}

/// The wooden edge of the lid, seen from beneath.
Node lidRim(const Lid& lid) {
    const Plane underside = lid.stave({depth, 0}, {0, 0});
    if (!facesEye(underside))
        return {};
    const Rect whole{-halfWidth, 0, 2 * halfWidth, depth};
    Path frame = underside(whole);
    frame += underside(whole.inset(2.6));
    return {shape(frame, face(tone(camphor, .1)), 1).pierced(),
            mirrored(rect({26, depth - 2.4, 10, 2.4}, metal(gold, downwards)))
                .at(underside.at({0, 0}))
                .clipped(underside(whole))};
}

Node propped(const Sight& sight, const Node& thing, Position foot, Radii shadow) {
    return Node{contactShadow(shadow), thing}.at(sight.at(foot));
}

} // namespace

Node chestShadow(const Sight& sight) {
    return fill(sight.level(0)(Rect{-halfWidth - 9, -7, 2 * halfWidth + 14, depth + 10}), black)
        .opacity(.85)
        .filtered(blur(2.4 * sight.scale(0)));
}

Node chestBody(const Sight& sight) {
    Random random("chest");
    return {tray(random, sight), front(random, sight),
            lockPlate().scaled(1 / lockScale).at(sight.at(lockCentre))};
}

Node chestLid(const Sight& sight, double degrees) {
    Random random("chest lid");
    const Lid lid{sight, degrees};
    const std::vector<Point> section = lidSection();
    Node inside, outside;
    for (double x : {-halfWidth, halfWidth}) {
        std::vector<Point> end;
        for (Point point : section)
            end.push_back(sight(lid.at(point, x)));
        inside += fill(polygon(end), tone(lining, -.6));
    }
    for (std::size_t index = 1; index < section.size(); ++index) {
        const Plane surface = lid.stave(section[index - 1], section[index]);
        const double length = distance(section[index - 1], section[index]);
        const double light = .14 - .045 * std::abs(double(index) - 8);
        const Node stave = outerStave(random, surface, length, light);
        if (facesEye(surface))
            outside += stave;
        else
            inside += innerStave(surface, length, light - .2);
    }
    return {inside, lidRim(lid), outside.filtered(pores())};
}

Node matchboxInChest(const Sight& sight) {
    return propped(sight, prop(Matchbox).scaled(.19).rotated(-6).at(0, -5.4), {-2, trayTop, 19}, {9, 2.6});
}

Node bookInChest(const Sight& sight) {
    return propped(sight, prop(StarBook).scaled(.31).rotated(5).at(0, -14.6), {27, trayTop, 24}, {12, 2.6});
}

Node chestContents(const Sight& sight) {
    return {matchboxInChest(sight), bookInChest(sight)};
}

Node chest(const Sight& sight, bool open) {
    const Node lock =
        open ? Node{solvedWheels(), lockButton(true).at(lockButtonCentre)} : mirrored(lockCover());
    return {chestBody(sight), chestLid(sight, open ? openLid : 0),
            lock.scaled(1 / lockScale).at(sight.at(lockCentre))};
}

} // namespace level1::art::bedroom
