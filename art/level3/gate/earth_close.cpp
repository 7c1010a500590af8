// The bare earth at the foot of the left pillar, close (a17), looked down on: the spade digs down to the
// earth-caked lid of a stone box; a hand sweeps it clean, its border of rays and the hollows of a beetle and
// a lizard; with both set in them, four tiles rise, and laid in order as the armoury key they sink, and the
// lid slides aside on the key lying on dry moss.
#include "art/level3/answers.h"
#include "art/level3/gate/gate.h"
#include "art/level_kit/movement.h"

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

/// The foot of the wall and of the left pillar across the top, and the neatly cut grass about the square.
Node groundRound() {
    Random random("earth ground");
    const Rect c = closeUp;
    Node ground{rect(c, "#2e3a26")};
    // Short grass, cut straight along the square's edge.
    Node blades;
    for (int i = 0; i < 2600; ++i) {
        const Point foot = random.within(c);
        if (foot.x > square.x - 4 && foot.x < square.right() + 4 && foot.y > square.y - 4 &&
            foot.y < square.bottom() + 4)
            continue;
        const double length = random.between(8, 16);
        blades += line(segment(foot, foot + Point{random.spread(5), -length}),
                       mix("#3a5028", "#6e8a58", random.between(0, 1)), 2);
    }
    ground += Node{blades}.filtered(grain({.frequency = {.2, .2}, .strength = .2, .octaves = 1}));
    // The wall's foot and the pillar's, dark with wet and moss.
    Node wall{rect({c.x, c.y, c.width, 74}, linear({{0, "#5a6470"}, {1, "#3a424c"}}))};
    for (double x = c.x - 40; x < c.right(); x += random.between(110, 170))
        wall += line(segment({x, c.y}, {x, c.y + 74}), "#20262e", 3);
    wall += line(segment({c.x, c.y + 36}, {c.right(), c.y + 36}), "#20262e", 3);
    const Rect pillar{880, c.y, 210, 120};
    wall += block(pillar, tone(slate, -.05), 2).filtered(grain({.frequency = {.05, .1}, .strength = .25}));
    wall +=
        rect({pillar.x, pillar.bottom() - 30, pillar.width, 30}, linear({{0, black, 0}, {1, black, .35}}));
    for (double x = c.x; x < c.right(); x += random.between(30, 90))
        for (double at = x; at < x + random.between(20, 60); at += random.between(8, 14))
            wall += oval({at, (at > pillar.x ? pillar.bottom() : c.y + 74) + random.spread(3)},
                         {random.between(8, 16), random.between(4, 8)},
                         mix("#3e5232", "#6c8a50", random.between(0, 1)));
    ground += Node{wall}.filtered(castShadow({.offset = {0, 8}, .softness = 8, .strength = .5}));
    return ground;
}

/// Soft dark earth, raked long ago, with crumbs and a fallen leaf; `bare` shows where nothing is dug.
Node earthSurface() {
    Random random("earth surface");
    Node soil{rect(square, linear({{0, "#3a2e26"}, {.5, "#2a221c"}, {1, "#201a16"}}))
                  .filtered(grain({.frequency = {.06, .06}, .strength = .35, .octaves = 3}))};
    for (int i = 0; i < 500; ++i)
        soil += dot(random.within(square.inset(4)), random.between(1, 3.4),
                    mix("#120e0c", "#5e4e40", random.between(0, 1)));
    for (int i = 0; i < 6; ++i) {
        const Point a = random.within(square.inset(30));
        soil +=
            line(segment(a, a + Point{random.between(60, 140), random.spread(6)}), "#14100c", 3).opacity(.5);
    }
    soil += glow(square.centre(), {220, 140}, "#5a4a3e", .35);
    soil += fill(Path("M0 0 C3 -2.4 7 -2.4 10 0 C7 2.4 3 2.4 0 0Z"), "#8a8a5a")
                .scaled(5)
                .rotated(30)
                .at(420, 560);
    // The cut edge: the turf a finger proud of the earth, its roots showing.
    soil += rectLine(square, "#141a10", 6);
    soil += line(segment(square.point(0, 1), square.point(1, 1)), "#5a4030", 4).at(0, 3);
    return soil;
}

// ---- The pit and the lid

/// The pit, dug by a share: its far wall showing, the spoil thrown up to its right.
Node pitDug(double share) {
    Random random("earth pit");
    if (share <= 0)
        return {};
    const Rect hole{pit.x + pit.width * (1 - share) / 2, pit.y + pit.height * (1 - share) / 2,
                    pit.width * share, pit.height * share};
    const double wall = 50 * share;
    Node dug{fill(Path(hole), linear({{0, "#100c08"}, {1, "#2e2418"}}))
                 .filtered(grain({.frequency = {.08, .08}, .strength = .3, .octaves = 2})),
             fill(polygon({hole.point(0, 0), hole.point(1, 0), hole.point(1, 0) + Point{-14 * share, wall},
                           hole.point(0, 0) + Point{14 * share, wall}}),
                  linear({{0, "#3a2c22"}, {1, "#161008"}}))
                 .filtered(grain({.frequency = {.08, .08}, .strength = .3, .octaves = 2})),
             fill(polygon({hole.point(0, 0), hole.point(0, 0) + Point{14 * share, wall}, hole.point(0, 1),
                           hole.point(0, 1)}),
                  "#24190f")};
    // The spoil heaps on the grass to the right, growing as the pit deepens.
    const Point heap{square.right() + 20, square.centre().y + 40};
    dug += fill(Path(heap + Point{-60 * share, -150 * share})
                    .curveTo(heap + Point{40 * share, -170 * share}, heap + Point{90 * share, -40 * share},
                             heap + Point{70 * share, 60 * share})
                    .curveTo(heap + Point{60 * share, 160 * share}, heap + Point{-20 * share, 170 * share},
                             heap + Point{-50 * share, 110 * share})
                    .close(),
                radial({{0, "#4a3a2e"}, {1, "#1e1812"}}, {{.35, .3}, .7}));
    for (int i = 0; i < 60; ++i) {
        const Point at = heap + polar({random.between(0, 80) * share, random.between(0, 140) * share},
                                      random.between(0, 360));
        dug += oval(at, {random.between(8, 18), random.between(6, 12)},
                    mix("#1a1410", "#6a5a4a", random.between(0, 1)));
    }
    return Node{dug}.filtered(castShadow({.offset = {0, 4}, .softness = 4, .strength = .5}));
}

/// The rays round the lid's border: a quarter sunburst in each corner and straight rays fanned along the
/// sides from the middle of each.
Node lidBorder() {
    Node border;
    for (const Point& corner : {lid.point(0, 0), lid.point(1, 0), lid.point(0, 1), lid.point(1, 1)})
        border += sunburst(9, 36, 12, "#707a82")
                      .at(corner + Point{corner.x < lid.centre().x ? 34.0 : -34.0,
                                         corner.y < lid.centre().y ? 34.0 : -34.0});
    Path rays;
    const auto ray = [&](Point foot, Point out) {
        const Point across{-out.y * 5, out.x * 5}, tipAcross{-out.y * 2, out.x * 2};
        rays +=
            polygon({foot + across, foot + out * 26 + tipAcross, foot + out * 26 - tipAcross, foot - across});
    };
    for (double x = lid.x + 92; x < lid.right() - 86; x += 30) {
        ray({x, lid.y + 34}, {0, -1});
        ray({x, lid.bottom() - 34}, {0, 1});
    }
    for (double y = lid.y + 92; y < lid.bottom() - 86; y += 30) {
        ray({lid.x + 34, y}, {-1, 0});
        ray({lid.right() - 34, y}, {1, 0});
    }
    border += fill(rays, "#8a949c").filtered(relief({.softness = 1.2, .depth = 2, .shine = .4}));
    return border;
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
    Node stone{rect(lid, linear({{0, "#646a70"}, {.5, "#585e64"}, {1, "#464c52"}}))
                   .filtered(grain({.frequency = {.12, .16}, .strength = .18, .octaves = 2})),
               rectLine(lid.inset(2), "#a8b2ba", 2),
               rectLine(lid, "#2a3036", 3),
               lidBorder(),
               rectLine(field, "#3a4248", 3),
               hollows(),
               tileBed(0)};
    stone += scuffs(random, lid.inset(10), {.count = 40, .length = 18, .width = 1});
    return Node{Node{stone}.at(off, 0),
                rect({lid.x + off, lid.y, lid.width, lid.height}, black, 0).opacity(0)}
        .filtered(castShadow({.offset = {0, 6 + 10 * slid}, .softness = 5, .strength = .6}));
}

/// The earth still caked on the lid, swept off left to right by a share.
Node cake(double sweptShare) {
    Random random("lid cake");
    Node earth;
    for (int i = 0; i < 220; ++i) {
        const Point at = random.within(lid.inset(-6));
        earth += oval(at, {random.between(10, 30), random.between(8, 20)},
                      mix("#1e1812", "#5a4a3c", random.between(0, 1)));
    }
    earth += rect(lid.inset(6), "#3a2e24").opacity(.85);
    const double edge = lid.x - 40 + (lid.width + 80) * sweptShare;
    // The swept edge is ragged, and the hand pushes a ridge of earth before it.
    std::vector<Point> rim{{lid.right() + 60, lid.y - 30}};
    for (double y = lid.y - 30; y <= lid.bottom() + 30; y += 24)
        rim.push_back({edge + random.spread(12), y});
    rim.push_back({lid.right() + 60, lid.bottom() + 30});
    Node ridge;
    if (sweptShare > 0 && sweptShare < 1)
        for (double y = lid.y; y < lid.bottom(); y += random.between(10, 22))
            ridge += oval({edge + random.between(-4, 10), y}, {random.between(8, 16), random.between(6, 12)},
                          mix("#2a2018", "#6a5a48", random.between(0, 1)));
    return Node{Node{earth}.clipped(polygon(rim)), ridge};
}

/// The box under the lid: its stone walls and a bed of dry moss.
Node boxInside() {
    Random random("box moss");
    Node inside{rect(lid, "#2a3036"), rect(lid.inset(26), linear({{0, "#14181c"}, {1, "#2a3036"}}))};
    // Dry moss, packed soft: cushions of olive and straw with a few darker hollows.
    Node moss{rect(lid.inset(30), "#5e6a40")};
    for (int i = 0; i < 260; ++i)
        moss += oval(random.within(lid.inset(36)), {random.between(6, 14), random.between(4, 9)},
                     mix("#66723e", "#8e8a58", random.between(0, 1)));
    for (int i = 0; i < 400; ++i) {
        const Point at = random.within(lid.inset(34));
        moss += line(segment(at, at + Point{random.spread(5), random.spread(5)}),
                     mix("#8a8a58", "#c8bc88", random.between(0, 1)), 1.2);
    }
    inside += Node{moss}
                  .clipped(Path(lid.inset(30)))
                  .filtered(grain({.frequency = {.15, .15}, .strength = .3, .octaves = 2}));
    inside += rect(lid.inset(26), linear({{0, black, .45}, {.25, black, 0}}));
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
    Node tool{line(segment(socket, grip), "#3a3a36", 40),
              line(segment(socket, grip), tube("#b4b6ae", rightwards), 34),
              shape(shownBlade, metal(mix(bronze, verdigris, .45), {1, 0}), 2)};
    for (int lap = 0; lap < 6; ++lap) {
        const Point at = socket + polar({10 + lap * 10.0}, 90 + lean);
        tool += line(segment(at + Point{-24, -6}, at + Point{24, 6}), "#4a5a2c", 7);
    }
    // The earth takes the blade: only what stands above the surface shows.
    return Node{tool}
        .clipped(Path(Rect{0, edge.y + sunk, 1400, 1000}))
        .filtered(castShadow({.offset = {14, 10}, .softness = 6, .strength = .5}));
}

/// A hand in a grey-green sleeve, palm down and fingers flat, sweeping to the right: its fingertips at `at`.
Node hand(Point at) {
    const Paint skin = linear({{0, "#e0b494"}, {1, "#a87a5c"}}, {0, 1});
    Node drawn{rect({-330, -48, 200, 96}, linear({{0, "#7a8a74"}, {1, "#4a5a48"}}), 26),
               line(segment({-150, -40}, {-150, 40}), "#3a4838", 6)};
    drawn += fill(Path("M-140 -44 C-100 -56 -60 -54 -40 -46 L-36 44 C-70 52 -110 50 -140 42 Z"), skin);
    const double spread[] = {-33, -12, 9, 30};
    const double reach[] = {58, 70, 66, 50};
    for (int i = 0; i < 4; ++i)
        drawn += line(segment({-46, spread[i] * .9}, {-46 + reach[i], spread[i]}), "#b88a6a", 21).opacity(1);
    for (int i = 0; i < 4; ++i)
        drawn += line(segment({-44, spread[i] * .9 - 3}, {-50 + reach[i], spread[i] - 3}), "#e4bc9c", 8)
                     .opacity(.6);
    drawn += line(Path("M-90 -44 C-70 -70 -46 -76 -26 -70"), "#c09070", 22);
    return Node{drawn}.at(at).filtered(castShadow({.offset = {12, 16}, .softness = 9, .strength = .45}));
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

/// The sod of turf thrown on the grass, upside down: its roots and soil up, a fringe of grass beneath.
Node sod() {
    Random random("sod");
    Node turf{rect({-70, -30, 140, 60}, "#3a5028", 10)};
    for (int i = 0; i < 50; ++i) {
        const double x = random.between(-72, 72);
        turf += line(segment({x, 26}, {x + random.spread(6), 40}), "#5a7a44", 2);
    }
    turf += rect({-64, -34, 128, 56}, linear({{0, "#4a3a2c"}, {1, "#2a2018"}}), 12)
                .filtered(grain({.frequency = {.1, .1}, .strength = .4, .octaves = 2}));
    for (int i = 0; i < 14; ++i) {
        const Point a{random.between(-56, 56), random.between(-28, 14)};
        turf += line(segment(a, a + Point{random.spread(14), random.spread(10)}), "#b09a78", 1.4).opacity(.7);
    }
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
        Node spark;
        if (share < .4)
            spark = glow(edge, {60, 30}, "#fff8e0", 1 - share * 2.5).screened();
        return view.sprite(Node{earthSurface(), pitDug(.7 + .25 * share), lidStone(0), cake(0),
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
