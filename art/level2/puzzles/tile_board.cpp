// The tile board (zoom52), face-on in the workshop's lamp light: eight enamel tiles in a steel frame on the
// control board, a lamp over and under each column, and the round's target card in a brass clip. The
// board's three rounds are three frames of `puz42`, each with its own tiles and lamps, so that only the
// round's own two lamps are ever lit.
#include "art/level2/puzzles/tile_board.h"

#include "art/level2/workshop/workshop.h"
#include "art/level_kit/view.h"
#include "levels/level2/answers.h"

namespace level2::art::puzzles {
namespace {

using namespace kit;
using namespace level_kit;

constexpr Point middle{720, 392};
constexpr double pitch = 156, tileSize = 140;
constexpr Colour enamelCream = "#eadfc4", toolInk = "#2a2224", toolRed = "#a8302a", boardGreen = "#3e4a3e",
                 frameSteel = "#5e6a6e", brassClip = "#c9973c";

/// Each lamp by its column, over and under the grid, named as the code lights them.
struct Lamp {
    const char* name;
    int column;
    bool over;
};
constexpr Lamp lamps[] = {{"l1", 1, true},   {"l2", 2, true},   {"l3", 3, true},
                          {"l10", 1, false}, {"l11", 2, false}, {"l9", 3, false}};

Point cellPlace(int cell) {
    return {pitch * ((cell - 1) % 3 - 1), pitch * ((cell - 1) / 3 - 1)};
}

// ---- The tools, painted in two enamels: a dark body and a red part

/// An open jaw: a round head with a slot cut into it, pointing up before it is turned.
Node jaw(double radius, double slot) {
    const Path cut = polygon({{-40, 40},
                              {40, 40},
                              {40, -40},
                              {slot / 2, -40},
                              {slot / 2, -radius * .15},
                              {-slot / 2, -radius * .15},
                              {-slot / 2, -40},
                              {-40, -40}});
    return dot({}, radius, toolInk).clipped(cut);
}

Node spanner() {
    return {rect({-32, -6, 64, 12}, toolInk, 5).rotated(-45), jaw(17, 13).rotated(225).at(-30, 30),
            jaw(14, 10).rotated(45).at(30, -30), rect({-16, -2, 32, 4}, toolRed, 2).rotated(-45)};
}

Node hammer() {
    return {line(segment({-4, -16}, {30, 44}), toolRed, 13).squareEnded(),
            fill(Path("M-46 -20 L16 -54 L26 -36 L-34 -2 C-44 0 -52 -8 -46 -20Z"), toolInk)};
}

Node oilCanTool() {
    return {fill(Path("M-30 40 L-30 4 L-10 -10 L10 -10 L30 4 L30 40Z"), toolRed),
            fill(Path("M-8 -10 L-4 -22 H4 L8 -10Z"), toolInk),
            line(segment({0, -20}, {-44, -48}), toolInk, 6),
            line(Path("M30 10 C50 10 50 34 30 34"), toolInk, 7),
            line(segment({-30, 22}, {30, 22}), enamelCream, 3)};
}

Node saw() {
    Path teeth = polygon({{-44, 8}, {30, -22}, {36, -6}});
    std::vector<Point> edge;
    for (int i = 0; i <= 12; ++i) {
        const double t = i / 12.0;
        edge.push_back(Point{-44 + 76 * t, 8 + 6 * t} + Point{0, i % 2 ? 5.0 : 0.0});
    }
    edge.push_back({36, -6});
    edge.push_back({30, -22});
    return {fill(polygon(edge), toolInk),
            fill(Path("M28 -30 L50 -38 L54 -6 L36 2Z M38 -24 L46 -28 L47 -12 L40 -9Z"), toolRed).pierced()};
}

Node pliers() {
    return {line(Path("M-6 -4 C-14 14 -22 30 -26 48"), toolRed, 11),
            line(Path("M6 -4 C14 14 22 30 26 48"), toolRed, 11),
            fill(Path("M-10 0 L-4 -48 L0 -50 L2 -6Z M10 0 L4 -48 L0 -50 L-2 -6Z"), toolInk),
            dot({0, -2}, 7, toolInk), dot({0, -2}, 2.4, enamelCream)};
}

Node file() {
    Node drawn{fill(Path("M-8 -50 L8 -50 L6 14 L-6 14Z"), toolInk),
               fill(Path("M-6 14 L6 14 L10 48 L-10 48Z"), toolRed)};
    for (double y = -44; y < 10; y += 7)
        drawn += line(segment({-7, y}, {7, y + 4}), enamelCream, 1.4).opacity(.6);
    return drawn.rotated(30);
}

Node gear() {
    Node drawn;
    for (int i = 0; i < 10; ++i)
        drawn += rect({-7, -48, 14, 16}, toolInk, 2).rotated(36.0 * i);
    return {drawn, dot({}, 36, toolInk), dot({}, 16, toolRed), dot({}, 7, enamelCream)};
}

Node chisel() {
    return Node{fill(Path("M-6 -52 L6 -52 L8 0 L-8 0Z"), toolRed), rect({-9, -2, 18, 6}, toolInk),
                fill(Path("M-5 4 L5 4 L7 34 L0 46 L-7 34Z"), toolInk)}
        .rotated(-30);
}

// ---- The tiles and the board

/// An enamel tile seen face-on: a domed cream face, chipped at its corners, in a steel rim.
Node enamelTile(int picture) {
    Random random("tile " + std::to_string(picture));
    const double h = tileSize / 2;
    Node drawn{rect({-h, -h, tileSize, tileSize}, metal(frameSteel, downwards), 10),
               rect({-h + 6, -h + 6, tileSize - 12, tileSize - 12},
                    radial({{0, tone(enamelCream, .12)}, {.8, enamelCream}, {1, tone(enamelCream, -.25)}},
                           {.centre = {.35, .3}, .radius = .9}),
                    8),
               toolPicture(picture).scaled(.92)};
    drawn =
        Node{rect({-h + 6, -h + 10, tileSize, tileSize}, black, 10).opacity(.55).filtered(blur(6)), drawn};
    // Chips in the enamel show the black iron under it, and rust has crept from two of them.
    for (int i = 0; i < 3; ++i) {
        const Point corner{random.chance(.5) ? -h + 9 : h - 9, random.chance(.5) ? -h + 9 : h - 9};
        drawn +=
            fill(ragged(random, {corner + Point{-4, -3}, corner + Point{5, -4}, corner + Point{3, 5}}), iron);
        if (random.chance(.6))
            drawn += dot(corner + Point{0, 6}, 4, "#7a4020").opacity(.4).filtered(blur(2));
    }
    drawn += scuffs(random, {-h + 8, -h + 8, tileSize - 16, tileSize - 16},
                    {.count = 12, .length = 14, .width = .5});
    // The dusk shines on the enamel's dome from the top left.
    drawn += fill(Path("M-58 -40 C-50 -58 -30 -62 0 -62 C-30 -54 -48 -48 -58 -40Z"), white).opacity(.45);
    return drawn;
}

/// The empty cell: the dark slot in the frame, its runners and the dust that gathers where no tile is.
Node emptyCell() {
    const double h = tileSize / 2;
    return {rect({-h, -h, tileSize, tileSize}, linear({{0, "#08080a"}, {1, "#1e2020"}}, downwards), 6),
            line(segment({-h + 8, -h + 16}, {h - 8, -h + 16}), tone(frameSteel, -.2), 3),
            line(segment({-h + 8, h - 16}, {h - 8, h - 16}), tone(frameSteel, -.2), 3),
            fill(Path("M-60 -70 H60 L48 -58 H-48Z"), black).opacity(.7),
            glow({0, 40}, {60, 16}, workshop::sawdust, .25)};
}

/// The lamp light on a tile is the same wherever it slides: warm from the left, cooler to the right.
Node litTile(const Node& drawing) {
    // The light map lies on the stage, so the tile is lit where the stage has room and moved back.
    constexpr Point place{200, 200};
    const double h = tileSize / 2 + 10;
    const Node light =
        rect({place.x - h, place.y - h, 2 * h, 2 * h}, linear({{0, "#e0a070"}, {1, "#98806c"}}, {1, .6}));
    return lit(light, drawing.at(place)).at(place * -1);
}

Node lampFace(bool lit, bool over) {
    const Colour glass = over ? Colour("#ffb030") : Colour("#ff5a2a");
    const Paint lens = lit ? radial({{0, "#fffbe8"}, {.5, glass}, {1, tone(glass, -.3)}})
                           : radial({{0, tone(glass, -.7)}, {1, tone(glass, -.9)}});
    Node drawn{lit ? glow({}, {70}, glass, .8).screened() : glow({3, 6}, {34}, black, .7),
               dot({}, 24, metal(frameSteel, downwards)), dot({}, 18, lens)};
    // A steel cage over the glass, and its screw.
    for (double x : {-8.0, 0.0, 8.0})
        drawn += line(segment({x, -17}, {x, 17}), tone(frameSteel, -.3), 1.6);
    drawn += dot({-6, -7}, 3.5, white).opacity(lit ? .8 : .3);
    return drawn;
}

Symbol lampClip(bool over) {
    constexpr Rect area{-72, -72, 144, 144};
    Symbol clip = faces({Picture(litTile(lampFace(false, over)), area), Picture(lampFace(true, over), area)});
    clip.touch(Rect{-24, -24, 48, 48});
    return clip;
}

Symbol tileClip() {
    std::vector<Picture> pictures;
    for (int picture = 1; picture <= emptyTile; ++picture)
        pictures.push_back(Picture(litTile(tile(picture)), {-80, -80, 160, 160}));
    Symbol clip = faces(pictures);
    clip.touch(Rect{-tileSize / 2, -tileSize / 2, tileSize, tileSize});
    return clip;
}

/// The steel frame round the grid, its brass rails, and the enamel plate of the board.
Node boardPlate() {
    Random random("tile board plate");
    const double half = pitch * 1.5 + 26;
    Node drawn{
        rect({-640, -400, 1280, 800}, face(boardGreen)),
        rect({-half - 30, -half - 84, 2 * half + 60, 2 * half + 168}, metal(tone(boardGreen, .15), downwards),
             14),
        rect({-half, -half, 2 * half, 2 * half}, linear({{0, "#141614"}, {1, "#262a26"}}, downwards), 8)};
    // The vent holes of the board's plate, punched in a grid, with the workshop's hex bolts at its corners.
    for (double x = -600; x < 620; x += 36)
        for (double y = -380; y < 400; y += 36)
            if (std::abs(x) > half + 60 || std::abs(y) > half + 110)
                drawn += dot({x, y}, 5, "#141a14");
    for (double x : {-half - 12, half + 12})
        for (double y : {-half - 66, half + 66})
            drawn += workshop::boltHead({x, y}, 26);
    for (double x : {-pitch / 2, pitch / 2})
        drawn += rect({x - 4, -half + 4, 8, 2 * half - 8}, metal(brassClip, rightwards), 2);
    for (double y : {-pitch / 2, pitch / 2})
        drawn += rect({-half + 4, y - 4, 2 * half - 8, 8}, metal(brassClip, downwards), 2);
    drawn += rectLine({-half, -half, 2 * half, 2 * half}, metal(brassClip, downwards), 10, 8);
    drawn += scuffs(random, {-640, -400, 1280, 800}, {.count = 120, .length = 30, .width = .8});
    // Oil and the keeper's thumbs have darkened the plate round the grid.
    drawn += fill(ring({0, half + 30}, {half, 40}), "#1a1208").opacity(.3).filtered(blur(20));
    return drawn;
}

/// The mouth of the cabinet round the board, seen from inside its glass: its sooty walls recede on either
/// side, the lamp's warmth on the left one, and its lip shades the board's top.
Node cabinetMouth() {
    const Rect s = stage;
    return {
        fill(polygon({{s.x, s.y}, {s.x + 84, s.y + 54}, {s.x + 84, s.bottom() - 40}, {s.x, s.bottom()}}),
             linear({{0, "#3a3028"}, {1, "#1c1a18"}}, rightwards)),
        fill(polygon({{s.right(), s.y},
                      {s.right() - 96, s.y + 54},
                      {s.right() - 96, s.bottom() - 40},
                      {s.right(), s.bottom()}}),
             linear({{0, "#141414"}, {1, "#24242a"}}, rightwards)),
        fill(polygon({{s.x, s.y}, {s.right(), s.y}, {s.right() - 96, s.y + 54}, {s.x + 84, s.y + 54}}),
             "#0e0e10"),
        rect({s.x + 84, s.y + 54, s.width - 180, 60}, linear({{0, black, .55}, {1, black, 0}}, downwards)),
        line(polyline({{s.x + 84, s.bottom() - 40},
                       {s.x + 84, s.y + 54},
                       {s.right() - 96, s.y + 54},
                       {s.right() - 96, s.bottom() - 40}}),
             "#4a4a48", 2)};
}

/// The brass clip the card hangs in, beside the grid.
Node cardClip() {
    return {rect({-112, -190, 224, 20}, metal(brassClip, downwards), 4),
            rect({-36, -206, 72, 34}, metal(brassClip, downwards), 8).stroked(ink, 1.2),
            workshop::boltHead({-92, -180}, 16), workshop::boltHead({92, -180}, 16)};
}

Node lightMap() {
    return {rect(stage, "#1a2036"),
            glow({640, 20}, {900, 300}, "#4a5c98", .8),
            glow({160, 300}, {760, 560}, "#ffa050", .95).screened(),
            glow({420, 360}, {420, 320}, "#ffd8a0", .5).screened(),
            glow({1100, 640}, {320, 200}, "#0a0c16", .7),
            vignette(stage, .7)};
}

} // namespace

Node toolPicture(int picture) {
    switch (picture) {
    case 1:
        return spanner();
    case 2:
        return hammer();
    case 3:
        return oilCanTool();
    case 4:
        return saw();
    case 5:
        return pliers();
    case 6:
        return file();
    case 7:
        return gear();
    case 8:
        return chisel();
    default:
        return {};
    }
}

Node tile(int picture) {
    return picture == emptyTile ? emptyCell() : enamelTile(picture);
}

Node targetCard(int round) {
    const TileRound& target = tileRounds.at(size_t(round - 1));
    Random random("target card " + std::to_string(round));
    Node card{
        rect({-100, -170, 200, 330}, "#0c0806").opacity(.5).filtered(blur(6)).at(10, 8),
        rect({-100, -170, 200, 330}, linear({{0, tone(paper, .1)}, {1, tone(paper, -.15)}}, downwards), 4)};
    // The grid in pencil, the column's three tools inked in their cells, the other cells left blank.
    const double cell = 54;
    for (int column = 1; column <= 3; ++column)
        for (int row = 0; row < 3; ++row) {
            const Point at{cell * (column - 2), cell * (row - 1) - 20};
            card +=
                rectLine({at.x - cell / 2 + 3, at.y - cell / 2 + 3, cell - 6, cell - 6}, "#6a5a48", 1.4, 3);
            if (column == target.column)
                card += toolPicture(target.target[size_t(row)]).scaled(.42).at(at);
        }
    // The arrow of rivets under the column, pointing up at it.
    const double x = cell * (target.column - 2);
    for (const Point rivet : {Point{0, 0}, {-13, 13}, {13, 13}, {-26, 26}, {26, 26}, {0, 22}, {0, 44}})
        card += dot(Point{x, 96} + rivet, 6, ball(frameSteel));
    card += scuffs(random, {-96, -166, 192, 322}, {.count = 20, .length = 16, .width = .5});
    card += fill(Path("M60 -170 L100 -170 L100 -120Z"), tone(paper, -.35)).opacity(.6); // a dog-eared corner
    return card;
}

namespace {

Symbol roundBoard(const View& view, int number) {
    const char prefix = char('a' + number - 1);
    Symbol board;
    for (int cell = 1; cell <= 9; ++cell)
        board.add(std::string(1, prefix) + std::to_string(cell), tileClip()).at(cellPlace(cell));
    for (const Lamp& lamp : lamps)
        board.add(lamp.name, lampClip(lamp.over))
            .at(pitch * (lamp.column - 2), lamp.over ? -pitch * 1.5 - 62 : pitch * 1.5 + 62)
            .passive();
    board.add(view.sprite(Node{cardClip(), targetCard(number)}.at(middle + Point{-450, 10})))
        .at(middle * -1)
        .passive();
    return board;
}

Symbol tileBoard() {
    const View view{lightMap(), stage};
    Symbol puzzle(3);
    for (int number = 1; number <= 3; ++number)
        puzzle.add(roundBoard(view, number)).frame(number);
    puzzle.stopAt(1);
    Symbol screen;
    screen.add(view.backdrop({boardPlate().at(middle), cabinetMouth()},
                             workshop::closeUpDust({140, 80, 600, 400}, workshop::lampOrange, 40)));
    screen.add("puz42", puzzle).at(middle);
    return screen;
}

const Export zoom52("VRN_2", "zoom52", tileBoard);

} // namespace
} // namespace level2::art::puzzles
