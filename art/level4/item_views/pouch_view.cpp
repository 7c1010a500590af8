// The leather pouch on a tread of the vault's stair: a tap flips its flap up over the back, and a dried
// marigold lies in its mouth.
#include "art/level4/item_views/rooms.h"
#include "art/level4/item_views/staging_b.h"

namespace level4::art::views_b {
namespace {

constexpr int shut = 1, open = 6;
constexpr double scale = 5;
// The shut flap lies on the hand spot; the pouch slumps over the shelf's front edge.
constexpr Point place = handSpot + Point{0, 5 * scale};
constexpr Point flowerAt = place + Point{0, -12 * scale};
constexpr Colour leather = "#7a4a26";

Node bag() {
    const Path body = "M-32 -18 C-38 10 -30 34 0 36 C30 34 38 10 32 -18Z";
    Node pouch{fill(body, radial({{0, tone(leather, .22)}, {.7, leather}, {1, tone(leather, -.45)}},
                                 {{.4, .35}, .75})),
               fill(body, tone(leather, .1))
                   .filtered(grain({.frequency = {.5, .5}, .strength = .3, .octaves = 2}))
                   .opacity(.4),
               // Stitched seams down each side and the gathered, creased belly.
               line("M-30 -14 C-35 10 -28 31 0 33 C28 31 35 10 30 -14", "#e0c090", .5)
                   .dashed({1.4, 1.2})
                   .opacity(.7),
               line("M-20 20 C-10 26 10 26 20 20", tone(leather, -.5), .8).opacity(.6),
               line("M-22 6 C-16 12 -8 14 0 14", tone(leather, -.45), .6).opacity(.5),
               line("M-24 -10 C-28 4 -26 16 -20 24", tone(leather, .5), 1.2).opacity(.35)};
    return Node{restingShadow(place + Point{20, 36 * scale}, {180, 30}), pouch.scaled(scale).at(place),
                oval(place + Point{0, -19 * scale}, {32 * scale, 5 * scale}, "#2a160a"),
                line(segment(place + Point{-32 * scale, -19 * scale}, place + Point{32 * scale, -19 * scale}),
                     tone(leather, .4), 3)
                    .opacity(.5)};
}

/// The flap, hinged on the back rim of the mouth, turns up and over; past upright its lining shows.
Node flap(double share) {
    const double fold = share < .5 ? 1 - 2 * share : -(share - .5) * 1.6;
    const Path outline = "M-34 0 C-20 -8 20 -8 34 0 C30 20 10 28 0 28 C-10 28 -30 20 -34 0Z";
    Node face;
    if (fold > 0)
        face += Node{
            fill(outline,
                 linear({{0, tone(leather, -.1)}, {.4, tone(leather, .22)}, {1, tone(leather, -.15)}})),
            fill(outline, tone(leather, .1))
                .filtered(grain({.frequency = {.5, .5}, .strength = .3, .octaves = 2}))
                .opacity(.4),
            line("M-30 2 C-26 18 -10 25 0 25 C10 25 26 18 30 2", "#e8c890", .6)
                .dashed({1.4, 1.2})
                .opacity(.8),
            line(outline, tone(leather, -.55), .8),
            // The strap and its brass stud at the flap's tip.
            rect({-3.5, 22, 7, 14}, tube(tone(leather, -.2)), 2),
            dot({0, 32}, 3, metal(tone("#d89a40", .05))).filtered(relief({.softness = .4, .depth = .8}))};
    else
        face += Node{fill(outline, tone(leather, -.4)), fill(outline, "#b89a70").scaled(.86).opacity(.5)};
    return face.scaled(scale, scale * fold).at(place + Point{0, -20 * scale});
}

Node marigold() {
    Node flower;
    for (int petal = 0; petal < 14; ++petal)
        flower += oval({30, 0}, {24, 10}, tone("#e09020", petal % 2 ? -.15 : .1)).rotated(petal * 360.0 / 14);
    flower += dot({0, 0}, 16, "#7a3a10");
    return flower.scaled(1, .7).at(flowerAt);
}

Symbol pouchView() {
    const rooms::Setting room = rooms::vaultStair();
    const View& view = room.view;
    Symbol clip(open);
    clip.label("a1", shut).label("a2", open);
    clip.add(room.behind);
    clip.add(view.sprite(bag()));
    clip.add(view.sprite(marigold())).frames(shut + 1, open - 1);
    clip.add(view.sprite(flap(0))).frame(shut);
    addMovement(clip, view, shut, open, [](double share) { return flap(share); });
    clip.add(view.sprite(flap(1))).from(open);
    clip.add("obj45", view.thing(marigold(), {flowerAt.x - 80, flowerAt.y - 60, 160, 130})).from(open);
    return clip;
}

const Export exportView{"VRN_4", "iner17", pouchView};

} // namespace
} // namespace level4::art::views_b
