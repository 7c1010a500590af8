// Close-up a9: the corner of the desk under the lamp, where the keeper left a wax-sealed document tube.
#include "art/level2/office/office.h"

#include <vector>

namespace level2::art::office {
namespace {

constexpr Camera near{.vanishingPoint = {600, 130}, .focalLength = 1500, .eyeHeight = 150};
constexpr double top = 76;
constexpr Colour varnish = "#64402a";

/// The desk's top, its worn front edge and the blotter's corner, in (x, z).
Node deskCorner() {
    Random random("tube desk corner");
    const Plane surface = near.level(top);
    const Rect slab{-110, 190, 220, 260};
    Node wood{fill(surface(Path(slab)), face(varnish)), figure(random, {220, 360, 900, 360}, 70)};
    wood = Node{wood}
               .clipped(surface(Path(slab)))
               .filtered(grain({.frequency = {.004, .2}, .strength = .28, .octaves = 2}));
    return {
        wood,
        // Rings where the mug stood, and a burn from a forgotten cigarette.
        ovalLine(surface(Point{70, 380}), {38, 10}, "#3a2010", 1.6).opacity(.3),
        ovalLine(surface(Point{78, 372}), {36, 9}, "#3a2010", 1).opacity(.2),
        fill(surface(ring({-70, 240}, {9, 3})), "#1a0c06").opacity(.6).filtered(blur(1.5, .3)),
        scuffs(random, {200, 420, 880, 260}, {.count = 60, .length = 26, .width = .8}),
        fill(surface(Path(Rect{-110, 330, 70, 120})), face("#2f5040")).stroked(ink, .8),
        line(surface(segment({-40, 332}, {-40, 450})), "#6a8a70", 1.4).opacity(.6),
        fill(near.front(190)(Path(Rect{-110, -top, 220, 7})),
             linear({{0, tone(varnish, .5)}, {1, tone(varnish, -.5)}})),
        line(near.front(190)(segment({-110, -top}, {110, -top})), "#d8b888", 1.5).opacity(.45),
        // The lamp's pool fades towards the far edge and the window side.
        fill(surface(Path(slab)), linear({{0, black, .35}, {.45, black, 0}, {1, black, .25}}, rightwards)),
    };
}

/// The tube: pasteboard wound in a spiral, brass ends, a red wax seal over the cap.
Node documentTubeNear() {
    Random random("tube near");
    Node tube{glow({150, 34}, {170, 20}, black, .7),
              fill(Path("M0 -26 H300 V26 H0Z"), kit::tube("#b89868", downwards))};
    for (double x : steps(-20, 300, 26))
        tube += line(Path(Point{x, -26}).curveTo({x + 14, 0}, {x + 26, 26}), "#8a6a40", .9).opacity(.5);
    tube += {fill(Path("M300 -27 H312 V27 H300Z"), metal(brass, downwards)),
             oval({312, 0}, {6, 27}, metal(tone(brass, -.2), downwards)),
             fill(Path("M-14 -27 H2 V27 H-14Z"), metal(brass, downwards)), oval({-14, 0}, {7, 27}, "#8a5a20"),
             // The seal runs over the cap's edge and down the side.
             fill(Path("M-20 -14 C-30 -6 -30 12 -20 18 C-10 24 8 20 10 8 C14 -2 8 -18 -4 -20 C-10 -22 -16 "
                       "-18 -20 -14Z"),
                  ball("#b02a20")),
             ovalLine({-6, 0}, {9, 10}, "#701810", 1.4), dot({-6, 0}, 4, "#8a1e16"),
             line(segment({-18, 22}, {-22, 34}), "#a02418", 3).opacity(.9), dot({-22, 35}, 2.6, "#a02418")};
    return tube.rotated(-8);
}

Node pencil() {
    return Node{glow({60, 5}, {70, 5}, black, .6),
                fill(Path("M0 -4 H110 L124 0 L110 4 H0Z"), kit::tube("#c89a30", downwards)),
                fill(Path("M110 -4 L124 0 L110 4Z"), "#d8b888"),
                fill(Path("M120 -1.2 L124 0 L120 1.2Z"), "#2a2a2a")}
        .rotated(24);
}

/// The keeper's brass paper clip and a spent match, left by the blotter.
Node oddments() {
    const Node clip =
        line(Path("M0 0 L30 0 C36 0 36 -9 30 -9 L4 -9 C-2 -9 -2 -17 4 -17 L24 -17"), metal(brass), 2);
    const Node match{glow({30, 3}, {34, 4}, black, .5), line(segment({0, 0}, {60, 0}), "#d8c8a0", 3.4),
                     line(segment({0, 0}, {12, 0}), "#2a1a0c", 3.8), dot({-1, 0}, 3.4, "#1a1008")};
    return {clip.rotated(-12).at(250, 560), match.rotated(14).at(470, 600)};
}

/// What else lies on this corner, as the room shows it: letters on the blotter, the mug and the ink.
Node deskLitter() {
    Random random("tube desk litter");
    const Plane surface = near.level(top + .2);
    Node litter;
    const struct {
        std::vector<Point> corners;
        Colour paper;
    } sheets[] = {
        {{{-104, 356}, {-52, 348}, {-46, 420}, {-98, 430}}, "#e8dcb8"},
        {{{-86, 372}, {-34, 380}, {-42, 444}, {-94, 438}}, "#f0e6c8"},
        {{{24, 404}, {96, 398}, {100, 446}, {28, 450}}, "#ddd0a4"},
    };
    for (const auto& sheet : sheets) {
        litter += fill(surface(polygon(sheet.corners)), sheet.paper).stroked(ink, .5);
        const Point a = sheet.corners[0], b = sheet.corners[1], d = sheet.corners[3];
        for (double share = .15; share < .9; share += .09) {
            const Point from = a + (d - a) * share + (b - a) * .1,
                        to = a + (d - a) * share + (b - a) * random.between(.6, .9);
            litter += line(surface(segment(from, to)), "#4a4050", .8).opacity(.45);
        }
    }
    const Node mug{contactShadow({8, 2}), fill(Path("M-6 0 V-11 H6 V0Z"), kit::tube("#d0d6d0")),
                   ovalLine({8, -6}, {3, 4}, "#b0b6b0", 1.6), oval({0, -11}, {6, 1.6}, "#3a2010"),
                   fill(Path("M-6 -11 H6 V-10 H-6Z"), "#2a5a8a")};
    const Node inkBottle{contactShadow(6),
                         fill(Path("M-5 0 V-7 H-2 V-10 H2 V-7 H5 V0Z"), kit::tube("#1e2a3a")),
                         line(segment({-3.6, -6}, {-3.6, -1}), white, .5).opacity(.4)};
    litter += inkBottle.at(near.at({-20, top, 436}));
    // The keeper's ledgers stacked at the back, their spines faded unevenly.
    for (int index = 0; index < 3; ++index) {
        const double lift = top + index * 4.4, shift = index * 1.6;
        const Colour cloth = tone("#5a2a24", index * .12 - .05);
        litter += near.recedingFaces({-112 + shift, -64 + shift, lift, lift + 4.2, 414 - shift, 446}, cloth);
        litter +=
            fill(near.front(414 - shift)(Path(Rect{-112 + shift, -(lift + 4.2), 48, 4.2})), face(cloth));
        litter += fill(near.front(414 - shift)(Path(Rect{-110 + shift, -(lift + 3.4), 44, 2.6})), "#e0d0a0")
                      .opacity(.35);
    }
    litter += mug.at(near.at({88, top, 426}));
    return litter;
}

Symbol closeUpOfTube() {
    const View view{{rect(stage, "#1c2030"), glow({420, 200}, {700, 520}, "#c08850", .95).screened(),
                     glow({520, 420}, {420, 260}, "#a87848", .8).screened(), vignette(closeUp, .8)}};
    const Node desk = deskCorner();
    const Node tube = documentTubeNear().at(460, 470);
    Symbol panel;
    panel.add(Picture({roomBehind({700, 360}, 3.2, 6), rect(closeUp, "#0a0c14").opacity(.25),
                       lit(view.lightMap, {desk, deskLitter(), pencil().at(800, 560), oddments()}),
                       glow({430, 110}, {260, 120}, lampLight, .18), dust({300, 120, 600, 360}, lampLight)},
                      closeUp));
    panel.add("obj9", view.thing(tube, {420, 380, 380, 170}));
    return panel;
}

const Export a9("VRN_2", "a9", closeUpOfTube);

} // namespace
} // namespace level2::art::office
