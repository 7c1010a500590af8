// Close-up a25: the copper still on its furnace. The eight ingredients go into the pan one after another,
// each turning the brew another colour; with the pearl it boils, and the elixir runs from the tap into the
// flask, which rises into view.
#include "art/level4/laboratory/laboratory.h"
#include "art/level_kit/movement.h"

#include <array>

namespace level4::art::laboratory {
namespace {

// Stage K waits at frame stageAt[K - 1]. The sounds keep the frames 6, 19, 23, 36, 45, 56, 70, 114, 131, 142,
// 198 to 244, 256, 309, 320, 361 and 368, so no label stands on them.
constexpr std::array<int, 9> stageAt{1, 28, 62, 100, 160, 250, 290, 335, 370};

Shot stillShot() {
    const Rect s = stillOnStage();
    return {s.centre() + Point{22, -34}, 1.6};
}

/// What goes into the pan at each stage, about 40 units across. Solids are drawn round the origin; the vial,
/// the mortar and the paper twist that pour are drawn upright with their mouths on the origin.
Node ingredient(int k) {
    switch (k) {
    case 1: // the curl of willow bark, rough outside and pale within
        return {line(Path("M-14 10 C-10 -14 8 -20 14 -6 C18 4 6 6 4 -2"), "#3a2414", 7.4),
                line(Path("M-14 10 C-10 -14 8 -20 14 -6 C18 4 6 6 4 -2"), "#8a6440", 6),
                line(Path("M-11 6 C-8 -11 7 -16 12 -5"), "#e0c090", 1.6)};
    case 2: // the vial of dew
        return {rect({-6, 0, 12, 30}, linear({{0, "#c0e0f0", .7}, {1, "#6a90b0", .9}}, rightwards), 4),
                rect({-7, -1, 14, 4}, metal("#e09a48", downwards), 1.5), line(Path("M-3 6 V26"), white, 1.2)};
    case 3: // the dried marigold
        return {blossom("#f08a20").scaled(1.8), dot({}, 5, "#8a4a10")};
    case 4: // the amber drop
        return {fill(Path("M0 -16 C8 -4 12 4 8 10 C4 16 -4 16 -8 10 C-12 4 -8 -4 0 -16 Z"),
                     radial({{0, "#ffe080"}, {1, "#c06a10"}}, {.centre = {.4, .6}})),
                dot({-3, 4}, 2.4, white).opacity(.6)};
    case 5: // the mortar of crushed salt
        return vessel(8, "#b0a898").at(0, 4);
    case 6: // the paper twist of silver dust
        return {fill(Path("M-10 0 L10 0 L0 22 Z"), face("#e0d8c0")),
                line(Path("M-10 0 L10 0"), "#a89c80", 1.2), line(Path("M-4 2 L1 20"), "#b8ac90", .8)};
    case 7: // the knotted root, chopped
        return {line(Path("M-16 0 C-8 -8 -4 8 4 0 C10 -6 14 4 18 0"), tube("#7a5030", {0, 1}), 7),
                line(Path("M-2 -10 L-2 10"), "#2a1a0a", 1.4)};
    case 8: // the river pearl
        return {dot({}, 7, ball("#f4f0e8")), dot({-2, -2.4}, 2, white)};
    }
    return {};
}

/// How each ingredient comes to the pan: from where above it, turning how far; the pouring ones tip at the
/// lip instead and go back the way they came.
struct Drop {
    Point from;
    double spin;
    bool pours = false;
    double tip = 0;
};
constexpr std::array<Drop, 8> drops{{{{-60, -250}, 200},
                                     {{150, -220}, 0, true, -115},
                                     {{-120, -240}, -160},
                                     {{30, -260}, 90},
                                     {{-170, -200}, 0, true, 105},
                                     {{140, -240}, 0, true, -150},
                                     {{-150, -230}, 120},
                                     {{80, -270}, -40}}};

/// Rings spreading over the brew and a crown of drops where something lands.
Node splash(Colour brew) {
    Random random("still splash");
    Node drawn{ovalLine({}, {34, 9}, tone(brew, .5), 2.4).opacity(.8),
               ovalLine({}, {20, 5}, tone(brew, .7), 1.6).opacity(.9)};
    for (int i = 0; i < 9; ++i) {
        const double a = 200 + i * 17 + random.spread(5);
        const Point tip = polar({random.between(18, 30), random.between(22, 36)}, a);
        drawn += line(Path(Point{tip.x * .3, 0}).curveTo({tip.x * .7, tip.y * .9}, tip), tone(brew, .6), 1.6);
        drawn += dot(tip, random.between(1.6, 2.8), tone(brew, .8));
    }
    return drawn;
}

/// A soft cloud of powder rising off the brew.
Node puff(Colour colour) {
    Random random("still puff");
    Node drawn;
    for (int i = 0; i < 7; ++i)
        drawn += glow({random.spread(26), -random.between(4, 26)},
                      {random.between(14, 24), random.between(10, 18)}, colour, .45);
    return drawn;
}

/// Grains or drops running from a tipped mouth down to the pan, `length` units long.
Node stream(int k, double length) {
    Random random("stream " + std::to_string(k));
    if (k == 2)
        return {line(Path(Point{0, 0}).curveTo({2, length * .4}, {0, length}), "#c8e8f8", 3).opacity(.7),
                line(Path(Point{-.6, 0}).curveTo({1, length * .4}, {-.6, length}), white, .8).opacity(.6)};
    return motes(random, {-8, 0, 16, length},
                 {.count = 40, .colour = k == 5 ? Colour("#f8f8f0") : Colour("#e8f0f8"), .radius = 1.6});
}

void addDrop(Symbol& clip, const View& view, int k, int from, int to, Point pan) {
    const Drop& d = drops[k - 1];
    const Point surface = pan + Point{0, -10};
    if (!d.pours) {
        // Tipped in from above: it turns as it falls, catches the lip and slips under.
        const Point above = pan + d.from;
        const Point lip = pan + Point{d.from.x > 0 ? 40.0 : -40.0, -14};
        clip.add(view.sprite(ingredient(k).scaled(2.4).at(above), closeUp))
            .pivot(above)
            .frames(from + 1, to - 9)
            .key(from + 1, {.alpha = 0})
            .key(from + 4, {.rotation = d.spin * .1})
            .key(to - 14, {.x = lip.x - above.x,
                           .y = lip.y - above.y,
                           .scale = .85,
                           .rotation = d.spin,
                           .ease = Ease::QuadIn})
            .key(to - 11,
                 {.x = surface.x - above.x, .y = surface.y - above.y, .scale = .7, .rotation = d.spin * 1.1})
            .key(to - 9, {.x = surface.x - above.x, .y = surface.y - above.y + 8, .scale = .5, .alpha = 0});
        clip.add(view.sprite(splash(brewColour(k)).at(surface), closeUp))
            .pivot(surface)
            .frames(to - 11, to - 2)
            .key(to - 11, {.scale = .3})
            .key(to - 7, {.scale = 1})
            .key(to - 2, {.scale = 1.4, .alpha = 0});
        return;
    }
    // Brought over the lip, tipped so that its contents run out, and carried away again.
    const Point mouth = pan + Point{d.from.x > 0 ? 46.0 : -46.0, -130};
    const int tipped = from + 10, righted = to - 14;
    clip.add(view.sprite(ingredient(k).scaled(2.4).at(mouth), closeUp))
        .pivot(mouth)
        .frames(from + 1, to - 4)
        .key(from + 1, {.x = d.from.x - mouth.x + pan.x, .y = d.from.y - mouth.y + pan.y, .alpha = 0})
        .key(from + 6, {})
        .key(tipped, {.rotation = d.tip})
        .key((tipped + righted) / 2, {.rotation = d.tip * (k == 6 ? .8 : 1.05)})
        .key(righted, {.rotation = d.tip})
        .key(to - 9, {})
        .key(to - 4, {.x = d.from.x - mouth.x + pan.x, .y = d.from.y - mouth.y + pan.y, .alpha = 0});
    clip.add(view.sprite(stream(k, surface.y - mouth.y).at(mouth), closeUp))
        .pivot(mouth)
        .frames(tipped - 1, righted)
        .key(tipped - 1, {.scaleY = .1, .alpha = 0})
        .key(tipped + 2, {})
        .key(righted - 2, {})
        .key(righted, {.alpha = 0});
    const Node landing = k == 2 ? splash(brewColour(k)) : puff(k == 5 ? "#f0ece0" : "#d8e0e8");
    clip.add(view.sprite(landing.at(surface), closeUp))
        .pivot(surface)
        .frames(tipped + 1, to - 4)
        .key(tipped + 1, {.scale = .3, .alpha = 0})
        .key(tipped + 5, {.scale = .8})
        .key(righted, {.scale = 1})
        .key(to - 4, {.scale = 1.3, .alpha = 0});
}

Node pourFromTap(double share) {
    const Point tap = camera({tapX, tapHeight, stillFoot.z - furnaceHalf});
    const Point flask = flaskOnStage();
    const double s = camera.focalLength / (stillFoot.z - furnaceHalf);
    const Point end = between(tap, flask + Point{0, -22 * s}, std::min(1.0, share * 2));
    return line(segment(tap + Point{0, 2 * s}, end), brewColour(8), 2 * s).opacity(.9);
}

Node flaskAt(double rise) {
    const double s = camera.focalLength / (stillFoot.z - furnaceHalf - 10);
    return flask(rise).scaled(s).at(flaskOnStage() + Point{0, 30 * (1 - rise)});
}

Symbol stages(const Shot& shot, const View& view) {
    Symbol clip(stageAt.back());
    for (int k = 1; k <= 9; ++k)
        clip.label("a" + std::to_string(k), stageAt[k - 1]);
    const Point pan = enlarged(panOnStage(), shot);
    for (int k = 1; k <= 8; ++k) {
        const int from = stageAt[k - 1], to = stageAt[k];
        // The pan as it stands, the next colour spreading through it as the ingredient sinks.
        clip.add(view.sprite(enlarged(still(k - 1), shot))).frames(from, to - 1);
        clip.add(view.sprite(enlarged(still(k, k == 8 ? .5 : 0), shot)))
            .frames(to - 12, to - 1)
            .fadeIn(to - 12, to - 1);
        addDrop(clip, view, k, from, to, pan);
        addLockedSpot(clip, from, {pan.x - 150, pan.y - 90, 300, 170}, pan);
    }
    // With the pearl it boils; the tap opens and the flask fills and rises.
    const int last = stageAt[7], done = stageAt[8];
    clip.flipbook(last + 1, done - 1, 6, [&](double share) {
        return view.sprite(
            enlarged(Node{still(8, share), pourFromTap(share), flaskAt(std::min(1.0, share * 1.3))}, shot));
    });
    clip.add(view.sprite(enlarged(still(8), shot))).frame(done);
    const Point flask = enlarged(flaskOnStage(), shot);
    clip.add("obj46", view.thing(enlarged(flaskAt(1), shot), {flask.x - 60, flask.y - 120, 120, 130}))
        .frame(done);
    return clip;
}

Symbol stillCloseUp() {
    const Shot shot = stillShot();
    const View view = closeUpView(shot);
    Symbol panel;
    panel.add(view.backdrop({roomBehind(shot, 6), enlarged(furnace(), shot)},
                            Node{enlarged(furnaceFire(), shot), closeAir("still air")}));
    panel.add("mc25", stages(shot, view));
    return panel;
}

const Export a25("VRN_4", "a25", stillCloseUp);

} // namespace
} // namespace level4::art::laboratory
