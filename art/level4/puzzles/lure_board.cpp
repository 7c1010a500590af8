// The board of carved lures (zoom51), hung on the hall's wall beside the stove: three pages of painted
// outlines on a plank, turned like a book, and twelve carved lures lying on the rush mat below to be hung on
// them. Storm light from the left, the lamp's amber from the right.
#include "art/level_kit/view.h"

#include <string>

namespace level4::art::puzzles {
namespace {

using namespace kit;

constexpr Colour oak = "#6a4a2c", teal = "#2c5a5a", rush = "#c8a050", amber = "#e8a848";

/// Where outline k of its page hangs on the plank, and where lure k lies on the mat.
Point outlinePlace(int k) {
    return {420.0 + 150 * ((k - 1) % 4), 250};
}
Point restPlace(int k) {
    const int i = k - 1;
    return {230.0 + 118 * (i % 7) + (i / 7) * 59, 494.0 + 110 * (i / 7)};
}

/// A carved wooden lure hanging head up, round the origin: a fish-like body, its eye, painted bands and
/// the hook below. Each of the twelve is shaped and painted its own way.
Node lure(int k, bool outline) {
    Random random("lure " + std::to_string(k));
    const double length = 70 + 6 * (k % 4), width = 14 + 4 * ((k * 7) % 3);
    const Colour paint = mix(k % 3 == 0   ? Colour("#b83a24")
                             : k % 3 == 1 ? teal
                                          : Colour(rush),
                             oak, random.between(.1, .35));
    Path body;
    body.moveTo({0, -length / 2})
        .curveTo({width, -length / 3}, {width * .8, length / 4}, {0, length / 2})
        .curveTo({-width * .8, length / 4}, {-width, -length / 3}, {0, -length / 2})
        .close();
    if (outline)
        return {fill(body, "#2a1a10").opacity(.55), line(body, "#e8d8b0", 2).opacity(.7),
                line(Path(segment({0, length / 2}, {0, length / 2 + 16})), "#e8d8b0", 1.6).opacity(.6)};
    Node drawn{fill(body, "#000000").at(4, 4).opacity(.35).filtered(blur(3)),
               fill(body, linear({{0, tone(paint, .3)}, {1, tone(paint, -.35)}}, rightwards))};
    for (int band = 1; band <= 1 + k % 3; ++band) {
        const double y = -length / 2 + length * band / (2.5 + k % 3);
        drawn += line(Path(segment({-width, y}, {width, y})), tone(paint, -.5), 3).clipped(body);
    }
    drawn += {dot({width * .2, -length / 2 + 12}, 3.5, "#f0e0b0"),
              dot({width * .25, -length / 2 + 12}, 1.6, "#101010"), line(body, tone(paint, -.6), 1.4),
              line(Path(segment({-width * .5, -length / 3}, {-width * .6, length / 4})), "#ffffff", 1.4)
                  .opacity(.3),
              dot({0, -length / 2 - 3}, 2.6, "#a0a0a0")};
    // A diving lip at the head of some, a forked tail fin or painted spots on others.
    if (k % 2 == 0)
        drawn += fill(polygon({{-width * .5, -length / 2 + 4},
                               {width * .5, -length / 2 + 4},
                               {width * .3, -length / 2 - 8},
                               {-width * .3, -length / 2 - 8}}),
                      "#c8c0a0")
                     .opacity(.8);
    if (k % 3 == 2) {
        Path tail(Point{0, length / 2 - 6});
        tail.lineTo({-12, length / 2 + 8}).lineTo({0, length / 2}).lineTo({12, length / 2 + 8}).close();
        drawn += fill(tail, tone(paint, -.3));
    }
    if (k % 4 == 1)
        for (int spot = 0; spot < 4; ++spot)
            drawn += dot({random.spread(width * .4), random.between(-length / 4, length / 3)}, 2.4, "#f0e0b0")
                         .opacity(.8);
    Path hook(Point{0, length / 2});
    hook.lineTo({0, length / 2 + 12})
        .curveTo({0, length / 2 + 22}, {10, length / 2 + 22}, {10, length / 2 + 12})
        .lineTo({7, length / 2 + 15});
    drawn += line(hook, "#9aa0a4", 2);
    return drawn;
}

Rect lureArea() {
    return {-32, -52, 64, 104};
}

Symbol lureClip(int k) {
    Symbol clip;
    clip.add(Picture(lure(k, false), lureArea()));
    // The body that must cover its outline.
    Symbol body;
    body.add(Picture(rect({-12, -30, 24, 60}, "#000000").opacity(0), {-12, -30, 24, 60}));
    clip.add("z1", body).passive();
    clip.touch(lureArea().inset(-8));
    return clip;
}

/// An outline that shows its lure once it is hung there.
Symbol targetClip(int k) {
    Symbol clip;
    clip.add(Picture(lure(k, false), lureArea()));
    return clip;
}

/// The page of the board: painted outlines of four lures on a plank, a peg over each.
Node page(int p) {
    Node drawn{rect({330, 150, 620, 220}, linear({{0, tone(oak, .15)}, {1, tone(oak, -.2)}}), 6)
                   .filtered(grain({.frequency = {.02, .2}, .strength = .3, .octaves = 2})),
               line(Path(segment({330, 152}, {950, 152})), tone(oak, .5), 2)};
    for (int k = 1; k <= 4; ++k) {
        const Point at = outlinePlace(k);
        drawn += {lure(4 * (p - 1) + k, true).at(at), dot(at + Point{0, -44}, 5, "#3a2a1a")};
    }
    // The page's number, cut as notches on the plank's edge.
    for (int n = 0; n < p; ++n)
        drawn += line(Path(segment({900.0 + 12 * n, 350}, {900.0 + 12 * n, 364})), "#2a1a10", 3);
    return drawn;
}

Symbol pageClip(const level_kit::View& view) {
    Symbol clip(3);
    for (int p = 1; p <= 3; ++p) {
        clip.add(view.sprite(page(p), {320, 140, 640, 240})).frame(p);
        for (int k = 4 * (p - 1) + 1; k <= 4 * p; ++k)
            clip.add("hit" + std::to_string(k), targetClip(k)).at(outlinePlace(k - 4 * (p - 1))).frame(p);
    }
    return clip;
}

/// The wall beside the stove: teal-washed planks, a reed-bundle carving on the board's frame, the rush mat
/// where the lures lie.
Node wall() {
    Random random("lure wall");
    Node drawn{rect(stage, linear({{0, tone(teal, -.45)}, {1, tone(teal, -.25)}}, rightwards))};
    for (double x = 0; x < 1280; x += random.between(70, 110))
        drawn += line(Path(segment({x, 0}, {x, 400})), "#101c1c", 2).opacity(.6);
    drawn += rect({300, 120, 680, 280}, linear({{0, tone(oak, -.1)}, {1, tone(oak, -.4)}}), 10);
    // Bulrush heads carved at the frame's corners.
    for (const Point at : {Point{312, 132}, Point{968, 132}, Point{312, 388}, Point{968, 388}})
        drawn += {oval(at, {8, 16}, "#4a2a18"),
                  line(Path(segment(at + Point{0, -16}, at + Point{0, -26})), "#4a2a18", 2)};
    // The rush mat on the window seat below.
    drawn += rect({150, 410, 980, 270}, linear({{0, tone(rush, -.2)}, {1, tone(rush, -.5)}}), 8);
    for (double y = 420; y < 680; y += 9)
        drawn +=
            line(Path(segment({150, y}, {1130, y + random.spread(2)})), tone(rush, -.6), 1.4).opacity(.5);
    return drawn;
}

Node lightMap() {
    return {rect(stage, "#20242a"), glow({0, 300}, {700, 600}, "#9ab0c0", .8).screened(),
            glow({1200, 500}, {600, 400}, amber, .7).screened(), level_kit::vignette(stage, .7)};
}

/// The reel that the solved board gives up: a wooden drum with brass cheeks and a crank.
Node reel() {
    return {dot({0, 0}, 40, linear({{0, "#d0a050"}, {1, "#7a5020"}})),
            dot({0, 0}, 30, tone(oak, -.1)),
            dot({0, 0}, 22, "#c8c0a8"),
            dot({0, 0}, 6, "#8a6a30"),
            line(Path(segment({0, 0}, {38, -30})), "#6a5030", 5),
            dot({40, -32}, 7, "#3a2a1a")};
}

Symbol board(const level_kit::View& view) {
    Symbol zm(2);
    zm.add("j1", pageClip(view)).frame(1);
    for (int k = 1; k <= 12; ++k)
        zm.add("h" + std::to_string(k), lureClip(k)).at(restPlace(k)).frame(1);
    // The pegs at the frame's top corners and half-way down its sides stop a lure that is dragged through
    // them; the lures' straight ways up from the mat pass clear of them.
    const Point pegs[] = {{300, 120}, {980, 120}, {300, 250}, {980, 250}};
    for (int v = 1; v <= 4; ++v) {
        Symbol peg;
        peg.add(view.sprite(dot(pegs[v - 1], 14, radial({{0, "#8a6a40"}, {1, "#3a2414"}})),
                            {pegs[v - 1].x - 16, pegs[v - 1].y - 16, 32, 32}));
        zm.add("v" + std::to_string(v), peg).passive();
    }
    // Solved: every lure hangs on the last page, and the reel lies on the mat.
    zm.add(view.sprite(page(3), {320, 140, 640, 240})).frame(2);
    for (int k = 9; k <= 12; ++k)
        zm.add(view.sprite(lure(k, false).at(outlinePlace(k - 8)), {320, 140, 640, 240})).frame(2);
    Symbol obj;
    obj.add(view.sprite(reel(), {-50, -50, 100, 100}));
    obj.touch(Rect{-60, -60, 120, 120});
    zm.add("obj13", obj).at({640, 540}).frame(2);
    return zm;
}

Symbol lureBoard() {
    const level_kit::View view{lightMap(), stage};
    Symbol screen;
    screen.add(view.backdrop(wall()));
    screen.add("zm53", board(view));
    return screen;
}

const Export zoom51("VRN_4", "zoom51", lureBoard);

} // namespace
} // namespace level4::art::puzzles
