// The black cat with the red collar, the one in the study's painting.
#include "art/level1/cut_scenes/cast.h"

namespace level1::art::cut_scenes {
namespace {

constexpr Colour fur = "#0c0e1c", sheenOfFur = "#3c5080";
// Offsets from the seat given to `addCat`. Head and tail are drawn round their own origins, so
// these are the pivots they turn on; after moving one, check that the body still covers the joint.
constexpr Point neck{-38, -232}, tailRoot{80, -14};

/// Short hairs that lie downwards and catch the moon.
Node hairs(Random& random, Point centre, Radii patch, double heading) {
    Path strokes;
    // The count follows the patch's size: radii of 22 by 44 give 22 * 44 * .16 = 154.88, so 155
    // hairs. `reach` scales both radii, which crowds the roots towards the middle and thins them
    // at the rim.
    for (int hair = 0; hair < patch.x * patch.y * .16; ++hair) {
        const double reach = random.between(0, 1);
        const Point root = centre + polar({patch.x * reach, patch.y * reach}, random.between(0, 360));
        strokes += segment(root, root + polar({8}, heading + random.spread(16)));
    }
    return {glow(centre, {patch.x * 1.4, patch.y * 1.4}, sheenOfFur, .55),
            line(strokes, "#6a84b8", .6).opacity(.22)};
}

Node furred(const Node& coat) {
    // The edge is roughened first, so that the rim light follows the tufts and not the smooth
    // outline.
    return coat.filtered(billow({2.4, 5}, 3.4, .25)).filtered(rimLight({2, -1.5}, .55));
}

Picture body() {
    Random random("cat's coat");
    const Path outline =
        "M-72 -232 C-92 -190 -86 -150 -70 -112 C-62 -80 -62 -48 -62 -22 C-82 -20 -84 0 -68 0 H-44 L-40 -6 "
        "C-42 4 -30 5 -8 4 C2 2 0 -8 0 -12 C-4 0 10 2 30 2 H66 C108 0 118 -50 104 -96 C90 -146 44 -170 22 "
        "-204 "
        "C14 -218 8 -236 2 -246Z";
    // The patches draw on one generator, and a braced list is evaluated from left to right, so
    // adding or moving a patch changes the hairs of those after it.
    const Node modelling{
        hairs(random, {22, -166}, {22, 44}, 58),
        hairs(random, {70, -88}, {30, 44}, 78),
        hairs(random, {-52, -168}, {20, 36}, 96),
        hairs(random, {-14, -70}, {7, 50}, 90),
        hairs(random, {-50, -66}, {6, 44}, 90),
        line("M-38 -110 Q-32 -60 -40 -8 M6 -116 Q-2 -60 0 -12 M56 -118 C10 -104 8 -44 40 -22 Q10 -22 2 -10",
             black, 3.4)
            .filtered(blur(1.5)),
        line("M-70 -8 v7 M-61 -8 v8 M-28 -5 v8 M-18 -5 v8", sheenOfFur, 1)};
    // Kept out of `furred`, which would roughen the strap and the bell like the coat.
    const Node collar{line("M-76 -212 Q-36 -186 14 -218", "#6c1c2c", 9), dot({-46, -190}, 8, ball(brass)),
                      line("M-46 -188 v5", ink, 1.4)};
    return Node{fill("M-70 -4 H90 L40 50 Q-40 70 -90 110 L-200 120 Q-150 50 -70 -4Z", "#060814")
                    .opacity(.7)
                    .filtered(blur(7, .2)),
                glow({10, 0}, {140, 16}, black), furred({fill(outline, fur), modelling.clipped(outline)}),
                collar};
}

/// Its upper lid is lowered, for it looks at the floor. `glance` moves the pupil sideways.
Node eye(bool shut, double glance) {
    const Path almond = "M-14 4 C-9 -7 6 -10 15 -6 C14 8 0 14 -14 4Z";
    if (shut)
        return line("M-14 5 Q3 8 15 -5", sheenOfFur, 1.6);
    // Clipped to the almond below, because the lid's shadow is a stroke 6 wide that straddles the
    // upper edge and would spill onto the fur.
    const Node within{oval({glance, 4}, {5, 8.5}, black), dot({glance + 4, 0}, 1.5, white),
                      line("M-14 2 C-9 -8 6 -11 15 -7", black, 6).opacity(.55)};
    return {glow({}, {30, 22}, "#d8e060", .25),
            fill(almond, radial({{0, "#f0f090"}, {.7, "#b8c038"}, {1, "#587018"}})), within.clipped(almond),
            line(almond, black, 1.6)};
}

/// Round the top of the neck, turned a little to its right.
Picture head(bool blinking, bool mewing) {
    Random random("cat's face");
    const Path skull =
        "M-54 -34 C-58 -56 -62 -84 -56 -108 C-40 -100 -28 -88 -20 -76 Q2 -82 20 -75 C30 -88 44 -98 60 -102 "
        "C64 -80 60 -56 55 -36 C62 -14 54 6 32 18 C14 28 2 33 -10 33 C-24 32 -62 12 -58 -14Z";
    const Node coat{
        fill(skull, fur),
        fill("M-51 -94 Q-36 -84 -30 -70 Q-44 -64 -49 -54Z M54 -90 Q38 -82 31 -68 Q44 -62 50 -52Z", "#3c2c48"),
        Node{hairs(random, {6, -56}, {26, 16}, -80), hairs(random, {38, -6}, {14, 16}, 30),
             glow({-9, -12}, {8, 22}, sheenOfFur, .7), glow({-10, 12}, {26, 13}, sheenOfFur, .7)}
            .clipped(skull)};

    // The second eye is mirrored by its negative scale, which also flips its glance: 6 * -.8 =
    // -4.8, against -5 for the first. With these opposite signs both pupils look to the left.
    const Node eyes{eye(blinking, -5).at(14, -17), eye(blinking, 6).scaled(-.8, .95).at(-36, -18)};
    const Node mouth{oval({-10, 20}, {8, 8}, "#5c2034").stroked(black, 2),
                     fill("M-17 14 l2 7 l2 -8Z M-7 13 l2 8 l2 -7Z", white)};
    return Node{furred(coat),
                eyes,
                mewing ? mouth : Node(),
                fill("M-17 1 Q-10 -2 -3 1 L-10 9Z", "#6c4c68"),
                line("M-10 8 v4 q-5 6 -12 2 M-10 12 q6 6 13 2", black, 1.5),
                line("M4 8 Q44 -4 84 4 M5 12 Q44 8 80 22 M4 15 Q36 18 66 38 M-24 8 Q-60 -2 -92 6 M-24 12 "
                     "Q-58 10 -88 24 M-23 15 Q-50 20 -72 38",
                     moonlight, .8)
                    .opacity(.7)};
}

Picture tail() {
    return furred(fill("M0 -12 C44 0 92 -4 100 -38 C105 -62 82 -80 94 -108 C100 -120 118 -114 115 -101 "
                       "C108 -80 130 -64 124 -32 C114 18 50 22 0 12Z",
                       fur));
}

} // namespace

void addCat(Shot& shot, Point seat, int mews) {
    // Added before the body, which then covers the tail's root as it swings between -3 and 11
    // degrees.
    shot.add(tail(), [=](int frame) {
        return Key{.x = seat.x + tailRoot.x, .y = seat.y + tailRoot.y, .rotation = 4 + 7 * sine(frame * 6)};
    });
    shot.add(body(), standingAt(seat));
    const auto face = [=](int frame) {
        // With `mews` at 60 the eyes are shut on frames 42 to 45 and the mouth is open on 60 to
        // 77. The results are places in the list given to `addPoses`, so both must keep the order
        // plain, blinking, mewing.
        const bool blinking = frame >= mews - 18 && frame < mews - 14;
        return blinking ? 1 : frame >= mews && frame < mews + 18 ? 2 : 0;
    };
    // With `mews` at 60 the head sinks from -6 to -18 degrees between frames 26 and 42, where the
    // blink begins, then lifts by up to 6 for the mew.
    shot.addPoses({head(false, false), head(true, false), head(false, true)}, face, [=](int frame) {
        return Key{.x = seat.x + neck.x,
                   .y = seat.y + neck.y,
                   .rotation =
                       -6 - 12 * glide(frame, mews - 34, mews - 18) + 6 * swell(frame, mews - 2, mews + 20)};
    });
}

} // namespace level1::art::cut_scenes
