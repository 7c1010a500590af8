// The altar's loose stone, close (a10): a press hooks the worn hand-hole, the stone slides out on its runners
// and tips down onto the floor, and in the hollow lies a folded cloth.
#include "art/level3/hall/hall.h"
#include "art/level_kit/movement.h"

namespace level3::art::hall {
namespace {

// The sound of the slide is cued at its start, so the stage labels keep clear of it.
constexpr int hooked = 6, slides = 7, tipped = 30, drawnOut = 34;

Position stoneMiddle() {
    return {looseStone.x + looseStone.width / 2, looseStone.y + looseStone.height / 2, altarFront};
}

/// The hand that hooks its fingers into the hole and draws the stone out, `reach` from 0 (away) to 1.
Node hookingHand(const Sight& s, double reach, double drawn) {
    const Position m = stoneMiddle();
    const Point hole = s({m.x, m.y, altarFront - 38 * std::min(drawn, 1.0)});
    const double k = s.scale(altarFront) * .9;
    const Point at = hole + Point{40 * k * (1 - reach), 50 * k * (1 - reach)};
    // The back of her hand from the lower right, four fingers crooked into the hole, the thumb under the lip.
    const Colour skin = "#c89070";
    Node hand{fill(
        Path("M2 4 C4 -4 12 -8 20 -6 C30 -3 40 4 46 12 C48 18 44 24 36 24 C26 22 14 18 8 14 C4 12 1 8 2 4Z"),
        linear({{0, tone(skin, .15)}, {1, tone(skin, -.2)}}, {1, .6}))};
    for (int finger = 0; finger < 4; ++finger) {
        const Point knuckle{6.0 + finger * 2.2, -3.0 + finger * 3.4},
            tip = knuckle + Point{-8 + finger * .6, -1.5 + finger * .4};
        hand += line(Path(knuckle).curveTo(knuckle + Point{-5, -2}, tip), "#6a3a24", 4.4);
        hand +=
            line(Path(knuckle).curveTo(knuckle + Point{-5, -2}, tip), tone(skin, .05 - finger * .04), 3.4);
        hand += dot(knuckle + Point{1, -.6}, 1, tone(skin, .3));
    }
    hand += line(Path("M8 15 C4 18 0 18 -3 15"), "#6a3a24", 4.6);
    hand += line(Path("M8 15 C4 18 0 18 -3 15"), tone(skin, -.1), 3.6);
    // The cuff of her jacket sleeve.
    hand +=
        fill(Path("M36 6 C44 8 54 14 60 20 L52 36 C44 32 36 28 30 24 C34 18 36 12 36 6Z"), face("#4a5a48"));
    hand += line(Path("M36 6 C34 12 34 18 30 24"), "#2a3428", 1.2);
    return hand.scaled(k).at(at).filtered(castShadow({.offset = {-3, 6}, .softness = 3, .strength = .5}));
}

Symbol altarCloseUp() {
    const Position m = stoneMiddle();
    const Look s = closeLook({m.x - 10, m.y + 6, m.z}, 5.4);
    const View view = closeUpView(s);
    Symbol panel = closeUpPanel(s, {}, 5);
    Symbol stages(drawnOut);
    stages.label("a1", 1).label("p1", slides).label("a2", drawnOut);
    stages.add(view.sprite(Node{altarFace(s, 0), altarBody(s)})).frame(1);
    stages.flipbook(2, hooked, 3, [&](double t) {
        return view.sprite(Node{altarFace(s, 0), altarBody(s), hookingHand(s, smooth(t), 0)});
    });
    stages.flipbook(slides, tipped - 1, 9, [&](double t) {
        const double drawn = smooth(t) * 1.05;
        return view.sprite(
            Node{altarFace(s, drawn), altarBody(s), hookingHand(s, 1 - std::max(0.0, t - .8) * 5, drawn)});
    });
    stages.flipbook(tipped, drawnOut - 1, 3, [&](double t) {
        return view.sprite(Node{altarFace(s, 1.05 + .95 * t), altarBody(s)});
    });
    stages.add(view.sprite(Node{altarFace(s, 2), altarBody(s)})).frame(drawnOut);
    stages.add("obj12", view.thing(cloth(s), around(s(clothAt()), 160))).frame(drawnOut);
    stages.touch(around(s(m), 200)).frame(1);
    panel.add("mc10", stages);
    return panel;
}

const Export a10("VRN_3", "a10", altarCloseUp);

} // namespace
} // namespace level3::art::hall
