// The night beyond the glass: the moon and a band of stars, the ranges paling into haze, the dry river bed
// far below with its bridge and boat, the sluice house, and the dam's own parapet just outside.
#include "art/level2/lamp_room/lamp_room.h"

#include <algorithm>

namespace level2::art::lamp_room {
namespace {

constexpr double horizonY = 300;

/// Far hills against the moonlit sky, layered paler with distance, each ridge rimmed by the moon.
Node hills(Random& random, double base, double reach, Colour colour, double rim) {
    std::vector<Point> ridge;
    double height = random.between(0, reach);
    for (double x = -10; x <= 1290; x += 14) {
        height = std::clamp(height + random.spread(reach * .18), 0.0, reach);
        ridge.push_back({x, base - height});
    }
    std::vector<Point> outline = ridge;
    outline.push_back({1290, horizonY + 60});
    outline.push_back({-10, horizonY + 60});
    // The flanks that face the moon, paler under each summit.
    Node flanks;
    for (std::size_t i = 1; i + 1 < ridge.size(); ++i) {
        const Point peak = ridge[i];
        if (peak.y < ridge[i - 1].y && peak.y <= ridge[i + 1].y)
            flanks +=
                fill(polygon({peak, peak + Point{-36, reach * .9}, peak + Point{2, reach * .9}}), "#8a9ad0");
    }
    return {fill(polygon(outline), linear({{0, tone(colour, .1)}, {1, tone(colour, -.3)}})),
            flanks.filtered(blur(4)).opacity(rim * .7).clipped(polygon(outline)),
            line(polyline(ridge), "#a8b8e8", .8).opacity(rim).filtered(blur(.6))};
}

/// The road that Edda drove up, switching back and forth across the nearest slope.
Node switchbacks() {
    return line(polyline({{1010, 318}, {900, 326}, {990, 336}, {870, 346}, {960, 358}, {830, 370}}),
                "#8a98c0", .9)
        .opacity(.55);
}

/// A faint band of stars across the sky, paled by the moon.
Node starBand(Random& random) {
    return Node{oval({}, {320, 24}, "#6a7ab8").opacity(.22).filtered(blur(10)),
                motes(random, {-300, -22, 600, 44}, {.count = 220, .colour = "#c8d4f8", .radius = .55})}
        .rotated(-24)
        .at(840, 170);
}

/// The dry river bed winding away below the dam, its cracked clay catching the moon, a bridge over nothing.
Node riverBed() {
    const Path bed(
        "M380 440 C460 390 560 366 620 346 C700 322 820 314 900 306 L930 307 C850 316 720 330 660 350 "
        "C590 372 520 400 480 446Z");
    Random random("lamp room clay");
    Node cracks;
    for (int i = 0; i < 70; ++i) {
        const Point at{random.between(400, 900), random.between(306, 440)};
        cracks += line(polyline({at, at + Point{random.spread(8), random.spread(3)},
                                 at + Point{random.spread(14), random.spread(4)}}),
                       "#1a2034", .7);
    }
    const Node bridge{line(Path("M566 372 Q604 350 642 368"), "#1a2034", 4),
                      line(Path("M560 370 H648"), "#8a9ac8", 1).opacity(.7),
                      fill(Path("M574 372 h5 v10 h-5z M628 368 h5 v12 h-5z"), "#141a2c")};
    // Dead orchards along the old banks, and the terraces of fields gone to dust above them.
    Node trees, terraces;
    for (int i = 0; i < 46; ++i) {
        const double share = random.between(0, 1);
        const Point bank{380 + 550 * share + random.spread(30), 440 - 134 * share + random.spread(14)};
        trees += oval(bank, {random.between(1.5, 4), random.between(1, 2.5)}, "#1a2238").opacity(.8);
    }
    for (int i = 0; i < 9; ++i) {
        const double y = 322 + i * 9.0, x = random.between(700, 1000);
        terraces +=
            line(Path(Point{x, y}).curveTo({x + 80, y - 6}, {x + 200, y - 2}), "#5a6a98", .8).opacity(.5);
    }
    // The last trickle's channel, dry, meandering down the middle of the bed.
    const Node channel =
        line(Path("M430 438 C500 396 560 378 620 356 C690 332 800 318 915 306"), "#1e2640", 1.4);
    return Node{terraces, fill(bed, linear({{0, "#5a6890"}, {1, "#343e60"}}, {-1, 1})).filtered(blur(.8)),
                cracks.clipped(bed), channel, trees, bridge,
                // A boat on its side in the dry bed.
                fill(Path("M500 414 q12 7 30 0 l-5 -6 q-9 3 -20 0z"), "#1a1c28"),
                line(Path("M502 410 q12 6 26 0"), "#9aa8d0", .8)};
}

/// The sluice house far down the valley, where the beam must point: a pale gable, a dark door.
Node sluiceHouse() {
    const Point at = camera({860, 60, 2600});
    return Node{fill(Path("M-13 0 V-14 L0 -23 L13 -14 V0Z"), "#3a4468"),
                fill(Path("M-13 -14 L0 -23 L1 -22 L-12 -13Z"), "#b8c4e8"),
                fill(Path("M-4 0 V-7 H4 V0Z"), "#0e1220"), fill(Path("M-40 2 H40 V6 H-40Z"), "#1a2034")}
        .at(at);
}

/// Thin cloud drifting across the moon, lit on its underside.
Node clouds(Random& random) {
    Node wisps;
    for (int i = 0; i < 7; ++i) {
        const Point at{random.between(80, 1200), random.between(60, 230)};
        const double reach = random.between(80, 220);
        wisps += oval(at, {reach, random.between(5, 11)}, "#5a6aa0").opacity(random.between(.25, .5));
        wisps += oval(at + Point{10, 5}, {reach * .7, 2.5}, "#c8d4f8").opacity(.25);
    }
    return wisps.filtered(blur(3));
}

Node sky() {
    constexpr Point moon{322, 162};
    Random random("lamp room stars");
    return {rect(stage, linear({{0, "#060a1c"}, {.55, "#17265a"}, {1, "#3a4c80"}})),
            motes(random, {0, 0, 1280, 280}, {.count = 200, .colour = "#dce6ff", .radius = .9}),
            glow(moon, {260, 200}, "#6a80c8", .5), glow(moon, {90, 80}, "#b8c8f8", .6),
            dot(moon, 22, radial({{0, "#ffffff"}, {.8, "#e6eeff"}, {1, "#b8c8f0"}})),
            // The seas on the moon's face.
            glow(moon + Point{-7, -5}, {8, 6}, "#a8b4d4", .5),
            glow(moon + Point{8, 6}, {6, 5}, "#a8b4d4", .45),
            glow(moon + Point{2, -10}, {4, 3}, "#b0bcd8", .4), starBand(random), clouds(random)};
}

/// The dam's parapet just outside the glass: a walk of pale stone and an iron rail.
Node parapet() {
    const double z = glassZ + 60;
    const Point a = camera({-sideX - 300, 0, z}), b = camera({sideX + 300, 0, z});
    const Point rail = camera({0, 100, z});
    Node posts;
    for (double x = -sideX - 200; x <= sideX + 200; x += 90)
        posts += line(segment(camera({x, 0, z}), camera({x, 100, z})), "#0c1020", 3);
    return {fill(polygon({a, b, b + Point{0, 30}, a + Point{0, 30}}), "#2a3250"),
            line(segment(a, b), "#8a98c8", 1.4).opacity(.8), posts,
            line(segment({a.x, rail.y}, {b.x, rail.y}), "#0c1020", 3.5),
            line(segment({a.x, rail.y - 1.5}, {b.x, rail.y - 1.5}), "#8a98c8", .8).opacity(.6)};
}

/// The mountain's own shoulder falling away to the left of the dam, dark, its crest rimmed by the moon.
Node shoulder(Random& random) {
    std::vector<Point> crest;
    for (double x = -10; x <= 470; x += 12) {
        const double fall = (x + 10) / 480;
        crest.push_back({x, 214 + 96 * fall * fall * (3 - 2 * fall) + random.spread(3)});
    }
    std::vector<Point> outline = crest;
    outline.push_back({470, horizonY + 60});
    outline.push_back({-10, horizonY + 60});
    Node pines;
    for (int i = 0; i < 40; ++i) {
        const std::size_t at = random.whole(0, int(crest.size()) - 1);
        const Point foot = crest[at] + Point{random.spread(4), random.between(1, 5)};
        const double tall = random.between(6, 12);
        pines +=
            fill(polygon({foot + Point{-tall * .3, 0}, foot + Point{0, -tall}, foot + Point{tall * .3, 0}}),
                 "#0a0e1e");
    }
    return {fill(polygon(outline), linear({{0, "#1e2848"}, {1, "#0c1020"}})), pines,
            line(polyline(crest), "#9aaae0", 1).opacity(.5).filtered(blur(.6))};
}

/// Lamps still burning in the farms and the village down the valley, and one at the sluice house's gate.
Node distantLights() {
    constexpr Point lights[] = {{176, 322},  {184, 324},  {196, 321}, {214, 327}, {1064, 316},
                                {1078, 318}, {1130, 331}, {742, 334}, {838, 327}, {1196, 322}};
    Random random("lamp room lights");
    Node lamps;
    for (Point at : lights) {
        const double size = random.between(1.1, 2);
        lamps += Node{glow(at, {size * 7}, "#ffa850", .75), dot(at, size, "#fff0c8")};
    }
    return lamps;
}

} // namespace

Node valley() {
    Random random("lamp room hills");
    return {sky(),
            // Paler and hazier with each range back: the far one is almost sky.
            hills(random, horizonY - 18, 50, "#4e5e96", .45),
            rect({0, horizonY - 10, 1280, 36}, "#6a7ab0").opacity(.45).filtered(blur(8)),
            hills(random, horizonY + 2, 30, "#2e3c6c", .35),
            rect({0, horizonY + 16, 1280, 20}, "#4a5a90").opacity(.35).filtered(blur(6)),
            hills(random, horizonY + 26, 22, "#161e3c", .25), shoulder(random),
            rect({0, horizonY + 40, 1280, 200}, linear({{0, "#1e2a50"}, {1, "#0c1226"}})), riverBed(),
            sluiceHouse(), switchbacks(), distantLights(),
            glow({640, horizonY + 30}, {700, 40}, "#6a7ab0", .35), parapet()};
}

} // namespace level2::art::lamp_room
