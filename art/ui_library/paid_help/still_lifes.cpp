// Small still lifes, lit from the upper left, to stand in a dark niche.
#include "art/ui_library/paid_help/still_lifes.h"

#include "art/interface/interface.h"

#include <array>

namespace help_art {
using namespace kit;
namespace {

using ui::centred;

constexpr Colour lamplight = "#ffd27a", whiteHot = "#fff8dc", redInk = "#a3262c";

// The shadow falls to the right and down, away from the light. Turn a thing before lifting it if
// its shadow is to keep that direction; a turn afterwards takes the shadow along.
Node lifted(const Node& thing) {
    return thing.filtered(castShadow({.offset = {4, 7}, .softness = 4, .strength = .7}));
}

// The star's points lie 1 unit from its centre, so `size` is the length of a ray: 15 gives a star
// 30 across in a glow of radius 18. Scaling comes before placing, or the place would be scaled
// too.
Node sparkle(Point place, double size) {
    const Path star = "M0 -1 Q.12 -.12 1 0 Q.12 .12 0 1 Q-.12 .12 -1 0 Q-.12 -.12 0 -1Z";
    return {glow(place, {size * 1.2}, lamplight, .6), fill(star, whiteHot).scaled(size).at(place)};
}

Node cast(const Node& silhouette) {
    return silhouette.filtered(relief({.softness = 2, .depth = 3.5}));
}

// The dotted rim is the plate's own outline at .84 of its size, so it follows any change to the
// plate. The glow lies between plate and hole and seems to spill out of it.
Node litKeyhole() {
    const Path plate = "M0 -52 C10 -42 30 -44 30 -20 C30 -6 20 0 24 16 C28 34 10 42 0 54 "
                       "C-10 42 -28 34 -24 16 C-20 0 -30 -6 -30 -20 C-30 -44 -10 -42 0 -52Z";
    const Path hole = "M-5 -2 A11 11 0 1 1 5 -2 L10 26 H-10Z";
    return {lifted(cast(fill(plate, face("#b07c2e")))), line(plate, "#5e3a10", 2).dotted(6.5).scaled(.84),
            glow({0, 2}, {34, 44}, lamplight, .85),
            fill(hole, linear({{0, white}, {1, lamplight}})).stroked("#4a2a0c", 1.6)};
}

/// 72 units square. A side has a knob (1), a socket (-1) or a straight edge (0); the top comes first.
Path jigsawPiece(std::array<int, 4> sides) {
    // Half a side. The tray in `jigsaw` counts on pieces of 72, so the two sizes must change
    // together.
    constexpr double half = 36;
    Path outline(Point{-half, -half});
    for (int side = 0; side < 4; ++side) {
        // Turns a place on a side into a point: `along` runs clockwise and `out` away from the
        // piece. The side's number multiplies `out`, so the same curve makes all three kinds. On
        // the top side the middle of the curve lies at y -57 for a knob, -15 for a socket and -36
        // for a straight edge.
        const auto at = [&](double along, double out) {
            return polar({along}, 90 * side) + polar({half + out * sides[side]}, 90 * side - 90);
        };
        outline.lineTo(at(-8, 0))
            .curveTo(at(-2, 4), at(-21, 21), at(0, 21))
            .curveTo(at(21, 21), at(2, 4), at(8, 0))
            .lineTo(at(half, 0));
    }
    return outline.close();
}

Node woodenPiece(std::array<int, 4> sides, Colour colour) {
    return cast(fill(jigsawPiece(sides), face(colour)).filtered(lyingWood()));
}

/// The right-hand half of the open book.
Node bookLeaf() {
    // The spine is at x 0, which lets `guideBook` mirror this half to get the other one.
    Node half{shape("M0 -52 L92 -60 L95 66 L8 72 L0 76Z", face(wine), 1)};
    // The deepest page comes first, so that each later one covers it except for a strip at the
    // right and the bottom. The tone shifts with the depth, which keeps the edges apart.
    for (double depth : {6, 4, 2})
        half +=
            shape("M0 -52 Q34 -76 83 -62 V56 Q36 44 0 66Z", tone(paper, -depth * .05), .4).at(depth, depth);
    // The top page has the same outline with no offset. Its brown start at the spine shades the
    // fold.
    half += shape("M0 -52 Q34 -76 83 -62 V56 Q36 44 0 66Z",
                  linear({{0, "#9c7c4c"}, {.16, paper}, {.5, cream}, {1, paper}}, rightwards), .6);
    return half;
}

Node waxSeal() {
    std::vector<Point> rim;
    // The angles stop at 345 because the polygon closes itself; 360 would repeat the first point.
    // The radius swings between 22.2 and 25.8 in five waves, and a whole number of waves makes the
    // rim meet without a step.
    for (double angle : steps(0, 345, 15))
        rim.push_back(polar({24 + 1.8 * sine(angle * 5)}, angle));
    return {shape("M-8 8 L-22 44 L-10 39 L-3 49 L5 12Z M8 8 L20 42 L8 39 L1 47Z", face(ui::green)),
            cast(fill(polygon(rim), face("#b22a30"))), ovalLine({}, {17}, "#6a1218", 1.8),
            ui::carved(ui::Icon::Tick, "#ffd9c0").scaled(.56)};
}

Node pouch(bool full) {
    // Both bodies begin and end at the same neck, 20 to either side at y -40, so one frill and one
    // cord fit the full and the empty purse.
    const Path body = full ? "M-20 -40 C-50 -22 -76 10 -68 42 C-60 70 60 70 68 42 C76 10 50 -22 20 -40Z"
                           : "M-20 -40 C-30 -10 -44 16 -70 44 C-70 68 66 68 72 46 C40 22 34 -12 20 -40Z";
    const Path frill = "M-20 -38 C-26 -52 -40 -60 -40 -72 Q-28 -82 -18 -73 Q-6 -86 6 -75 Q22 -85 28 -73 "
                       "Q40 -78 42 -68 C36 -58 26 -52 20 -38Z";
    const Path folds = "M-12 -36 Q-30 -8 -40 24 M-2 -36 Q-6 -22 -10 -10 M12 -36 Q30 -10 42 26 "
                       "M-10 -42 L-19 -70 M2 -42 L5 -72 M12 -42 L27 -70";
    // The folds are drawn twice, dark and then light and 5 further left, so that they look like
    // ridges lit from that side.
    const Node cloth{shape(frill, tube(wine), 1), shape(body, ball("#9c2c3a"), 1),
                     line(folds, plum, 4).opacity(.55).filtered(blur(1.8)),
                     line(folds, "#e88a88", 2.5).opacity(.4).filtered(blur(1.6)).at(-5, 0)};
    const Path cord =
        "M-23 -41 Q0 -32 23 -41 M-22 -36 Q0 -27 22 -36 M12 -34 Q44 -40 50 -14 M12 -34 Q28 -22 26 0";
    const Node tassel = shape("M0 0 Q6 4 6 18 H-6 Q-6 4 0 0Z", metal(ui::gold));
    // The cord's ends are at (50, -14) and (26, 0). The tassels start 1 unit higher, to leave no
    // gap.
    return {contactShadow({82, 15}).at(0, 62), cloth.filtered(grain({{.5}, .18})),
            ui::gilded({line(cord, ui::gold, 3.6), leaf(ui::gold).scaled(1.5).at(-4, 18)}),
            tassel.at(50, -15), tassel.at(26, -1)};
}

} // namespace

Node readingGlass() {
    constexpr Point lens{-14, -26};
    constexpr double radius = 64;
    // A square of 128 with corners of radius 64 is a circle. The same path clips the view, carries
    // the sheen and makes the rim, so they cannot drift apart.
    const Path glass = ui::rounded(centred(2 * radius, 2 * radius), radius);
    const Node handle{turned({{2, 0}, {10, 4}, {12, 16}, {8, 40}, {7, 54}}, tube(walnut)),
                      turned({{9, 0}, {10, 4}, {5, 8}, {8, 14}, {4, 20}, {7, 26}}, metal()).at(0, -52)};
    const Node seen{rect(centred(130, 130), radial({{0, "#a8703c"}, {1, "#3c2216"}})).filtered(uprightWood()),
                    litKeyhole(), line(glass, "#bfe8f0", 14).opacity(.3).filtered(blur(4))};
    // The handle is set 142 below the lens's centre and then turned about that centre, which
    // swings it to the lower right, about (83, 115) from the lens. Only then does the whole glass
    // move to its place; turning it after that would swing the lens away too.
    return {
        lifted(Node{handle.at(0, radius + 78).rotated(-36), seen.clipped(glass), ui::giltRim(glass, 9)}.at(
            lens)),
        line("M-50 -14 A52 52 0 0 1 -16 -49", white, 5).opacity(.6).at(lens), sparkle({58, -84}, 15),
        sparkle({-68, 62}, 10)};
}

Node lantern() {
    const Path panes = "M-44 -34 H44 L34 66 H-34Z";
    Node rays;
    // Twelve wedges, 30 degrees apart, that fade to nothing at their far ends.
    for (double angle : steps(0, 330, 30))
        rays += fill("M0 0 L130 -12 V12Z", linear({{0, lamplight, .7}, {1, lamplight, 0}}, rightwards))
                    .rotated(angle);
    const Node light{fill(panes, radial({{0, whiteHot}, {.45, lamplight}, {1, "#b8641c"}}, {{.5, .45}, .65})),
                     shape(Rect{-9, 32, 18, 34}, tube(cream)), glow({0, 12}, {24, 30}, white, .9),
                     flame().scaled(2).at(0, 32)};
    // The frame reuses the outline of the panes, and the two upright bars lean inwards from 25 to
    // 19 to follow its taper.
    const Node bars{line(panes, brass, 6), line("M-25 -34 L-19 66 M25 -34 L19 66", brass, 3.4),
                    line("M-25 -16 Q0 -48 25 -16", brass, 3), ovalLine({0, -90}, {14}, brass, 4.5)};
    return {rays.at(0, 16),
            glow({0, 16}, {100}, lamplight, .45),
            light,
            ui::gilded(bars),
            spun({{52, 0}, {53, 5}, {42, 9}, {30, 24}, {14, 33}, {15, 39}, {6, 46}}, brass).at(0, -33),
            spun({{47, 0}, {48, 6}, {37, 12}, {41, 19}, {38, 22}}, brass).at(0, 86),
            sparkle({-70, -52}, 13),
            sparkle({72, -22}, 10),
            sparkle({68, 62}, 14),
            sparkle({-66, 44}, 8)};
}

Node jigsaw() {
    constexpr Rect tray = centred(160, 160);
    // Inset by 8, the tray leaves 144, exactly two pieces each way. Sides that touch need opposite
    // numbers: the piece at the upper left has a socket (-1) below, and the one under it a knob
    // (1) on top.
    const Node board{shape(ui::rounded(tray, 6), face(walnut), 1),
                     rect(tray.inset(8), "#1c120c"),
                     glow({36, -36}, {48}, lamplight, .6),
                     woodenPiece({0, 1, -1, 0}, "#d8b070").at(-36, -36),
                     woodenPiece({1, -1, 0, 0}, "#3f8a84").at(-36, 36),
                     woodenPiece({-1, 0, 0, 1}, "#b5553c").at(36, 36)};
    // This piece fits the gap at the upper right: its knob points down and its socket left, to
    // match the two neighbours. With the board turned and moved, the gap lies near (27, -17), so
    // at (44, -56) the piece hovers above and to the right of it.
    const Node last = cast(fill(jigsawPiece({0, 0, 1, -1}), face("#f5c24e")));
    return Node{lifted(board).rotated(-5).at(-6, 22), glow({44, -56}, {66}, lamplight, .5),
                lifted(last.rotated(14)).at(44, -56), sparkle({-22, -88}, 14), sparkle({88, -2}, 10)}
        .scaled(.94);
}

Node openDoor() {
    const Path arch = "M-46 76 V-40 A46 46 0 0 1 46 -40 V76Z";
    const Path surround = "M-55 76 V-40 A55 55 0 0 1 55 -40 V76";
    const Path door = "M-46 76 V-40 Q-54 -82 -88 -88 V98Z";
    const Node outside{rect(centred(100, 180), linear({{0, "#8cc4d8"}, {.45, whiteHot}, {.62, lamplight}})),
                       glow({6, 12}, {44}, white),
                       fill("M-50 28 Q-20 8 12 26 Q32 14 50 20 V80 H-50Z", "#8aa860"),
                       fill("M-50 46 Q0 28 50 44 V80 H-50Z", "#5a8a4c"),
                       fill("M8 25 Q-12 40 6 50 Q18 60 -22 78 H30 Q40 56 18 47 Q0 40 12 25Z", cream)};
    // The second line is as wide as the stones, but its dashes are only 1.6 long with gaps of
    // 21.6, so they read as the joints between them.
    const Node stones{line(surround, stone, 19).squareEnded().filtered(grain({{.12}, .35})),
                      line(surround, ink, 19).squareEnded().dashed({1.6, 21.6}).opacity(.75)};
    const Node leafOfDoor{
        shape(door, linear({{0, walnut}, {1, "#c08a4a"}}, rightwards), 1).filtered(uprightWood()),
        line("M-74 -82 V90 M-60 -70 V83", ink, 1).opacity(.6),
        line("M-47 -22 L-80 -36 M-47 52 L-80 62", iron, 5), ovalLine({-79, 18}, {4, 7}, ui::gold, 2.4)};
    // The landscape is wider than the opening and is cut to the arch here. The door comes last
    // because it swings out in front of the stones.
    return Node{fill("M-46 76 H46 L84 116 H-70Z", linear({{0, lamplight, .85}, {1, lamplight, 0}})),
                cast(stones), outside.clipped(arch), glow({0, 10}, {84, 110}, lamplight, .3),
                lifted(leafOfDoor)}
        .at(8, -2);
}

Node guideBook() {
    Node writing;
    // The first two rows, -38 and -26, start at -50 to leave room for the red initial, which ends
    // at -56; the others start at -72. The uneven dashes break the lines into words.
    for (double row : steps(-38, 34, 12))
        writing += line(Path(Point{row < -20 ? -50. : -72., row - 6}).curveTo({-38, row - 12}, {-12, row}),
                        ui::sepia, 2)
                       .dashed({11, 4, 6, 4, 15, 4})
                       .opacity(.7);
    const Node map{
        line("M16 -42 L74 -50 V42 L16 44Z M44 -46 V-22 M44 -4 V12 H16 M74 8 H60", ui::fadedInk, 1.8),
        line("M26 32 Q60 34 52 4 Q48 -16 30 -12 Q20 -22 34 -20 Q54 -8 58 -26", redInk, 3).dotted(6),
        line("M54 -40 l11 11 m0 -11 l-11 11", redInk, 3.4)};
    // The left page takes the writing and the right one the map. The ribbon comes last, over the
    // fold.
    const Node book{mirrored(bookLeaf()),
                    writing,
                    rect({-73, -52, 17, 20}, redInk, 2),
                    leaf(ui::gold).scaled(.6).at(-64.5, -42),
                    map,
                    shape("M-3 -52 Q6 20 -4 92 L3 85 L9 95 Q15 20 3 -52Z", face(ui::peacock))};
    return {lifted(book.scaled(.98).rotated(-7)), sparkle({62, -92}, 14), sparkle({-64, 92}, 10)};
}

Node solvedMaze() {
    // The walls stand on a grid of 25 units from -50 to 50, open at the top left and the bottom
    // right.
    const Path walls = "M-25 -50 H50 V50 M25 50 H-50 V-50 M-25 -50 V-25 M-50 0 H0 V-25 M25 -25 V25 H-25 "
                       "M25 25 H50 M0 25 V36";
    // The way keeps near the middle of the cells, at about 12 and 37 from the centre. It dips to
    // 44 to pass under the short wall that ends at 36, so a change to the walls needs a new way.
    const Path way = "M-37 -58 V-12 H-12 V-37 H12 V12 H-37 V38 H-12 V44 H12 V38 H37 V52";
    const Node roller{rect(centred(166, 7), tube(walnut, downwards), 3),
                      mirrored(dot({85, 0}, 7, ball(ui::gold))),
                      shape(ui::rounded(centred(146, 22), 5), tube(paper, downwards))};
    const Node sheet{
        rect(centred(138, 160), linear({{0, "#b0925c"}, {.14, cream}, {.8, paper}, {1, "#a08250"}}))
            .filtered(grain({{.06}, .16})),
        line(walls, ui::sepia, 3.4), line(way, redInk, 3.6).dotted(7), roller.at(0, -82), roller.at(0, 82)};
    // The seal is added after the sheet is turned, so it stays upright and casts its own shadow on
    // the paper.
    return {lifted(sheet.rotated(-5).at(-2, -6)), lifted(waxSeal()).at(60, 58)};
}

// The two states share no placement: the full purse is larger and sits 14 higher, to make room for
// the heap before it.
Node purse(bool full) {
    if (!full)
        return {pouch(false), lifted(ui::coin(21)).at(-46, 62)};
    return {glow({0, 20}, {110}, lamplight, .4), pouch(true).scaled(1.1).at(0, -14),
            ui::coinHeap(9).scaled(1.08).at(0, 62), sparkle({-70, -58}, 13), sparkle({64, 42}, 14)};
}

} // namespace help_art
