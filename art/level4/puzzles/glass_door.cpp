// The book cabinet's leaded glass door (zoom52), face-on under the laboratory's green lamps with the
// furnace's orange low on the right: twelve panes in lead, each a piece of one painting of the kingfisher
// over the still, mixed up. The little painting pinned in the corner shows it whole.
#include "art/level_kit/view.h"
#include "levels/level4/answers.h"

#include <string>

namespace level4::art::puzzles {
namespace {

using namespace kit;

constexpr double pane = 150;
/// How far each pane's lead reaches over its neighbours', so that panes side by side or corner to corner
/// overlap.
constexpr double lap = 4;
constexpr Point origin{340, 150}; // The top left corner of the panes.
constexpr Colour lead = "#1c2020", verdigris = "#4a8a78", green = "#7ad0a0", ember = "#e87830";

/// The panes run to and fro along the rows, so that each lies beside the next.
Rect cell(int k) {
    const int row = (k - 1) / 4, along = (k - 1) % 4;
    const int col = row % 2 == 0 ? along : 3 - along;
    return {origin.x + pane * col, origin.y + pane * row, pane, pane};
}

Path box(Rect r) {
    return polygon({{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}});
}

/// The painting as it stands whole on the door: a night window, the moon, the still's copper dome and the
/// kingfisher diving above it.
Node painting() {
    const Rect all{origin.x, origin.y, 4 * pane, 3 * pane};
    Node drawn{rect(all, linear({{0, "#0e2a30"}, {.6, "#1e4a48"}, {1, "#3a2a18"}}))};
    drawn += glow({820, 230}, {90, 90}, "#e8f0c0", .6).screened();
    drawn += dot({820, 230}, 38, "#e0e8c0");
    // The still: a brick furnace, a copper pan and dome, its pipe coiling to the right.
    drawn += rect({470, 470, 260, 130}, linear({{0, "#8a3a20"}, {1, "#4a1a10"}}));
    drawn += dot({600, 560}, 30, radial({{0, "#ffd070"}, {1, ember}}));
    drawn += oval({600, 440}, {120, 40}, linear({{0, "#d08a50"}, {1, "#6a3a18"}}, rightwards));
    drawn += fill(Path("M500 440 C500 340 700 340 700 440Z"),
                  linear({{0, "#e09a58"}, {1, "#7a4420"}}, rightwards));
    Path pipe(Point{680, 380});
    pipe.curveTo({780, 360}, {860, 420}, {830, 480}).curveTo({800, 540}, {880, 560}, {900, 520});
    drawn += line(pipe, "#b07038", 10);
    // The flask under the pipe's end, catching the elixir.
    drawn +=
        fill(Path("M880 530 L880 556 C850 570 850 600 880 606 L920 606 C950 600 950 570 920 556 L920 530Z"),
             linear({{0, "#a8e0c0", .5}, {1, "#3a9a70", .8}}));
    drawn +=
        line(Path("M880 530 L880 556 C850 570 850 600 880 606 L920 606 C950 600 950 570 920 556 L920 530"),
             "#d8f0e0", 2);
    // The window's mullion behind the bird, and rain on its glass.
    drawn += line(Path(segment({740, origin.y}, {740, 400})), "#0a1a1c", 8);
    Random rain("glass door rain");
    for (int i = 0; i < 26; ++i) {
        const Point at = rain.within({origin.x + 20, origin.y + 10, 560, 240});
        drawn += line(Path(segment(at, at + Point{-3, 18})), "#8ab8b0", 1.2).opacity(.4);
    }
    // The kingfisher, wings half open, blue back and orange breast.
    drawn += fill(Path("M400 260 C440 220 520 230 560 260 C520 280 450 290 400 260Z"), "#2a78c8");
    drawn += fill(Path("M450 270 C480 300 530 290 550 265 C520 280 480 285 450 270Z"), "#e87a28");
    drawn += fill(Path("M470 250 C500 180 560 170 600 190 C560 210 520 230 490 255Z"), "#3a90e0");
    drawn += fill(Path("M560 260 L620 270 L560 270Z"), "#1a1a1a");
    drawn += dot({545, 255}, 4, "#f8f8f0");
    // Stars of frosted glass across the dark.
    Random random("glass door stars");
    for (int i = 0; i < 30; ++i)
        drawn +=
            dot(random.within({all.x, all.y, all.width, 280}), random.between(1, 2.4), "#c8e8d0").opacity(.7);
    return drawn;
}

/// Where the piece that the door wants at tile k lies in the painting.
Rect pieceOf(int face) {
    for (int k = 1; k <= 12; ++k)
        if (glassDoorGoal[k - 1] == face)
            return cell(k);
    return cell(1);
}

/// A pane in its lead, round the origin, showing one piece of the painting.
Node paneDrawing(int face) {
    const Rect from = pieceOf(face);
    const Point middle{from.x + pane / 2, from.y + pane / 2};
    const Rect local{-pane / 2, -pane / 2, pane, pane};
    Node drawn{painting().at(middle * -1).clipped(box(local))};
    // The glass is old and uneven: a sheen across it and seeds of air.
    drawn += rect(local, linear({{0, "#ffffff", .12}, {.5, "#ffffff", 0}, {1, "#ffffff", .06}}));
    drawn += line(box(local), lead, 2 * lap + 2);
    drawn += line(box(local.inset(lap + 3)), "#6a7a70", 1).opacity(.5);
    return drawn;
}

Symbol paneClip(int tile) {
    const Rect local{-pane / 2, -pane / 2, pane, pane};
    std::vector<Picture> pictures;
    for (int face = 1; face <= 12; ++face)
        pictures.push_back(Picture(paneDrawing(face), local.inset(-lap)));
    Symbol clip = faces(pictures);
    // A glint in the pane's corner, once it holds its own piece.
    Symbol glint;
    glint.add(
        Picture(Node{glow({-50, -50}, {26, 26}, "#f0fff0", .9).screened(), dot({-50, -50}, 4, "#ffffff")},
                {-75, -75, 50, 50}));
    clip.add("mc", glint).passive();
    clip.touch(local.inset(-lap));
    (void)tile;
    return clip;
}

/// A solder boss where the lead cames cross.
Symbol boss() {
    Symbol clip;
    clip.add(Picture(dot({0, 0}, 9, radial({{0, "#8a9090"}, {1, lead}})), {-10, -10, 20, 20}));
    return clip;
}

/// The cabinet round the door: soot-dark oak, brass rail, the ring serpent on the lock plate, the little
/// painting pinned at the lower left.
Node cabinet() {
    Node drawn{rect(stage, linear({{0, "#1a1a14"}, {1, "#2a241a"}}, rightwards))
                   .filtered(grain({.frequency = {.02, .12}, .strength = .3, .octaves = 2}))};
    drawn += rect({origin.x - 40, origin.y - 40, 4 * pane + 80, 3 * pane + 80},
                  linear({{0, "#4a3420"}, {1, "#2a1c10"}}), 6);
    drawn += line(Path(segment({origin.x - 40, origin.y - 48}, {origin.x + 4 * pane + 40, origin.y - 48})),
                  "#b89040", 6);
    // The lock plate with the serpent biting its tail.
    drawn += rect({960, 330, 50, 120}, "#8a6a30", 6);
    drawn += dot({985, 390}, 16, "#9a7a38");
    drawn += line(Path("M985 374 C1001 374 1001 406 985 406 C969 406 969 374 983 376"), "#3a2a10", 3);
    // The little painting, a copy of the whole, pinned on a card.
    drawn += rect({150, 520, 150, 120}, "#d8c898", 3);
    drawn += painting().at(-origin.x, -origin.y).scaled(.22).at(157, 530);
    return drawn;
}

Node lightMap() {
    return {rect(stage, "#18201c"), glow({0, 200}, {600, 500}, green, .7).screened(),
            glow({1280, 200}, {600, 500}, green, .6).screened(),
            glow({900, 760}, {600, 260}, ember, .5).screened(), level_kit::vignette(stage, .7)};
}

Symbol glassDoor() {
    const level_kit::View view{lightMap(), stage};
    Symbol board;
    for (int tile = 1; tile <= 12; ++tile) {
        const Rect r = cell(tile);
        board.add("a" + std::to_string(tile), paneClip(tile)).at({r.x + pane / 2, r.y + pane / 2});
    }
    // The bosses where the cames cross: two at each inner crossing, so that neighbours, even corner to
    // corner, always share two, then one where each came meets the frame.
    std::vector<Point> points;
    for (int row = 1; row <= 2; ++row)
        for (int col = 1; col <= 3; ++col)
            for (const double side : {-5.0, 5.0})
                points.push_back({origin.x + pane * col + side, origin.y + pane * row});
    for (int col = 1; col <= 3; ++col)
        for (const double y : {origin.y, origin.y + 3 * pane})
            points.push_back({origin.x + pane * col, y});
    for (int row = 1; row <= 2; ++row)
        for (const double x : {origin.x, origin.x + 4 * pane})
            points.push_back({x, origin.y + pane * row});
    points.push_back(origin);
    points.push_back({origin.x + 4 * pane, origin.y});
    for (size_t s = 0; s < points.size(); ++s)
        board.add("s" + std::to_string(s + 1), boss()).at(points[s]).passive();
    Symbol screen;
    screen.add(view.backdrop(cabinet()));
    screen.add("puz1", board);
    return screen;
}

const Export zoom52("VRN_4", "zoom52", glassDoor);

} // namespace
} // namespace level4::art::puzzles
