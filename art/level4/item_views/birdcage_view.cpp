// The birdcage box on the bench: the winding key goes into the hole in its base and turns, the tin bird
// inside sings, and a drawer springs out of the base with an amber drop in it.
#include "art/level4/item_views/rooms.h"
#include "art/level4/item_views/staging_b.h"

#include <cmath>

namespace level4::art::views_b {
namespace {

constexpr int waiting = 1, keyIn = 8, sprung = 33, open = 38;
constexpr Rect base{handSpot.x - 260, handSpot.y - 175, 520, 150};
constexpr Point hole{base.x + 440, base.y + 75};

Node cage(double song) {
    Node bars{restingShadow({handSpot.x + 20, base.bottom() + 10}, {300, 40}), rect(base, "#5a3a20", 8),
              rectLine(base.inset(10), "#c8a050", 3, 6), dot(hole, 14, "#1a0e06")};
    for (int bar = 0; bar <= 10; ++bar)
        bars +=
            line(segment({base.x + 30 + bar * 46.0, base.y}, {handSpot.x + (bar - 5) * 12.0, base.y - 190}),
                 "#b8903a", 5);
    bars += dot({handSpot.x, base.y - 196}, 20, "#c8a050");
    // The tin bird on its perch, its beak opening as it sings.
    const Point bird{handSpot.x, base.y - 90};
    bars += line(segment(bird + Point{-80, 40}, bird + Point{80, 40}), "#8a6a3a", 6);
    bars += oval(bird, {50, 34}, "#a8b0b4");
    bars += dot(bird + Point{40, -30}, 22, "#b8c0c4");
    bars += fill("M0 -6 L34 -10 L0 6Z", "#d8a040").rotated(-song * 20).at(bird + Point{58, -30});
    return bars;
}

Node key(double turn, double in) {
    return items::windingKey().scaled(1.6).rotated(turn * 360).at(hole + Point{160 * (1 - in), 0});
}

Point dropAt(double share) {
    return {handSpot.x, base.y + 75 + share * 100};
}

Node drawer(double share) {
    const Point front = dropAt(share);
    return Node{rect({front.x - 140, front.y - 50, 280, 100}, "#4a2a14", 6),
                rect({front.x - 140, front.y + 40, 280, 24}, "#6a4022", 4)};
}

Node amber(double share) {
    return items::amberDrop().scaled(1.2).at(dropAt(share));
}

Symbol birdcageView() {
    const rooms::Setting room = rooms::vaultShelf();
    const View& view = room.view;
    Symbol clip(open);
    clip.label("a1", waiting).label("a2", open);
    clip.add(room.behind);
    for (int frame = waiting; frame <= open; ++frame) {
        const double song = frame > keyIn && frame < sprung ? std::abs(std::sin(frame * 1.3)) : 0;
        clip.add(view.sprite(cage(song))).frame(frame);
    }
    for (int frame = waiting + 1; frame < sprung; ++frame) {
        const double in = std::min(1.0, double(frame - waiting) / (keyIn - waiting));
        const double turn = frame > keyIn ? double(frame - keyIn) / 6 : 0;
        clip.add(view.sprite(key(turn, in))).frame(frame);
    }
    clip.add(view.sprite(key(0, 1))).from(sprung);
    addMovement(clip, view, sprung - 1, open, [](double share) { return Node{drawer(share), amber(share)}; });
    clip.add(view.sprite(drawer(1))).from(open);
    clip.add("obj44", view.thing(amber(1), {dropAt(1).x - 80, dropAt(1).y - 70, 160, 140})).from(open);
    level_kit::addLockedSpot(clip, waiting, {hole.x - 70, hole.y - 70, 140, 140}, hole);
    return clip;
}

const Export exportView{"VRN_4", "iner16", birdcageView};

} // namespace
} // namespace level4::art::views_b
