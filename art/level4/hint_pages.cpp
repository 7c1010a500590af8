// The hint box's pages. Each lock's answer is drawn with the faces of its own dials, read from the level's
// answers, so that clue and lock cannot drift; the ring's goal sets the star box's five elements round its
// star; the lure board's hint shows the lures still missing from the leaf on show.
#include "art/level4/hint_pages.h"

#include "art/level4/laboratory/laboratory.h"
#include "art/level4/store/store.h"
#include "art/level4/vault/vault.h"
#include "levels/level4/answers.h"
#include "levels/level4/hint_targets.h"

#include <cmath>
#include <numbers>
#include <string>

namespace level4::art {
namespace {

using namespace kit;

constexpr Colour ink = "#2a2018", brass = "#c8a050", paleInk = "#f0e4c8";

/// Where the words of a picture page leave the picture, and how much it is enlarged there.
constexpr Point pictureMiddle{630, 446};
constexpr double pictureScale = 1.15;

/// Four faces in a row, a narrow gap between them.
Node inRow(const std::array<int, 4>& answer, double pitch, Node (*face)(int)) {
    Node drawn;
    for (int k = 0; k < 4; ++k)
        drawn += face(answer[size_t(k)]).at(pitch * (k - 1.5), 0);
    return drawn;
}

/// The spice cabinet's porcelain dials, on the cabinet's indigo band.
Node spiceCabinetAnswer() {
    return {rect({-210, -62, 420, 124}, "#2a3458", 10), rectLine({-204, -56, 408, 112}, brass, 2.4, 8),
            inRow(spiceCabinetCode, 100, [](int fruit) { return store::dialFace(fruit, 40); })};
}

/// The apothecary's brass wheels, each with its vessel.
Node apothecaryAnswer() {
    const auto wheel = [](int vessel) {
        return Node{rect({-38, -46, 76, 92}, linear({{0, "#6a4a20"}, {.5, "#f0d080"}, {1, "#5a3a14"}}), 6),
                    rectLine({-38, -46, 76, 92}, ink, 1.6, 6), laboratory::vessel(vessel, ink).scaled(1.4)};
    };
    return {rect({-200, -64, 400, 128}, "#2a1c12", 8), inRow(apothecaryCode, 94, wheel)};
}

/// The strongbox's star windows, each in its frame of iron.
Node strongboxAnswer() {
    const auto window = [](int pattern) {
        return Node{rect({-44, -38, 88, 76}, radial({{0, "#24348a"}, {1, "#0c1440"}}), 4),
                    rectLine({-44, -38, 88, 76}, vault::ironGrey, 3, 4),
                    vault::starPattern(pattern, vault::goldLeaf, .85)};
    };
    return {rect({-206, -56, 412, 112}, "#34363a", 8), inRow(strongboxCode, 100, window)};
}

/// An element as the ring's tiles show it, in pale inlay on dark walnut.
Node element(int kind) {
    switch (kind) {
    case 1:
        return fill(Path("M0 -20 C14 -6 12 6 8 14 C4 20 -4 20 -8 14 C-12 6 -8 -4 0 -20Z"), "#e8783a");
    case 2:
        return fill(Path("M0 -20 C10 -4 14 4 14 10 C14 18 -14 18 -14 10 C-14 4 -10 -4 0 -20Z"), "#5a9ad8");
    case 3:
        return {dot({-8, 4}, 9, paleInk), dot({4, -2}, 11, paleInk), dot({12, 6}, 8, paleInk)};
    case 4:
        return fill(Path("M-18 14 L-4 -14 L4 0 L8 -6 L18 14Z"), "#8a8a80");
    default:
        return fill(Path("M-16 0 C-8 -10 4 -10 8 -4 L18 -10 L14 2 C10 12 -6 14 -16 0Z"), "#d8a040");
    }
}

/// The ring solved: the five tiles at the star's points, its lines drawn between those that may swap.
Node ringGoal() {
    constexpr double radius = 100;
    const auto point = [](int k) {
        const double turn = -std::numbers::pi / 2 + 2 * std::numbers::pi * k / 5;
        return Point{radius * std::cos(turn), radius * std::sin(turn) + 6};
    };
    Node drawn{oval({0, 6}, {150, 128}, "#4a2e1c"), ovalLine({0, 6}, {150, 128}, brass, 2.4)};
    for (int k = 0; k < 5; ++k)
        drawn += line(segment(point(k), point((k + 2) % 5)), brass, 2).opacity(.7);
    for (int k = 0; k < 5; ++k)
        drawn += Node{dot({}, 30, "#2a1a10"), ovalLine({}, {30}, brass, 2.4),
                      element(elementRingGoal[size_t(k)]).scaled(1.1)}
                     .at(point(k));
    return drawn;
}

// ---- The lure board

/// Where a leaf's four outlines hang, round the middle of the picture.
Point outlineSpot(int k) {
    return {-165.0 + 110 * ((k - 1) % 4), 10};
}

/// A carved lure in ink and a wash of its paint, head up: its length, width, bands, lip, tail and spots
/// follow the lure on the board.
Node lureSketch(int k) {
    const double length = 70 + 6 * (k % 4), width = 14 + 4 * ((k * 7) % 3);
    const Colour paint = k % 3 == 0 ? Colour("#b83a24") : k % 3 == 1 ? Colour("#2c5a5a") : Colour(brass);
    Path body;
    body.moveTo({0, -length / 2})
        .curveTo({width, -length / 3}, {width * .8, length / 4}, {0, length / 2})
        .curveTo({-width * .8, length / 4}, {-width, -length / 3}, {0, -length / 2})
        .close();
    Node drawn{fill(body, paint).opacity(.8)};
    for (int band = 1; band <= 1 + k % 3; ++band) {
        const double y = -length / 2 + length * band / (2.5 + k % 3);
        drawn += line(segment({-width, y}, {width, y}), ink, 2.4).clipped(body);
    }
    if (k % 2 == 0)
        drawn += line(polygon({{-width * .5, -length / 2 + 4},
                               {width * .5, -length / 2 + 4},
                               {width * .3, -length / 2 - 8},
                               {-width * .3, -length / 2 - 8}}),
                      ink, 1.6);
    if (k % 3 == 2)
        drawn +=
            fill(polygon({{0, length / 2 - 6}, {-12, length / 2 + 8}, {0, length / 2}, {12, length / 2 + 8}}),
                 paint);
    if (k % 4 == 1)
        for (int spot = 0; spot < 4; ++spot)
            drawn += dot({(spot % 2 ? 1 : -1) * width * .3, -length / 6 + spot * length / 10}, 2.4, paleInk);
    drawn += {line(body, ink, 1.8), dot({width * .2, -length / 2 + 12}, 3, ink)};
    return drawn;
}

/// The velvet leaf with its four stitched outlines, empty: what is missing is drawn over them.
Node leaf() {
    Node drawn{rect({-230, -90, 460, 200}, "#1e3a3a", 10), rectLine({-222, -82, 444, 184}, brass, 2, 8)};
    for (int k = 1; k <= 4; ++k)
        drawn += ovalLine(outlineSpot(k), {22, 44}, paleInk, 1.4).opacity(.5);
    return drawn;
}

/// Which leaf the board shows: one, two or three pegs at the leaf's top corner.
Symbol leafMark() {
    Symbol mark(3);
    for (int leaves = 1; leaves <= 3; ++leaves) {
        Node pegs;
        for (int peg = 0; peg < leaves; ++peg)
            pegs += Node{dot({peg * 18.0, 0}, 6.5, brass), ovalLine({peg * 18.0, 0}, {6.5}, ink, 1.4)};
        mark.add(Picture(pegs.at(-200, -70))).frame(leaves);
    }
    return mark;
}

/// Places a child of the lure board's hint over its picture.
Layer onPicture(Layer layer) {
    return layer.at(pictureMiddle).scaled(pictureScale).frame(LureBoardHint);
}

} // namespace

Symbol hintPages() {
    Symbol box = level_kit::hintBox({
        {SpiceCabinetCluePage, "setLikeThis", spiceCabinetAnswer()},
        {StarRingCluePage, "arrangeLikeThis", ringGoal()},
        {ApothecaryCluePage, "setLikeThis", apothecaryAnswer()},
        {StrongboxCluePage, "setLikeThis", strongboxAnswer()},
        {LureBoardGoal, "txt55"},
        {LureBoardHint, "txt56", leaf()},
        {GlassDoorGoal, "txt51"},
        {GlassDoorHint, "txt52"},
        {MosaicLidGoal, "txt53"},
        {MosaicLidHint, "txt54"},
    });
    onPicture(box.add("s1", leafMark()));
    for (int k = 1; k <= 12; ++k) {
        Symbol lure;
        lure.add(Picture(lureSketch(k).at(outlineSpot(k))));
        onPicture(box.add("i" + std::to_string(k), lure));
    }
    return box;
}

} // namespace level4::art
