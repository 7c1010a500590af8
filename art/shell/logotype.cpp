// The game's name: each letter is the track of a broad pen. The i burns like a candle and the o is a keyhole.
#include "art/shell/logotype.h"

#include "art/shell/countryside.h"

namespace menu_art {
namespace {

// Draws the title and its underlining key as flat gold shapes, then gives both the same metal
// finish through `cast`. For the title, `penned` turns table rows into strokes laid out rightwards
// from x 0, and a shift by `halfWidth` centres the result. The lights are added after `cast`, so
// they are neither bevelled nor outlined.
constexpr Colour leafGold = "#f2c45c";
constexpr double nibAngle = -36;

struct Letter {
    double x;
    const char* track;
    double nib = 15;
};

// The first two rows share x 0 because they form one letter from two tracks with different nibs.
// In the tracks y grows downwards, with the baseline near 0.
constexpr Letter letters[] = {
    {0, "M-8 -94 C-30 -104 -18 -140 22 -134 C70 -126 124 -108 166 -138", 20},
    {0, "M62 -124 C52 -96 52 -60 54 -22 Q55 -7 66 -5 L80 -14 M54 -24 Q52 -8 32 -5", 23},
    {88, "M9 -49 Q16 -60 28 -64 Q41 -61 41 -50 V-14 Q42 -6 48 -4 L56 -11 M41 -40 Q7 -34 7 -16 Q9 -6 19 -4 "
         "L41 -18"},
    {150, "M0 -56 L8 -63 Q15 -60 15 -52 V-5 M15 -48 L33 -64 Q44 -61 44 -50 V-5 "
          "M44 -48 L62 -64 Q73 -61 73 -50 V-14 Q74 -6 80 -4 L88 -11"},
    {244, "M43 -55 Q38 -62 27 -64 Q8 -58 9 -46 Q12 -38 26 -34 Q43 -29 42 -19 Q38 -7 22 -4 Q10 -5 5 -13"},
    {298, "M0 -56 L8 -63 Q15 -60 15 -52 V-14 Q16 -6 22 -4 L30 -11"},
    {332, "M0 -57 L8 -63 C18 -56 20 -30 29 -5 C40 -20 54 -40 52 -54 Q51 -61 45 -64"},
    {395, "M31 -64 C12 -58 7 -46 7 -35 C7 -16 18 -6 31 -4 C50 -10 55 -22 55 -34 C55 -52 44 -62 31 -64"},
    {460, "M0 -56 L8 -63 Q15 -60 15 -52 V-5 M15 -46 L33 -64 Q38 -56 46 -57"},
    {514, "M0 -56 L8 -63 Q15 -60 15 -52 V-5 M15 -48 L35 -64 Q47 -61 47 -50 V-16 C47 8 72 10 82 -8"},
};
constexpr double halfWidth = 286;
// Measured in the same unshifted units as the table, so both must move with their letters: the o
// stands at 395 and its track is centred on 31, which gives 426.
constexpr Point candleTip{310, -76}, keyholePlace{426, -36};

Node penned(const Letter& letter) {
    Node strokes;
    // Thin copies are laid along the slanted nib. They are 2.4 wide but only .75 apart, so they
    // merge into a solid stroke that is broad across the nib and thin along it.
    for (double along : steps(-letter.nib / 2, letter.nib / 2, .75))
        strokes += line(letter.track, leafGold, 2.4).at(polar({along}, nibAngle));
    return strokes.at(letter.x, 0);
}

/// Bevels a gold silhouette and sets it off from the sky.
Node cast(const Node& silhouette, double bevel) {
    return silhouette.filtered(relief({.softness = bevel, .depth = bevel * 2.4, .shine = 1.1}))
        .filtered(keyline())
        .filtered(castShadow({.offset = {0, 4}, .softness = 7, .strength = .7}));
}

} // namespace

Node logotype() {
    Node word{line("M37 -116 C30 -90 32 -60 33 -30", leafGold, 2.6),
              fill("M25 -76 L33 -68 L25 -60 L17 -68Z", leafGold)};
    for (const Letter& letter : letters)
        word += penned(letter);
    const Node lockLight{glow({}, {24, 30}, "#ff9a3c", .7),
                         fill("M-3.4 0 A6.4 6.4 0 1 1 3.4 0 L6 17 H-6Z", "#fff2c0")};
    return Node{cast(word, 2), lockLight.at(keyholePlace), halo(candleTip - Point{0, 14}, 56),
                flame().scaled(1.9).at(candleTip)}
        .at(-halfWidth, 0)
        .scaled(.92);
}

Node logotypeKey() {
    Node key{line("M-166 0 H226", leafGold, 5),
             fill("M184 0 V24 H193 V14 H200 V24 H207 V10 H213 V24 H221 V0Z", leafGold),
             dot({229, 0}, 5, leafGold), ovalLine({-182, 0}, {8}, leafGold, 3.4)};
    for (Point loop : {Point{-203, 0}, {-186, -14}, {-186, 14}})
        key += ovalLine(loop, {9.5}, leafGold, 3.6);
    // The middle collar of the left group, at -157, is taller than its neighbours: 9 against 6.5.
    for (double collar : {-166, -157, -148, 166, 173})
        key += oval({collar, 0}, {3, collar == -157 ? 9. : 6.5}, leafGold);
    key += mirrored(curl(leafGold).at(4, -6)).at(10, 0);
    key += leaf(leafGold).scaled(.7).rotated(-90).at(-220, 0);
    return cast(key, 1.3);
}

} // namespace menu_art
