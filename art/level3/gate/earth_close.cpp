// The bare earth at the foot of the left pillar, close (a17), looked down on: the spade digs down to the
// earth-caked lid of a stone box; a hand sweeps it clean, its border of rays and the hollows of a beetle and
// a lizard; with both set in them, four tiles rise, and laid in order as the armoury key they sink, and the
// lid slides aside on the key lying on dry moss.
#include "art/level3/gate/gate.h"
#include "art/level_kit/movement.h"
#include "levels/level3/answers.h"

#include <algorithm>

namespace level3::art::gate {
namespace {

// Sounds are cued on frames 8 (the spade bites), 14 (it rings on stone) and 20 (the turf flies).
constexpr int driven = 8, struck = 14, thrown = 20, dug = 26, swept = 37, risen = 47, opened = 59;

constexpr Rect square{300, 170, 660, 500};
constexpr Rect pit{330, 200, 600, 450};
constexpr Rect lid{370, 268, 520, 360};
constexpr Rect field{412, 310, 436, 276};
constexpr Point beetleAt{524, 384}, lizardAt{736, 384};
constexpr double beastScale = 1.5;
constexpr double tileSide = 96, tilePitch = 104;
constexpr Point tileRow{630, 520};

Point tileCentre(int tile) {
    return tileRow + Point{(tile - 2.5) * tilePitch, 0};
}

Shot earthShot() {
    return {camera({earthSquare.centre().x, 0, earthSquare.centre().y}), 6};
}

// ---- The ground round the square

/// A clod of wet earth, crumbled and uneven: dark below, its crown catching the grey sky, a wet glint on
/// the biggest.
Node clod(Random& random, Point at, double size) {
    const double across = size * random.between(.9, 1.3), down = size * random.between(.55, .8);
    std::vector<Point> rim;
    for (int i = 0; i < 7; ++i)
        rim.push_back(
            polar({across * random.between(.7, 1.1), down * random.between(.7, 1.1)}, i * 360.0 / 7));
    const Path outline = polygon(rim);
    const Colour body = mix("#241b15", "#44362a", random.between(0, 1));
    Node lump{fill(outline, "#0a0705").at(size * .1, down * .5).opacity(.6),
              fill(outline, linear({{0, tone(body, .22)}, {.55, body}, {1, tone(body, -.45)}}))};
    if (size > 7)
        lump += oval({-across * .2, -down * .45}, {across * .3, down * .12}, paleSky)
                    .opacity(random.between(.1, .28));
    return lump.at(at);
}

/// Grass blades in a tuft from one foot, each curving as it leans; `scale` shrinks them with distance.
Node tuft(Random& random, Point foot, double scale, int blades = 7) {
    Node tuft;
    for (int i = 0; i < blades; ++i) {
        const double lean = random.spread(.6), length = random.between(16, 30) * scale;
        const Point tip = foot + Point{lean * length + random.spread(3), -length};
        const Point bend = between(foot, tip) + Point{lean * length * .4, 0};
        const Colour colour = mix("#26361c", "#6e8a5c", random.between(.1, 1));
        tuft += fill(Path(foot + Point{-2.2 * scale, 0})
                         .curveTo(bend + Point{-1.2 * scale, 0}, tip, tip)
                         .curveTo(tip, bend + Point{1.2 * scale, 0}, foot + Point{2.2 * scale, 0})
                         .close(),
                     linear({{0, tone(colour, .3)}, {1, tone(colour, -.45)}}));
    }
    return tuft;
}

/// Cut turf over a rect, its foot in shade, blades growing smaller towards the wall.
Node turf(Random& random, Rect area, double density) {
    Node bed{rect(area, linear({{0, "#1e2a18"}, {1, "#2a3a20"}}))
                 .filtered(grain({.frequency = {.08, .08}, .strength = .3, .octaves = 2}))};
    const int count = int(area.width * area.height * density);
    std::vector<Point> feet;
    for (int i = 0; i < count; ++i)
        feet.push_back(random.within(area));
    std::sort(feet.begin(), feet.end(), [](Point a, Point b) { return a.y < b.y; });
    for (const Point& foot : feet) {
        const double scale = .55 + .6 * (foot.y - closeUp.y) / closeUp.height;
        bed += tuft(random, foot, scale, random.whole(4, 8));
    }
    // A few clover leaves and fallen leaves of the tree, beaded with rain.
    for (int i = 0; i < count / 30; ++i) {
        const Point at = random.within(area);
        const double s = random.between(3.5, 5.5);
        Node clover;
        for (int leaf = 0; leaf < 3; ++leaf)
            clover += oval(polar({s * .9}, leaf * 120 - 90), {s, s * .8}, "#4e6a3a").rotated(leaf * 120);
        bed += Node{clover, dot({-s * .3, -s * .4}, s * .3, paleSky).opacity(.5)}.at(at);
    }
    return Node{bed}.clipped(Path(area));
}

/// The pillar's foot at the top right, and the wall's along the top: wet slate, moss in its joints; out of
/// focus, since the eye is on the earth.
Node wallFoot() {
    Random random("earth wall");
    const Rect c = closeUp;
    Node wall{rect({c.x - 20, c.y - 20, c.width + 40, 110}, linear({{0, "#5a6470"}, {1, "#343c46"}}))};
    for (double y : {c.y + 22.0, c.y + 62.0}) {
        wall += line(segment({c.x - 20, y}, {c.right() + 20, y}), "#1c2228", 4);
        for (double x = c.x - 40 + random.between(0, 80); x < c.right(); x += random.between(120, 190))
            wall += line(segment({x, y - 40}, {x, y}), "#1c2228", 4);
    }
    // The pillar's plinth, standing proud: its lit top edge, its damp foot and the moss along it.
    const Rect pillar{870, c.y - 20, 240, 140};
    wall += rect(pillar.inset(-6), black, 4).at(6, 10).opacity(.45).filtered(blur(8));
    wall += rect(pillar, linear({{0, "#7a8592"}, {.6, "#5c6672"}, {1, "#3a424c"}}, {.3, 1}));
    wall += rect({pillar.x, pillar.y + 46, pillar.width, 10}, linear({{0, "#a4aeb8"}, {1, "#4a525c"}}));
    wall +=
        rect({pillar.x, pillar.bottom() - 34, pillar.width, 34}, linear({{0, black, 0}, {1, black, .45}}));
    for (int i = 0; i < 4; ++i) {
        const double x = random.between(pillar.x + 20, pillar.right() - 30);
        wall += rect({x, pillar.y, random.between(6, 14), pillar.height - 10},
                     linear({{0, "#1e2630", 0}, {.7, "#1e2630", .35}, {1, "#1e2630", 0}}));
    }
    for (double x = c.x - 10; x < c.right() + 10; x += random.between(8, 20)) {
        const bool onPillar = x > pillar.x - 6;
        const double foot = onPillar ? pillar.bottom() : c.y + 86;
        wall += oval({x, foot + random.spread(4)}, {random.between(8, 18), random.between(5, 10)},
                     mix("#33472a", "#7a944e", random.between(0, 1)));
    }
    return Node{wall}.filtered(grain({.frequency = {.05, .09}, .strength = .22, .octaves = 2}));
}

/// The wet flagstones of the gate's threshold along the right, shining with the pale sky.
Node flagEdge() {
    Random random("earth flags");
    const Rect c = closeUp;
    const Rect flags{1010, c.y + 110, c.right() - 1000, c.height};
    Node stone{rect(flags, linear({{0, "#4e5864"}, {1, "#6a7480"}}))
                   .filtered(grain({.frequency = {.05, .07}, .strength = .25, .octaves = 2}))};
    for (double y = flags.y + 120; y < c.bottom(); y += 190)
        stone += line(segment({flags.x, y}, {flags.right(), y + 14}), "#1e242c", 5);
    // A puddle holding the sky, and the shine along the stone's wet rim.
    stone += glow({flags.centre().x + 10, flags.y + 260}, {60, 140}, paleSky, .35).screened();
    stone += glow({flags.centre().x, flags.y + 60}, {50, 40}, "#1a1e24", .4);
    stone += rect({flags.x, flags.y, 6, flags.height}, paleSky).opacity(.4);
    stone += line(segment({flags.x - 3, flags.y}, {flags.x - 3, c.bottom()}), "#161a1e", 5);
    return Node{stone}.clipped(Path(flags));
}

/// All round the square: the wall's foot, the threshold's flags and the cut grass up to its edges.
Node groundRound() {
    Random random("earth ground");
    const Rect c = closeUp;
    const Rect lawn{c.x - 10, c.y + 84, 1010 - c.x + 10, c.height};
    Node ground{rect(c.inset(-10), "#26321e"), turf(random, lawn, .012)};
    ground += outOfFocus(Node{wallFoot()}, "#3a424c", 2.5, {c.x, c.y, c.width, 92});
    ground += flagEdge();
    // The lawn's far edge: grass standing up against the wall's foot, and damp darker patches in it.
    for (double x = c.x - 6; x < 1010; x += random.between(6, 12))
        ground += tuft(random, {x, c.y + 98 + random.spread(4)}, .55, 3);
    for (int i = 0; i < 10; ++i)
        ground += glow(random.within(lawn), {random.between(30, 60), random.between(20, 40)}, "#0e140a", .35);
    // The grass leans over the flags' edge, and the lawn's foot runs into the shade under the wall.
    for (double y = c.y + 120; y < c.bottom(); y += random.between(12, 22))
        ground += tuft(random, {1006 + random.spread(4), y}, .9, 4);
    ground += rect({c.x, c.y + 80, c.width, 60}, linear({{0, black, .45}, {1, black, 0}}));
    return ground;
}

/// The grass of the near edge and both sides leaning in over the earth, drawn above it.
Node edgeGrass() {
    Random random("edge grass");
    Node over;
    for (double x = square.x - 6; x < square.right() + 6; x += random.between(5, 10))
        over += tuft(random, {x, square.bottom() + 8}, 1.05, 3);
    for (double y = square.y + 10; y < square.bottom(); y += random.between(6, 12)) {
        const double scale = .6 + .5 * (y - square.y) / square.height;
        over += tuft(random, {square.x + 4, y + 6}, scale, 2).rotated(0);
        over += tuft(random, {square.right() - 4, y + 6}, scale, 2);
    }
    return over;
}

/// Soft dark earth, turned long ago and settled under rain: clods and crumbs, a worm's cast, a leaf, a
/// pebble; all of it wet, a little of the sky on every crown.
Node earthSurface() {
    Random random("earth surface");
    Node soil{rect(square, linear({{0, "#241c16"}, {.5, "#2e241c"}, {1, "#3a2e24"}}))
                  .filtered(grain({.frequency = {.05, .05}, .strength = .4, .octaves = 3}))};
    std::vector<std::pair<Point, double>> clods;
    for (int i = 0; i < 260; ++i) {
        const Point at = random.within(square.inset(10));
        clods.push_back({at, random.between(4, 14) * (.7 + .5 * (at.y - square.y) / square.height)});
    }
    std::sort(clods.begin(), clods.end(), [](const auto& a, const auto& b) { return a.first.y < b.first.y; });
    for (const auto& [at, size] : clods)
        soil += clod(random, at, size);
    for (int i = 0; i < 600; ++i)
        soil += dot(random.within(square.inset(4)), random.between(.8, 2.4),
                    mix("#0e0a08", "#6a5846", random.between(0, 1)));
    // The earth lies in soft humps and hollows: each hump's crown pale, its near foot in shade.
    for (int i = 0; i < 9; ++i) {
        const Point at = random.within(square.inset(60));
        const Radii r{random.between(50, 110), random.between(24, 50)};
        soil += glow(at + Point{0, -r.y * .3}, r, "#6a5646", .35);
        soil += glow(at + Point{0, r.y * .6}, {r.x, r.y * .5}, "#080604", .35);
    }
    // Seedlings have come up where it was dug, and a worm has left its cast.
    for (int i = 0; i < 6; ++i) {
        const Point foot = random.within(square.inset(50));
        soil += line(segment(foot, foot + Point{0, -8}), "#4e6a3a", 1.2);
        for (double side : {-1.0, 1.0})
            soil += oval(foot + Point{side * 4, -9}, {4.5, 2.2}, "#5e7a46").rotated(0);
    }
    const Point cast{600, 470};
    for (int i = 0; i < 7; ++i)
        soil += clod(random, cast + polar({6.0 - i * .6, 4.0 - i * .4}, i * 70), 4.2 - i * .3);
    // Wet shine where the rain lies in the hollows.
    for (int i = 0; i < 5; ++i)
        soil += glow(random.within(square.inset(80)), {random.between(40, 90), random.between(14, 26)},
                     paleSky, .12)
                    .screened();
    soil += Node{fill(Path("M0 0 C3 -2.4 7 -2.4 10 0 C7 2.4 3 2.4 0 0Z"), "#8a8a5a"),
                 line(Path("M0.5 0 L9.5 0"), "#5a5a3a", .3)}
                .scaled(6)
                .rotated(30)
                .at(420, 560);
    soil += oval({782, 304}, {12, 6}, "#0a0806").opacity(.6);
    soil += oval({780, 300}, {12, 8}, radial({{0, "#8a9096"}, {1, "#40464c"}}, {{.35, .3}, .7}));
    // The cut edge: the earth lies a hand below the turf, whose sliced face shows along the far side.
    Node edge{rect({square.x, square.y, square.width, 16}, linear({{0, "#1a140e"}, {1, "#3e3024"}}))};
    for (double x = square.x + 4; x < square.right() - 4; x += random.between(6, 14))
        edge += line(Path(Point{x, square.y + 2})
                         .curveTo({x + random.spread(4), square.y + 8}, {x + random.spread(6), square.y + 14},
                                  {x + random.spread(8), square.y + random.between(16, 26)}),
                     "#8a7458", .9)
                    .opacity(.7);
    soil += edge;
    // The turf's sides throw a soft shade on the earth along them.
    for (const Rect& shade :
         {Rect{square.x, square.y, 18, square.height}, Rect{square.right() - 18, square.y, 18, square.height},
          Rect{square.x, square.bottom() - 14, square.width, 14}})
        soil += rect(shade, black).opacity(.3).filtered(blur(6));
    return {Node{soil}.clipped(Path(square)), edgeGrass()};
}

// ---- The pit and the lid

/// The pit, dug by a share: its far wall and sides in the eye's perspective, layered soil and roots in
/// them; the spoil thrown up on the grass to its right.
Node pitDug(double share) {
    Random random("earth pit");
    if (share <= 0)
        return edgeGrass();
    const Rect hole{pit.x + pit.width * (1 - share) / 2, pit.y + pit.height * (1 - share) / 2,
                    pit.width * share, pit.height * share};
    const double wall = 58 * share, side = 18 * share;
    const Point farLeft = hole.point(0, 0) + Point{side, wall},
                farRight = hole.point(1, 0) + Point{-side, wall};
    const Filter soilGrain = grain({.frequency = {.07, .07}, .strength = .35, .octaves = 2});
    Node dug{fill(Path(hole), linear({{0, "#0e0a08"}, {1, "#2a2018"}})).filtered(soilGrain)};
    // The far wall faces the eye: bands of darker and paler earth, stones and root ends in it.
    const Path farWall = polygon({hole.point(0, 0), hole.point(1, 0), farRight, farLeft});
    Node face{fill(farWall, linear({{0, "#4a3a2c"}, {.35, "#33271e"}, {.6, "#3e3024"}, {1, "#140e0a"}}))
                  .filtered(soilGrain)};
    for (int i = 0; i < int(30 * share); ++i)
        face += clod(random,
                     {random.between(hole.x + side, hole.right() - side), hole.y + random.between(4, wall)},
                     random.between(2, 5));
    for (int i = 0; i < int(16 * share); ++i) {
        const double x = random.between(hole.x + 10, hole.right() - 10);
        face += line(Path(Point{x, hole.y})
                         .curveTo({x + random.spread(6), hole.y + wall * .3},
                                  {x + random.spread(10), hole.y + wall * .6},
                                  {x + random.spread(12), hole.y + random.between(.4, 1) * wall}),
                     "#8a7254", 1.1)
                    .opacity(.7);
    }
    dug += Node{face}.clipped(farWall);
    // The sides slope in towards the floor, the left one lit a little, the right in shade.
    dug += fill(polygon({hole.point(0, 0), farLeft, hole.point(0, 1) + Point{side, 0}, hole.point(0, 1)}),
                linear({{0, "#3a2c22"}, {1, "#1c140e"}}, rightwards))
               .filtered(soilGrain);
    dug += fill(polygon({hole.point(1, 0), farRight, hole.point(1, 1) + Point{-side, 0}, hole.point(1, 1)}),
                linear({{0, "#100a08"}, {1, "#2a2018"}}, rightwards))
               .filtered(soilGrain);
    // The floor's far corners lie in the deepest shade.
    dug += fill(polygon({farLeft, farRight, farRight + Point{0, 40 * share}, farLeft + Point{0, 40 * share}}),
                linear({{0, black, .55}, {1, black, 0}}));
    // The wet lip catches the sky.
    dug += line(segment(hole.point(0, 0), hole.point(1, 0)), paleSky, 1.6).opacity(.35);
    // The spoil heaps on the grass to the right, growing as the pit deepens.
    const Point heap{square.right() + 20, square.centre().y + 40};
    std::vector<Point> rim;
    for (int i = 0; i < 14; ++i)
        rim.push_back(
            heap + Point{10 * share, 0} +
            polar({random.between(55, 80) * share, random.between(120, 160) * share}, i * 360.0 / 14));
    Node spoil{
        fill(polygon(rim), radial({{0, "#3e3026"}, {1, "#1a140e"}}, {{.35, .3}, .7})).filtered(soilGrain)};
    std::vector<std::pair<Point, double>> clods;
    for (int i = 0; i < 150; ++i)
        clods.push_back({heap + Point{10 * share, 0} +
                             polar({random.between(0, 70) * share, random.between(0, 145) * share},
                                   random.between(0, 360)),
                         random.between(5, 15) * share});
    std::sort(clods.begin(), clods.end(), [](const auto& a, const auto& b) { return a.first.y < b.first.y; });
    for (const auto& [at, size] : clods)
        spoil += clod(random, at, size);
    return {Node{dug}, edgeGrass(),
            Node{spoil}.filtered(castShadow({.offset = {0, 6}, .softness = 6, .strength = .55}))};
}

/// The rays round the lid's border, cut into the slate: from each corner of the field a fan spreads into
/// the corner, and along the sides straight rays run out towards the edge. Each groove's far wall is in
/// shade and its near lip catches the cloud; old earth still lies in the deepest of them.
Node lidBorder() {
    Random random("lid rays");
    Path grooves;
    const auto ray = [&](Point foot, double degrees, double length, double footHalf, double tipHalf) {
        const Point out = polar({1}, degrees), across{-out.y, out.x};
        grooves += polygon({foot + across * footHalf, foot + out * length + across * tipHalf,
                            foot + out * length - across * tipHalf, foot - across * footHalf});
    };
    const Point corners[] = {field.point(0, 0), field.point(1, 0), field.point(1, 1), field.point(0, 1)};
    const double facing[] = {225, 315, 45, 135};
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i < 9; ++i)
            ray(corners[c] + polar({5}, facing[c]), facing[c] - 48 + i * 12, i % 2 ? 26 : 42, 1.2, 3.6);
    for (double x = field.x + 40; x < field.right() - 36; x += 21) {
        ray({x, field.y - 4}, 270, 27, 1.6, 4.4);
        ray({x, field.bottom() + 4}, 90, 27, 1.6, 4.4);
    }
    for (double y = field.y + 40; y < field.bottom() - 36; y += 21) {
        ray({field.x - 4, y}, 180, 27, 1.6, 4.4);
        ray({field.right() + 4, y}, 0, 27, 1.6, 4.4);
    }
    Node dirt;
    for (int i = 0; i < 60; ++i)
        dirt += dot(random.within(lid.inset(8)), random.between(1, 2.4), "#2a2018");
    return {fill(grooves, "#14181e"),
            fill(grooves, linear({{0, "#2a3038"}, {1, "#4e5862"}})).at(0, 1.8).clipped(grooves),
            line(grooves, "#b4c0ca", .8).at(0, 1.2).opacity(.35), Node{dirt}.clipped(grooves)};
}

/// The hollows carved for the beetle and the lizard.
Node hollows() {
    const auto hollow = [](const Path& outline, Point at) {
        return Node{
            fill(outline, "#1a1e22").scaled(beastScale * 1.06).at(at),
            fill(outline, linear({{0, "#0c0e10"}, {1, "#3a4046"}})).scaled(beastScale).at(at + Point{0, 2}),
            line(outline, "#a8b0b8", 1).scaled(beastScale * 1.06).at(at + Point{0, 2}).opacity(.6)};
    };
    return {hollow(beetleOutline(), beetleAt), hollow(lizardOutline(), lizardAt)};
}

/// The tiles' frame in the lid's field: four sockets in a row, with their joints.
Node tileBed(double raised) {
    Node bed;
    for (int tile = 1; tile <= 4; ++tile) {
        const Point c = tileCentre(tile);
        const Rect socket{c.x - tileSide / 2 - 3, c.y - tileSide / 2 - 3, tileSide + 6, tileSide + 6};
        bed += rect(socket, "#1a1e22", 2);
        // Flush, each tile shows only its plain back, a shade paler than the lid.
        if (raised <= 0)
            bed += Node{rect(socket.inset(3), linear({{0, "#6e7880"}, {1, "#566068"}}, {1, 1}), 1),
                        line(segment(socket.point(0, 0) + Point{4, 4}, socket.point(1, 0) + Point{-4, 4}),
                             "#9aa4ac", 1.5)
                            .opacity(.6)};
    }
    return bed;
}

/// The stone box's lid, clean, slid aside by `slid` (0 to 1) of its travel to the right.
Node lidStone(double slid) {
    Random random("lid stone");
    const double off = slid * 430;
    const Filter stoneGrain = grain({.frequency = {.09, .14}, .strength = .22, .octaves = 3});
    // Slate, its edges chamfered: the far and left ones catch the cloud, the near and right ones fall dark.
    const Rect top = lid.inset(9);
    Node stone{
        rect(lid, linear({{0, "#5e6872"}, {.5, "#525c66"}, {1, "#424a54"}}, {.3, 1})).filtered(stoneGrain),
        fill(polygon({lid.point(0, 0), lid.point(1, 0), top.point(1, 0), top.point(0, 0)}), "#9aa6b2")
            .opacity(.8),
        fill(polygon({lid.point(0, 0), top.point(0, 0), top.point(0, 1), lid.point(0, 1)}), "#7e8a96")
            .opacity(.7),
        fill(polygon({lid.point(0, 1), top.point(0, 1), top.point(1, 1), lid.point(1, 1)}), "#1e242c")
            .opacity(.7),
        fill(polygon({lid.point(1, 0), lid.point(1, 1), top.point(1, 1), top.point(1, 0)}), "#2a3038")
            .opacity(.7),
        rectLine(lid, "#161a20", 2.5)};
    // The border is cut a finger deep: its far wall in shade, its near wall lit.
    const Rect band = field.inset(-12);
    stone += rectLine(band, "#262c34", 3);
    stone += line(segment(band.point(0, 1), band.point(1, 1)), "#a4b0bc", 1.6).at(0, 2).opacity(.7);
    stone += lidBorder();
    stone += rect(field, linear({{0, "#5a646e"}, {1, "#48525c"}})).filtered(stoneGrain);
    stone += Node{line(segment(field.point(0, 0), field.point(1, 0)), "#1a1e24", 3),
                  line(segment(field.point(0, 0), field.point(0, 1)), "#1a1e24", 2),
                  line(segment(field.point(0, 1), field.point(1, 1)), "#9eaab6", 1.5),
                  line(segment(field.point(1, 0), field.point(1, 1)), "#8692a0", 1.2)};
    stone += hollows();
    stone += tileBed(0);
    stone += scuffs(random, lid.inset(10), {.count = 40, .length = 18, .width = 1});
    // Damp where the earth lay longest, lichen at the corners, and the sky in a wet sheen across it.
    for (int i = 0; i < 6; ++i)
        stone += glow(random.within(lid.inset(30)), {random.between(30, 70), random.between(20, 40)},
                      "#1a1e24", .3);
    for (const Point& corner : {lid.point(0, 0), lid.point(1, 1), lid.point(1, 0)})
        for (int i = 0; i < 14; ++i)
            stone += dot(corner + Point{random.spread(30), random.spread(22)} + (lid.centre() - corner) * .06,
                         random.between(1.5, 4), mix("#7a8450", "#b0a870", random.between(0, 1)))
                         .opacity(.7);
    stone += glow(lid.point(.35, .25), {200, 60}, paleSky, .12).screened();
    return Node{Node{Node{stone}.clipped(Path(lid))}.at(off, 0),
                rect({lid.x + off, lid.y, lid.width, lid.height}, black, 0).opacity(0)}
        .filtered(castShadow({.offset = {0, 6 + 10 * slid}, .softness = 5, .strength = .6}));
}

/// The earth still caked on the lid, swept off left to right by a share.
Node cake(double sweptShare) {
    Random random("lid cake");
    // A crust of earth over the lid, thinner at its edges, where the stone's corners and rim show through.
    std::vector<Point> crust;
    for (int i = 0; i < 28; ++i) {
        const double t = i / 28.0;
        const Point onRim = t < .25   ? lid.point(t * 4, 0)
                            : t < .5  ? lid.point(1, (t - .25) * 4)
                            : t < .75 ? lid.point(1 - (t - .5) * 4, 1)
                                      : lid.point(0, 1 - (t - .75) * 4);
        crust.push_back(between(onRim, lid.centre(), random.between(.02, .12)));
    }
    const Path crustShape = polygon(crust);
    Node earth{
        fill(crustShape, "#2a2119").filtered(grain({.frequency = {.06, .06}, .strength = .4, .octaves = 2}))};
    std::vector<std::pair<Point, double>> clods;
    for (int i = 0; i < 260; ++i)
        clods.push_back({random.within(lid.inset(8)), random.between(4, 13)});
    std::sort(clods.begin(), clods.end(), [](const auto& a, const auto& b) { return a.first.y < b.first.y; });
    for (const auto& [at, size] : clods)
        earth += clod(random, at, size);
    const double edge = lid.x - 40 + (lid.width + 80) * sweptShare;
    // The swept edge is ragged, and the hand pushes a ridge of earth before it.
    std::vector<Point> rim{{lid.right() + 60, lid.y - 30}};
    for (double y = lid.y - 30; y <= lid.bottom() + 30; y += 24)
        rim.push_back({edge + random.spread(12), y});
    rim.push_back({lid.right() + 60, lid.bottom() + 30});
    Node ridge;
    if (sweptShare > 0 && sweptShare < 1)
        for (double y = lid.y; y < lid.bottom(); y += random.between(10, 22))
            ridge += clod(random, {edge + random.between(-4, 12), y}, random.between(7, 14));
    // Clods break the crust's rim.
    for (const Point& at : crust)
        for (int i = 0; i < 3; ++i)
            earth += clod(random, at + Point{random.spread(10), random.spread(8)}, random.between(5, 11));
    // Here and there the stone shows through the crust.
    for (int i = 0; i < 5; ++i)
        earth += glow(random.within(lid.inset(50)), {random.between(14, 28), random.between(8, 14)},
                      "#5a646e", .6);
    return Node{Node{earth}.clipped(Path(lid.inset(2))).clipped(polygon(rim)), ridge};
}

/// The box under the lid: its stone walls and a bed of dry moss.
Node boxInside() {
    Random random("box moss");
    // The box's walls, cut from the same slate: the far one faces the eye, the sides slope in.
    const Rect floor = lid.inset(30);
    Node inside{rect(lid, "#2a3036"),
                fill(polygon({lid.point(0, 0) + Point{8, 8}, lid.point(1, 0) + Point{-8, 8},
                              floor.point(1, 0), floor.point(0, 0)}),
                     linear({{0, "#56606a"}, {1, "#20262c"}})),
                fill(polygon({lid.point(0, 0) + Point{8, 8}, floor.point(0, 0), floor.point(0, 1),
                              lid.point(0, 1) + Point{8, -8}}),
                     linear({{0, "#3a424a"}, {1, "#1e2428"}}, rightwards)),
                fill(polygon({lid.point(1, 0) + Point{-8, 8}, floor.point(1, 0), floor.point(1, 1),
                              lid.point(1, 1) + Point{-8, -8}}),
                     linear({{0, "#14181c"}, {1, "#2a3036"}}, rightwards)),
                rectLine(lid.inset(4), linear({{0, "#6a7480"}, {1, "#3a424c"}}), 8)};
    // Dry moss, packed soft: cushions of olive and straw, their tops pale and dry, darker hollows between.
    Node moss{rect(floor, "#3e4428")};
    for (int i = 0; i < 900; ++i) {
        const Point at = random.within(floor.inset(2));
        const double r = random.between(3, 7);
        const Colour body = mix("#4e5430", "#7e7648", random.between(0, 1));
        moss += Node{oval(at + Point{0, r * .35}, {r, r * .6}, "#1e2012").opacity(.5),
                     oval(at, {r, r * .65},
                          radial({{0, tone(body, .25)}, {.7, body}, {1, tone(body, -.35)}}, {{.4, .3}, .7}))};
    }
    for (int i = 0; i < 500; ++i) {
        const Point at = random.within(floor.inset(2));
        moss += line(segment(at, at + Point{random.spread(5), random.spread(5)}),
                     mix("#8a8458", "#d0c490", random.between(0, 1)), .9)
                    .opacity(.8);
    }
    inside += Node{moss}
                  .clipped(Path(floor))
                  .filtered(grain({.frequency = {.15, .15}, .strength = .3, .octaves = 2}));
    // The far wall's shadow lies over the moss.
    inside += rect(floor, linear({{0, black, .5}, {.2, black, 0}}));
    return inside;
}

// ---- The tiles

/// A tile's quarter of the key, round the origin: the key lies across the four tiles as they stand in
/// order, so that its pieces meet across the joints.
Node fragment(int quarter) {
    const Rect face{-tileSide / 2, -tileSide / 2, tileSide, tileSide};
    const Point shift{(2.5 - quarter) * tilePitch, 0};
    const Node key = armouryKey(4 * tilePitch).at(shift);
    return {rect(face, linear({{0, "#9aa4ac"}, {1, "#6e7880"}}, {1, 1}))
                .filtered(grain({.frequency = {.08, .12}, .strength = .25, .octaves = 2})),
            key.filtered(castShadow({.offset = {1, 2}, .softness = 1, .strength = .5}))
                .clipped(Path(face.inset(4))),
            rectLine(face.inset(1.5), linear({{0, white, .5}, {1, black, .6}}, {1, 1}), 3)};
}

/// A tile standing proud of the lid by `height` units: its near side and its shadow show.
Node raisedTile(int quarter, double height) {
    const Rect face{-tileSide / 2, -tileSide / 2, tileSide, tileSide};
    return {
        rect({face.x + 4, face.y + 4, face.width, face.height + height}, black, 2)
            .opacity(.35 * height / 14)
            .filtered(blur(4)),
        rect({face.x, face.bottom() - 2, face.width, height + 2}, linear({{0, "#5a646c"}, {1, "#3a4248"}})),
        fragment(quarter).at(0, -0.0)};
}

Symbol tile(const View& view) {
    std::vector<Picture> frames;
    for (int quarter = 1; quarter <= 4; ++quarter)
        frames.push_back(Picture(lit(view.lightMap, raisedTile(quarter, 14).at(tileRow)).at(tileRow * -1)));
    Symbol clip = faces(frames);
    clip.touch(Rect{-tileSide / 2, -tileSide / 2, tileSide, tileSide + 14});
    return clip;
}

/// The four tiles at their places, showing `quarters`, standing `height` proud.
Node tilesAt(const std::array<int, 4>& quarters, double height) {
    Node row;
    for (int tile = 1; tile <= 4; ++tile)
        row += raisedTile(quarters[tile - 1], height).at(tileCentre(tile) + Point{0, -height * .5});
    return row;
}

// ---- The spade and the hand

/// The spade: its bronze blade on the branch, lashed with vine, the blade's edge at `edge`, sunk `sunk`
/// units into the earth, and its shaft leaning back towards the eye by `lean` degrees from upright.
Node spade(Point edge, double sunk, double lean) {
    const double bladeLength = 150;
    const Point socket = edge + polar({bladeLength}, 90 + lean);
    const Point grip = socket + polar({520}, 90 + lean);
    const Path blade = Path(edge + Point{-56, 0})
                           .curveTo(edge + Point{-60, -20}, edge + Point{-10, -26}, edge)
                           .curveTo(edge + Point{10, -26}, edge + Point{60, -20}, edge + Point{56, 0})
                           .lineTo(socket + Point{22, 0})
                           .lineTo(socket + Point{-22, 0})
                           .close()
                           .moveTo(socket + Point{-22, 0});
    const Path shownBlade = blade;
    Node tool{
        line(segment(socket, grip), "#3a3a36", 40),
        line(segment(socket, grip), tube("#b4b6ae", rightwards), 34),
        shape(shownBlade, metal(mix(bronze, "#a0783a", .5), {1, 0}), 2),
        fill(shownBlade, linear({{0, verdigris, .0}, {.6, verdigris, .35}, {1, verdigris, .6}}, {0, -1})),
        fill(shownBlade, "#2a2018").opacity(.5).clipped(Path(Rect{0, edge.y - 40, 1400, 60}))};
    for (int lap = 0; lap < 6; ++lap) {
        const Point at = socket + polar({10 + lap * 10.0}, 90 + lean);
        tool += line(segment(at + Point{-24, -6}, at + Point{24, 6}), "#4a5a2c", 7);
    }
    // The earth takes the blade: only what stands above the surface shows.
    return Node{tool}
        .clipped(Path(Rect{0, edge.y + sunk, 1400, 1000}))
        .filtered(castShadow({.offset = {14, 10}, .softness = 6, .strength = .5}));
}

/// A hand in a grey-green sleeve, seen from above, palm down and fingers together, sweeping to the right:
/// its fingertips at `at`. The cloud lights the back of the hand and the sleeve's folds from above.
Node hand(Point at) {
    const Colour skin = "#d0a080", skinShade = "#8a5e44";
    // The sleeve: a cuff turned back, its cloth gathered in soft folds.
    Node drawn{fill(Path("M-340 -50 C-280 -58 -200 -56 -150 -46 L-146 46 C-200 56 -280 58 -340 50 Z"),
                    linear({{0, "#8a9a82"}, {.45, "#6a7a64"}, {1, "#3e4a3a"}}))};
    for (const double x : {-300.0, -262.0, -226.0})
        drawn += line(Path(Point{x, -52}).curveTo({x + 10, -20}, {x - 6, 20}, {x + 6, 52}), "#2e3a2c", 3)
                     .opacity(.5);
    drawn += fill(Path("M-176 -50 C-168 -50 -152 -48 -146 -46 L-142 46 C-150 50 -166 52 -176 50 Z"),
                  linear({{0, "#9aaa92"}, {1, "#4a5a46"}}));
    // The back of the hand, from the wrist to the knuckles.
    drawn += fill(Path("M-150 -40 C-120 -46 -90 -46 -64 -40 L-60 38 C-92 46 -124 44 -150 38 Z"),
                  linear({{0, tone(skin, .12)}, {.6, skin}, {1, skinShade}}));
    drawn += line(Path("M-128 -30 C-110 -20 -96 -12 -70 -26"), skinShade, 1.4).opacity(.4);
    // The thumb, tucked along the near side.
    drawn += fill(Path("M-140 30 C-120 48 -92 54 -66 50 C-56 49 -54 40 -64 38 C-90 38 -112 34 -132 22 Z"),
                  linear({{0, skin}, {1, skinShade}}));
    // Four fingers side by side, a little curled, each lit along its top, with its knuckle, creases and nail.
    const double offsets[] = {-29, -10, 9, 27}, reach[] = {62, 70, 66, 50}, width[] = {19, 20, 19, 16};
    for (int i = 3; i >= 0; --i) {
        const double y = offsets[i], w = width[i] / 2, tip = -66 + reach[i];
        const Path finger = Path(Point{-70, y - w})
                                .curveTo({-40, y - w - 1}, {tip - 12, y - w + 1}, {tip - 4, y - w + 2})
                                .curveTo({tip + 3, y - w + 3}, {tip + 3, y + w - 1}, {tip - 4, y + w})
                                .curveTo({tip - 12, y + w + 1}, {-40, y + w + 1}, {-70, y + w})
                                .close();
        drawn += fill(finger, linear({{0, tone(skin, .18)}, {.55, skin}, {1, skinShade}}));
        drawn += line(finger, "#6a4430", .9).opacity(.6);
        drawn += oval({-60, y - 1}, {7, w * .7}, tone(skin, .25)).opacity(.6);
        for (const double crease : {-34.0, tip - 18})
            drawn += line(segment({crease, y - w * .6}, {crease + 1, y + w * .6}), skinShade, .9).opacity(.5);
        drawn += oval({tip - 8, y - 1}, {6, w * .55}, "#ecc8b0").opacity(.8);
        drawn += line(Path(Point{tip - 14, y - w * .5})
                          .curveTo({tip - 13, y}, {tip - 13, y}, {tip - 14, y + w * .5}),
                      "#a87a60", .7)
                     .opacity(.6);
    }
    return Node{drawn}.at(at).filtered(castShadow({.offset = {10, 16}, .softness = 10, .strength = .45}));
}

// ---- The stages

Node lidInHole(double sweptShare, bool beasts) {
    Node stone{pitDug(1), lidStone(0)};
    if (sweptShare < 1)
        stone += cake(sweptShare);
    if (beasts)
        stone += Node{stoneBeast(beetleOutline(), beastScale).at(beetleAt),
                      stoneBeast(lizardOutline(), beastScale).at(lizardAt)};
    return stone;
}

/// The sod of turf thrown on the grass, upside down: its soil and torn roots up, its cut side showing the
/// layer of earth under the grass, and the grass itself sticking out beneath.
Node sod() {
    Random random("sod");
    const Path outline = Path(Point{-72, -26})
                             .curveTo({-30, -36}, {30, -34}, {70, -28})
                             .curveTo({78, -10}, {76, 12}, {68, 26})
                             .curveTo({20, 32}, {-30, 30}, {-70, 24})
                             .curveTo({-78, 8}, {-78, -10}, {-72, -26})
                             .close();
    Node turf;
    for (int i = 0; i < 60; ++i) {
        const double x = random.between(-74, 74);
        turf += line(segment({x, 30}, {x + random.spread(8), 42 + random.between(0, 8)}),
                     mix("#3e5a2c", "#7e9a5c", random.between(0, 1)), 2);
    }
    // The cut side: a band of darker earth under the soil top, grass roots in it.
    turf += fill(outline, "#1e1610").at(0, 10);
    turf += fill(outline, linear({{0, "#4a3a2c"}, {1, "#2a2018"}}))
                .filtered(grain({.frequency = {.1, .1}, .strength = .4, .octaves = 2}));
    Node top;
    for (int i = 0; i < 26; ++i)
        top += clod(random, {random.between(-62, 62), random.between(-24, 18)}, random.between(4, 9));
    for (int i = 0; i < 22; ++i) {
        const Point a{random.between(-60, 60), random.between(-24, 20)};
        top += line(Path(a).curveTo(a + Point{random.spread(8), random.spread(6)},
                                    a + Point{random.spread(12), random.spread(8)},
                                    a + Point{random.spread(16), random.spread(10)}),
                    "#b09a78", 1.1)
                   .opacity(.7);
    }
    turf += Node{top}.clipped(outline);
    return turf;
}

Node sodAside() {
    return sod().rotated(-12).at(200, 540).filtered(
        castShadow({.offset = {4, 10}, .softness = 6, .strength = .55}));
}

void addDigging(Symbol& clip, const View& view) {
    const Point edge{640, 450};
    // The spade comes in and is driven into the earth.
    clip.flipbook(2, driven - 1, 4, [&](double share) {
        const double s = smooth(share);
        return view.sprite(
            Node{earthSurface(), spade(edge + Point{0, -160 * (1 - s)}, 40 * s, 20 + 10 * (1 - s))});
    });
    // It bites and levers, the pit deepening, until it rings on the stone below.
    clip.flipbook(driven, struck - 1, 4, [&](double share) {
        return view.sprite(Node{earthSurface(), pitDug(.35 + .35 * share),
                                spade(edge, 40 + 20 * sine(share * 180), 30 - 14 * share)});
    });
    clip.flipbook(struck, thrown - 1, 4, [&](double share) {
        // Bronze rings on stone: a small bright flash and a few sparks where the blade's edge struck.
        Node spark;
        if (share < .4) {
            const double fade = 1 - share * 2.5;
            spark += glow(edge + Point{0, 30}, {26, 12}, "#fff8e0", fade).screened();
            for (int i = 0; i < 7; ++i) {
                const double degrees = -160 + i * 23;
                spark += line(segment(edge + Point{0, 30} + polar({14 + 30 * share}, degrees),
                                      edge + Point{0, 30} + polar({24 + 50 * share}, degrees)),
                              "#fff4c8", 1.6)
                             .opacity(fade);
            }
        }
        // The pit is still narrower than the lid: only the middle of its caked top shows at the bottom.
        const double dugShare = .7 + .25 * share;
        const Rect hole{pit.x + pit.width * (1 - dugShare) / 2 + 18 * dugShare,
                        pit.y + pit.height * (1 - dugShare) / 2 + 58 * dugShare,
                        pit.width * dugShare - 36 * dugShare, pit.height * dugShare - 58 * dugShare};
        return view.sprite(Node{earthSurface(), pitDug(dugShare),
                                Node{lidStone(0), cake(0)}.clipped(Path(hole)),
                                spade(edge + Point{0, -10 * share}, 30, 16), spark});
    });
    // The turf is thrown aside and the spade lifted away.
    clip.flipbook(thrown, dug - 1, 4, [&](double share) {
        const Point sodAt =
            between({600, 420}, {200, 540}, smooth(share)) + Point{0, -120 * sine(share * 180)};
        return view.sprite(Node{earthSurface(), lidInHole(0, false),
                                sod().rotated(-12 - 180 * (1 - share)).at(sodAt),
                                spade(edge + Point{80 * share, -300 * share}, 0, 16 + 20 * share)});
    });
}

Symbol stages(const View& view) {
    Symbol clip(opened);
    clip.label("a1", 1)
        .label("p1", driven)
        .label("p2", struck)
        .label("p3", thrown)
        .label("a2", dug)
        .label("a3", swept)
        .label("a4", risen)
        .label("a5", opened);
    clip.add(view.backdrop(groundRound()));
    clip.add(view.sprite(earthSurface())).frame(1);
    addDigging(clip, view);
    clip.add(view.sprite(Node{earthSurface(), sodAside()})).from(dug);
    clip.add(view.sprite(lidInHole(0, false))).frame(dug);
    // A hand sweeps the earth off the lid.
    clip.flipbook(dug + 1, swept - 1, 6, [&](double share) {
        const double along = smooth(share);
        return view.sprite(Node{lidInHole(along, false),
                                hand({lid.x + lid.width * along, lid.centre().y + 40 * sine(share * 540)})});
    });
    clip.add(view.sprite(lidInHole(1, false))).frame(swept);
    for (const auto& [name, outline, at] :
         {std::tuple{"q1", beetleOutline(), beetleAt}, std::tuple{"q2", lizardOutline(), lizardAt}})
        clip.add(name, view.sprite(stoneBeast(outline, beastScale).at(at))).frame(swept).hidden();
    // With both set, the frame clicks and the four tiles rise.
    const std::array<int, 4> start = keyTilesStart, order = keyTilesOrder;
    clip.flipbook(swept + 1, risen - 1, 4, [&](double share) {
        return view.sprite(Node{lidInHole(1, true), tilesAt(start, 14 * smooth(share))});
    });
    clip.add(view.sprite(lidInHole(1, true))).frame(risen);
    Symbol holder;
    const Symbol loose = tile(view);
    for (int n = 1; n <= 4; ++n)
        holder.add("q" + std::to_string(n), loose).at(tileCentre(n) + Point{0, -7});
    clip.add("XXX", holder).frame(risen);
    // Laid in order, the tiles sink flush; then the lid slides aside off the box.
    clip.flipbook(risen + 1, risen + 4, 3, [&](double share) {
        return view.sprite(Node{lidInHole(1, true), tilesAt(order, 14 * (1 - smooth(share)))});
    });
    clip.flipbook(risen + 5, opened - 1, 6, [&](double share) {
        const double slid = smooth(share);
        Node lidMoving{lidStone(slid), tilesAt(order, 0).at(slid * 430, 0),
                       stoneBeast(beetleOutline(), beastScale).at(beetleAt + Point{slid * 430, 0}),
                       stoneBeast(lizardOutline(), beastScale).at(lizardAt + Point{slid * 430, 0})};
        return view.sprite(
            Node{pitDug(1), boxInside(), armouryKey(330).at(lid.centre() + Point{0, 10}), lidMoving});
    });
    const Node lidAside{lidStone(1), tilesAt(order, 0).at(430, 0),
                        stoneBeast(beetleOutline(), beastScale).at(beetleAt + Point{430, 0}),
                        stoneBeast(lizardOutline(), beastScale).at(lizardAt + Point{430, 0})};
    clip.add(view.sprite(Node{pitDug(1), boxInside(), lidAside})).frame(opened);
    const Point keyAt = lid.centre() + Point{0, 10};
    clip.add("obj17", view.thing(armouryKey(330)
                                     .filtered(castShadow({.offset = {2, 6}, .softness = 3, .strength = .6}))
                                     .at(keyAt),
                                 {keyAt.x - 180, keyAt.y - 60, 360, 120}))
        .frame(opened);

    addLockedSpot(clip, 1, square.inset(20), square.centre());
    clip.touch(lid).frame(dug);
    addLockedSpot(clip, swept, field, field.centre());
    return clip;
}

Symbol earthCloseUp() {
    const View view = closeUpView(earthShot());
    Symbol panel;
    panel.add("mc17", stages(view));
    panel.add(closeAir("earth air")).passive();
    return panel;
}

const Export a17("VRN_3", "a17", earthCloseUp);

} // namespace
} // namespace level3::art::gate
