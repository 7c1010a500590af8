// The sealed stoneware jar on the bench: the chisel is set to its clay seal and struck twice, the clay
// cracks off in pieces, and four lead counterweights lie inside.
#include "art/level4/item_views/rooms.h"
#include "art/level4/item_views/staging_b.h"

#include <array>
#include <cmath>

namespace level4::art::views_b {
namespace {

constexpr int sealed = 1, firstBlow = 11, secondBlow = 20, cracked = 31, open = 40;
constexpr double scale = 6;
constexpr Point place = middle + Point{0, 50};
constexpr Point mouth = place + Point{0, -22 * scale};

/// The jar as its icon shows it, seal and all.
Node sealedJar() {
    return Node{restingShadow(place + Point{20, 38 * scale}, {230, 34}),
                items::stonewareJar().scaled(scale).at(place)};
}

/// The jar below its lip, the seal gone and its mouth open.
Node openJar() {
    return Node{restingShadow(place + Point{20, 38 * scale}, {230, 34}),
                items::stonewareJar().clipped("M-50 -21 H50 V50 H-50Z").scaled(scale).at(place),
                oval(mouth, {22 * scale, 6 * scale}, "#5a4a38"),
                oval(mouth + Point{0, 4}, {19 * scale, 4.6 * scale}, "#1a140e")};
}

/// The chisel comes down onto the seal and is struck: it bounces a little on each blow.
Node chisel(double drop) {
    return items::chisel().scaled(3.2).rotated(-60).at(mouth + Point{110, -170 + drop * 120});
}

Node shard(int piece, double share) {
    const std::array<Point, 5> ways{Point{-260, 120}, Point{-140, 200}, Point{60, 220}, Point{220, 160},
                                    Point{300, 60}};
    const Point from = mouth + Point{-100 + piece * 50.0, -8};
    return fill("M-30 -10 L20 -20 L34 10 L-10 22Z", "#8a867c")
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
    const rooms::Setting room = rooms::vaultShelf();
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
