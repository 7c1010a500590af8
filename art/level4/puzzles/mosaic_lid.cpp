// The mosaic lid (zoom53), seen from above by the vault's lantern on the left: fourteen glazed tiles set in
// a black granite lid, each over a sign engraved in the gold leaf of its bed. A tile dropped on another
// trades glazes with it; iron clasps hold the lid at its four sides.
#include "art/level_kit/view.h"
#include "levels/level4/answers.h"

#include <string>

namespace level4::art::puzzles {
namespace {

using namespace kit;

constexpr double tileSize = 104;
constexpr Colour granite = "#1a1c22", gold = "#c8a040", iron = "#5a5e66", ultramarine = "#1e2a6a";

/// Three rows of five, four and five tiles, apart enough that a tile dropped squarely touches one.
Point tilePlace(int k) {
    const int i = k - 1;
    const int row = i < 5 ? 0 : i < 9 ? 1 : 2;
    const int col = row == 0 ? i : row == 1 ? i - 5 : i - 9;
    const double x = row == 1 ? 400 + 160 * col : 320 + 160 * col;
    return {x, 190.0 + 170 * row};
}

/// The glaze's sign, round the origin, about 40 units across: 1 a drop, 2 a leaf, 3 a shell, 4 a knot,
/// 5 a star.
Path sign(int glaze) {
    switch (glaze) {
    case 1:
        return Path("M0 -20 C8 -6 14 2 14 8 C14 16 8 20 0 20 C-8 20 -14 16 -14 8 C-14 2 -8 -6 0 -20Z");
    case 2:
        return Path("M-16 16 C-18 -4 -4 -18 18 -18 C18 4 4 18 -16 16Z M-16 16 L10 -10");
    case 3:
        return Path("M0 18 L-18 -4 C-14 -16 14 -16 18 -4Z M0 18 L-8 -12 M0 18 L0 -14 M0 18 L8 -12");
    case 4:
        return Path("M-14 -10 C6 -10 6 10 -14 10 C-22 10 -22 -10 -14 -10 M14 -10 C-6 -10 -6 10 14 10 "
                    "C22 10 22 -10 14 -10");
    default:
        return Path("M0 -20 L5 -6 L19 -6 L8 3 L12 18 L0 9 L-12 18 L-8 3 L-19 -6 L-5 -6Z");
    }
}

Colour glazeColour(int glaze) {
    constexpr Colour colours[] = {"#3a9a6a", "#d8902a", "#6a7a8a", "#d07a86", "#1a1a22"};
    return colours[glaze - 1];
}

/// A glazed tile, round the origin, its sign raised in the glaze and lit from the left.
Node tileDrawing(int glaze) {
    const Colour c = glazeColour(glaze);
    const double h = tileSize / 2;
    const Rect face{-h, -h, tileSize, tileSize};
    const Colour mark = glaze == 5 ? Colour("#e8d8a0") : tone(c, -.5);
    return {rect(face.inset(-3), "#000000", 10).at(5, 5).opacity(.5).filtered(blur(4)),
            rect(face, linear({{0, tone(c, .35)}, {1, tone(c, -.3)}}, rightwards), 10),
            rect(face.inset(6), linear({{0, "#ffffff", .25}, {.4, "#ffffff", 0}}), 8),
            line(sign(glaze), mark, 5).scaled(1.1),
            line(sign(glaze), "#ffffff", 1.4).scaled(1.1).at(-1.5, -1.5).opacity(.4)};
}

Symbol tileClip() {
    const double h = tileSize / 2;
    const Rect area{-h - 8, -h - 8, tileSize + 20, tileSize + 20};
    std::vector<Picture> pictures;
    for (int glaze = 1; glaze <= glazeCount; ++glaze)
        pictures.push_back(Picture(tileDrawing(glaze), area));
    Symbol clip = faces(pictures);
    clip.touch(Rect{-h, -h, tileSize, tileSize});
    return clip;
}

/// The lid: granite with a painted ultramarine field, a border of chain links in gold leaf, and under each
/// tile its bed with the wanted sign engraved at its foot.
Node lid() {
    Node drawn{
        rect(stage, "#0a0a0e"),
        rect({150, 70, 980, 600}, linear({{0, tone(granite, .2)}, {1, tone(granite, -.2)}}, rightwards), 18)
            .filtered(grain({.frequency = {.05, .05}, .strength = .35, .octaves = 3})),
        rect({190, 100, 900, 540}, ultramarine, 8)};
    // Chain links round the field.
    for (double x = 200; x < 1080; x += 44)
        for (const double y : {92.0, 648.0})
            drawn += oval({x, y}, {18, 8}, "#000000").stroked(gold, 3);
    for (int k = 1; k <= 14; ++k) {
        const Point at = tilePlace(k);
        drawn += rect({at.x - 58, at.y - 58, 116, 116}, "#0c1030", 10);
        drawn += {line(sign(mosaicGoal[k - 1]), "#000000", 4).scaled(.6).at(at + Point{1, 73}).opacity(.6),
                  line(sign(mosaicGoal[k - 1]), tone(gold, .35), 3).scaled(.6).at(at + Point{0, 72})};
    }
    return drawn;
}

Node lightMap() {
    return {rect(stage, "#101014"), glow({-100, 300}, {900, 700}, "#f0c080", .9).screened(),
            level_kit::vignette(stage, .75)};
}

/// An iron clasp on the lid's edge; a tile dragged into it goes back to its bed.
Symbol clasp(const level_kit::View& view, Rect r) {
    Symbol clip;
    clip.add(view.sprite(rect(r, linear({{0, tone(iron, .3)}, {1, tone(iron, -.4)}}), 6), r.inset(-4)));
    return clip;
}

Symbol mosaicLid() {
    const level_kit::View view{lightMap(), stage};
    Symbol board;
    for (int k = 1; k <= 14; ++k)
        board.add("h" + std::to_string(k), tileClip()).at(tilePlace(k));
    const Rect clasps[] = {{600, 56, 80, 30}, {600, 654, 80, 30}, {136, 330, 30, 80}, {1114, 330, 30, 80}};
    for (int v = 1; v <= 4; ++v)
        board.add("v" + std::to_string(v), clasp(view, clasps[v - 1])).passive();
    Symbol screen;
    screen.add(view.backdrop(lid()));
    screen.add("puz41", board);
    return screen;
}

const Export zoom53("VRN_4", "zoom53", mosaicLid);

} // namespace
} // namespace level4::art::puzzles
