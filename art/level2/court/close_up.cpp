// What every court close-up shares: the room enlarged about a thing, under the court's dusk light.
#include "art/level2/court/court.h"

#include <cmath>

namespace level2::art::court {

View closeUpView(const Shot& shot) {
    const Rect c = closeUp;
    // The last sun comes low over the left wall and rakes across the thing from the left; the right falls
    // into a cold slate shade off the sky, deepest in the lower corner. The room's own light only shapes
    // the distance, so that stone, bronze and iron keep their colours and real darks.
    return {Node{
        enlarged(roomLight(), shot), rect(c, "#4c4844").opacity(.7),
        rect(c, linear({{0, "#ffa060", .8}, {.35, "#f09050", .45}, {.62, "#f09050", 0}}, {1, .25}))
            .screened(),
        glow({c.x + c.width * .28, c.y + c.height * .3}, {c.width * .3, c.height * .32}, "#ffd8a8", .35)
            .screened(),
        rect(c, linear({{0, "#14242a", 0}, {.5, "#14242a", .25}, {1, "#081418", .8}}, {1, .3})),
        // Thrown back off the sunlit right wall: a thin warm rim on the shadow side.
        glow({c.right(), c.y + c.height * .35}, {c.width * .1, c.height * .45}, "#a06040", .4).screened(),
        rect(c, linear({{0, "#0a0a08", 0}, {.68, "#0a0a08", 0}, {1, "#0a0a08", .6}}, downwards)),
        vignette(c, .6)}};
}

Node courtBehind(const Shot& shot, double softness) {
    const Node court{sky(),     paving(),    backWall(),   sideWalls(),     terrace(),   lanterns(),
                     clutter(), basinBack(), plinthBody(), waterCarrier(0), basinFront()};
    const Rect c = closeUp;
    // Past the thing the court sinks into the dusk, so that the thing stands out against it; only the sun's
    // band high on the left still glows through the blur.
    return {
        outOfFocus(enlarged(court, shot), "#4a3c38", softness * 1.7),
        rect(c, linear({{0, "#2a1a10", .4}, {.45, "#1a1a1c", .45}, {1, "#0a0e14", .7}}, {.7, .7})),
        fill(
            polygon({{c.x - 20, c.y - 20}, {c.x + c.width * .7, c.y - 20}, {c.x - 20, c.y + c.height * .55}}),
            "#ffb070")
            .opacity(.18)
            .filtered(blur(40, .3))
            .screened()};
}

Node closeAir(std::string_view name) {
    Random random(name);
    const Rect c = closeUp;
    // Separate streaks of sun slant down from over the west wall at the rays' own angle.
    Node shafts;
    for (int i = 0; i < 5; ++i) {
        const double start = c.x - 120 + i * random.between(90, 150), width = random.between(16, 48);
        const Point along{.93, .37}, across{-.37, .93};
        const Point from{start, c.y - 30}, to = from + along * 1100;
        shafts += fill(
            polygon({from, to, to + across * width, from + across * width}),
            linear({{0, "#ffc890", 0}, {.25, "#ffc890", random.between(.4, .9)}, {.8, "#ffc890", 0}}, along));
    }
    return {shafts.filtered(blur(9, .3)).opacity(.22).screened(),
            glow({c.x + c.width * .2, c.y + c.height * .3}, {c.width * .5, c.height * .4}, "#f0a070", .12),
            motes(random, {c.x, c.y, c.width * .7, c.height * .6},
                  {.count = 70, .colour = "#ffd0a0", .radius = 1.4}),
            motes(random, c, {.count = 30, .colour = "#c8d4e4", .radius = .9})};
}

Node plinthRopes(const Shot& shot) {
    const Point a = camera({basinMiddle.x - plinthHalf, plinthHeight, basinMiddle.z - plinthHalf});
    const Point b = camera({basinMiddle.x + plinthHalf, 0, basinMiddle.z - plinthHalf});
    const Rect field{a.x + 4, a.y + 2, b.x - a.x - 8, b.y - a.y - 64};
    Node ropes;
    for (double y : {field.y, field.bottom()}) {
        std::vector<Point> course;
        for (double x = field.x; x <= field.right() + .01; x += field.width / 8)
            course.push_back(enlarged(Point{x, y}, shot));
        ropes += coiledRope(course, 5 * shot.zoom * .8, lavenderStone, "plinth rope");
    }
    return ropes;
}

Node coiledRope(const std::vector<Point>& course, double thickness, Colour stone, std::string_view seed) {
    Random random(seed);
    Node strands;
    const double pitch = thickness * .8;
    double carried = 0;
    for (std::size_t i = 1; i < course.size(); ++i) {
        const Point from = course[i - 1], to = course[i];
        const double length = distance(from, to);
        if (length < .1)
            continue;
        const Point along = (to - from) * (1 / length), across{-along.y, along.x};
        double at = carried;
        for (; at < length; at += pitch) {
            const Point middle = from + along * at;
            const Point a = middle + across * (thickness * .42) - along * (pitch * .5),
                        b = middle - across * (thickness * .42) + along * (pitch * .5);
            const Path coil = Path(a).curveTo(middle + across * (thickness * .15) + along * (pitch * .2), b);
            strands += line(coil, tone(stone, -.1), pitch * .66);
            strands +=
                line(coil, tone(stone, .4), pitch * .22).at(across * (pitch * .18) - along * (pitch * .14));
            strands += line(Path(a + along * (pitch * .5))
                                .curveTo(middle + along * (pitch * .7), b + along * (pitch * .5)),
                            "#2a221c", pitch * .12)
                           .opacity(.8);
            // Lime left in the grooves.
            if (random.chance(.35))
                strands += dot(middle + along * (pitch * .45) + across * random.spread(thickness * .3),
                               random.between(.04, .1) * thickness, "#e4ddd0");
        }
        carried = at - length;
    }
    return Node{line(polyline(course), "#2a221c", thickness * 1.1),
                line(polyline(course), tube(stone, {0, 1}), thickness),
                Node{strands}.clipped(Path(closeUp.inset(-40))),
                // The rope is round: its top catches the sky, its underside sinks into shade.
                line(polyline(course),
                     linear({{0, "#fff0e0", .3}, {.4, "#fff0e0", 0}, {.6, ink, 0}, {1, ink, .55}}, {0, 1}),
                     thickness)}
        .filtered(grain({.frequency = {.4}, .strength = .15}));
}

} // namespace level2::art::court
