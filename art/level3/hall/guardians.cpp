// The two guardians on their plinths, stiff archaic stone figures, and their six weapons. Each figure is
// drawn face-on round its feet in centimetres, up negative. The sun's pool on the floor lies between them and
// throws its light up at them from the middle of the hall: the warrior is lit on our right, the huntress on
// our left, and both under the chin and brow.
#include "art/level3/hall/hall.h"

#include <cmath>

namespace level3::art::hall {
namespace {

constexpr Colour figureStone = "#d2bea0", figureShade = "#4a3024";

Position footOf(bool warriorSide) {
    return {warriorSide ? -plinthX : plinthX, plinthTop, plinthZ - 4};
}

/// Carved stone, brighter on the side that faces the sun's pool.
Paint stoneLit(bool litRight, double strength = 1) {
    const Colour lit = tone(figureStone, .3 * strength),
                 shade = mix(figureStone, figureShade, .85 * strength);
    return linear({{0, litRight ? shade : lit},
                   {.2, litRight ? mix(figureStone, figureShade, .45) : lit},
                   {.6, figureStone},
                   {1, litRight ? lit : shade}},
                  rightwards);
}

/// The light comes up from the floor: the tops of forms lie in shadow, their undersides catch it.
Paint fromBelow() {
    return linear({{0, figureShade, .45}, {.6, figureShade, .05}, {1, "#ffd8a8", .25}});
}

/// A tapering limb through joints, each with its half-width.
Path limbOutline(const std::vector<Point>& at, const std::vector<double>& half) {
    std::vector<Point> left, right;
    for (std::size_t i = 0; i < at.size(); ++i) {
        const Point a = at[i == 0 ? 0 : i - 1], b = at[std::min(i + 1, at.size() - 1)];
        const double len = std::max(1e-6, distance(a, b));
        const Point across{-(b.y - a.y) / len, (b.x - a.x) / len};
        left.push_back(at[i] + across * half[i]);
        right.push_back(at[i] - across * half[i]);
    }
    std::vector<Point> outline = left;
    outline.insert(outline.end(), right.rbegin(), right.rend());
    // Round the ends a little.
    Path p(between(outline.back(), outline.front()));
    for (std::size_t i = 0; i < outline.size(); ++i)
        p.curveTo(outline[i], between(outline[i], outline[(i + 1) % outline.size()]));
    return p.close();
}

/// The lit side of a form takes a bright rim where the light grazes it.
Node rim(const Path& outline, bool litRight) {
    const Colour light = tone(figureStone, .45);
    return line(
        outline,
        linear(
            {{0, light, litRight ? 0 : .9}, {.35, light, 0}, {.65, light, 0}, {1, light, litRight ? .9 : 0}},
            rightwards),
        1.3);
}

Node limb(const std::vector<Point>& at, const std::vector<double>& half, bool litRight) {
    const Path outline = limbOutline(at, half);
    // Each limb stands off the body a little and shades what lies behind it, away from the light.
    return {fill(outline, figureShade).filtered(blur(1.2, .2)).opacity(.55).at(litRight ? -2.4 : 2.4, 1.6),
            fill(outline, stoneLit(litRight)), fill(outline, fromBelow()), rim(outline, litRight),
            line(outline, tone(figureShade, -.3), .6)};
}

Node mass(const Path& outline, bool litRight, double strength = 1) {
    return {fill(outline, stoneLit(litRight, strength)), fill(outline, fromBelow()), rim(outline, litRight),
            line(outline, tone(figureShade, -.3), .6)};
}

/// Carved folds: each a shadowed groove with a lit ridge beside it, on the side the light comes from.
Node fold(const Path& course, bool litRight) {
    return {line(course, tone(figureShade, -.1), 1.4).opacity(.7),
            line(course, tone(figureStone, .35), .7).opacity(.6).at(litRight ? 1.1 : -1.1, 0)};
}

/// A small head, its face kept in shadow under the brow, the chin lit from below.
Node head(Point centre, bool litRight, bool helmet) {
    Node drawn{
        oval(centre + Point{0, 2}, {9.5, 12.5}, stoneLit(litRight)),
        // The brow's shadow over the eyes, and the lit underside of the jaw.
        oval(centre + Point{-3.4, -.5}, {2.6, 1.5}, tone(figureShade, -.2)).opacity(.6),
        oval(centre + Point{3.4, -.5}, {2.6, 1.5}, tone(figureShade, -.2)).opacity(.6),
        line(segment(centre + Point{0, -1}, centre + Point{0, 4.5}), tone(figureShade, .1), .9).opacity(.5),
        line(Path(centre + Point{-2, 4}).lineTo(centre + Point{0, 6}).lineTo(centre + Point{2, 4}),
             tone(figureShade, -.2), .8),
        line(segment(centre + Point{-3, 9}, centre + Point{3, 9}), tone(figureShade, -.2), .9),
        // The pool's light catches the chin, the cheeks and the underside of the nose.
        oval(centre + Point{0, 11}, {6.5, 2.8}, "#ffe0b8").opacity(.55),
        oval(centre + Point{litRight ? 4.0 : -4.0, 5}, {3, 3.5}, "#ffd8a8").opacity(.35),
        line(segment(centre + Point{-1.5, 6.2}, centre + Point{1.5, 6.2}), "#ffe0b8", .6).opacity(.6)};
    if (helmet) {
        const Path cap =
            Path(centre + Point{-11, 0})
                .curveTo(centre + Point{-12, -17}, centre + Point{12, -17}, centre + Point{11, 0})
                .lineTo(centre + Point{8, 1})
                .curveTo(centre + Point{6, -8}, centre + Point{-6, -8}, centre + Point{-8, 1})
                .close();
        drawn += mass(cap, litRight);
        drawn += mass(Path(centre + Point{-3, -14})
                          .curveTo(centre + Point{0, -30}, centre + Point{16, -26}, centre + Point{20, -12})
                          .curveTo(centre + Point{10, -20}, centre + Point{4, -16}, centre + Point{3, -13})
                          .close(),
                      litRight);
    } else {
        // Hair bound back in a knot.
        drawn += mass(Path(centre + Point{-10, 0})
                          .curveTo(centre + Point{-12, -16}, centre + Point{12, -16}, centre + Point{10, 0})
                          .curveTo(centre + Point{6, -9}, centre + Point{-6, -9}, centre + Point{-10, 0})
                          .close(),
                      litRight);
        drawn += oval(centre + Point{0, -15}, {6, 4.5}, stoneLit(litRight));
    }
    return drawn;
}

/// A closed fist round an empty bore, or an open hand curled for a grip.
Node hand(Point at, bool litRight, bool bored) {
    const Path fist = limbOutline({at + Point{0, -8}, at, at + Point{0, 8}}, {7, 8.5, 7});
    Node drawn{mass(fist, litRight)};
    for (int finger = 0; finger < 4; ++finger)
        drawn +=
            fold(segment(at + Point{-6, -5 + finger * 3.6}, at + Point{4.5, -5 + finger * 3.6}), litRight);
    // The thumb closed over the fingers.
    drawn += fold(Path(at + Point{5, -6}).curveTo(at + Point{7, -2}, at + Point{5, 2}), litRight);
    if (bored) {
        // Bored right through for a shaft: a round black hole with a worn lip.
        drawn += oval(at + Point{0, -8}, {4.6, 2.2}, tone(figureStone, .3));
        drawn += oval(at + Point{0, -7.6}, {3.8, 1.7}, "#0a0403");
    }
    return drawn;
}

Node weathering(Random random, Rect area) {
    Node stains;
    // Rain has run down from the shoulders and the belt for centuries, in dark streaks.
    for (int i = 0; i < 9; ++i) {
        const double x = random.between(area.x + 4, area.right() - 4),
                     top = random.between(area.y, area.y + 80);
        const double length = random.between(30, 90);
        stains +=
            fill(polygon({{x - 1.6, top}, {x + 1.6, top}, {x + .6, top + length}, {x - .4, top + length}}),
                 figureShade)
                .opacity(random.between(.15, .3));
    }
    // A hairline crack, and chips knocked out of the edges.
    Point at{area.x + area.width * random.between(.3, .7), area.y + area.height * random.between(.35, .55)};
    Path crack(at);
    for (int i = 0; i < 6; ++i)
        crack.lineTo(at = at + Point{random.spread(6), random.between(5, 10)});
    stains += line(crack, "#1a0c08", .7).opacity(.8);
    stains += line(crack, tone(figureStone, .4), .4).at(.8, .4).opacity(.5);
    for (int i = 0; i < 5; ++i) {
        const Point chip = random.within(area);
        stains += fill(polygon({chip, chip + Point{random.between(2, 4), random.between(-1, 1)},
                                chip + Point{random.between(0, 2), random.between(2, 4)}}),
                       tone(figureStone, -.35))
                      .opacity(.7);
    }
    for (int i = 0; i < 26; ++i) {
        const Point at = random.within(area);
        stains += glow(at, {random.between(2, 7), random.between(4, 14)},
                       random.chance(.3) ? darkIvy : figureShade, random.between(.2, .5));
    }
    return stains;
}

Node warriorFigure() {
    constexpr bool lit = true; // the pool lies to his left, on our right
    Node drawn{glow({0, 0}, {34, 7}, black, .8)};
    // Legs and feet, planted apart.
    drawn += limb({{-12, -112}, {-13, -84}, {-13, -60}, {-12, -6}}, {11, 9.5, 7.5, 6}, lit);
    drawn += limb({{12, -112}, {13, -84}, {13, -60}, {12, -6}}, {11, 9.5, 7.5, 6}, lit);
    drawn += mass(Path("M-22 0 L-4 0 L-5 -8 L-19 -8Z"), lit);
    drawn += mass(Path("M4 0 L22 0 L19 -8 L5 -8Z"), lit);
    // The short kilt, pleated, flaring from the belt.
    const Path kilt("M-24 -124 L24 -124 L31 -80 C12 -76 -12 -76 -31 -80Z");
    drawn += mass(kilt, lit);
    for (double x = -21; x <= 21; x += 6)
        drawn += fold(segment({x * .95, -122}, {x * 1.25, -81}), lit);
    // The torso, broad at the shoulders.
    drawn += mass(
        Path("M-21 -124 C-22 -150 -29 -168 -27 -184 C-14 -190 14 -190 27 -184 C29 -168 22 -150 21 -124Z"),
        lit);
    // Chest and belly, carved in broad planes.
    drawn += fold(Path("M-16 -170 C-9 -160 -3 -161 0 -165 C3 -161 9 -160 16 -170"), lit);
    drawn += fold(segment({0, -160}, {0, -136}), lit);
    drawn += fold(Path("M-12 -150 C-6 -147 6 -147 12 -150"), lit);
    drawn += fold(Path("M-11 -141 C-5 -138 5 -138 11 -141"), lit);
    // The broad belt, its buckle an eye.
    drawn += rect({-23, -134, 46, 11}, stoneLit(lit), 1.5);
    drawn += line(segment({-23, -134}, {23, -134}), tone(figureStone, .3), .6);
    drawn += carvedEye(10, figureStone).at(0, -128.5);
    // The scabbard at his left hip, shaped like a leaf, its mouth open and empty.
    drawn +=
        mass(Path("M16 -124 L26 -124 C31 -110 34 -92 31 -76 L27 -68 C22 -84 17 -104 16 -124Z"), lit, 1.2);
    drawn +=
        Node{oval({21, -124}, {6.4, 2.4}, metal(bronze, rightwards)), oval({21, -124}, {5, 1.7}, "#0a0403")};
    drawn += line(Path("M21 -120 C24 -104 27 -90 28 -76"), tone(figureShade, -.2), .6);
    // Neck and head.
    drawn += mass(Path("M-6 -186 L6 -186 L5 -194 L-5 -194Z"), lit);
    drawn += head({0, -205}, lit, true);
    // His right arm hangs with the fist held out, bored for a spear shaft.
    drawn += limb({{-26, -181}, {-31, -160}, {-32, -150}, {-35, -124}}, {8.5, 7.5, 6, 5.2}, lit);
    drawn += hand({-35, -118}, lit, true);
    // His left arm is bent across him, the empty bronze bracket on the forearm.
    drawn += limb({{26, -181}, {32, -162}, {33, -154}, {30, -144}, {14, -150}}, {8.5, 7.5, 6, 5.5, 4.8}, lit);
    drawn += hand({10, -151}, lit, false);
    // Where the shield hung the stone stayed clean: a paler round on his chest and arm.
    drawn += oval({25.5, -146}, {24, 24}, tone(figureStone, .18)).opacity(.25);
    drawn += ovalLine({25.5, -146}, {24, 24}, figureShade, 1.2).opacity(.3);
    // The bronze grip bracket strapped to the forearm, round and empty.
    drawn +=
        Node{rect({19, -153, 13, 13}, metal(bronze, downwards), 1.5), oval({25.5, -146.5}, {6, 6}, "#140a06"),
             ovalLine({25.5, -146.5}, {7.5, 7.5}, metal(oldBronze), 2.6),
             ovalLine({25.5, -146.5}, {7.5, 7.5}, tone(bronze, .45), .5).at(-.6, -.6)};
    drawn += weathering(Random("warrior stains"), {-30, -200, 60, 200});
    return drawn;
}

Node huntressFigure() {
    constexpr bool lit = false; // the pool lies to her right, on our left
    Node drawn{glow({0, 0}, {34, 7}, black, .8)};
    // The long cloak, falling in straight folds to her feet; the tunic shows where it parts.
    const Path cloak(
        "M-26 -182 C-32 -140 -36 -70 -34 0 L34 0 C36 -70 32 -140 26 -182 C14 -188 -14 -188 -26 -182Z");
    drawn += mass(cloak, lit);
    drawn += mass(Path("M-9 -180 L9 -180 L12 0 L-12 0Z"), lit, .7);
    for (double x : {-27.0, -21.0, -15.0, 15.0, 21.0, 27.0})
        drawn +=
            fold(Path(Point{x * .8, -172}).curveTo({x * 1.05, -100}, {x * 1.1, -50}, {x * 1.08, -2}), lit);
    // The cloak's hem curls a little over her feet.
    drawn += fold(Path("M-33 -3 C-20 -6 -14 -2 -12 -4 M12 -4 C14 -2 20 -6 33 -3"), lit);
    drawn += mass(Path("M-12 -4 L-4 -4 L-4 0 L-14 0Z M4 -4 L12 -4 L14 0 L4 0Z"), lit);
    // A girdle gathers the tunic at her waist, its loose ends hanging.
    drawn += mass(Path("M-11 -124 L11 -124 L11.5 -117 L-11.5 -117Z"), lit);
    drawn += mass(Path("M-3 -117 L0 -117 L-1 -96 L-5 -97Z M1 -117 L4 -117 L6 -100 L2 -99Z"), lit);
    // The cloak is drawn round her shoulders in a heavy fold, carved over the top of it.
    drawn +=
        mass(Path("M-29 -180 C-24 -166 -10 -162 0 -164 C10 -162 24 -166 29 -180 C20 -190 -20 -190 -29 -180Z"),
             lit);
    drawn += fold(Path("M-24 -176 C-14 -168 14 -168 24 -176"), lit);
    drawn += fold(Path("M-18 -182 C-8 -176 8 -176 18 -182"), lit);
    // A clasp at the throat, an eye.
    drawn += carvedEye(8, figureStone).at(0, -180);
    drawn += mass(Path("M-5 -184 L5 -184 L4 -192 L-4 -192Z"), lit);
    drawn += head({0, -203}, lit, false);
    // The empty strap hook at her right shoulder.
    drawn +=
        Node{rect({-26, -190, 8, 6}, metal(tone(bronze, -.2), downwards), 1),
             line(Path("M-22 -186 L-22 -194 C-22 -200 -14 -200 -14 -193"), "#2a1808", 3.4),
             line(Path("M-22 -186 L-22 -194 C-22 -200 -14 -200 -14 -193"), metal(bronze, downwards), 2.4)};
    // Her right hand raised, curled round nothing.
    drawn += limb({{-24, -180}, {-38, -202}, {-37, -228}}, {7, 5.5, 5}, lit);
    drawn += hand({-37, -234}, lit, true);
    // Her left hand held out at her side, open as if round a grip.
    drawn += limb({{25, -180}, {36, -150}, {42, -122}}, {7, 5.5, 5}, lit);
    // Her fingers curled round an empty grip, a dark gap as wide as a bow's.
    drawn += Node{mass(limbOutline({{43, -123}, {43, -114}, {43, -105}}, {6.5, 8, 6.5}), lit),
                  oval({45, -114}, {2.8, 6.5}, "#0a0403"), fold(segment({39, -118}, {48, -118}), lit),
                  fold(segment({39, -110}, {48, -110}), lit)};
    drawn += weathering(Random("huntress stains"), {-32, -200, 64, 200});
    return drawn;
}

Node spear(double home) {
    const double up = -80 * (1 - home);
    const double x = -35;
    return Node{
        rect({x - 1.5, -262 + up, 3, 258}, tube("#8a6a44")),
        fill(Path("M0 0 C-5 -10 -5 -22 0 -34 C5 -22 5 -10 0 0Z"), metal(bronze)).at(x, -258 + up),
        line(segment({x, -262 + up}, {x, -290 + up}), "#5a4020", .6),
        fill(Path("M-1.6 0 L1.6 0 L0 8Z"), metal(bronze)).at(x, -4 + up),
        // The fist's fingers close over the shaft.
        hand({-35, -118}, true, false),
    };
}

Node shield(double home) {
    const Point at = Point{25.5, -146} + Point{46, -10} * (1 - home);
    return Node{oval(at + Point{3, 4}, {30, 30}, black).opacity(.35),
                dot(at, 30, metal(bronze, {1, .6})),
                ovalLine(at, {28, 28}, metal(tone(bronze, .2), {-1, .4}), 2.6),
                dot(at, 9, ball(tone(bronze, .1))),
                ovalLine(at, {17, 17}, tone(bronze, -.3), .6),
                glow(at + Point{-10, 14}, {14, 10}, oldBronze, .6)};
}

Node sword(double home) {
    const double down = 52 * home;
    // It slides along the scabbard's line; what is inside no longer shows.
    const Point mouth{21, -124}, along = Point{7, 48} * (1 / distance({0, 0}, {7, 48}));
    const Point hilt = mouth - along * (66 - down);
    const Point tip = hilt + along * 60;
    const Point across{-along.y, along.x};
    const Node blade = fill(polygon({hilt + across * 2.4, between(hilt, tip, .55) + across * 4.4, tip,
                                     between(hilt, tip, .55) - across * 4.4, hilt - across * 2.4}),
                            metal(bronze, across));
    const Path above = polygon(
        {mouth + Point{-80, -4}, mouth + Point{80, 8}, mouth + Point{80, -200}, mouth + Point{-80, -200}});
    return Node{blade.clipped(above),
                line(segment(hilt - across * 6, hilt + across * 6), metal(bronze, downwards), 2.4),
                line(segment(hilt, hilt - along * 12), tube("#6a4a2a"), 3),
                dot(hilt - along * 13.5, 2.4, ball(bronze))};
}

Node bow(double home) {
    const Point grip = Point{44, -114} + Point{36, 0} * (1 - home);
    const Path stave = Path(grip + Point{4, -70})
                           .curveTo(grip + Point{-2, -66}, grip + Point{10, -40}, grip + Point{2, 0})
                           .curveTo(grip + Point{10, 40}, grip + Point{-2, 66}, grip + Point{4, 70});
    return Node{
        line(segment(grip + Point{4, -70}, grip + Point{4, 70}), "#e8dcc0", .6), line(stave, "#2a1a0c", 3.4),
        line(stave, tube("#8a5a30"), 2.6), rect({grip.x - 3, grip.y - 6, 7, 12}, tube("#4a2a18"), 1.5),
        // Her fingers round the grip.
        mass(limbOutline({grip + Point{-1, -9}, grip + Point{-1, 0}, grip + Point{-1, 9}}, {6.5, 8, 6.5}),
             false),
        fold(segment(grip + Point{-5, -4}, grip + Point{4, -4}), false),
        fold(segment(grip + Point{-5, 4}, grip + Point{4, 4}), false)};
}

Node quiver(double home) {
    const Point hook{-19, -192};
    const Point top = Point{-32, -178} + Point{0, -44} * (1 - home);
    const Point bottom = top + Point{-7, 62};
    Node arrows;
    for (int i = 0; i < 4; ++i) {
        const Point a = top + Point{-4.0 + i * 2.8, 0};
        arrows += line(segment(a, a + Point{-1 + i * .6, -16}), "#8a6a44", .8);
        arrows += fill(
            polygon({a + Point{-1 + i * .6, -16}, a + Point{-3 + i * .6, -22}, a + Point{1 + i * .6, -22}}),
            i % 2 ? "#e8dcc0" : "#8a4a30");
    }
    const Path body =
        polygon({top + Point{-6, 0}, top + Point{6, 0}, bottom + Point{5, 0}, bottom + Point{-5, 0}});
    return Node{
        arrows, fill(body, tube("#7a4a2a", {1, -.1})), line(body, "#2a1208", .7),
        line(segment(top + Point{-6, 6}, top + Point{6, 6}), "#c89a50", 1.4),
        line(segment(bottom + Point{-5, -8}, bottom + Point{5, -8}), "#c89a50", 1.2),
        // The strap runs up to the hook at her shoulder.
        line(Path(top + Point{4, 2}).curveTo(top + Point{10, -6}, hook + Point{-2, 6}, hook + Point{1, 1}),
             "#5a3018", 2.2 * home + .01)
            .opacity(home)};
}

Node axe(double home) {
    const Point handAt{-37, -234};
    const double up = -50 * (1 - home);
    const Point foot = handAt + Point{0, 22 + up}, top = handAt + Point{0, -40 + up};
    return Node{rect({top.x - 1.5, top.y, 3, foot.y - top.y}, tube("#7a5a34")),
                fill(Path("M0 0 L-6 -2 C-14 -6 -18 -10 -20 -16 C-16 -20 -10 -20 -4 -14 L0 -12Z"),
                     metal(bronze, {-1, .4}))
                    .at(top + Point{0, 14}),
                line(Path("M-20 -16 C-18 -10 -14 -6 -6 -2"), tone(bronze, .4), .8).at(top + Point{0, 14}),
                hand(handAt, false, false)};
}

} // namespace

/// Weathered stone: a fine grain over the whole figure, and lichen where the rain runs off.
Node weathered(const Node& figure) {
    return figure.filtered(grain({.frequency = {.5, .7}, .strength = .22, .octaves = 2}));
}

Node warrior(const Sight& s) {
    return weathered(warriorFigure()).at(s.at(footOf(true)));
}

Node huntress(const Sight& s) {
    return weathered(huntressFigure()).at(s.at(footOf(false)));
}

Node weaponInPlace(const Sight& s, int weapon, double home) {
    const Node drawn = weapon == 1   ? spear(home)
                       : weapon == 2 ? shield(home)
                       : weapon == 3 ? sword(home)
                       : weapon == 4 ? bow(home)
                       : weapon == 5 ? quiver(home)
                                     : axe(home);
    return drawn.filtered(castShadow({.offset = {-1, -2}, .softness = 2, .strength = .45}))
        .at(s.at(footOf(weapon <= 3)));
}

Position slotAt(int weapon) {
    static constexpr Point slots[] = {{-35, -118}, {25.5, -146}, {27, -92},
                                      {44, -114},  {-24, -188},  {-37, -236}};
    const Point p = slots[weapon - 1];
    const Position foot = footOf(weapon <= 3);
    return {foot.x + p.x, foot.y - p.y, foot.z};
}

} // namespace level3::art::hall
