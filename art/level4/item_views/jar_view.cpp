// The sealed stoneware jar on the vault's wet floor: the chisel is set to its clay seal and struck twice, the
// clay cracks off in pieces, and four lead counterweights lie inside.
#include "art/level4/item_views/rooms.h"
#include "art/level4/item_views/staging_b.h"

#include <array>
#include <cmath>

namespace level4::art::views_b {
namespace {

constexpr int sealed = 1, firstBlow = 11, secondBlow = 20, cracked = 31, open = 40;
constexpr double scale = 6;
constexpr Point place = middle + Point{0, 18};
constexpr Point mouth = place + Point{0, -22 * scale};

constexpr Colour clay = "#a88a64", glaze = "#3a2212", sealClay = "#8a867c";

/// The squat salt-glazed body, its shoulder dipped in a dark glaze that ran, and the rolled lip.
Node jarBody() {
    Random random("stoneware jar close");
    const Path body = "M-22 -22 C-40 -16 -40 30 -28 38 L28 38 C40 30 40 -16 22 -22Z";
    Node speckle, rings, drips;
    for (int fleck = 0; fleck < 90; ++fleck)
        speckle += dot(random.within({-38, -20, 76, 58}), random.between(.2, .6), "#4a3a24").opacity(.55);
    for (double y = 14; y < 36; y += 4.5)
        rings += line(Path(Point{-38, y}).curveTo({0, y + 3}, {38, y}), tone(clay, -.35), .35).opacity(.5);
    // The glaze's lower edge, wavering where it ran, with a few longer tears.
    Path runs(Point{-40, 2});
    for (double x = -40; x < 40;) {
        const double step = random.between(5, 11),
                     sag = random.chance(.3) ? random.between(5, 11) : random.between(1, 3);
        runs.curveTo({x + step * .2, 3 + sag}, {x + step * .8, 3 + sag}, {x + step, random.between(1, 4)});
        x += step;
    }
    runs.lineTo({42, -30}).lineTo({-42, -30}).close();
    drips += fill(runs, tube(glaze, rightwards)).opacity(.92);
    drips += line("M-30 -8 C-18 -4 18 -4 30 -8", tone(glaze, .5), .6).opacity(.5);
    return Node{fill(body, tube(clay, rightwards)), Node{speckle, rings, drips}.clipped(body),
                fill(body, tone(clay, .1))
                    .filtered(grain({.frequency = {.8, .8}, .strength = .2, .octaves = 2}))
                    .opacity(.3),
                // The lantern's glint on the glaze, on the left.
                glow({-22, -6}, {5, 12}, "#fff0d0", .5), line(body, tone(clay, -.6), .5),
                // The rolled lip.
                oval({0, -22}, {23, 6.5}, tube(tone(glaze, .1), rightwards)),
                ovalLine({0, -23}, {21, 5}, tone(glaze, .5), .6).opacity(.6)};
}

/// The hard grey clay pressed down over the mouth, cracked as it dried and marked by the thumb that sealed
/// it.
Node clayCap() {
    const Path dome = "M-25 -22 C-26 -42 26 -42 25 -22 C16 -17 -16 -17 -25 -22Z";
    return Node{
        fill(dome, radial({{0, tone(sealClay, .3)}, {1, tone(sealClay, -.35)}}, {{.35, .3}, .8})),
        fill(dome, sealClay)
            .filtered(grain({.frequency = {.9, .9}, .strength = .3, .octaves = 2}))
            .opacity(.4),
        // Thumb marks pressed all round the rim, and the dry cracks across the top.
        line("M-22 -25 C-14 -22 14 -22 22 -25", tone(sealClay, -.3), 2.4).dashed({3, 2.2}).opacity(.6),
        line("M-20 -27 L-14 -29 L-9 -28 L-3 -32 L4 -31 L9 -34 M-3 -32 L-1 -37 M4 -31 L7 -27 L14 -26",
             "#3e3a34", .6),
        line("M-25 -22 C-16 -17 16 -17 25 -22", "#4a463e", 1.2)};
}

Node sealedJar() {
    return Node{restingShadow(place + Point{20, 38 * scale}, {230, 34}),
                Node{jarBody(), clayCap()}.scaled(scale).at(place)};
}

/// The jar below its lip, the seal gone and its mouth open.
Node openJar() {
    return Node{
        restingShadow(place + Point{20, 38 * scale}, {230, 34}), jarBody().scaled(scale).at(place),
        oval(mouth + Point{0, 4}, {19 * scale, 4.6 * scale}, radial({{0, "#0e0a06"}, {1, "#2a1e12"}})),
        // Crumbs of the seal left on the lip.
        dot(mouth + Point{-80, -6}, 8, sealClay), dot(mouth + Point{60, 10}, 6, sealClay)};
}

/// The chisel comes down onto the seal and is struck: it bounces a little on each blow.
Node chisel(double drop) {
    return items::chisel().scaled(3.2).rotated(-60).at(mouth + Point{110, -170 + drop * 120});
}

Node shard(int piece, double share) {
    const std::array<Point, 5> ways{Point{-260, 120}, Point{-140, 200}, Point{60, 220}, Point{220, 160},
                                    Point{300, 60}};
    const Point from = mouth + Point{-100 + piece * 50.0, -8};
    return Node{
        fill("M-30 -10 L20 -20 L34 10 L-10 22Z", radial({{0, tone(sealClay, .3)}, {1, tone(sealClay, -.3)}})),
        line("M-30 -10 L20 -20 L34 10", tone(sealClay, .4), 2)}
        .rotated(piece * 70 * share)
        .at(from + ways[piece] * share);
}

Point weightAt(int which) {
    return mouth + Point{-90 + which * 60.0, 10};
}

Node weight(int which) {
    return items::counterweight().scaled(1.1).at(weightAt(which));
}

Symbol jarView() {
    const rooms::Setting room = rooms::vaultFloor();
    const View& view = room.view;
    Symbol clip(open);
    clip.label("a1", sealed).label("a2", open);
    clip.add(room.behind);
    clip.add(view.sprite(sealedJar())).frames(sealed, cracked - 1);
    clip.add(view.sprite(openJar())).from(cracked);
    for (int frame = sealed + 1; frame < cracked; ++frame) {
        const double drop = frame < firstBlow ? double(frame - sealed) / (firstBlow - sealed)
                            : frame < secondBlow
                                ? 1 - .3 * std::sin(3.14 * (frame - firstBlow) / (secondBlow - firstBlow))
                                : 1 - .3 * std::sin(3.14 * (frame - secondBlow) / (cracked - secondBlow));
        clip.add(view.sprite(chisel(drop))).frame(frame);
    }
    for (int frame = cracked; frame < open; ++frame) {
        const double share = double(frame - cracked + 1) / (open - cracked);
        Node pieces;
        for (int piece = 0; piece < 5; ++piece)
            pieces += shard(piece, share);
        clip.add(view.sprite(Node{pieces, chisel(1 - share)})).frame(frame);
    }
    const char* names[] = {"obj42", "obj42a", "obj42b", "obj42c"};
    for (int which = 0; which < 4; ++which) {
        clip.add(view.sprite(weight(which))).frames(cracked, open - 1);
        const Point at = weightAt(which);
        clip.add(names[which], view.thing(weight(which), {at.x - 30, at.y - 60, 60, 120})).from(open);
    }
    level_kit::addLockedSpot(clip, sealed, {mouth.x - 160, mouth.y - 70, 320, 130}, mouth);
    return clip;
}

const Export exportView{"VRN_4", "iner14", jarView};

} // namespace
} // namespace level4::art::views_b
