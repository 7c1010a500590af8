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
    const Node hand{fill(Path("M-6 2 C-4 -8 6 -10 14 -6 L40 10 C44 16 40 22 34 20 L8 12 C0 12 -6 8 -6 2Z"),
                         face("#c89070")),
                    line(Path("M0 -2 C4 -6 8 -6 12 -3"), "#7a4a34", .8),
                    line(Path("M0 3 C4 -1 8 -1 12 2"), "#7a4a34", .8),
                    // The sleeve of her jacket.
                    fill(Path("M30 8 L52 16 L46 34 L26 24Z"), face("#4a5a48"))};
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
