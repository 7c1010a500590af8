// The stars and the wreath of the congratulation panel.
#include "art/ui_library/shell_symbols/stars.h"

#include "art/interface/interface.h"

namespace menu_art {
using namespace kit;
namespace {

// Draws the honours and times the falling stars. The clip's timeline hangs on the order of this
// array, not on the digits in the labels: they stand ten frames apart, at 1, 11, 21, 31, 41, 51
// and 61, with "s7" before "s6". Sockets, sparks and stars all pass through inArch(), so a star
// lands exactly over its hollow.
constexpr const char* labelsInOrder[] = {"s1", "s2", "s3", "s4", "s5", "s7", "s6"};
constexpr int starCount = 5, framesPerStretch = 10;
constexpr double starRadius = 50;

Point starCorner(int index) {
    // Even corners are tips and odd ones dents at half the radius, starting from the top. Index 10
    // comes round to corner 0, which goldStar() relies on for its last facet.
    return polar({index % 2 ? starRadius * .5 : starRadius}, index * 36 - 90);
}

Path starOutline() {
    std::vector<Point> corners;
    for (int index = 0; index < 10; ++index)
        corners.push_back(starCorner(index));
    return polygon(corners);
}

Node sparks() {
    Node burst = glow({}, {70}, "#fff0b0", .9);
    // Starting at 18 degrees in steps of 36 points the rays along the star's own corners.
    for (double angle : steps(18, 342, 36))
        burst += fill("M44 0 L58 -3 L76 0 L58 3Z", "#ffd75e").rotated(angle);
    return burst;
}

/// The stars stand in an arch, the largest in the middle.
Layer inArch(Layer layer, int index) {
    // Side runs from -2 to 2. The middle star stands at y -8 and scale 1.1, the outer ones at y
    // 16, scale .88 and a tilt of 16 degrees.
    const double side = index - 2;
    return layer.at(side * 112, side * side * 6 - 8).rotated(side * 8).scaled(1.1 - side * side * .055);
}

Node laurelBranch() {
    const Node bayLeaf{fill("M0 0 C6 -9 20 -9 30 0 C20 9 6 9 0 0Z", ui::gold),
                       line("M3 0 H24", "#8a5a1c", 1)};
    constexpr Radii bend{112, 62};
    Node branch;
    std::vector<Point> stem;
    for (double angle : steps(-38, 82, 12)) {
        stem.push_back(polar(bend, angle));
        // Keeps the leaves roughly along the stem as it bends. They shrink towards the tip, from a
        // scale of about 1.06 at 82 degrees to .76 at -38.
        const double along = angle * 1.08 - 92;
        for (double splay : {-34, 26})
            branch += ui::gilded(bayLeaf.scaled(.85 + angle / 400).rotated(along + splay)).at(stem.back());
    }
    return {line(polyline(stem), "#8a5a1c", 3), branch};
}

} // namespace

Node starSocket() {
    const Path outline = starOutline();
    // The blurred dark line is clipped to the star, so its shadow falls inside the edge only and
    // the socket looks sunk.
    return {line(outline, cream, 5).at(1, 1.5), fill(outline, "#a98652").stroked("#6b4a26", 3),
            line(outline, "#3a1f12", 9).at(2, 3).opacity(.45).filtered(blur(2.5)).clipped(outline)};
}

// Ten facets, lit from the upper left.
Node goldStar() {
    Node facets;
    for (int index = 0; index < 10; ++index) {
        const double facing = index * 36 - 72 + (index % 2 ? -70 : 70);
        // Facets turned from the light give a negative cosine; its sign is flipped below so that
        // the share of brown stays between 0 and 1.
        const double light = cosine(facing - 235);
        const Colour shade = light > 0 ? mix("#f5b62c", "#fff6c0", light) : mix("#f5b62c", "#a85c10", -light);
        facets += fill(polygon({{}, starCorner(index), starCorner(index + 1)}), shade).stroked(shade, .4);
    }
    return {fill(starOutline(), ink).filtered(castShadow({})), facets, ui::giltRim(starOutline(), 2.6)};
}

Symbol starClip() {
    // Ten frames between neighbouring labels and one for the last: 61 in all.
    Symbol clip(1 + (int(std::size(labelsInOrder)) - 1) * framesPerStretch);
    for (int index = 0; const char* label : labelsInOrder)
        clip.label(label, 1 + index++ * framesPerStretch);
    // These are names of children, apart from the frame labels spelt the same way.
    for (int index = 0; index < starCount; ++index)
        inArch(clip.add("s" + std::to_string(index + 1), faces({starSocket(), goldStar()})), index);
    for (int index = 0; index < starCount; ++index) {
        // The first star starts at 12, one after "s2", lands at 15 and rests at 21, which is "s3".
        // Stopping at "s3" therefore shows one star, and at "s6" all five.
        const int start = clip.frameOf(labelsInOrder[index + 1]) + 1, lands = start + 3,
                  rests = start + framesPerStretch - 1;
        // Sparks start as the star lands and are gone on the frame where it rests.
        inArch(clip.add(sparks()), index)
            .frames(lands, rests - 1)
            .key(lands, {.scale = .7})
            .key(rests, {.scale = 1.4, .alpha = 0, .ease = Ease::QuadOut});
        inArch(clip.add(goldStar()), index)
            .from(start)
            .key(start, {.scale = 2.2, .rotation = -50, .alpha = .3})
            .key(lands, {.scale = .9, .ease = Ease::QuadIn})
            .key(rests, {.ease = Ease::BackOut});
    }
    // The panel's own number says the same.
    Symbol number;
    number.add("txt", Field{ui::centred(60, 40), ui::headingText()});
    clip.add("levelNo", number).hidden();
    return clip;
}

Node laurelledKey() {
    Node key{line("M-12 0 H40", ui::gold, 7), fill("M20 0 V19 H27 V12 H32 V19 H39 V0Z", ui::gold),
             oval({-8, 0}, {3, 8}, ui::gold)};
    for (Point loop : {Point{-35, 0}, {-22, -10}, {-22, 10}})
        key += ovalLine(loop, {8}, ui::gold, 4.4);
    return {mirrored(laurelBranch()), ui::medallion(ui::red, 62), ui::gilded(key.rotated(-40))};
}

Node sunburst() {
    Node rays;
    for (double angle : steps(0, 345, 15))
        rays += fill("M0 0 L300 -18 V18Z", linear({{0, "#f0a030", .55}, {1, "#f0a030", 0}}, rightwards))
                    .rotated(angle);
    // Squashing the height to about a third turns the round burst into a flat oval.
    return Node{rays, glow({}, {240}, "#fffbe0", .9)}.scaled(1.1, .36);
}

} // namespace menu_art
