// The things about the vault: the clay-sealed jar, the carved egg, the wicker hamper and what is in it, the
// pouch by the stair, and the strongbox in the wall with its hatch on chain-link hinges. Each is drawn round
// its foot or middle at the origin, lit from the left.
#include "art/level4/vault/vault.h"
#include "art/level_kit/movement.h"

#include <cmath>

namespace level4::art::vault {
namespace {

Node shadowRight(Node drawing, double reach = 10) {
    return drawing.filtered(
        castShadow({.offset = {reach, reach * .35}, .softness = reach * .4, .strength = .65}));
}

} // namespace

Node sealedJar() {
    // A squat stoneware jar, foot at the origin, its mouth stopped with a cake of hard grey clay bulging
    // over the lip and bound down with cord.
    const Path body = Path(Point{-20, 0})
                          .curveTo({-30, -2}, {-36, -16})
                          .curveTo({-44, -40}, {-30, -58})
                          .curveTo({-24, -64}, {-16, -66})
                          .lineTo({16, -66})
                          .curveTo({24, -64}, {30, -58})
                          .curveTo({44, -40}, {36, -16})
                          .curveTo({30, -2}, {20, 0})
                          .close();
    const Path clay = Path(Point{-21, -64})
                          .curveTo({-26, -72}, {-16, -80})
                          .curveTo({-4, -86}, {10, -83})
                          .curveTo({24, -79}, {22, -64})
                          .close();
    Random random("jar clay");
    Node pits;
    for (int i = 0; i < 24; ++i)
        pits += dot({random.between(-18, 18), random.between(-80, -66)}, random.between(.5, 1.3), "#3a3a38");
    // Dipped: a dark iron glaze over the shoulder, the raw buff clay below, with the glaze's drips between.
    const Path glazeLine = Path(Point{-46, -34})
                               .curveTo({-30, -30}, {-24, -22})
                               .curveTo({-20, -30}, {-8, -30})
                               .curveTo({-2, -18}, {4, -29})
                               .curveTo({16, -31}, {20, -24})
                               .curveTo({26, -32}, {46, -34})
                               .lineTo({46, -90})
                               .lineTo({-46, -90})
                               .close();
    const Node jar{
        fill(body, linear({{0, "#d8b48a"}, {.3, "#b48a62"}, {.75, "#5a3e26"}, {1, "#24160c"}}, rightwards)),
        fill(glazeLine,
             linear({{0, "#7a4a2a"}, {.3, "#4a2616"}, {.75, "#24120a"}, {1, "#0e0604"}}, rightwards)),
        fill(body, linear({{0, black, .5}, {.25, black, 0}, {.8, black, 0}, {1, black, .35}}, downwards)),
        // Thrown ridges round the belly, and the glaze's wet shine on the shoulder.
        line(Path(Point{-40, -16}).curveTo({0, -10}, {40, -16}), "#6a4a2e", 1.4),
        line(Path(Point{-41, -19}).curveTo({0, -13}, {41, -19}), "#e8c8a0", .8).opacity(.5),
        line(Path(Point{-38, -44}).curveTo({-34, -56}, {-22, -62}), "#ffe8c8", 3)
            .opacity(.55)
            .filtered(blur(1.2)),
        oval({-24, -20}, {5, 10}, white).opacity(.15).filtered(blur(2)),
        fill(clay, linear({{0, "#b4b2ac"}, {.6, "#7a7874"}, {1, "#3a3a38"}}, rightwards)),
        Node{pits}.clipped(clay),
        // Dried hard, it has split across.
        line(polyline({{-16, -76}, {-9, -73}, {-6, -77}, {2, -74}, {7, -78}, {14, -74}}), "#24241f", 1.3),
        // Cord bound twice round the neck over the clay's edge.
        line(segment({-22, -65}, {22, -65}), "#6a4a2a", 3),
        line(segment({-22, -65}, {22, -65}), "#b09060", 1).at(0, -1),
        line(segment({-22, -69}, {22, -68}), "#5a3e22", 2.4),
        line(segment({-22, -69}, {22, -68}), "#b09060", .8).at(0, -1),
        line(Path(Point{20, -66}).curveTo({28, -60}, {24, -50}), "#6a4a2a", 2)};
    return Node{oval({10, 0}, {46, 7}, black).opacity(.65).filtered(blur(4)),
                jar.filtered(grain({.frequency = {1.2}, .strength = .12}))
                    .clipped(Path(body) += clay)
                    .filtered(castShadow({.offset = {8, 2}, .softness = 4, .strength = .5}))};
}

Node woodenEgg() {
    // Foot at the origin: a pale carved egg, a band of links cut round its waist where it twists apart.
    const Path egg = Path(Point{0, 0})
                         .curveTo({-24, 0}, {-22, -34})
                         .curveTo({-18, -56}, {0, -58})
                         .curveTo({18, -56}, {22, -34})
                         .curveTo({24, 0}, {0, 0})
                         .close();
    return shadowRight(Node{Node{fill(egg, radial({{0, "#e8c890"}, {.6, "#b08050"}, {1, "#5a3a20"}},
                                                  {.centre = {.35, .35}, .radius = .7})),
                                 chainLinks({{-20, -26}, {20, -26}}, 9, "#6a4424", true).clipped(egg),
                                 line(Path(Point{-21, -24}).curveTo({0, -20}, {21, -24}), "#3a2210", 1)}
                                .filtered(lyingWood())
                                .clipped(egg)},
                       6);
}

Node birdcageBox() {
    // Round its middle: a little brass cage on a box base, a tin bird on its perch.
    constexpr Colour brass = "#c8a050";
    Node bars;
    for (double x = -18; x <= 18; x += 6)
        bars += line(Path(Point{x, 10}).lineTo({x, -14}).curveTo({x * .6, -30}, {0, -34}),
                     metal(brass, {0, 1}), 1.6);
    return shadowRight(Node{rect({-24, 10, 48, 18}, metal(brass, downwards), 2), Node{bars},
                            fill(Path(Point{-6, -4})
                                     .curveTo({0, -12}, {8, -6})
                                     .lineTo({12, -8})
                                     .lineTo({8, -2})
                                     .curveTo({0, 2}, {-6, -4})
                                     .close(),
                                 "#6aa0b0"),
                            line(segment({-10, 0}, {12, 0}), brass, 1.5), dot({0, -36}, 3, brass)},
                       6);
}

Node knotRoot() {
    // A gnarled brown root tied in a knot, lying across the origin.
    return shadowRight(
        Node{line(Path(Point{-34, 6})
                      .curveTo({-10, -16}, {10, 18})
                      .curveTo({20, 26}, {28, -4})
                      .curveTo({30, -18}, {6, -12})
                      .curveTo({-10, -6}, {4, 10}),
                  linear({{0, "#8a6038"}, {1, "#4a3018"}}), 8),
             line(Path(Point{-34, 6}).curveTo({-10, -16}, {10, 18}), "#c09060", 1.4).opacity(.6)},
        5);
}

Node hamper(bool withBox, bool withRoot) {
    // Foot at the origin: a wicker hamper, lid thrown back against the wall.
    // Plain weave: willow rods passing over and under upright stakes, row by row.
    Node weave;
    for (double x = -72; x <= 72; x += 12)
        weave += line(segment({x, -160}, {x, 4}), "#4a3418", 3);
    int row = 0;
    for (double y = -158; y < 2; y += 7, ++row) {
        Path rod(Point{-76, y});
        for (double x = -76; x < 76; x += 12) {
            const double lift = (int(std::floor((x + 76) / 12)) + row) % 2 ? 2.2 : -2.2;
            rod.curveTo({x + 6, y + lift}, {x + 12, y});
        }
        weave += line(rod, linear({{0, tone(wicker, .25)}, {1, tone(wicker, -.3)}}), 5.5);
        weave += line(rod, tone(wicker, .5), 1.2).at(0, -1.6).opacity(.6);
    }
    const Path body = polygon({{-72, -88}, {72, -88}, {64, 0}, {-64, 0}});
    const Path lid = polygon({{-74, -88}, {74, -88}, {80, -150}, {-68, -150}});
    Node drawn{
        oval({20, 0}, {90, 10}, black).opacity(.6).filtered(blur(6)),
        fill(lid, linear({{0, tone(wicker, -.1)}, {1, tone(wicker, -.5)}})),
        Node{weave}.at(0, -62).clipped(lid).opacity(.6), fill(body, wicker), Node{weave}.clipped(body),
        fill(body, linear({{0, white, .12}, {.45, white, 0}, {.6, black, 0}, {1, black, .55}}, rightwards)),
        // The dark mouth, seen from a little above.
        fill(polygon({{-72, -88}, {72, -88}, {66, -98}, {-66, -98}}), "#140e08"),
        line(segment({-72, -88}, {72, -88}), tone(wicker, .35), 4)};
    // Rolled rims of willow bound round with a wrapping cane, at the mouth, the foot and the lid's edge.
    for (const auto& [from, to] :
         {std::pair{Point{-74, -88}, Point{74, -88}}, std::pair{Point{-66, -2}, Point{66, -2}},
          std::pair{Point{-68, -150}, Point{80, -150}}}) {
        drawn += rect({from.x, from.y - 5, to.x - from.x, 10},
                      linear({{0, tone(wicker, .4)}, {.45, wicker}, {1, tone(wicker, -.5)}}), 5);
        Node wraps;
        for (double x = from.x + 4; x < to.x - 2; x += 7)
            wraps += line(segment({x, from.y - 5}, {x + 4, from.y + 5}), tone(wicker, -.45), 1.6);
        drawn += wraps;
    }
    if (withRoot)
        drawn += knotRoot().scaled(.9).at(30, -98);
    if (withBox)
        drawn += birdcageBox().scaled(1.1).at(-30, -110);
    // The front rim over what stands inside.
    drawn += line(segment({-70, -86}, {70, -86}), tone(wicker, .2), 3);
    return drawn;
}

Node pouch() {
    // Hung from a hook at the origin: a leather pouch, flap down, drawstring looped on the hook.
    const Path bag = Path(Point{-26, 14})
                         .curveTo({-34, 60}, {-20, 84})
                         .lineTo({20, 84})
                         .curveTo({34, 60}, {26, 14})
                         .close();
    const Path flap = Path(Point{-28, 12})
                          .lineTo({28, 12})
                          .curveTo({26, 42}, {0, 50})
                          .curveTo({-26, 42}, {-28, 12})
                          .close();
    const Node leather =
        // Near the lantern the leather would burn out, so it is painted dark.
        Node{fill(bag, linear({{0, "#5a3a20"}, {.4, "#3a2412"}, {1, "#100804"}}, rightwards)),
             // Worn pale where hands have rubbed it, creased across the belly.
             oval({-12, 62}, {8, 14}, "#a07040").opacity(.3).filtered(blur(3)),
             line(Path(Point{-24, 66}).curveTo({0, 72}, {22, 64}), "#0a0402", 1.4).opacity(.7),
             // It sags full: soft folds run down from the flap's corners into the rounded bottom.
             line(Path(Point{-18, 46}).curveTo({-22, 62}, {-14, 80}), "#0a0402", 3)
                 .opacity(.45)
                 .filtered(blur(1.5)),
             line(Path(Point{-17, 46}).curveTo({-21, 62}, {-13, 80}), "#c08a58", 1.2).opacity(.35).at(-2, 0),
             line(Path(Point{16, 48}).curveTo({22, 62}, {14, 80}), "#050201", 3.5)
                 .opacity(.5)
                 .filtered(blur(1.5)),
             // Stitched up both sides and round the bottom.
             line(Path(Point{-24, 20})
                      .curveTo({-31, 60}, {-18, 80})
                      .lineTo({18, 80})
                      .curveTo({31, 60}, {24, 20}),
                  "#8a6238", .8)
                 .dashed({2, 2.4})
                 .opacity(.6),
             fill(flap, linear({{0, "#7a5230"}, {.6, "#3a2412"}, {1, "#140a04"}}, rightwards)),
             // The flap's edge, rubbed pale, stitched round.
             line(Path(Point{-25, 14}).curveTo({-23, 40}, {0, 46}).curveTo({23, 40}, {25, 14}), "#8a6238", .8)
                 .dashed({2, 2.4})
                 .opacity(.6),
             line(flap, "#0a0402", 1.2), line(flap, "#b07a48", .8).opacity(.4).at(-.8, -.8)}
            .filtered(grain({.frequency = {1.4}, .strength = .2}))
            .clipped(bag);
    return shadowRight(Node{line(Path(Point{-6, -6}).curveTo({0, 4}, {6, -6}), metal(ironGrey), 3),
                            line(Path(Point{0, 0}).lineTo({-16, 14}), "#3a2414", 2),
                            line(Path(Point{0, 0}).lineTo({16, 14}), "#3a2414", 2), leather,
                            line(Path(Point{-28, 13}).lineTo({28, 13}), "#4a2e18", 3),
                            // A brass stud on a leather tab fastens it.
                            rect({-4, 36, 8, 14}, "#2a1808", 2),
                            dot({0, 42}, 4.5, metal("#c8a060", {.7, .7})), dot({-1.2, 40.8}, 1.2, "#fff0c8")},
                       8);
}

Node casket() {
    // Round its middle: a low oak casket bound in brass, seen a little from above; its lid a mosaic of
    // glazed tiles in two rings round a centre, set in dark grout.
    constexpr Colour glazes[] = {"#3a8a6a", "#d0902a", "#5a6a7a", "#c86a7a", "#24242c"};
    const Point lid{0, -18};
    Node tiles;
    for (int i = 0; i < 14; ++i) {
        const bool inner = i < 5;
        const double a = inner ? i * 72 - 90 : (i - 5) * 40 - 70, spread = inner ? 30 : 17;
        const double from = inner ? 6 : 20, to = inner ? 17 : 34;
        std::vector<Point> outline;
        for (double t = -spread; t <= spread; t += spread / 3)
            outline.push_back(lid + polar({to, to * .36}, a + t));
        for (double t = spread; t >= -spread; t -= spread / 3)
            outline.push_back(lid + polar({from, from * .36}, a + t));
        const Colour glaze = glazes[(i * 3) % 5];
        tiles += fill(polygon(outline), linear({{0, tone(glaze, .35)}, {1, tone(glaze, -.3)}}, {.6, 1}));
    }
    const Path top = ring(lid, {44, 16});
    return shadowRight(
        Node{// The box: oak with its grain lying long, brass bands at the corners.
             Node{rect({-44, -18, 88, 34},
                       linear({{0, "#7a5430"}, {.5, "#5a3a1e"}, {1, "#2a180a"}}, rightwards), 3)}
                 .filtered(lyingWood()),
             rect({-44, -18, 88, 34}, linear({{0, black, 0}, {1, black, .45}}), 3),
             rect({-44, -18, 8, 34}, metal("#c8a050")), rect({36, -18, 8, 34}, metal("#8a6a30")),
             line(segment({-44, 14}, {44, 14}), "#c8a050", 2),
             // The lid's rim, then the mosaic bed and its tiles.
             oval(lid + Point{0, 3}, {46, 17}, "#3a2410"),
             fill(top, linear({{0, "#9a6a3a"}, {1, "#4a2a14"}}, rightwards)),
             oval(lid, {38, 13.6}, "#1a1410"), Node{tiles}, oval(lid, {5, 2}, "#e0c070"),
             ovalLine(lid, {44, 16}, "#d8b060", 1.2).opacity(.7),
             // The brass catch at the front.
             rect({-5, -6, 10, 12}, metal("#c8a050"), 2), dot({0, 2}, 1.5, "#2a1a08")},
        8);
}

Node strongbox(double hatch, double door, bool withCasket) {
    // In the wall, face-on: dressed jamb stones round an iron frame, the door behind the hatch, which hangs
    // on two hinges forged as chain links along its foot and swings down towards the eye.
    const Rect a = strongboxArea;
    const Rect face = a.inset(12);
    Node drawn;
    // The surround: a lintel, two jambs and a sill, paler than the wall, their arrises lit from the left.
    const Rect stones[] = {{a.x - 26, a.y - 30, a.width + 52, 26},
                           {a.x - 26, a.y - 4, 22, a.height + 8},
                           {a.right() + 4, a.y - 4, 22, a.height + 8},
                           {a.x - 30, a.bottom() + 4, a.width + 60, 20}};
    for (const Rect& stone : stones)
        drawn +=
            Node{rect(stone, linear({{0, "#5a5c66"}, {.6, "#3a3c46"}, {1, "#1e2028"}}, {.4, 1}), 2),
                 line(polyline({stone.point(0, 1), stone.point(0, 0), stone.point(1, 0)}), "#a8a8b0", 1.2)
                     .opacity(.6),
                 line(polyline({stone.point(1, 0), stone.point(1, 1), stone.point(0, 1)}), "#060709", 1.6)};
    drawn += line(segment(stones[3].point(0, 0), stones[3].point(1, 0)), seepShine, 1.5).opacity(.5);
    // Rust has run from the frame down over the sill, and salt has dried on the jambs.
    drawn +=
        Node{rect({a.x + 20, a.bottom() + 4, 10, 20}, linear({{0, "#8a4a22", .6}, {1, "#8a4a22", 0}})),
             rect({a.right() - 40, a.bottom() + 4, 7, 16}, linear({{0, "#8a4a22", .5}, {1, "#8a4a22", 0}})),
             rect({a.x - 24, a.bottom() - 40, 18, 44}, linear({{0, "#dfe4ea", 0}, {1, "#dfe4ea", .3}})),
             rect({a.right() + 6, a.bottom() - 30, 18, 34}, linear({{0, "#dfe4ea", 0}, {1, "#dfe4ea", .25}}))}
            .filtered(blur(1.5));
    drawn +=
        Node{rect(a.inset(-4), "#060709"), rect(a, metal("#3c3e44", downwards)),
             rect(a, linear({{0, white, .14}, {.35, white, 0}, {.7, black, 0}, {1, black, .45}}, rightwards)),
             rectLine(a.inset(2), "#1a1a1e", 3)};
    for (double x = a.x + 8; x < a.right(); x += 16)
        for (double y : {a.y + 6, a.bottom() - 6})
            drawn += dot({x, y}, 2, metal("#a0a4ac", {.7, .7}));
    // Behind the door: the box's dark inside.
    drawn += rect(face, "#0a0a0c");
    if (withCasket)
        drawn += casket().scaled(1.1).at(face.point(.5, .62));
    // The door swings aside on its left edge (foreshortened), showing the inside.
    if (door < 1 || !withCasket) {
        const double w = face.width * cosine(door * 100);
        drawn +=
            Node{rect({face.x, face.y, std::max(2.0, w), face.height}, metal("#5a5e66", rightwards)),
                 rectLine({face.x + 6, face.y + 6, std::max(0.0, w - 12), face.height - 12}, "#2a2c30", 2)};
    }
    // The four star windows, dimly seen at room scale once the hatch is down.
    if (hatch > .5 && door == 0)
        for (int i = 0; i < 4; ++i)
            drawn += Node{rect({face.x + 9 + i * 30, face.y + 34, 22, 20}, "#141c4a", 2),
                          rectLine({face.x + 9 + i * 30, face.y + 34, 22, 20}, "#a08040", 1.5, 2),
                          dot({face.x + 20 + i * 30, face.y + 66}, 6, metal("#8a8e96", {.7, .7}))};
    // The hatch, hinged at its foot, folds down towards the eye.
    const double tilt = cosine(hatch * 170);
    const double h = face.height * tilt;
    // Fallen open it rests level on its chains, so it is seen foreshortened.
    const Rect leaf = h > 0 ? Rect{face.x - 4, face.bottom() - h, face.width + 8, h}
                            : Rect{face.x - 8, face.bottom(), face.width + 16, -h * .3};
    drawn += Node{
        rect(leaf, linear({{0, h > 0 ? "#7a7e86" : "#2a2c30"}, {1, h > 0 ? "#44484e" : "#1a1a1e"}})),
        rect(leaf, linear({{0, white, .18}, {.4, white, 0}, {.7, black, 0}, {1, black, .4}}, rightwards)),
        // Hammered iron: its face is pitted, never flat.
        rect(leaf, "#5a5e66")
            .filtered(grain({.frequency = {.9}, .strength = .45, .octaves = 2}))
            .opacity(.35),
        rectLine(leaf, "#16161a", 2.5)};
    if (h > 20) {
        // Two iron straps across it, riveted, and a drop ring to pull it down by.
        for (double share : {.24, .76}) {
            const Rect strap{leaf.x, leaf.y + leaf.height * share - 6, leaf.width, 12};
            drawn += Node{rect(strap, linear({{0, "#8a8e96"}, {1, "#34363c"}})),
                          line(segment(strap.point(0, 0), strap.point(1, 0)), "#c8ccd4", 1).opacity(.6),
                          line(segment(strap.point(0, 1), strap.point(1, 1)), "#0a0a0c", 1.5)};
            for (double x = strap.x + 10; x < strap.right() - 4; x += 22)
                drawn += dot({x, strap.y + 6}, 2.6, metal("#b0b4bc", {.7, .7}));
        }
        const Point pull = leaf.point(.5, .5);
        drawn += Node{dot(pull, 7, metal("#4a4c52", {.7, .7})),
                      ovalLine(pull + Point{0, 13}, {10, 12}, metal("#a0a4ac", {.7, .7}), 3.5)};
        // Rust weeps from the rivets in runs of its own length, and blooms where the damp sits.
        Random rust("strongbox rust");
        Node runs;
        for (double x = leaf.x + 12; x < leaf.right() - 8; x += rust.between(14, 30))
            runs += rect(
                {x, leaf.y + leaf.height * .24 + 6, rust.between(3, 6), leaf.height * rust.between(.15, .5)},
                linear({{0, "#8a4a22", .7}, {1, "#8a4a22", 0}}), 2);
        runs += glow(leaf.point(.8, .9), {30, 12}, "#7a3a18", .6);
        runs += glow(leaf.point(.15, .55), {18, 10}, "#7a3a18", .45);
        drawn += Node{runs}.filtered(blur(1.2));
        // The lantern's glint on the ring and down the hatch's left edge.
        drawn += Node{
            line(segment(leaf.point(0, 0) + Point{2, 2}, leaf.point(0, 1) + Point{2, -2}), "#ffd8a0", 1.4)
                .opacity(.55),
            dot(pull + Point{-7, 8}, 2, "#ffe8c0").opacity(.8)};
    }
    drawn += chainLinks({{face.x + 10, face.bottom()}, {face.x + 52, face.bottom()}}, 16, "#8a8e96", false);
    drawn += chainLinks({{face.right() - 52, face.bottom()}, {face.right() - 10, face.bottom()}}, 16,
                        "#8a8e96", false);
    return drawn.filtered(castShadow({.offset = {10, 5}, .softness = 5, .strength = .55}));
}

} // namespace level4::art::vault
