// The sealed stoneware jar on the bench: the chisel is set to its clay seal and struck twice, the clay
// cracks off in pieces, and four lead counterweights lie inside.
#include "art/level4/item_views/staging_b.h"

#include <array>
#include <cmath>

namespace level4::art::views_b {
namespace {

constexpr int sealed = 1, firstBlow = 11, secondBlow = 20, cracked = 31, open = 40;
constexpr Point mouth = middle + Point{0, -110};

Node jar() {
    return Node{
        restingShadow(middle + Point{20, 230}, {230, 40}),
        fill("M-120 -110 C-240 -60 -250 160 -170 220 H170 C250 160 240 -60 120 -110Z", "#8a7a62").at(middle),
        line("M-200 40 C-100 70 100 70 200 40", "#6a5a44", 6).at(middle).opacity(.6),
        oval(mouth, {130, 34}, "#2a2018")};
}

Node seal() {
    return Node{oval(mouth + Point{0, -6}, {140, 44}, "#a0643a"),
                oval(mouth + Point{-20, -14}, {70, 16}, "#c08050")};
}

/// The chisel comes down onto the seal and is struck: it bounces a little on each blow.
Node chisel(double drop) {
    return items::chisel().scaled(3.2).rotated(-60).at(mouth + Point{110, -170 + drop * 120});
}

Node shard(int piece, double share) {
    const std::array<Point, 5> ways{Point{-260, 120}, Point{-140, 200}, Point{60, 220}, Point{220, 160},
                                    Point{300, 60}};
    const Point from = mouth + Point{-100 + piece * 50.0, -8};
    return fill("M-30 -10 L20 -20 L34 10 L-10 22Z", "#a0643a")
        .rotated(piece * 70 * share)
        .at(from + ways[piece] * share);
}

Point weightAt(int which) {
    return mouth + Point{-90 + which * 60.0, -4};
}

Node weight(int which) {
    return items::counterweight().scaled(1.1).at(weightAt(which));
}

Symbol jarView() {
    const View view{benchLight()};
    Symbol clip(open);
    clip.label("a1", sealed).label("a2", open);
    clip.add(benchBehind(view));
    clip.add(view.sprite(jar()));
    clip.add(view.sprite(seal())).frames(sealed, cracked - 1);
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
