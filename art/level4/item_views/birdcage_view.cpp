// The birdcage box on the hamper's lid: the winding key goes into the hole in its base and turns, the tin
// bird inside sings, and a drawer springs out of the base with an amber drop in it.
#include "art/level4/item_views/rooms.h"
#include "art/level4/item_views/staging_b.h"

#include <cmath>

namespace level4::art::views_b {
namespace {

constexpr int waiting = 1, keyIn = 8, sprung = 33, open = 38;
constexpr Rect base{handSpot.x - 260, handSpot.y - 175, 520, 150};
constexpr Point hole{base.x + 440, base.y + 75};

constexpr Colour walnut = "#4a2c1a", cageBrass = "#d49a44", tin = "#b8c0c8";

Node plinth() {
    Random random("birdcage base");
    Node plinth{restingShadow({handSpot.x + 24, base.bottom() + 14}, {320, 40}),
                // Ball feet under the front corners.
                dot({base.x + 34, base.bottom() + 6}, 16, metal(cageBrass)),
                dot({base.right() - 34, base.bottom() + 6}, 16, metal(cageBrass)),
                rect(base, linear({{0, tone(walnut, .2)}, {1, tone(walnut, -.3)}}), 6)};
    plinth += figure(random, base.inset(8), 10).clipped(Path(base));
    // Brass bands along the top and the foot, with a row of pierced holes in the upper one.
    plinth += rect({base.x - 12, base.y - 12, base.width + 24, 26}, metal(cageBrass, downwards), 5)
                  .filtered(relief({.softness = .8, .depth = 1.4, .shine = .8}));
    for (double x = base.x + 24; x < base.right() - 10; x += 36)
        plinth += dot({x, base.y + 1}, 4, "#2a1808");
    plinth +=
        rect({base.x - 8, base.bottom() - 20, base.width + 16, 20}, metal(tone(cageBrass, -.1), downwards), 4)
            .filtered(relief({.softness = .8, .depth = 1.4, .shine = .8}));
    plinth += rectLine({base.x + 60, base.y + 36, 320, base.height - 72}, tone(cageBrass, -.1), 2.5, 4);
    // The winding hole in its brass escutcheon.
    plinth +=
        Node{dot(hole, 24, metal(cageBrass)).filtered(relief({.softness = .8, .depth = 1.6, .shine = .8})),
             dot(hole, 10, "#120a04")};
    return plinth;
}

Node cage(double song) {
    const Point top{handSpot.x, base.y - 178};
    Node bars{plinth()};
    // Thin bars curving up from the base into the dome, the back ones in shade.
    for (int bar = 0; bar <= 12; ++bar) {
        const double x = base.x + 24 + bar * (base.width - 48) / 12;
        const Path course =
            Path(Point{x, base.y - 12}).curveTo({x, base.y - 128}, {x + (top.x - x) * .2, top.y + 10}, top);
        bars += line(course, tone(cageBrass, -.55), 6).opacity(.6);
        bars += line(course, metal(cageBrass), 3.4);
    }
    // The hoops round the cage, and the finial with its hanging ring.
    bars += ovalLine({handSpot.x, base.y - 14}, {base.width / 2 - 20, 14}, metal(cageBrass), 5);
    bars += ovalLine({handSpot.x, base.y - 96}, {218, 12}, metal(cageBrass), 4);
    bars += ovalLine({handSpot.x, top.y - 29}, {8, 10}, metal(cageBrass), 3.5);
    bars += turned({{16, 0}, {10, 8}, {14, 16}, {5, 24}}, metal(cageBrass)).at(top);
    // The tin bird on its perch, its beak opening as it sings.
    const Point bird{handSpot.x, base.y - 74};
    bars += rect({bird.x - 110, bird.y + 36, 220, 8}, tube(tone(walnut, .2), downwards), 4);
    bars += Node{fill("M-62 10 C-40 -26 20 -30 44 -20 C58 -8 50 18 30 26 C6 34 -30 30 -62 10Z", ball(tin)),
                 fill("M-86 -2 L-56 6 L-60 20 Z", tone(tin, -.2)),
                 fill("M-30 -6 C-10 -16 22 -12 30 2 C12 10 -14 10 -30 -6Z", tone(tin, -.25)),
                 line("M-22 0 C-6 -6 10 -4 22 4", tone(tin, .45), 1.6),
                 line("M-8 24 L-12 40 M10 24 L8 40", "#6a6e74", 3)}
                .at(bird);
    bars += dot(bird + Point{42, -30}, 22, ball(tin));
    bars += dot(bird + Point{50, -36}, 4, "#101418");
    bars += fill("M0 -6 L34 -10 L0 0Z", "#e0a040").rotated(-song * 20).at(bird + Point{58, -30});
    bars += fill("M0 0 L32 4 L0 6Z", "#c88a30").rotated(song * 10).at(bird + Point{58, -30});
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
    // Its floor and sides lit as it comes out, and its brass-knobbed front.
    return Node{rect({front.x - 140, front.y - 50, 280, 100},
                     linear({{0, tone(walnut, -.5)}, {1, tone("#8a6a48", -.1)}}), 4),
                rectLine({front.x - 140, front.y - 50, 280, 100}, tone(walnut, .2), 5, 4),
                rect({front.x - 146, front.y + 40, 292, 30},
                     linear({{0, tone(walnut, .35)}, {1, tone(walnut, -.3)}}), 4),
                dot({front.x, front.y + 55}, 8, metal(cageBrass))};
}

Node amber(double share) {
    return items::amberDrop().scaled(1.2).at(dropAt(share));
}

Symbol birdcageView() {
    const rooms::Setting room = rooms::hamperLid();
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
