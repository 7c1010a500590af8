// The marquetry puzzle box: a small cabinet with a ring of five tiles on its door.
#include "art/level1/props/things.h"

using namespace kit;

namespace level1::art::things {
namespace {

constexpr Colour satinwood = "#dcae66", rosewood = "#7f3f24", bogOak = "#2c1a16";
constexpr double size = 100, depth = 56;

/// A dark edge and a band of chevrons round a veneered field.
Node banded(Rect area, const Node& field) {
    Node chevrons;
    // The middle of the chevron band. At 3.4 wide it covers 2.1 to 5.5 in from the edge, just
    // short of the field, which is clipped at 6.
    const Rect band = area.inset(3.8);
    const Node tooth = fill("M-2 -1.5 L0 1.5 L2 -1.5Z", satinwood);
    // Each pass does two opposite edges, and the flips and turns make every chevron point inwards.
    // Multiplying bottom() and right() by -1 gives the opposite edge only for an area centred on
    // the origin.
    for (double side : {-1, 1}) {
        for (double x : steps(band.x + 4.2, band.right() - 4, 4))
            chevrons += tooth.scaled(1, -side).at(x, side * band.bottom());
        for (double y : steps(band.y + 4.2, band.bottom() - 4, 4))
            chevrons += tooth.rotated(90 * side).at(side * band.right(), y);
    }
    return {rect(area, face(rosewood)),         field.clipped(area.inset(6)),
            rectLine(band, bogOak, 3.4),        chevrons,
            rectLine(area.inset(6), ivory, .5), rectLine(area.inset(.5), tone(rosewood, .5), .6).opacity(.7)};
}

Node tumblingBlocks() {
    Node blocks = rect({-size / 2, -size / 2, size, size}, rosewood);
    // Only the top and right faces of each cube are painted, and the rosewood beneath shows as the
    // left one. Odd rows shift by 7, half a column; row & 1 gives 1 for negative odd rows too,
    // where a remainder would give -1. The pattern overruns the panel and relies on banded() to
    // clip it.
    for (int row = -5; row <= 5; ++row)
        for (int column = -4; column <= 4; ++column)
            blocks +=
                Node{fill("M0 0 L-7 -4 L0 -8 L7 -4Z", satinwood), fill("M0 0 L7 -4 V4 L0 8Z", bogOak)}.at(
                    14 * column + 7 * (row & 1), 12 * row);
    return blocks;
}

Node sunburst() {
    Node rays;
    // 40 rays of 9 degrees make a full turn. Each is drawn .4 wider so that no hairline shows
    // between neighbours, and the even number keeps light and dark alternating where the ring
    // closes.
    for (int ray = 0; ray < 40; ++ray)
        rays += fill(polygon({{0, 0}, polar({70}, ray * 9), polar({70}, ray * 9 + 9.4)}),
                     tone(satinwood, ray % 2 ? -.22 : 0));
    return rays;
}

/// The way that two neighbouring tiles may change places: in the groove between them two strands of inlay
/// cross over, one running from each tile to the other's side.
Node swapArrows() {
    const Path under = "M-6.6 -2.2 C-2.4 -2.2 2.4 2.2 6.6 2.2",
               over = "M-6.6 2.2 C-2.4 2.2 2.4 -2.2 6.6 -2.2";
    const Node crossing{line(under, bogOak, 1.9), line(under, satinwood, 1), line(over, bogOak, 1.9),
                        line(over, tone(satinwood, .2), 1), mirrored(dot({6.8, 0}, .9, tone(gold, -.2)))};
    Node crossings;
    // The tiles sit at multiples of 72 degrees from the top, so starting at 36 centres each
    // crossing between two of them.
    for (double angle : steps(36, 359, 72))
        crossings += crossing.at(0, -ringRadius).rotated(angle);
    return crossings;
}

Node sprigs() {
    Node inlay;
    for (double angle : steps(36, 359, 72))
        inlay += Node{scallop(satinwood).scaled(.36).at(0, -14.6),
                      acanthusScroll(satinwood).scaled(.17).at(0, -35)}
                     .rotated(angle);
    return inlay;
}

// Rim and hollow are gathered separately so that all the dark lobes lie over all the gold ones.
// Otherwise a later rim lobe would cut into the hollow. The radii differ by .7, which is the rim
// left showing.
Node socket() {
    Node rim, hollow = dot({0, 0}, 6, "#0e0708");
    for (int lobe = 1; lobe <= ringTiles; ++lobe) {
        rim += dot(ringPlace(lobe, 4.6), 4.4, tone(gold, -.55));
        hollow += dot(ringPlace(lobe, 4.6), 3.7, "#0e0708");
    }
    return {ovalLine({0, 0}, {10.4}, tone(gold, -.5), .6).dotted(1.45), rim, hollow,
            dot({.3, .4}, 1.6, ball(tone(gold, -.4)))};
}

Facing door(Rect area) {
    // Order matters here: each smaller disc leaves a ring of the one before, the groove goes over
    // the rosewood, and the arrows go into the groove. The gloss comes last so that it crosses all
    // the inlay.
    const Node field{
        sunburst(),
        dot({0, 0}, 41.6, bogOak),
        dot({0, 0}, 40.4, face(rosewood)),
        ovalLine({0, 0}, {ringRadius}, bogOak, 7.4),
        swapArrows(),
        ovalLine({0, 0}, {39}, satinwood, .7).dotted(2.04),
        sprigs(),
        rect(area, linear({{.1, white, 0}, {.22, white, .16}, {.42, white, 0}, {.6, plum, 0}, {1, plum, .4}},
                          {.8, 1}))};
    Node beds, mounts{cornerMounts(area.inset(6.4), gold, .36), ovalLine({0, 0}, {41}, gold, .9),
                      dot({0, 0}, 11.4, gold)};
    // The dark bed is .4 larger than a tile, so a thin shadow surrounds a tile lying in it. The
    // beds are part of the ground and the gold frames are mounts.
    for (int tile = 1; tile <= ringTiles; ++tile) {
        beds += dot(ringPlace(tile), tileRadius + .4, "#140a0a");
        mounts += ovalLine(ringPlace(tile), {tileRadius + .7}, gold, .9);
    }
    for (double y : {-32, 22})
        mounts += rect({-50, y, 2.6, 10}, gold, 1);
    return {{banded(area, field), beds}, mounts, socket()};
}

} // namespace

// Tiles count from 1, starting at the top and going clockwise. Tile 1 is at -90 degrees, tile 2 at
// -18 and tile 3 at 54, which is lower right.
Point ringPlace(int tile, double radius) {
    return polar({radius}, (tile - 1) * 360. / ringTiles - 90);
}

// Pictures count from 1 to 5, and the index is not checked.
Colour tileStain(int picture) {
    constexpr Colour stains[] = {"#7a4218", "#1f5a86", "#6a2f80", "#b0242c", "#23633c"};
    return stains[picture - 1];
}

// The emblem is drawn three times: pale and shifted down to the right, dark and shifted up to the
// left, then coloured and slightly smaller on top. The offset edges make it look sunk into the
// ivory. The tile is centred on the origin, and the caller moves it to its place.
Node ringTile(int picture) {
    return {
        dot({0, 0}, tileRadius, linear({{0, white}, {1, tone(ivory, -.55)}}, {.6, 1})),
        dot({0, 0}, tileRadius - .9, linear({{0, ivory}, {1, "#d4bc88"}}, {.6, 1})),
        ovalLine({0, 0}, {tileRadius - 1.5}, tone(gold, -.25), .25),
        tileEmblem(picture, white).scaled(.7).at(.2, .3),
        tileEmblem(picture, tone(tileStain(picture), -.6)).scaled(.7).at(-.15, -.22),
        tileEmblem(picture, tileStain(picture)).scaled(.68),
    };
}

// Each claw is a lit half and a shaded half, turned in steps of 72 degrees from the top, so the
// points aim at the tile places.
Node ringClaws() {
    const Path half = "M0 -10 H-2.4 L-1.2 -17 L-3.4 -20 L-1 -22.4 L0 -29Z";
    const Node claw{mirrored(fill(half, ink).opacity(.45)).at(.4, -.3),
                    fill(half, tone(gold, .3)).stroked(bogOak, .2),
                    fill(half, tone(gold, -.3)).stroked(bogOak, .2).scaled(-1, 1)};
    Node claws;
    for (double angle : steps(0, 359, 72))
        claws += claw.rotated(angle);
    return claws;
}

// The box with its beds empty. puzzleBox() adds the tiles as front details, which are appended
// after the socket.
Coffer barePuzzleBox() {
    Coffer box{size, size, depth, {}, {}, {}};
    box.front = door(box.frontArea());
    box.side = {banded(box.sideArea(), tumblingBlocks())};
    box.top = {banded(box.topArea(), {sunburst(), oval({0, 0}, {30, 14}, bogOak)}),
               {ovalLine({0, 0}, {30, 14}, gold, 1), acanthusScroll(gold).scaled(.55, .8)}};
    return box;
}

Coffer puzzleBox() {
    Coffer box = barePuzzleBox();
    // Picture n goes to place n, so this is the ring in its numbered order.
    for (int tile = 1; tile <= ringTiles; ++tile)
        box.front.details += ringTile(tile).at(ringPlace(tile));
    return box;
}

} // namespace level1::art::things
