// Close-up a19: the folded card bound in red silk, propped against a round flask on the shelf: the
// card's thick deckled edge, its fold, foxing on the paper and the seal on the silk; lifted away.
#include "art/level4/laboratory/laboratory.h"

namespace level4::art::laboratory {
namespace {

Shot roomShot(Point at) {
    return {at + Point{2, -18}, 8.2};
}

Shot cardShot(Point at) {
    return {at + Point{1.5, -16.5}, 11};
}

/// The flask the card leans on, in centimetres on its foot: green glass, the shelf's bottles bent in it,
/// the lamps caught in a window-shaped highlight and the fire in a warm rim.
Node proppingFlask() {
    return {
        contactShadow({9, 1.6}),
        dot({0, -9}, 9,
            radial({{0, "#b0e0c0", .55}, {.7, "#3a7a5a", .75}, {1, "#183a2a", .9}}, {.centre = {.35, .35}})),
        rect({-2.6, -28, 5.2, 12},
             linear({{0, "#3a6a50", .8}, {.5, "#8ac0a0", .6}, {1, "#2a5040", .8}}, rightwards)),
        rect({-3.2, -29.6, 6.4, 2.2}, linear({{0, "#2a4a3a"}, {1, "#6a9a80"}}), 1),
        oval({-3.4, -12.6}, {1.6, 2.6}, white).opacity(.55),
        dot({-1.6, -15.6}, .6, white).opacity(.8),
        line(Path("M5 -3 C7.6 -5 8.6 -8 8.4 -11"), "#ffb070", .6).opacity(.5),
        line(Path("M-1.6 -27 V-18"), white, .4).opacity(.5)};
}

/// The card in centimetres, its foot on the origin, leaning back to the right: the front leaf, the back
/// leaf's edge showing past it along the fold, the silk tied round and sealed.
Node closeCard() {
    Random random("card foxing");
    const Path front("M-10 0 C-9.6 -6 -8.6 -14 -8 -22 L8 -24 C8.6 -16 9.4 -8 10 -2 Z");
    Node card{// The back leaf, a hair taller, its paper edge pale in the lamplight.
              fill(Path("M-8 -22 L-7.4 -22.9 L8.6 -24.6 L8 -24 Z"), "#fff0c8"),
              fill(Path("M8 -24 L8.6 -24.6 L10.6 -2.8 L10 -2 Z"), "#c89a64"),
              fill(front, linear({{0, "#ffd49a"}, {.6, "#f8bc80"}, {1, "#dc9860"}}, {1, 1})),
              line(front, "#8a7450", .25)};
    // Foxing and a tea-coloured stain near the foot.
    for (int i = 0; i < 14; ++i)
        card += dot({random.between(-8, 8), -random.between(2, 21)}, random.between(.1, .32), "#a87a4a")
                    .opacity(random.between(.2, .5));
    card += glow({-5, -3}, {4, 2.4}, "#a07a40", .3);
    // The fold down its middle: a soft crease, shaded on its far side.
    card +=
        fill(Path("M-.2 -23 L1.2 -1 L10 -2 L8 -24 Z"), linear({{0, black, .14}, {1, black, 0}}, rightwards));
    card += line(Path("M-.2 -23 L1.2 -1"), "#fff6dc", .2).opacity(.7);
    // A deckled bottom edge, torn by hand.
    Path deckle(Point{-10, 0});
    for (double i = 1; i <= 20; ++i)
        deckle.lineTo({-10 + i, -i * .1 + random.spread(.18)});
    card += line(deckle, "#fff0c8", .22).opacity(.55);
    // The silk band across it, a bow and the wax seal with the serpent pressed in.
    card += fill(Path("M-9.4 -12.2 L9.6 -13.4 L9.7 -11.6 L-9.3 -10.4 Z"), tube("#a02838", {0, 1}));
    card += line(Path("M-9.3 -11.9 L9.6 -13.1"), "#e06070", .2).opacity(.7);
    card += fill(Path("M-1 -12 C-4 -15 -5 -11 -1.4 -10.8 Z M1 -12.2 C4 -16 5 -11.6 1.2 -11 Z"),
                 tube("#8a1e2c", {0, 1}));
    card +=
        fill(Path("M-.6 -11 L-2.8 -6.4 L-1.6 -6.6 L.2 -10.8 Z M.6 -11 L2 -6.2 L3 -6.8 L1 -11 Z"), "#8a1e2c");
    card +=
        dot({0, -11.4}, 2, radial({{0, "#d04a3a"}, {.8, "#8a1a18"}, {1, "#5a0e0c"}}, {.centre = {.4, .35}}));
    card += serpentRelief(1.2, "#e06a50", .45).at(0, -11.4);
    return card;
}

Symbol cardCloseUp() {
    const Point at = cardOnStage();
    const double s = camera.focalLength / shelfFoot.z;
    const Shot shot = cardShot(at);
    const Rect touch = inRoom(enlarged(Rect{at.x - 18, at.y - 40, 36, 40}, roomShot(at)), shot);
    const View view = closeUpViewLow(shot);
    const Point flask = camera({shelfFoot.x + 96, shelfBoards[1] + 1, shelfFoot.z + 4});
    Symbol stages;
    stages.add(view.backdrop(
        {roomBehind(shot, 8), enlarged(shelves(), shot), enlarged(proppingFlask().scaled(s).at(flask), shot)},
        closeAir("close 19")));
    stages.add("obj28", view.thing(enlarged(closeCard().scaled(s).at(at), shot), enlarged(touch, shot)));
    Symbol panel;
    panel.add("mc19", stages);
    return panel;
}

const Export a19("VRN_4", "a19", cardCloseUp);

} // namespace
} // namespace level4::art::laboratory
