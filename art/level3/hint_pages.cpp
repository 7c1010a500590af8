// The hint box's pages. The two picture locks' clues are painted as the garden's armoury wall is, in earth
// pigments on lime plaster; the puzzles' hints draw their boards in small from the puzzles' own drawings.
#include "art/level3/hint_pages.h"

#include "art/level3/puzzles/puzzles.h"
#include "levels/level3/answers.h"

#include <string>

namespace level3::art {
namespace {

using namespace kit;

constexpr Colour plaster = "#e4d6b8", charcoal = "#2a2420", redOchre = "#a8452c", yellowOchre = "#c8923a",
                 greenEarth = "#6a7a52", umber = "#6a4a30", lime = "#f4ecd8";

/// Lime plaster, a little uneven, with hairline cracks and a stain where the rain got in.
Node plasterGround(Rect area, std::string_view name) {
    Random random(name);
    Node drawn{rect(area, linear({{0, tone(plaster, .1)}, {1, tone(plaster, -.12)}}), 4)
                   .filtered(grain({.frequency = {.09, .1}, .strength = .12, .octaves = 3}))};
    for (int i = 0; i < 5; ++i) {
        Point at = random.within(area);
        Path crack(at);
        for (int k = 0; k < 4; ++k) {
            at = at + Point{random.spread(14), random.between(6, 16)};
            crack.lineTo(at);
        }
        drawn += line(crack, umber, .7).opacity(.5);
    }
    drawn += glow(random.within(area), {60, 40}, umber, .18);
    return Node{drawn}.clipped(Path(area));
}

/// A brush line: pigment laid a little unevenly.
Node stroke(const char* course, Colour pigment, double width) {
    return line(Path(course), pigment, width).opacity(.92);
}

Node bow() {
    return {stroke("M6 -112 C-4 -104 -2 -96 4 -88 C22 -60 24 -30 12 -8 C8 0 8 0 12 8 C24 30 22 60 4 88 "
                   "C-2 96 -4 104 6 112",
                   umber, 7),
            stroke("M6 -112 C-4 -104 -2 -96 4 -88 C22 -60 24 -30 12 -8 C8 0 8 0 12 8 C24 30 22 60 4 88 "
                   "C-2 96 -4 104 6 112",
                   charcoal, 1.6),
            stroke("M2 -104 L2 104", charcoal, 1.4), rect({6, -12, 12, 24}, redOchre, 2),
            stroke("M6 -6 L18 -6 M6 0 L18 0 M6 6 L18 6", charcoal, .8)};
}

Node shortSword() {
    return {
        fill(Path("M0 -112 C10 -90 14 -50 8 -10 L6 40 L-6 40 L-8 -10 C-14 -50 -10 -90 0 -112Z"), yellowOchre),
        line(Path("M0 -112 C10 -90 14 -50 8 -10 L6 40 L-6 40 L-8 -10 C-14 -50 -10 -90 0 -112Z"), charcoal,
             1.6),
        stroke("M0 -100 L0 36", umber, 1.4),
        rect({-22, 40, 44, 9}, umber, 3),
        rect({-5, 49, 10, 44}, charcoal, 2),
        stroke("M-5 58 L5 62 M-5 68 L5 72 M-5 78 L5 82", yellowOchre, 1.4),
        dot({0, 100}, 9, yellowOchre),
        ovalLine({0, 100}, {9}, charcoal, 1.4)};
}

Node roundShield() {
    return {stroke("M0 -112 L0 -60", charcoal, 1.6), dot({0, -114}, 4, charcoal),
            dot({0, 0}, 29, yellowOchre), ovalLine({0, 0}, {29}, charcoal, 2),
            ovalLine({0, 0}, {23}, umber, 1.4), dot({0, 0}, 9, tone(yellowOchre, .3)),
            ovalLine({0, 0}, {9}, charcoal, 1.4), dot({-3, -3}, 3, lime).opacity(.8),
            // The shield's cord, tied at its foot and hanging in two tassels.
            stroke("M-6 28 C-10 60 -6 80 -10 104 M6 28 C10 60 6 80 10 104", redOchre, 3),
            oval({-10, 108}, {4, 8}, redOchre), oval({10, 108}, {4, 8}, redOchre)};
}

Node spear() {
    return {stroke("M0 -70 L0 108", umber, 6),
            stroke("M0 -70 L0 108", charcoal, 1),
            fill(Path("M0 -116 C8 -100 10 -84 4 -70 L-4 -70 C-10 -84 -8 -100 0 -116Z"), yellowOchre),
            line(Path("M0 -116 C8 -100 10 -84 4 -70 L-4 -70 C-10 -84 -8 -100 0 -116Z"), charcoal, 1.4),
            rect({-5, -72, 10, 10}, redOchre, 1),
            fill(Path("M-4 104 L4 104 L0 118Z"), yellowOchre)};
}

Node quiver() {
    Node drawn{stroke("M-4 -86 L-10 -114 M2 -86 L2 -116 M8 -86 L14 -112", umber, 2)};
    for (const Point tip : {Point{-10, -114}, Point{2, -116}, Point{14, -112}})
        // Each arrow's fletching: two vanes along the end of its shaft.
        drawn += {fill(Path("M0 2 C-6 6 -7 14 -5 20 L0 14Z"), redOchre).at(tip),
                  fill(Path("M0 2 C6 6 7 14 5 20 L0 14Z"), tone(redOchre, .25)).at(tip)};
    drawn += {fill(Path("M-14 -86 L14 -86 L12 80 C8 92 -8 92 -12 80Z"), umber),
              line(Path("M-14 -86 L14 -86 L12 80 C8 92 -8 92 -12 80Z"), charcoal, 1.6),
              stroke("M-14 -70 L14 -70 M-13 60 L13 60", yellowOchre, 3),
              stroke("M-12 -20 L12 -10 M-12 10 L12 20", greenEarth, 2),
              // The strap, looped out to the right.
              stroke("M14 -74 C34 -40 34 30 12 64", redOchre, 3.4)};
    return drawn;
}

Node handAxe() {
    return {stroke("M0 -92 C4 -40 -2 40 2 108", umber, 7),
            stroke("M0 -92 C4 -40 -2 40 2 108", charcoal, 1),
            fill(Path("M-4 -100 L10 -100 C22 -108 30 -110 32 -100 C34 -84 32 -68 30 -60 C26 -66 20 -72 10 "
                      "-76 L-4 -78Z"),
                 yellowOchre),
            line(Path("M-4 -100 L10 -100 C22 -108 30 -110 32 -100 C34 -84 32 -68 30 -60 C26 -66 20 -72 10 "
                      "-76 L-4 -78Z"),
                 charcoal, 1.6),
            stroke("M-4 -94 L-14 -90 L-4 -84", charcoal, 1.4),
            stroke("M-2 92 L6 96 M-2 100 L6 104", redOchre, 2)};
}

/// The armoury's wall in order: six columns, each with its weapon, in red-ochre borders.
Node weaponWall() {
    constexpr double column = 64;
    const Rect wall{-column * 3 - 6, -130, column * 6 + 12, 260};
    Node drawn{rect(wall.inset(-3), charcoal, 6).opacity(.5).at(3, 4).filtered(blur(3)),
               plasterGround(wall, "weapon wall hint")};
    for (int k = 0; k < 6; ++k) {
        const double x = -column * 2.5 + k * column;
        drawn += paintedWeapon(weaponWallOrder[size_t(k)]).at(x, 0);
        if (k > 0)
            drawn += stroke(
                ("M" + std::to_string(x - column / 2) + " -124 L" + std::to_string(x - column / 2) + " 124")
                    .c_str(),
                redOchre, 2.4);
    }
    // The line where the two rows of tiles meet, faint, as the wall is cut.
    drawn += line(Path(segment({wall.x, 0}, {wall.right(), 0})), umber, .8).opacity(.45);
    drawn += rectLine(wall.inset(4), redOchre, 3, 3);
    return drawn;
}

// ---- The armoury key on the lid's four tiles

/// The key lying left to right, its bow a sunburst round a ring, 360 units long round the origin.
Node armouryKey() {
    Node rays;
    for (int k = 0; k < 16; ++k) {
        const double bearing = k * 22.5;
        const Path ray =
            polygon({polar({24}, bearing - 3.5), polar({44}, bearing), polar({24}, bearing + 3.5)});
        rays += {fill(ray, yellowOchre), line(ray, charcoal, .9)};
    }
    const Node bow{rays, dot({}, 26, yellowOchre), ovalLine({}, {26}, charcoal, 1.6), dot({}, 13, plaster),
                   ovalLine({}, {13}, charcoal, 1.6)};
    const Path shank = polygon({{-124, -7}, {150, -7}, {150, 7}, {-124, 7}});
    const Path bit = polygon({{120, 7},
                              {170, 7},
                              {170, 40},
                              {160, 40},
                              {160, 24},
                              {150, 24},
                              {150, 40},
                              {140, 40},
                              {140, 24},
                              {130, 24},
                              {130, 40},
                              {120, 40}});
    return {fill(shank, yellowOchre),
            line(shank, charcoal, 1.6),
            fill(bit, yellowOchre),
            line(bit, charcoal, 1.6),
            rect({-94, -13, 18, 26}, yellowOchre, 3),
            rectLine({-94, -13, 18, 26}, charcoal, 1.6, 3),
            rect({-70, -10, 8, 20}, yellowOchre, 2),
            rectLine({-70, -10, 8, 20}, charcoal, 1.2, 2),
            line(Path(segment({-62, -2}, {146, -2})), lime, 1.4).opacity(.6),
            bow.at(-150, 0)};
}

/// The lid's tiles in order, each carrying its quarter of the key, a narrow joint between them.
Node keyTiles() {
    constexpr double tile = 94, gap = 6;
    Node drawn;
    for (int k = 0; k < 4; ++k) {
        const int picture = keyTilesOrder[size_t(k)];
        const double x = -2 * tile - 1.5 * gap + k * (tile + gap);
        const Rect face{x, -tile / 2, tile, tile};
        // The key spans the four tiles: tile n shows the n-th quarter of it.
        const double shift = (k - (picture - 1)) * (tile + gap);
        drawn += rect(face.inset(-2), charcoal, 4).opacity(.5).at(2, 3).filtered(blur(2));
        drawn += plasterGround(face, "key tile " + std::to_string(picture));
        drawn += Node{armouryKey().at(shift, 0)}.clipped(Path(face));
        drawn += rectLine(face, umber, 1.6, 4);
    }
    return drawn;
}

// ---- The puzzles in small

/// The wall of beasts in small, each pair ringed in its own colour.
Node pairsRinged() {
    constexpr double pitch = 64, tile = 58;
    constexpr std::array<Colour, 4> ringColour{Colour("#e8b020"), Colour("#2e9a58"), Colour("#2c6ad0"),
                                               Colour("#c8283c")};
    Node drawn{rect({-2 * pitch - 8, -2 * pitch - 8, 4 * pitch + 16, 4 * pitch + 16}, "#2a1610", 6)};
    const auto place = [&](int t) { return Point{pitch * ((t - 1) % 4 - 1.5), pitch * ((t - 1) / 4 - 1.5)}; };
    for (int t = 1; t <= 16; ++t) {
        const Point at = place(t);
        drawn +=
            rect({at.x - tile / 2, at.y - tile / 2, tile, tile}, linear({{0, "#d49a76"}, {1, "#eab894"}}), 3);
        drawn += puzzles::beastSilhouette(t, "#6a3020").scaled(tile / 112).at(at);
    }
    for (size_t pair = 0; pair < beastPairs.size(); ++pair)
        for (int t : {beastPairs[pair].first, beastPairs[pair].second}) {
            const Point at = place(t);
            const Rect round{at.x - tile / 2 - 1, at.y - tile / 2 - 1, tile + 2, tile + 2};
            drawn += {rectLine(round, white, 6.4, 6).opacity(.75), rectLine(round, ringColour[pair], 3.6, 6)};
        }
    return drawn;
}

/// An arrowhead at `tip`, pointing along `direction` (a unit step).
Node arrowHead(Point tip, Point direction, const Paint& ink) {
    constexpr double length = 7, half = 4.5;
    const Point back{tip.x - direction.x * length, tip.y - direction.y * length};
    const Point side{-direction.y * half, direction.x * half};
    return fill(polygon({tip, {back.x + side.x, back.y + side.y}, {back.x - side.x, back.y - side.y}}), ink);
}

/// The ten moves of the shortest solution, in two rows of five small boards. Arrows lead from each board to
/// the next and from the end of the first row to the start of the second, so the order reads the same to a
/// reader of either direction.
Node blockMoves() {
    constexpr double cell = 10, pitchX = 84, pitchY = 104, arrowWidth = 2.2;
    constexpr int perRow = 5;
    constexpr Colour ink = "#3a2a1c";
    const double board = cell * blockBoardCells, frame = cell * .3;
    const auto corner = [&](int k) {
        return Point{pitchX * (k % perRow - 2) - board / 2, pitchY * (k / perRow - .5) - board / 2};
    };
    Node drawn;
    for (int move = 1; move <= int(blockSolution.size()); ++move)
        drawn += puzzles::blockMove(move, cell).at(corner(move - 1));
    for (int k = 0; k + 1 < int(blockSolution.size()); ++k) {
        const Point from = corner(k), to = corner(k + 1);
        if ((k + 1) % perRow != 0) {
            const double y = from.y + board / 2, x0 = from.x + board + frame + 2, x1 = to.x - frame - 2;
            drawn +=
                {line(Path(segment({x0, y}, {x1 - 5, y})), ink, arrowWidth), arrowHead({x1, y}, {1, 0}, ink)};
            continue;
        }
        // From under the row's last board, back along the gap, down on to the next row's first.
        const double gapY = from.y + board + (pitchY - board) / 2, startX = from.x + board / 2,
                     endX = to.x + board / 2, endY = to.y - frame - 2;
        drawn +=
            {line(polyline(
                      {{startX, from.y + board + frame + 2}, {startX, gapY}, {endX, gapY}, {endX, endY - 5}}),
                  ink, arrowWidth),
             arrowHead({endX, endY}, {0, 1}, ink)};
    }
    return drawn;
}

} // namespace

Node paintedWeapon(int weapon) {
    switch (weapon) {
    case 1:
        return bow();
    case 2:
        return shortSword();
    case 3:
        return roundShield();
    case 4:
        return spear();
    case 5:
        return quiver();
    default:
        return handAxe();
    }
}

std::vector<level_kit::HintPage> hintPages() {
    return {
        {weaponWallPage, "arrangeLikeThis", weaponWall()},
        {keyTilesPage, "arrangeLikeThis", keyTiles()},
        {pairGoalPage, "txt52"},
        {pairHintPage, "txt53", pairsRinged()},
        {blockGoalPage, "txt54"},
        {blockHintPage, "txt55", blockMoves()},
    };
}

} // namespace level3::art
