// The thorn bush, close (a11): the fruit hangs deep among the thorns; a bare hand that reaches in jerks back.
// The cloth is wrapped over the stems and presses them aside, and one fruit hangs within reach.
#include "art/level3/hall/hall.h"
#include "art/level_kit/movement.h"

namespace level3::art::hall {
namespace {

constexpr int parted = 26;

/// Her bare hand reaching in towards the fruit and jerking back from the thorns.
Node reachingHand(const Sight& s) {
    const Point fruit = s(fruitAt);
    const double k = s.scale(fruitAt.z) * .8;
    return Node{
        fill(Path("M0 0 C4 -6 14 -8 22 -4 L54 10 C58 16 54 22 48 20 L18 14 C8 14 0 8 0 0Z"), face("#d09878")),
        line(Path("M2 -1 L-6 -6"), "#b07858", 3), line(Path("M4 3 L-5 2"), "#b07858", 3),
        line(Path("M5 7 L-3 9"), "#b07858", 3), fill(Path("M44 8 L72 18 L64 40 L38 26Z"), face("#4a5a48")),
        // A bead of blood where a thorn caught her.
        dot({10, -3}, 1.6, "#a01818")}
        .scaled(k)
        .at(fruit + Point{38 * k, 26 * k})
        .filtered(castShadow({.offset = {-4, 8}, .softness = 4, .strength = .5}));
}

Symbol bushCloseUp() {
    const Look s = closeLook({fruitAt.x + 6, fruitAt.y + 6, fruitAt.z}, 4.2);
    // The pool lies down to the left: its light comes up into the bush from there.
    const Node reach{glow(s({fruitAt.x - 90, 20, fruitAt.z - 20}), {520, 360}, "#b07850", .6).screened(),
                     glow(s(fruitAt), {120, 100}, "#c08050", .35).screened()};
    const View view = closeUpView(s, reach);
    Symbol panel = closeUpPanel(s, Node{altarFace(s, 0), altarBody(s)}, 5, reach);
    Symbol stages(parted);
    stages.label("a1", 1).label("a2", parted);
    stages.add(view.sprite(thornBush(s, 0))).frame(1);
    stages.flipbook(2, parted - 1, 10, [&](double t) {
        const double share = smooth(t);
        return view.sprite(thornBush(s, share));
    });
    stages.add(view.sprite(thornBush(s, 1))).frame(parted);
    const Point fruit = s(fruitAt);
    addLockedSpot(stages, 1, around(fruit, 180), fruit);
    stages.add("hand1", view.sprite(reachingHand(s))).frame(1).hidden();
    stages.add("obj13", view.thing(thornFruit(s), around(fruit, 150))).frame(parted);
    panel.add("mc11", stages);
    return panel;
}

const Export a11("VRN_3", "a11", bushCloseUp);

} // namespace
} // namespace level3::art::hall
