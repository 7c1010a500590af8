// The restorer's van, with a chair and a rolled carpet roped to its roof.
#include "art/level1/cut_scenes/cast.h"

#include <cmath>

namespace level1::art::cut_scenes {
namespace {

// Draws the van in profile, facing right, with the origin on the ground between the axles, and
// sets it moving in a shot. The load, coachwork and wings form one body; the wheels, the lit cab
// and the beams are separate, so that addVan can turn the first and fade the others. The parked
// van joins the same body and wheels into one still drawing without lights.
constexpr Colour coachPaint = "#5c2236", signPanel = "#8f8c96", chrome = "#a9c2dc", gilding = "#d0a458";
constexpr double wheelRadius = 34, axles[] = {-122, 142};
constexpr Point headlamp{204, -92};
constexpr const char* cabWindow = "M2 -170 H42 Q55 -169 61 -158 L80 -124 H2Z";

Paint gloss(Colour colour) {
    return linear({{0, mix(colour, moonlight, .55)},
                   {.07, mix(colour, haze, .2)},
                   {.42, colour},
                   {.5, mix(colour, moonlight, .2)},
                   {.56, mix(colour, nightfall, .3)},
                   {1, mix(colour, nightfall, .75)}});
}

Node roofLoad() {
    const Node carpet{rect({-72, -217, 114, 21}, tube("#35506a", downwards), 7),
                      line("M-60 -216 v19 M30 -216 v19", "#8a6c58", 4),
                      oval({41, -206.5}, {4, 10}, "#16203a"),
                      line("M-38 -217 l3 24 M10 -217 l-3 24", "#a89878", 1.4)};
    const Node chair{oval({0, -76}, {17, 13}, "#5a2c40"), chairOutline("#4a3030")};
    Path rack = "M-178 -194 H50";
    for (double x : steps(-164, 40, 50))
        rack += segment({x, -200}, {x, -182});
    return {chair.scaled(.8).rotated(-5).at(-124, -192),
            line("M-166 -194 L-144 -228 H-110 L-88 -194", "#a89878", 1.3), carpet,
            line(rack, "#39425e", 3.4)};
}

Node coachwork() {
    const Path body =
        "M-200 -34 L-205 -120 Q-205 -180 -160 -184 L30 -186 Q62 -184 74 -168 L100 -122 L168 -116 "
        "Q200 -112 205 -80 L207 -34Z";
    const Rect board{-184, -170, 164, 54};
    const Node trade{chairOutline("#3a1824").scaled(.48).at(0, 22),
                     mirrored(curl("#3a1824").scaled(1.1).at(18, 4))};
    return {
        shape(body, gloss(coachPaint), 1.2),
        rect(board, linear({{0, signPanel}, {1, mix(signPanel, nightfall, .4)}}), 12).stroked(ink, 1.2),
        rectLine(board.inset(3.5), "#3a1824", 1, 9),
        trade.at(board.centre()),
        line("M-203 -108 H96 Q160 -108 196 -100", gilding, 1.6).opacity(.8),
        line("M-8 -40 V-177 H44 Q60 -176 67 -163 L90 -120 V-80 M100 -122 L102 -96", ink, 1.3).opacity(.8),
        line("M0 -99 h18", chrome, 3),
        line("M150 -110 v9 M158 -109 v9 M166 -108 v9 M174 -107 v9", ink, 1.5),
        line("M76 -164 L98 -125", "#9cc6e0", 3),
        line("M90 -124 l8 -16", chrome, 1.6),
        oval({99, -144}, {3, 6}, chrome),
        fill(cabWindow, linear({{0, "#3f6288"}, {1, "#141e3a"}})),
        line(cabWindow, chrome, 1.8),
    };
}

Node wingsAndTrim() {
    // The cut-out is an arc of radius 42 about x = 142, and in the rear wing about -122, at the
    // height of the hubs. The paths repeat the values in axles, so a moved axle needs new paths;
    // 42 leaves 8 around a wheel of 34.
    const Path front =
        "M60 -30 C84 -44 84 -98 144 -98 C188 -98 214 -76 216 -36 H184 A42 42 0 0 0 100 -34 V-30Z";
    const Path rear = "M-196 -30 C-184 -60 -170 -92 -122 -92 C-84 -92 -66 -64 -64 -30 H-80 V-34 "
                      "A42 42 0 0 0 -164 -34 V-30Z";
    const Paint enamel = linear({{0, "#6a82ac"}, {.14, "#252a4a"}, {.5, "#12142a"}, {1, "#080a16"}});
    Node trim;
    for (double x : axles)
        trim += fill("M-43 -30 V-34 A43 43 0 0 1 43 -34 V-30Z", "#04050c").at(x, 0);
    trim += Node{shape(front, enamel),
                 shape(rear, enamel),
                 rect({-68, -35, 140, 7}, tube("#39425e", downwards), 3),
                 rect({196, -46, 30, 10}, metal(chrome, downwards), 5),
                 rect({-216, -46, 26, 10}, metal(chrome, downwards), 5),
                 shape("M174 -93 Q186 -105 204 -104 V-80 Q186 -80 174 -93Z", metal(chrome, downwards)),
                 oval(headlamp, {4.5, 12}, "#c8c8b8"),
                 oval({-205, -72}, {4, 7}, "#801820")};
    return trim;
}

Node body() {
    // The ground shadow stays outside the rim light, which would otherwise give it a bright edge.
    return {rect({-208, -22, 420, 28}, black, 14).opacity(.8).filtered(blur(6, 1)),
            Node{roofLoad(), coachwork(), wingsAndTrim()}.filtered(rimLight({.6, -1.8}, .6))};
}

Node wheel() {
    Node spokes;
    // These marks are the one part of the wheel that isn't round; without them its turning would
    // not show.
    for (double angle : steps(0, 300, 60))
        spokes += oval({15, 0}, {2.6, 4}, ink).rotated(angle);
    return {dot({}, wheelRadius, "#0b0d18").stroked("#2a3452", 1.4), ovalLine({}, {24}, "#8b94ac", 5),
            dot({}, 21, coachPaint), spokes,
            dot({}, 9.5, radial({{0, white}, {.5, chrome}, {1, "#39425e"}}))};
}

Node driver() {
    const Node figure{
        fill("M6 -120 Q8 -138 20 -141 L32 -140 Q42 -134 62 -134 L64 -128 L44 -120Z", silhouette),
        hatInProfile().scaled(.85).at(27, -149), line("M60 -142 L70 -122", silhouette, 2.6)};
    // The cab repeats the window of coachwork in a lit state, with the driver before it. Laid over
    // the body, it hides the dark glass as far as its alpha allows.
    return Node{fill(cabWindow, radial({{0, "#ffd890"}, {1, "#a85428"}}, {.centre = {.7, .9}, .radius = .9})),
                figure}
        .clipped(cabWindow);
}

Node beams() {
    const Paint fading = linear({{0, "#ffc878", .36}, {.3, "#ffa850", .16}, {1, "#ff9a3c", 0}}, rightwards);
    Node rays;
    // The three cones start alike at the lamp and overlap, so the light is strongest along the
    // middle: they end at -70 to 100, about -32 to 73, and 0 to 51.
    for (double spread : {1., .62, .3})
        rays += fill(polygon({{0, -9}, {620, 30 - 100 * spread}, {620, 30 + 70 * spread}, {0, 9}}), fading);
    return {rays.filtered(blur(4, .1)).at(headlamp), glow({500, 0}, {300, 20}, lamplight, .6),
            halo(headlamp, 110, 1.4), glow(headlamp, {16, 22}, white),
            glow({-207, -72}, {34}, "#ff3020", .8)};
}

} // namespace

Node chairOutline(Colour colour) {
    return {line("M-15 -46 C-12 -58 -24 -66 -20 -80 C-16 -94 16 -94 20 -80 C24 -66 12 -58 15 -46 "
                 "M-14 -60 Q0 -68 14 -60 M-19 -38 C-26 -26 -15 -14 -20 0 M19 -38 C26 -26 15 -14 20 0",
                 colour, 4.6),
            line("M-11 -38 L-12 -6 M11 -38 L12 -6", colour, 3), rect({-24, -48, 48, 11}, colour, 5)};
}

Node parkedVan() {
    Node van = body();
    // A wheel is drawn about its hub, so it is lifted by its radius to stand on the ground.
    for (double x : axles)
        van += wheel().at(x, -wheelRadius);
    return van;
}

void addVan(Shot& shot, const Motion& course, const std::function<double(int)>& rolled,
            const std::function<double(int)>& lamps) {
    const auto sprung = [&](int frame) {
        Key pose = course(frame);
        // The bounce follows the distance rolled, so it stops when the van does. At 13 a frame one
        // swing takes 360 / (13 * 3.1), about 9 frames. The wheels take the plain course and stay
        // on the road.
        pose.y += 1.1 * pose.scale * sine(rolled(frame) * 3.1);
        return pose;
    };
    const auto lighted = [&](int frame) {
        Key pose = sprung(frame);
        pose.alpha = lamps(frame);
        return pose;
    };
    shot.add(Picture(body(), {-240, -280, 480, 310}).withDetail(1.1), sprung);
    shot.add(Picture(driver(), {0, -172, 84, 50}), lighted);
    for (double x : axles)
        shot.add(Picture(wheel(), {-36, -36, 72, 72}), [&](int frame) {
            // A wheel is a layer of its own, so its place must be scaled and mirrored here: with
            // scale .6 and scaleX -1 the rear hub lies 122 * .6 = 73 to the right. Rolling 13
            // turns it 13 * 180 / (pi * 34), about 22 degrees, and a negative scaleX reverses the
            // turn.
            const Key van = course(frame);
            return Key{.x = van.x + x * van.scale * van.scaleX,
                       .y = van.y - wheelRadius * van.scale,
                       .scale = van.scale,
                       .rotation = rolled(frame) * van.scaleX * 180 / (M_PI * wheelRadius)};
        });
    // The area must hold the whole glow: the rays end at 204 + 620 = 824, within 840, and the halo
    // reaches up to -92 - 110 = -202, within -210.
    shot.add(Picture(beams(), {-250, -210, 1090, 240}).withDetail(.5), lighted).additive();
}

} // namespace level1::art::cut_scenes
