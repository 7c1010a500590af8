// The court's walls, steps and paving, the forest over them and the fig on the broken right wall.
#include "art/level3/court/court.h"

#include <cmath>
#include <optional>
#include <tuple>

namespace level3::art::court {
namespace {

Point onBack(double x, double height) {
    return camera({x, height, backWallZ});
}

Colour wetStone(Random& random) {
    return tone(mix(basalt, "#6e7868", random.between(0, 1)), random.spread(.12));
}

/// Coursed blocks of basalt on a wall, drawn in the wall's own centimetres: each its own stone and shade,
/// its arrises worn round, some cracked or spalled, some slipped, a few fallen out of the face; moss in the
/// bed joints.
Node masonry(Random& random, const Plane& wall, double left, double right, double bottom, double top) {
    Node blocks{fill(wall(Path(Rect{left, -top, right - left, top - bottom})), "#222a20")}, marks;
    constexpr Colour beds[] = {"#6c7a70", "#8a9488", "#7a7a66", "#5e6c66", "#868a74", "#707868"};
    for (double y = bottom; y < top;) {
        const double height = std::min(random.between(30, 52), top - y);
        for (double x = left - random.between(0, 60); x < right;) {
            const double width = random.between(48, 120);
            const double from = std::max(x + .8, left), to = std::min(x + width - .8, right);
            x += width;
            if (to - from < 6)
                continue;
            if (random.chance(.05) && y > bottom + 30 && y + height < top - 30) {
                // A block fallen out: the rubble core behind it in shadow, its sill catching a little light.
                blocks += fill(wall(Path(Rect{from, -y - height, to - from, height})),
                               linear({{0, "#050806"}, {.8, "#121a12"}, {1, "#2a3822"}}));
                for (int i = 0; i < 4; ++i)
                    blocks += fill(wall(Path(ring({random.between(from + 6, to - 6),
                                                   -y - random.between(4, height * .6)},
                                                  {random.between(4, 9), random.between(3, 6)}))),
                                   "#2a3028")
                                  .opacity(.8);
                continue;
            }
            const Colour c =
                tone(mix(random.pick(beds), "#5a6656", random.between(0, .5)), random.spread(.15));
            // Worn arrises: each corner cut by its own bite, so that no two blocks are the same box.
            const double bite = std::min(height, to - from) * .09;
            const double lift = random.chance(.12) ? random.spread(3) : 0;
            const auto corner = [&](double cx, double cy, double dx, double dy) {
                return std::vector<Point>{{cx, cy + dy * bite * random.between(.3, 1.4)},
                                          {cx + dx * bite * .35, cy + dy * bite * .35},
                                          {cx + dx * bite * random.between(.3, 1.4), cy}};
            };
            std::vector<Point> outline;
            const double t = -y - height + .8 + lift, b = -y - .8 + lift;
            for (const auto& part : {corner(from, b, 1, -1), corner(from, t, 1, 1), corner(to, t, -1, 1),
                                     corner(to, b, -1, -1)}) {
                outline.insert(outline.end(), part.begin(), part.end());
            }
            // Round the block from its foot: the bottom-left and top-right corners meet their edges the
            // other way about.
            std::swap(outline[0], outline[2]);
            std::swap(outline[6], outline[8]);
            const Path stone = wall(polygon(outline));
            blocks += shape(stone, linear({{0, tone(c, .22)}, {.5, c}, {1, tone(c, -.34)}}, {-.5, 1}), .3);
            // The low sun from the right lights each block's upper right arris.
            blocks += line(wall(polyline({outline[5], outline[6], outline[7], outline[8], outline[9]})),
                           tone(c, .55), .9)
                          .opacity(.55);
            if (random.chance(.14)) {
                // Spalled: a pale scar where a flake of the face has fallen.
                const Point at{random.between(from + 6, to - 12), -y - random.between(6, height - 6)};
                blocks +=
                    fill(wall(Path(ring(at, {random.between(4, 10), random.between(3, 7)}))), tone(c, .3))
                        .opacity(.8);
            }
            if (random.chance(.16)) {
                const double across = random.between(from + 8, to - 8);
                marks += line(wall(polyline({{across, -y - height},
                                             {across + random.spread(6), -y - height * .5},
                                             {across + random.spread(10), -y}})),
                              "#0a100c", 1)
                             .opacity(.8);
            }
            if (random.chance(.5))
                blocks += fill(wall(Path(Rect{from, -y - random.between(4, 12), to - from, 6})),
                               linear({{0, tone(moss, random.spread(.2)), 0}, {1, tone(moss, .1), .9}}));
            if (random.chance(.2))
                blocks += fill(wall(Path(Rect{from, -y - height + 1, to - from, height - 2})), "#1c2a18")
                              .opacity(.35);
        }
        y += height;
    }
    return Node{Node{blocks}.filtered(grain({.frequency = {.07, .1}, .strength = .34, .octaves = 2})), marks};
}

/// A creeper hanging from a wall's broken top: a wandering stem with tendrils, its leaves heart-shaped and
/// of every size, young ones yellow-green, old ones dark, a few turned red.
Node creeper(Random& random, Point top, double length, double scale) {
    static const Path heart("M0 0 C-3 -1 -7 -4 -7 -8 C-7 -11 -4 -12 -2 -11 C-1 -10.5 0 -10 0 -9 "
                            "C0 -10 1 -10.5 2 -11 C4 -12 7 -11 7 -8 C7 -4 3 -1 0 0Z");
    constexpr Colour greens[] = {"#3a5a22", "#5a7a2a", "#7a9a38", "#a8b848", "#2e4a1e", "#9a4a28"};
    Node stems, leaves;
    Path stem(top);
    Point at = top;
    const double drift = random.spread(1.2);
    for (double run = 0; run < length; run += 7 * scale) {
        at = at + Point{(drift + random.spread(2)) * scale, 7 * scale};
        stem.lineTo(at);
        const double side = random.chance(.5) ? -1 : 1;
        // Two or three leaves at each node, of every size, spread to both sides.
        for (int leaf = 0, count = random.whole(1, 3); leaf < count; ++leaf) {
            const double size = scale * random.between(.6, 2);
            const double facing = leaf % 2 ? -side : side;
            const Colour c = tone(random.pick(greens), random.spread(.1));
            // Some leaves face us, some hang edge-on and show only a narrow blade.
            const double squash = random.chance(.3) ? random.between(.3, .6) : 1;
            leaves += Node{fill(heart, linear({{0, tone(c, .25)}, {1, tone(c, -.25)}}, {1, 1})),
                           line("M0 -1 L0 -9", tone(c, -.35), .5).opacity(.7)}
                          .scaled(size * squash, size)
                          .rotated(facing * random.between(20, 80) + 180)
                          .at(at + Point{facing * random.between(2, 9) * scale, random.spread(3) * scale});
        }
        if (random.chance(.12)) {
            Path tendril(at);
            tendril.curveTo(at + Point{side * 6 * scale, 2 * scale}, at + Point{side * 8 * scale, -4 * scale},
                            at + Point{side * 5 * scale, -5 * scale});
            stems += line(tendril, "#5a6a30", .6);
        }
    }
    stems += line(stem, "#4a4028", 1.2 * scale);
    return Node{stems, Node{leaves}.filtered(castShadow(
                           {.offset = {-2 * scale, 2.5 * scale}, .softness = 1.5, .strength = .45}))};
}

/// Rain streaks from the broken top, and crusts of orange lichen where the stone stays damp.
Node weathering(Random& random, const Plane& wall, double left, double right, double top) {
    // Damp and green moss rising from the foot, where the mist lies longest.
    Node marks{fill(wall(Path(Rect{left, -90, right - left, 90})),
                    linear({{0, "#2a4a1e", 0}, {.6, "#2a4a1e", .35}, {1, "#1a2a14", .6}}))};
    // Green stain washed down from the broken top, where the moss holds the rain.
    marks += fill(wall(Path(Rect{left, -top, right - left, 110})),
                  linear({{0, "#24401a", .6}, {.5, "#24401a", .2}, {1, "#24401a", 0}}));
    for (int i = 0; i < 40; ++i) {
        const double x = random.between(left, right), length = random.between(40, 220);
        marks += fill(wall(Path(Rect{x, -top + 4, random.between(4, 18), length})),
                      linear({{0, "#10181a", .6}, {1, "#10181a", 0}}));
    }
    // Damp patches where the wall never dries, dark and green.
    for (int i = 0; i < 16; ++i) {
        const Point at = wall(Point{random.between(left, right), -random.between(30, top - 40)});
        marks += glow(at, {random.between(14, 40), random.between(10, 26)},
                      random.chance(.5) ? Colour("#14200e") : Colour("#2e4a1c"), .55);
    }
    for (int i = 0; i < 90; ++i) {
        const Point at = wall(Point{random.between(left, right), -random.between(20, top - 30)});
        const double size = random.between(2, 7);
        marks += glow(at, {size, size * .8}, random.chance(.7) ? lichen : Colour("#b8b890"), .8);
        marks +=
            glow(at + Point{random.spread(size), random.spread(size)}, {size * .5, size * .4}, "#e8a050", .7);
    }
    return marks;
}

/// Moss along a wall's broken top, and ferns hanging over it.
Node overgrownTop(Random& random, const std::vector<Point>& edge) {
    Node growth;
    for (std::size_t i = 1; i < edge.size(); ++i) {
        const Point at = between(edge[i - 1], edge[i], random.between(0, 1));
        growth += mossPatch(random, at + Point{0, 2}, {random.between(8, 20), random.between(3, 6)});
        if (random.chance(.5))
            growth += fernFrond(random, random.between(16, 34), random.between(200, 340), fern).at(at);
    }
    return growth;
}

std::vector<Point> brokenTop(Random& random, double left, double right, double height, double drop) {
    std::vector<Point> edge;
    for (double x = left; x <= right; x += random.between(20, 50))
        edge.push_back(onBack(x, height - std::abs(random.spread(drop))));
    edge.push_back(onBack(right, height));
    return edge;
}

/// A crack that has opened down the wall where the ground settled, blocks that have fallen out of it, and
/// ferns rooted in the joints.
Node wallDamage(Random& random, const Plane& wall) {
    Node damage;
    std::vector<Point> crack{{240, -wallHeight + 30}};
    for (int i = 0; i < 9; ++i)
        crack.push_back(crack.back() + Point{random.spread(14), random.between(22, 34)});
    damage += line(wall(polyline(crack)), "#0a100c", 2.2);
    damage += line(wall(polyline(crack)), "#c8d0c4", .6).at(.8, -.6).opacity(.5);
    for (const Rect& hole : {Rect{-330, -250, 54, 38}, Rect{330, -205, 60, 40}}) {
        // A block fallen out: a ragged gap, shadowed under its upper edge, with a fern at its sill.
        const Path gap =
            ragged(random, {hole.point(0, .1), hole.point(.9, 0), hole.point(1, .85), hole.point(.1, 1)});
        damage += Node{fill(wall(gap), "#1e2a22"),
                       fill(wall(Path(Rect{hole.x, hole.y, hole.width, hole.height * .4})), "#0c120e")
                           .opacity(.6)
                           .clipped(wall(gap)),
                       line(wall(gap), "#b8c4b4", .7).opacity(.4),
                       fernFrond(random, 30, 250, fern).at(wall(hole.point(.5, 1)))};
    }
    for (int i = 0; i < 12; ++i) {
        const Point at =
            wall(Point{random.between(leftX + 20, rightX - 20), -random.between(40, wallHeight - 60)});
        damage += fernFrond(random, random.between(12, 22), random.between(180, 360),
                            mix(fern, "#8aa848", random.between(0, .5)))
                      .at(at);
    }
    return damage;
}

/// A low kerb of stone, carved with scales, running along the foot of a wall.
Node kerb(const Plane& side, double from, double to, Colour colour) {
    constexpr double height = 22;
    return {shape(side(Path(Rect{from, -height, to - from, height})), face(colour), .5),
            scales({from, -height + 3, to - from, height - 5}, 9, colour, side),
            line(side(segment({from, -height}, {to, -height})), tone(colour, .4), 1.2)};
}

/// Far trunks in the mist, paler the further they stand.
Node forestDepth(Random& random) {
    Node trunks;
    for (int layer = 0; layer < 3; ++layer) {
        const Colour colour = mix("#3a4a40", mist, .6 - layer * .22);
        for (int i = 0; i < 9; ++i) {
            const double x = random.between(-40, 1300), w = random.between(8, 22) * (1 + layer * .6);
            const double lean = random.spread(20);
            trunks +=
                fill(polygon({{x, 250}, {x + w, 250}, {x + w * .7 + lean, -10}, {x + lean, -10}}), colour)
                    .opacity(.8 - layer * .1);
        }
    }
    return trunks.filtered(blur(5));
}

/// A fig leaf: three broad lobes on a stalk, about 40 units long, pointing along +x.
Node figLeaf(Random& random, Colour colour) {
    const Path outline = "M0 0 C6 -4 10 -12 14 -18 C18 -14 20 -10 22 -10 C26 -18 32 -20 40 -16 C36 -10 34 -4 "
                         "40 2 C32 6 26 4 22 10 C20 12 18 14 14 18 C10 12 6 4 0 0 Z";
    const Colour c = tone(colour, random.spread(.15));
    return {fill(outline, linear({{0, tone(c, .2)}, {1, tone(c, -.3)}}, {.3, 1})),
            line("M2 0 L38 0 M20 0 L14 -14 M20 0 L14 14 M28 0 L36 -12 M28 0 L36 10", tone(c, -.4), .6)
                .opacity(.7)};
}

Node leafCluster(Random& random, Point centre, double reach, int count, Colour colour, double scale) {
    Node leaves;
    for (int i = 0; i < count; ++i) {
        const Point at = centre + polar({reach * random.between(0, 1), reach * .6 * random.between(0, 1)},
                                        random.between(0, 360));
        leaves += figLeaf(random, colour)
                      .rotated(random.between(0, 360))
                      .scaled(scale * random.between(.7, 1.2))
                      .at(at);
    }
    return leaves;
}

/// Crowns of leaves: clusters scattered over the top of the picture.
Node foliage(Random& random, int clusters, int leaves, double scale, Colour colour, double lowest) {
    Node crowns;
    for (int i = 0; i < clusters; ++i) {
        const Point at{random.between(-60, 1340), random.between(-20, lowest)};
        crowns +=
            leafCluster(random, at, random.between(40, 90), leaves, tone(colour, random.spread(.08)), scale);
    }
    return crowns;
}

Node sunlitLeaves(Random& random) {
    Node leaves;
    for (int i = 0; i < 16; ++i) {
        const Point at{random.between(820, 1120), random.between(-10, 110)};
        leaves += figLeaf(random, random.chance(.5) ? Colour("#b4c458") : Colour("#98b048"))
                      .rotated(random.between(0, 360))
                      .scaled(random.between(.7, 1.1))
                      .at(at);
    }
    return leaves;
}

/// The opening of the archway: the right-hand half of the arch still stands, the left has broken off at its
/// spring.
Path archOpening() {
    const Plane wall = camera.side(leftX);
    const double spring = archHeight - (archFar - archNear) / 2, middle = (archNear + archFar) / 2,
                 half = (archFar - archNear) / 2;
    Path opening(wall(Point{archNear, 0}));
    opening.lineTo(wall(Point{archNear, -spring - 30}));
    opening.lineTo(wall(Point{archNear + 30, -spring - 80}));
    opening.lineTo(wall(Point{middle - 10, -spring - half + 4}));
    for (double degrees = 270; degrees <= 360; degrees += 15)
        opening.lineTo(wall(Point{middle + cosine(degrees) * half, -spring + sine(degrees) * half}));
    opening.lineTo(wall(Point{archFar, 0}));
    opening.close();
    return opening;
}

} // namespace

Node hallGlimpse() {
    const Path opening = archOpening();
    const double spring = archHeight - (archFar - archNear) / 2;
    const Point sill = camera({leftX, 0, (archNear + archFar) / 2}),
                crown = camera({leftX, archHeight, (archNear + archFar) / 2});
    const Rect through{sill.x - 100, crown.y, 170, sill.y - crown.y};
    // What shows of it: above the column's drums, and left of the far jamb below the arch's spring.
    const Point jamb = camera.front(archFar)(Point{leftX - 70, -spring - 30});
    const double drums = camera({0, 2 * drumRadius, drumZ}).y;
    Path shown(Rect{0, 0, jamb.x, drums});
    shown += Path(Rect{0, 0, 1280, jamb.y});
    // The hall's floor runs away towards the eye's level; its far wall stands dark above it.
    const double horizon = camera.vanishingPoint.y + 8;
    // The hall's far wall: big sandstone blocks in warm half-dark, lit from below by the floor.
    Node farWall{fill(opening, linear({{0, "#0a0604"}, {.4, "#1e120a"}, {.75, "#4a2a18"}, {1, "#2a180e"}}))};
    for (double y = through.y + 30; y < horizon; y += 34)
        farWall +=
            line(segment({through.x - 40, y}, {through.right() + 40, y - 3}), "#0e0804", 1.2).opacity(.7);
    for (int k = 0; k < 6; ++k) {
        const double y = through.y + 30 + k * 34, x = through.x + 10 + (k % 2) * 40;
        farWall += line(segment({x, y}, {x, y + 34}), "#0e0804", 1).opacity(.6);
        farWall += line(segment({x + 80, y}, {x + 80, y + 34}), "#0e0804", 1).opacity(.6);
    }
    // Two red sandstone pillars standing down the hall, each lit on its side towards the sunlit floor.
    Node pillars;
    for (const auto& [x, width, top] : {std::tuple{through.x + 22, 22.0, through.y + 20},
                                        std::tuple{through.x + 118, 16.0, through.y + 50}}) {
        const Rect p{x, top, width, horizon + 10 - top};
        pillars += Node{
            rect(p, linear({{0, "#2a140c"}, {.55, "#7a4028"}, {.85, "#c87a4a"}, {1, "#5a2e1a"}}, rightwards)),
            rect({p.x - 3, p.y, p.width + 6, 8}, linear({{0, "#4a2616"}, {1, "#8a5232"}}, rightwards)),
            rect(p, linear({{0, "#000000", .6}, {.5, "#000000", .1}, {1, "#000000", 0}}))};
    }
    // The hall's flags run away from the eye: joints converging far down it, and rows closing up.
    Node floorJoints;
    const Point far{through.x + 90, horizon - 4};
    for (double x = through.x - 120; x < through.right() + 160; x += 34)
        floorJoints +=
            line(segment({x, drums + 10}, between(far, {x, drums + 10}, .15)), "#120a06", 1).opacity(.6);
    for (double t = .12; t < 1; t += t * .45)
        floorJoints += line(segment({through.x - 40, horizon + (drums + 10 - horizon) * t},
                                    {through.right() + 40, horizon + (drums + 10 - horizon) * t}),
                            "#120a06", .9)
                           .opacity(.5);
    const Node hall{
        farWall,
        // Its floor, warm where the noon shaft strikes it, darker towards us.
        fill(polygon({{through.x - 40, drums + 10},
                      {through.right() + 40, drums + 2},
                      {through.right() + 40, horizon},
                      {through.x - 40, horizon + 6}}),
             linear({{0, "#7a4a2a"}, {.5, "#2e1a0e"}, {1, "#120a06"}})),
        floorJoints,
        glow({through.x + 80, horizon + 30}, {80, 22}, "#f0b070", .8),
        glow({through.x + 84, horizon + 32}, {42, 10}, "#fff0d0", 1),
        pillars,
        // The shaft itself, in separate streaks through the dust.
        fill(polygon({{through.x + 56, through.y},
                      {through.x + 70, through.y},
                      {through.x + 96, horizon + 32},
                      {through.x + 76, horizon + 34}}),
             linear({{0, "#fff4e0", 0}, {.5, "#fff4e0", .22}, {1, "#fff4e0", .5}})),
        fill(polygon({{through.x + 78, through.y},
                      {through.x + 86, through.y},
                      {through.x + 106, horizon + 30},
                      {through.x + 96, horizon + 31}}),
             linear({{0, "#fff4e0", 0}, {.5, "#fff4e0", .15}, {1, "#fff4e0", .4}})),
        // The wall's thickness: the arch's deep reveal, in shade on the near side of the opening.
        fill(opening, linear({{0, "#0a0c0a", .95}, {.18, "#0a0c0a", .6}, {.32, "#0a0c0a", 0}}, rightwards)),
        fill(opening, linear({{0, "#0a0c0a", .7}, {.15, "#0a0c0a", 0}})),
    };
    return Node{hall}.clipped(opening).clipped(shown);
}

Node canopy() {
    Random random("court canopy");
    // Leaves in three depths: far ones pale in the mist, near ones dark, each lit where the sun comes
    // through.
    Node far, middle;
    for (int i = 0; i < 40; ++i) {
        const Point at{random.between(-40, 1320), random.between(-30, 160)};
        far += figLeaf(random, mix("#6a8a5a", mist, .45))
                   .rotated(random.between(0, 360))
                   .scaled(random.between(.8, 1.4))
                   .at(at);
    }
    for (int i = 0; i < 30; ++i) {
        const Point at{random.between(-40, 1100), random.between(-40, 90)};
        const bool sunlit = at.x > 700 && random.chance(.6);
        middle += figLeaf(random, sunlit ? Colour("#7a9a3a") : Colour("#3e5e2a"))
                      .rotated(random.between(0, 360))
                      .scaled(random.between(1, 1.5))
                      .at(at);
    }
    return {
        rect({0, 0, 1280, 460}, linear({{0, "#c8d8c4"}, {.5, "#dce6d8"}, {1, "#b8c8bc"}})),
        // The sun's brightness high on the right, behind the leaves.
        glow({1040, 40}, {420, 220}, "#fff2c0", .9),
        forestDepth(random),
        // Far crowns: masses of small leaves, paler and softer the further back they stand in the mist.
        foliage(random, 16, 22, .45, mix("#3e5a3a", mist, .55), 110).filtered(blur(2.2)),
        foliage(random, 12, 18, .65, mix("#35562e", mist, .32), 90).filtered(blur(1.2)),
        far.filtered(blur(1.6)).opacity(.55),
        glow({1060, 30}, {200, 120}, "#fff8d8", .6),
        middle,
        // Leaves the low sun shines through, glowing yellow-green against the bright sky.
        sunlitLeaves(random),
        // Hanging roots of the fig and strands of creeper let down from the canopy.
        Node{line("M360 -10 C356 40 366 90 358 150", "#4a4436", 1.6),
             line("M372 -10 C370 30 378 70 374 118", "#4a4436", 1.1),
             line("M820 -10 C826 30 818 60 822 96", "#4a4436", 1.3),
             line("M560 -10 C556 20 562 44 558 70", "#4a4436", 1)}
            .opacity(.8),
    };
}

namespace {

/// Creepers let down over the back wall's broken top, clear of the niche, each of its own length.
Node creepers(Random& random) {
    Node hanging;
    for (const auto& [x, length, scale] :
         {std::tuple{-370.0, 150.0, 1.0}, std::tuple{-250.0, 90.0, .8}, std::tuple{-160.0, 60.0, .7},
          std::tuple{110.0, 120.0, .9}, std::tuple{190.0, 200.0, 1.1}, std::tuple{400.0, 140.0, 1.0}})
        hanging += creeper(random, onBack(x, wallHeight - random.between(8, 30)), length, scale);
    return hanging;
}

} // namespace

Node backWall() {
    Random random("court back wall");
    const Plane wall = camera.front(backWallZ);
    std::vector<Point> top = brokenTop(random, leftX, rightX, wallHeight, 40);
    std::vector<Point> outline = top;
    outline.push_back(onBack(rightX, 0));
    outline.push_back(onBack(leftX, 0));
    const Path shapeOf = polygon(outline);
    return {
        Node{masonry(random, wall, leftX, rightX, 0, wallHeight),
             weathering(random, wall, leftX, rightX, wallHeight)}
            .clipped(shapeOf),
        line(polyline(top), "#c8d4c0", 1.4).opacity(.6),
        overgrownTop(random, top),
        wallDamage(random, wall),
        creepers(random),
        kerb(camera.front(backWallZ - 30), leftX, rightX, tone(basalt, .05)),
        fill(camera.level(22)(Path(Rect{leftX, backWallZ - 30, rightX - leftX, 30})),
             face(tone(basalt, .15))),
    };
}

Node leftWall() {
    Random random("court left wall");
    const Plane wall = camera.side(leftX);
    const double spring = archHeight - (archFar - archNear) / 2, middle = (archNear + archFar) / 2,
                 half = (archFar - archNear) / 2;
    // The wall's top falls away towards the arch, whose crown has come down.
    std::vector<Point> top;
    for (double z = nearZ - 200; z <= backWallZ; z += random.between(30, 60)) {
        const double low =
            std::abs(z - middle) < half + 60 ? 40 + random.between(0, 30) : random.between(0, 30);
        top.push_back(wall(Point{z, -(wallHeight - low)}));
    }
    top.push_back(wall(Point{backWallZ, -wallHeight}));
    std::vector<Point> outline = top;
    outline.push_back(wall(Point{backWallZ, 0}));
    outline.push_back(wall(Point{nearZ - 200, 0}));
    const Path opening = archOpening();
    // The arch's wedge stones, deep and bevelled, each its own shade, with moss in their joints.
    Node voussoirs;
    for (double degrees = 258; degrees < 360; degrees += 12) {
        const auto at = [&](double angle, double radius) {
            return wall(Point{middle + cosine(angle) * radius, -spring + sine(angle) * radius});
        };
        const Path stone = polygon({at(degrees + .6, half), at(degrees + .6, half + 40),
                                    at(degrees + 11.4, half + 40), at(degrees + 11.4, half)});
        const Colour c = wetStone(random);
        voussoirs += shape(stone, linear({{0, tone(c, .3)}, {.5, c}, {1, tone(c, -.35)}}, {.6, 1}), .7);
        voussoirs += line(segment(at(degrees + 1, half + 39), at(degrees + 11, half + 39)), tone(c, .6), 1.1)
                         .opacity(.6);
        voussoirs +=
            line(segment(at(degrees + 1, half + 1), at(degrees + 11, half + 1)), "#0a100c", 1.6).opacity(.6);
        if (random.chance(.5))
            voussoirs += mossPatch(random, at(degrees + .6, half + random.between(6, 30)), {3, 5});
    }
    // The hall beyond: warm umber half-dark, its floor lit far off by the noon shaft from its broken roof.
    const Point sill = wall(Point{middle, 0}), crown = wall(Point{middle, -archHeight});
    const Rect through{sill.x - 100, crown.y, 170, sill.y - crown.y};
    const Node hall{
        // The hall's half-dark: warm umber, lit from below by what its floor throws back.
        fill(opening, linear({{0, "#140c08"}, {.55, "#3a2416"}, {.8, "#6a4428"}, {1, "#2a1a10"}})),
        // Far down it, a red sandstone pillar against the light.
        rect({through.x + 30, through.y + 30, 14, 190}, linear({{0, "#7a4a30"}, {1, "#2a1810"}}, rightwards)),
        // Its floor, warm where the noon shaft falls, just above the drums that hide the near floor.
        fill(polygon({{through.x, 426}, {through.right(), 418}, {through.right(), 378}, {through.x, 392}}),
             linear({{0, "#6a4630"}, {.6, "#e0b080"}, {1, "#8a5c3c"}}, rightwards)),
        fill(polygon({{through.x + 70, through.y},
                      {through.x + 104, through.y},
                      {through.x + 124, 398},
                      {through.x + 78, 402}}),
             linear({{0, "#fff8e8", .1}, {1, "#fff8e8", .55}})),
        glow({through.x + 100, 396}, {46, 10}, "#fff8e8", 1),
        // The far jamb: the wall's thickness, catching the court's light.
        Node{masonry(random, camera.front(archFar), leftX - 70, leftX, 0, spring + 30),
             fill(camera.front(archFar)(Path(Rect{leftX - 70, -spring - 30, 70, spring + 30})),
                  linear({{0, "#1a0e08", .85}, {.5, "#1a0e08", .35}, {1, "#1a0e08", 0}}, rightwards)),
             // The hall's warm light along its inner edge.
             fill(camera.front(archFar)(Path(Rect{leftX - 70, -spring - 30, 14, spring + 30})), "#c07848")
                 .opacity(.35)}
            .clipped(camera.front(archFar)(Path(Rect{leftX - 70, -spring - 30, 70, spring + 30}))),
        fill(opening, linear({{0, "#101612", .9}, {.3, "#101612", 0}}, rightwards)),
    };
    Node rubble;
    for (int i = 0; i < 9; ++i) {
        const Point at = camera({leftX + random.between(20, 110), 0, random.between(archNear - 40, archFar)});
        const double s = random.between(8, 18) * 640 / 600;
        rubble += Node{contactShadow(Radii{s, s * .3}),
                       shape(ragged(random, {{-s, 0}, {-s * .7, -s * .7}, {s * .6, -s * .8}, {s, 0}}),
                             face(wetStone(random)), .5)}
                      .at(at);
    }
    return {
        Node{masonry(random, wall, nearZ - 200, backWallZ, 0, wallHeight),
             weathering(random, wall, nearZ - 200, backWallZ, wallHeight)}
            .clipped(polygon(outline)),
        hall.clipped(opening),
        voussoirs,
        overgrownTop(random, top),
        creeper(random, wall(Point{archFar + 40, -wallHeight + 20}), 160, 1.1),
        creeper(random, wall(Point{nearZ + 40, -wallHeight + 10}), 220, 1.4),
        kerb(camera.side(leftX + 30), nearZ - 200, archNear, tone(basalt, .05)),
        kerb(camera.side(leftX + 30), archFar, backWallZ - 30, tone(basalt, .05)),
        rubble,
    };
}

Node steps() {
    Random random("court steps");
    Node flight;
    const Colour stoneColour = tone(basalt, .1);
    // Beyond the top: the garden's silver light, wet leaves and the grey sky after rain.
    const double landing = stepCount * stepRise;
    const Path gap = polygon({camera({rightX, landing, stepsNear}), camera({rightX, 420, stepsNear}),
                              camera({rightX, 420, stepsFar}), camera({rightX, landing, stepsFar})});
    Node garden{fill(gap, linear({{0, "#aab2ba"}, {.6, "#8e989e"}, {1, "#6e7a78"}}))};
    // Trees of the garden beyond, grey-green in the wet air.
    for (int i = 0; i < 5; ++i) {
        const Point foot =
            camera({rightX + random.between(80, 400), landing, random.between(stepsNear, stepsFar + 200)});
        garden += rect({foot.x - 3, foot.y - 140, 6, 140}, "#4a5450");
    }
    const Point low = camera({rightX, landing, stepsFar}), high = camera({rightX, landing, stepsNear});
    garden += leafCluster(random, {low.x + 50, low.y - 120}, 60, 30, "#6e8270", 1.1);
    garden += leafCluster(random, {high.x - 10, low.y - 40}, 40, 18, "#4e6450", 1.2);
    garden += fill(polygon({high, low, low + Point{0, -6}, high + Point{0, -10}}), "#7a868a");
    flight += garden.clipped(gap);
    // The right wall's far part, and its broken near end round the gap.
    const Plane right = camera.side(rightX);
    flight += Node{masonry(random, right, stepsFar, backWallZ, 0, wallHeight)}.clipped(right(
        polygon({{stepsFar, 0}, {stepsFar, -wallHeight + 30}, {backWallZ, -wallHeight}, {backWallZ, 0}})));
    for (int k = stepCount - 1; k >= 0; --k) {
        const double x = stepsFoot + k * stepRun, low = k * stepRise, high = low + stepRise;
        const Plane riser = camera.side(x), tread = camera.level(high);
        const Colour c = tone(stoneColour, random.spread(.08));
        flight += shape(riser(Path(Rect{stepsNear, -high, stepsFar - stepsNear, stepRise})),
                        face(tone(c, -.15)), .5);
        if (high < camera.eyeHeight)
            flight +=
                shape(tread(Path(Rect{x, stepsNear, stepRun, stepsFar - stepsNear})), face(tone(c, .12)), .5);
        flight += mossPatch(random, camera({x + 6, high, stepsFar - 20}), {10, 3});
    }
    // The flight's near side, facing us, stepped up to the landing.
    const Plane side = camera.front(stepsNear);
    std::vector<Point> profile{{stepsFoot, 0}};
    for (int k = 0; k < stepCount; ++k) {
        profile.push_back({stepsFoot + k * stepRun, -(k + 1) * stepRise});
        profile.push_back({stepsFoot + (k + 1) * stepRun, -(k + 1) * stepRise});
    }
    profile.push_back({rightX, -landing});
    profile.push_back({rightX, 0});
    Node near{fill(side(polygon(profile)), face(tone(stoneColour, -.05))),
              masonry(random, side, stepsFoot, rightX, 0, landing)};
    flight += Node{near}.clipped(side(polygon(profile)));
    flight += line(side(polyline(std::vector<Point>(profile.begin(), profile.end() - 1))),
                   tone(stoneColour, .45), 1.2)
                  .opacity(.6);
    for (int i = 0; i < 5; ++i)
        flight += fernFrond(random, random.between(20, 36), random.between(200, 300), fern)
                      .at(side(Point{stepsFoot + random.between(10, 240), -random.between(10, 120)}));
    return flight;
}

Node paving() {
    Random random("court paving");
    const Plane ground = camera.level(0);
    // Earth and moss show wherever the flags have shifted apart.
    Node stones{
        fill(ground(Path(Rect{leftX - 100, nearZ - 100, rightX - leftX + 200, backWallZ - nearZ + 100})),
             "#2e3a22")};
    for (double z = nearZ - 100; z < backWallZ;) {
        const double depth = random.between(26, 62);
        for (double x = leftX - 100 - random.between(0, 40); x < rightX + 100;) {
            const double width = random.between(28, 110), top = z + random.between(-6, 10),
                         bottom = z + depth - random.between(-4, 12);
            if (random.chance(.07)) { // a flag gone, earth and moss in its place
                stones += fill(ground(ring({x + width / 2, (top + bottom) / 2}, {width * .45, depth * .4})),
                               "#3a3220");
                x += width;
                continue;
            }
            // Some flags were laid as two shorter stones, and every one has shifted in its bed.
            const int pieces = random.chance(.3) ? 2 : 1;
            for (int piece = 0; piece < pieces; ++piece) {
                const double from = top + (bottom - top) * piece / pieces,
                             to = top + (bottom - top) * (piece + 1) / pieces;
                const Point corners[] = {{x + 2 + random.spread(4), from + 2 + random.spread(2)},
                                         {x + width - 2 + random.spread(4), from + 2 + random.spread(5)},
                                         {x + width - 2 + random.spread(4), to - 2 + random.spread(2)},
                                         {x + 2 + random.spread(4), to - 2 + random.spread(4)}};
                const Path slab =
                    ground(polygon({corners[0], between(corners[0], corners[1]) + Point{0, random.spread(2)},
                                    corners[1], corners[2], corners[3]}));
                const Colour c =
                    tone(mix("#56604a", random.chance(.2) ? Colour("#7a7258") : Colour("#707a5c"),
                             random.between(0, 1)),
                         random.spread(.18));
                stones += shape(slab, face(c), .3);
                const double kind = random.between(0, 1);
                if (kind < .2) {
                    // Tilted by the roots: its far edge stands proud and catches the light, its near one
                    // sinks.
                    stones += line(ground(segment(corners[0], corners[1])), tone(c, .45), 1.6).opacity(.6);
                    stones += fill(slab, linear({{0, black, 0}, {1, black, .35}})).clipped(slab);
                } else if (kind < .3) {
                    // Sunk a little: darker, and wet.
                    stones += fill(slab, "#0c140e").opacity(.3);
                }
                if (random.chance(.2))
                    stones +=
                        line(ground(polyline({between(corners[0], corners[1], random.between(.2, .8)),
                                              between(corners[0], corners[2]) + Point{random.spread(8), 0},
                                              between(corners[3], corners[2], random.between(.2, .8))})),
                             "#1a2414", 1)
                            .opacity(.8);
                // Chipped corners, paler where the stone broke.
                if (random.chance(.25))
                    stones += fill(
                        ground(polygon({corners[2], corners[2] + Point{-6, 0}, corners[2] + Point{0, -4}})),
                        tone(c, .3));
            }
            if (random.chance(.15)) // a wet sheen where the stone dips
                stones += fill(ground(ring({x + width / 2, (top + bottom) / 2}, {width * .3, depth * .2})),
                               "#b8c8c4")
                              .opacity(.22);
            x += width;
        }
        z += depth;
    }
    // Moss creeping out of the joints, thickest by the walls.
    Node mossy;
    for (int i = 0; i < 70; ++i) {
        const double x = random.between(leftX, rightX), z = random.between(nearZ, backWallZ);
        const double nearWall = std::min({x - leftX, rightX - x, backWallZ - z}) < 80 ? 1.8 : 1;
        mossy += mossPatch(
            random, camera({x, 0, z}),
            {random.between(6, 16) * nearWall * 640 / z * 1.4, random.between(2, 4) * 640 / z * 1.4});
    }
    // The runnel: a channel cut in the paving from under the spout, across the flags to a drain.
    const Position landing = spoutLanding();
    const Point from{landing.x, landing.z}, to{runnelEnd.x, runnelEnd.z};
    const Point along = (to - from) * (1 / distance(from, to)), across{-along.y * 9, along.x * 9};
    const Path runnel = ground(polygon({from - across, from + across, to + across, to - across}));
    Node leaves;
    for (int i = 0; i < 80; ++i) {
        const Point at = camera({random.between(leftX, rightX), 0, random.between(nearZ, backWallZ)});
        leaves += oval(at, {random.between(2, 5), random.between(1, 2.2)},
                       mix("#8a6a30", "#b08a40", random.between(0, 1)))
                      .rotated(random.spread(30));
    }
    return {
        Node{stones}.filtered(grain({.frequency = {.09, .14}, .strength = .2, .octaves = 2})),
        // Softened a little, so that enlarged it stays a cushion and never turns to beads.
        Node{mossy}.filtered(blur(.35)),
        // Cut into the flags: its far wall faces the eye and takes a little light, its floor is dark and
        // wet, and it ends in a plain round drain hole.
        Node{fill(runnel, linear({{0, "#46524a"}, {.3, "#26302c"}, {1, "#10181a"}})),
             fill(ground(polygon(
                      {from - across * .15, from + across * .15, to + across * .15, to - across * .15})),
                  "#9ab4b4")
                 .opacity(.22),
             line(ground(segment(from - across, to - across)), tone(basalt, .35), .9).opacity(.5),
             fill(ground(ring(to, {12, 10})), radial({{0, "#020404"}, {.8, "#0a1210"}, {1, "#1e2824"}}))}
            .filtered(grain({.frequency = {.2, .2}, .strength = .25, .octaves = 2})),
        leaves,
        floorRoots(),
    };
}

namespace {

/// The fig's trunk: strands of old root grown together into one, flaring at its foot into buttresses that
/// grip the wall's broken top; deep creases between them, the bark on each rough, lit on its right.
Node figTrunk(Random& random) {
    constexpr int strands = 8;
    Node trunk, creases;
    for (int i = 0; i < strands; ++i) {
        const double share = (i + .5) / strands;
        const double topX = 1132 + 94 * share, footX = 1112 + 140 * share + random.spread(10);
        const double wTop = random.between(11, 20), wFoot = random.between(22, 32), twist = random.spread(14);
        const double end = random.between(.88, 1);
        std::vector<Point> left, right, middle;
        for (int k = 0; k <= 12; ++k) {
            const double t = k / 12.0 * end, flare = t * t * t;
            // Strands wind a little round each other as they come down, and their feet taper into roots.
            const double x = topX + (footX - topX) * flare + twist * std::sin(t * 3.14159265) +
                             2.5 * std::sin(t * 9 + i),
                         y = -20 + 240 * t;
            const double w = (wTop + (wFoot - wTop) * flare) / 2 * (t > .85 ? 1 - (t - .85) * 3 : 1);
            middle.push_back({x, y});
            left.push_back({x - w, y});
            right.push_back({x + w, y});
        }
        std::vector<Point> outline = left;
        outline.insert(outline.end(), right.rbegin(), right.rend());
        const Colour c = tone(mix(rootBark, "#5e5a4c", random.between(0, .6)), random.spread(.1) - .18);
        trunk +=
            fill(polygon(outline),
                 linear({{0, tone(c, -.65)}, {.3, tone(c, -.2)}, {.78, tone(c, .22)}, {1, tone(c, -.35)}},
                        rightwards));
        creases += line(polyline(left), "#14100a", 1.8).opacity(.85);
        // Rough bark: short breaks across the strand.
        for (int k = 1; k < 24; ++k) {
            const double t = k / 24.0;
            const std::size_t at = std::size_t(t * 12);
            const Point a = between(left[at], right[at], random.between(.15, .4)),
                        b = between(left[at], right[at], random.between(.55, .85));
            trunk += line(segment(a, b + Point{0, random.spread(2)}), tone(c, -.5), .7).opacity(.55);
        }
    }
    Node marks;
    for (int i = 0; i < 16; ++i)
        marks += glow({random.between(1120, 1240), random.between(0, 200)},
                      {random.between(4, 9), random.between(6, 14)},
                      random.chance(.6) ? Colour("#a8ac90") : lichen, .55);
    for (int i = 0; i < 5; ++i)
        marks += mossPatch(random, {random.between(1110, 1250), random.between(120, 210)},
                           {random.between(8, 14), 5});
    return Node{trunk, creases, marks}
        .filtered(grain({.frequency = {.3, .08}, .strength = .25, .octaves = 2}))
        .filtered(castShadow({.offset = {-6, 4}, .softness = 4, .strength = .5}));
}
} // namespace

Node figTree() {
    Random random("court fig");
    // The near end of the right wall, broken off above the steps; the fig's trunk grips its top.
    const Plane wall = camera.side(rightX);
    const Path end =
        wall(polygon({{stepsNear, 0}, {stepsNear, -260}, {stepsNear - 80, -290}, {300, -300}, {300, 0}}));
    const Paint bark = linear(
        {{0, tone(rootBark, -.5)}, {.5, rootBark}, {.85, tone(rootBark, .3)}, {1, tone(rootBark, -.2)}},
        rightwards);
    return {
        Node{masonry(random, wall, 300, stepsNear, 0, 300), weathering(random, wall, 300, stepsNear, 300)}
            .clipped(end),
        fill(end, linear({{0, "#0c1410", .1}, {1, "#0c1410", .6}}, rightwards)),
        fill("M1140 60 C1100 40 1060 30 1010 -20 L1060 -20 C1090 10 1120 20 1150 30 Z", bark),
        line("M1136 50 C1100 34 1070 20 1030 -16 M1144 40 C1110 26 1080 10 1050 -18", tone(rootBark, -.55),
             1.2)
            .opacity(.7),
        figTrunk(random),
    };
}

/// A root that wanders and tapers from one point to another, lit on its right, with a root or two off it.
Node root(Random& random, Point from, Point to, double width, int depth = 0, std::optional<Point> via = {}) {
    std::vector<Point> course;
    const Point bend{random.spread(60), random.spread(30)};
    const Point middle = via ? *via : between(from, to) + bend;
    for (int i = 0; i <= 16; ++i) {
        const double t = i / 16.0;
        // A quadratic through the way point, with a little wander.
        const Point a = between(from, middle, t), b = between(middle, to, t);
        course.push_back(between(a, b, t) + Point{random.spread(.2 * width), random.spread(.15 * width)});
    }
    std::vector<Point> left, right;
    for (std::size_t i = 0; i < course.size(); ++i) {
        const Point ahead = course[std::min(i + 1, course.size() - 1)] - course[i ? i - 1 : 0];
        const double length = std::max(.01, distance({}, ahead));
        const Point across = Point{-ahead.y, ahead.x} * (1 / length);
        const double w = width * (1 - .8 * double(i) / (course.size() - 1)) / 2;
        left.push_back(course[i] + across * w);
        right.push_back(course[i] - across * w);
    }
    std::vector<Point> outline = left;
    outline.insert(outline.end(), right.rbegin(), right.rend());
    // Round: dark along the side away from the sun, a bright line along the side towards it.
    std::vector<Point> lit, shaded;
    for (std::size_t i = 0; i < course.size(); ++i) {
        const bool leftIsLit = left[i].x + left[i].y * -.3 > right[i].x + right[i].y * -.3;
        lit.push_back(between(course[i], leftIsLit ? left[i] : right[i], .55));
        shaded.push_back(between(course[i], leftIsLit ? right[i] : left[i], .6));
    }
    // Bark: a soft light along the sunny side, and fissures running along the root.
    Node drawn{shape(polygon(outline), rootBark, .6),
               line(polyline(shaded), tone(rootBark, -.5), width * .4).opacity(.6),
               line(polyline(lit), tone(rootBark, .35), width * .3).opacity(.35)};
    Node fissures;
    for (double share : {.25, .45, .62, .8}) {
        std::vector<Point> fissure;
        for (std::size_t i = 0; i < course.size(); ++i)
            fissure.push_back(between(left[i], right[i], share + random.spread(.06)));
        fissures += line(polyline(fissure), tone(rootBark, -.6), std::max(.4, width * .05)).opacity(.6);
    }
    drawn += Node{fissures}.clipped(polygon(outline));
    if (depth < 1)
        for (int i = 0; i < 2; ++i) {
            const Point fork = course[random.whole(4, 9)];
            drawn += root(random, fork, fork + Point{random.spread(90), random.between(30, 90)}, width * .4,
                          depth + 1);
        }
    return drawn;
}

Node figRoots() {
    Random random("court fig roots");
    // Roots pour down the wall and out over the paving, over the bones.
    Node roots;
    const Point starts[] = {{1150, 205}, {1170, 210}, {1188, 205}, {1160, 208},
                            {1196, 212}, {1140, 200}, {1180, 210}};
    const Point vias[] = {{1120, 560}, {1150, 600}, {1180, 560}, {1160, 640},
                          {1230, 600}, {1100, 470}, {1210, 520}};
    const Point ends[] = {{880, 650},  {960, 720}, {1050, 630}, {1120, 740},
                          {1260, 720}, {900, 560}, {1280, 600}};
    for (int i = 0; i < 7; ++i)
        roots += root(random, starts[i], ends[i], random.between(14, 24), 0, vias[i]);
    return roots.filtered(castShadow({.offset = {-5, 4}, .softness = 3, .strength = .6}));
}

Node floorRoots() {
    Random random("court floor roots");
    // Two old roots of the fig run out under the flags across the court, lifting them.
    Node roots{
        root(random, camera({rightX - 20, 0, 520}), camera({60, 0, 300}), 22, 1, camera({250, 0, 420})),
        root(random, camera({rightX - 40, 0, 700}), camera({120, 0, 560}), 14, 1, camera({300, 0, 640}))};
    return roots.filtered(castShadow({.offset = {-3, 3}, .softness = 2, .strength = .5}));
}

Node ferns() {
    Random random("court ferns");
    Node clumps;
    // Clumps at the foot of the walls and in the corners, where the mist keeps the stone wet.
    const Position places[] = {{leftX + 40, 0, backWallZ - 40},
                               {-200, 0, backWallZ - 40},
                               {300, 0, backWallZ - 40},
                               {leftX + 40, 0, archNear - 60},
                               {leftX + 40, 0, archFar + 50},
                               {stepsFoot - 20, 0, stepsNear - 10},
                               {440, 0, 560},
                               {120, 0, backWallZ - 40},
                               {-120, 0, backWallZ - 40},
                               // On the kerb's ledge.
                               {-300, 22, backWallZ - 20},
                               {260, 22, backWallZ - 20}};
    for (const Position& place : places) {
        const Point foot = camera(place);
        const double s = 640 / place.z;
        for (int i = 0; i < 9; ++i)
            clumps += fernFrond(random, random.between(30, 55) * s, random.between(190, 350),
                                mix(fern, "#8aa848", random.between(0, .5)))
                          .at(foot);
    }
    return clumps;
}

namespace {

/// A length of the court's carved kerb, fallen and cracked, lying across the near flags under moss and a
/// creeper; the frame's foot cuts it.
Node fallenKerb(Random& random) {
    const Rect front{560, 668, 220, 70};
    const Colour colour = tone(basalt, -.08);
    const Path top = polygon({{566, 668}, {596, 646}, {800, 650}, {780, 668}});
    const Path side = polygon({{780, 668}, {800, 650}, {806, 720}, {780, 738}});
    Node stone{glow({680, 724}, {170, 22}, black, .85),
               fill(top, linear({{0, tone(colour, .35)}, {1, tone(colour, .08)}}, {1, 1})),
               fill(side, linear({{0, tone(colour, -.2)}, {1, tone(colour, -.5)}})),
               shape(Path(front), face(colour), .8), scales(front.inset(6), 22, colour),
               // Broken across, the two halves a little apart.
               fill(polygon({{662, 668}, {672, 668}, {684, 738}, {674, 738}}), "#0a100c"),
               line(segment({672, 668}, {684, 738}), tone(colour, .4), .8),
               // Its face is stained and green from lying in the wet.
               rect(front, linear({{0, "#10180e", 0}, {1, "#10180e", .5}})),
               mossPatch(random, {620, 656}, {44, 10}), mossPatch(random, {750, 658}, {34, 8}),
               mossPatch(random, {700, 650}, {18, 5})};
    for (int i = 0; i < 5; ++i)
        stone += fernFrond(random, random.between(50, 80), random.between(200, 250), "#4e7030").at(566, 700);
    for (int i = 0; i < 4; ++i)
        stone += fernFrond(random, random.between(40, 70), random.between(290, 340), "#5a7a34").at(800, 700);
    return Node{stone}
        .at(-680, -700)
        .rotated(-4)
        .at(640, 694)
        .filtered(castShadow({.offset = {-6, 6}, .softness = 4, .strength = .5}));
}

} // namespace

Node foreground() {
    Random random("court foreground");
    return Node{
        // Fig leaves hang into the top right, nearer than anything in the court.
        leafCluster(random, {1180, 20}, 140, 22, "#3e5e28", 2.2),
        leafCluster(random, {40, 10}, 110, 14, "#2e4a22", 2.4),
        fallenKerb(random),
        // A bank of ferns in the near left corner.
        Node{fernFrond(random, 160, 290, "#4e7030"), fernFrond(random, 190, 310, "#5a7a34"),
             fernFrond(random, 150, 330, "#4a6a2e"), fernFrond(random, 140, 265, "#4e7030")}
            .at(20, 730),
    }
        .filtered(castShadow({.offset = {-8, 10}, .softness = 6, .strength = .5}));
}

} // namespace level3::art::court
