// Through the portal: a cradle rocks among the stars, and a baby cries in it.
#include "art/level1/cut_scenes/shots.h"
#include "art/level1/cut_scenes/vortex.h"
#include "art/level1/props/things.h"

namespace level1::art::cut_scenes {
namespace {

// The middle of the portal. The sky, the spinning arms, the cradle's glow and sway and the
// camera's last framing all refer to it, so they move together.
constexpr Point eye{640, 320};
constexpr Colour cradleWood = "#7a4434", linen = "#e8dcec";
// The frame on which the arm starts to rise and the sound is cued.
constexpr int cries = 12;

/// Heaped higher towards the sides, and lit along its top.
Node cloudBank(Random& random, double y, Colour colour) {
    Path puffs;
    // For a bank at y = 600 the puffs centre on about 670 in the middle of the stage. At either
    // end, 680 away, they stand 680 * .16 = 109 higher, at about 561, so the clouds frame the
    // portal like a bowl.
    for (double x : steps(-40, 1320, 34))
        puffs +=
            ring({x, y + 70 - std::abs(x - eye.x) * .16 + random.spread(20)}, {70, random.between(40, 74)});
    // The same puffs again, moved down over the bright ones. The shift of 7 leaves a thin lit edge
    // along the top, and the copy 90 lower carries the colour on down below the puffs.
    const Node shade = Node{fill(puffs, mix(colour, violet, .4)).at(0, 7), fill(puffs, colour).at(0, 24),
                            fill(puffs, colour).at(0, 90)};
    return Node{fill(puffs, mix(colour, "#f0c8ff", .55)), shade.filtered(blur(5, .1))}.filtered(
        billow({60, 36}, 40, 1));
}

Picture beyond() {
    Random random("beyond");
    const Node moons = ringOfMoons(268, "#f0dcff");
    // Painted from back to front: each cloud bank is lower and darker than the one before and
    // hides its foot. The stars and the banks take their numbers from one generator in this order,
    // so a change to one alters those after it.
    return {Node{rect(stage, radial({{0, "#4a1c98"}, {.6, "#1c0c48"}, {1, "#08061c"}}, {.radius = .7})),
                 spiralArms(84, 1).scaled(3.3, 2.7).at(eye).opacity(.62),
                 motes(random, stage, {.count = 420, .colour = white, .radius = 1.7}),
                 Node{moons.filtered(blur(6, .1)), moons.opacity(.7)}.at(eye),
                 glow(eye, {300}, "#ffd8c0", .55), cloudBank(random, 600, "#4c2c98"),
                 cloudBank(random, 660, "#24145c"), cloudBank(random, 716, "#100830"), vignette(stage, .85)},
            stage};
}

Node hood() {
    const Path outline = "M-190 -130 C-214 -250 -150 -330 -30 -322 Q-58 -230 -36 -130Z";
    Node folds = fill(outline, radial({{0, linen}, {1, "#5c4890"}}, {.centre = {.9, .7}, .radius = 1}));
    // Every rib springs from the same point at the hood's hinge. Its curve is pushed aside from
    // the straight line so that the cloth seems to swell, and each is a soft dark fold with a thin
    // light ridge beside it.
    for (Point rib : {Point{-80, -322}, {-130, -304}, {-172, -266}, {-196, -206}}) {
        const Path course = Path(Point{-46, -130}).curveTo(between({-46, -130}, rib) + Point{-16, 4}, rib);
        folds += Node{line(course, "#382864", 9).opacity(.45).filtered(blur(4)),
                      line(course, linen, 1.6).opacity(.7).at(3, -1)};
    }
    const Path brim = "M-30 -322 Q-58 -230 -36 -130";
    // The lining goes first, so that the folds and the frilled brim overlap its edge.
    return {fill("M-32 -320 Q10 -240 -4 -130 H-50Z", linear({{0, "#8a5878"}, {1, "#ffe0a0"}})),
            folds.clipped(outline), line(brim, linen, 17).dotted(13).at(5, 0),
            line(brim, "#8a70b0", 4).dotted(13).at(8, 0), line(brim, "#b04878", 5).at(-3, 0)};
}

Node woodwork(Random& random) {
    const Path flank = "M-196 -150 Q-110 -150 -70 -134 Q60 -118 150 -140 Q176 -152 196 -152 L166 -34 H-166Z";
    // One post is turned and then mirrored, so any change to it, or to its lean of 11 degrees,
    // shows on both sides.
    const Node post = lathed(
        {{9, 0}, {12, 14}, {8, 26}, {11, 40}, {11, 146}, {6, 152}, {12, 158}, {5, 166}, {14, 180}, {0, 196}},
        cradleWood, .1, tube);
    const Path rocker = "M-250 -34 Q0 56 250 -34 Q262 -26 254 -14 Q0 92 -254 -14 Q-262 -26 -250 -34Z";
    // The crescent sits on the middle line and stays outside `mirrored`; the curl and the star are
    // given for one side.
    const Node carving{things::crescent(things::gold).scaled(2.2),
                       mirrored({curl(things::gold).scaled(1.9, 1.5).at(30, 6),
                                 fill(things::star(4), things::gold).at(134, -6)})};
    return {shape(flank, face(cradleWood), 1.5),
            figure(random, {-200, -156, 400, 126}, 30).clipped(flank),
            line(flank, tone(cradleWood, .3), 7),
            line("M-160 -48 H160", things::gold, 4).dotted(10),
            carving.filtered(relief({})).filtered(castShadow({})).at(0, -84),
            mirrored(post.rotated(11).at(164, 4)),
            fill(rocker, cradleWood).filtered(relief({.softness = 3, .depth = 4, .shine = .5}))};
}

/// Tucked over the baby and spilling down the side.
Node quilt() {
    const Path outline =
        "M14 -128 C24 -172 70 -172 100 -158 C130 -168 170 -162 182 -146 C176 -116 160 -90 164 -48 "
        "Q146 -58 130 -40 Q112 -68 92 -62 Q84 -96 56 -104 Q30 -110 14 -128Z";
    Node patches = fill(outline, linen);
    // Diamonds 26 wide and 26 high, in rows 13 apart, with odd rows shifted by 13: the one at x =
    // 13 in row 1 fits between those at 0 and 26 in row 0. They run past the quilt's edge and are
    // clipped at the end. The sine bends each row by up to 4, so that the cloth looks soft.
    for (int row = 0; row < 11; ++row)
        for (double x : steps(row % 2 * 13, 190, 26))
            patches += fill("M-13 0 L0 -13 L13 0 L0 13Z", face(row % 2 ? Colour("#8ca0d0") : linen))
                           .stroked("#584880", .6)
                           .at(x, -172 + row * 13 + 4 * sine(x * 4));
    patches +=
        line("M104 -140 Q98 -100 112 -60 M150 -140 Q140 -100 144 -56 M30 -128 Q100 -128 180 -146", plum, 11)
            .opacity(.4)
            .filtered(blur(5));
    return Node{line(outline, linen, 9).dotted(8), patches.clipped(outline)}.filtered(
        castShadow({.offset = {0, 5}, .softness = 4}));
}

/// A moon and two stars on threads, hung from a crook above the hood.
Node mobile() {
    using things::gold;
    // Each charm hangs from a thread with the same x in the strokes below, at 26, 62 and 94; move
    // the two together.
    const Node charms{things::crescent(gold).scaled(1.2).at(62, -282),
                      fill(things::star(), gold).scaled(.8).at(26, -304),
                      fill(things::star(), gold).scaled(.7).at(94, -316)};
    return {line("M-40 -320 C-30 -376 60 -380 100 -352", cradleWood, 4),
            line("M26 -366 V-308 M62 -366 V-290 M94 -355 V-320", linen, .9), charms.filtered(relief({}))};
}

/// Round the middle of its rockers' curve.
Picture cradle() {
    Random random("cradle");
    // This light is laid out in stage coordinates. The cradle is therefore moved to `foot` to be
    // lit and then back by the same amount, which leaves the picture's origin on the rockers,
    // where `rocking` turns it.
    const Node light{rect(stage, "#4c3c84"), glow(eye + Point{0, -10}, {330, 230}, "#f0c090")};
    const Node paint{hood(), woodwork(random), quilt(), mobile()};
    constexpr Point foot = eye + Point{0, 170};
    return Picture(Node{lit(light, paint.at(foot)).filtered(rimLight({0, -2}, .7)).at(foot * -1),
                        halo({-10, -190}, 130, .9)},
                   {-275, -385, 550, 440});
}

/// A baby's arm, from the elbow up, against the light.
Picture smallHand() {
    constexpr Colour shade = "#3a1c3c";
    return Node{
        fill("M-12 34 V10 Q-15 -18 -8 -30 Q-13 -40 -8 -47 H8 Q13 -39 8 -30 Q15 -14 11 10 V34Z", shade),
        line("M-6 -45 q-3 -4 -2 -8 M-1 -46 q-2 -5 0 -10 M4 -46 q0 -5 2 -9 M8 -43 q2 -3 4 -6 M-8 -36 l-6 -4",
             shade, 5.4)};
}

Key rocking(int frame) {
    // The sideways shift has the sign of the tilt, 3 units for each degree, so the cradle rolls on
    // its rockers instead of swinging on a pin: at 5 degrees it stands 15 to the right. The growth
    // starts before frame 0 and ends at 90, past the 84 frames that the ending gives this shot, so
    // it never comes to a stop on screen.
    const double tilt = 5 * sine(frame * 7.5);
    return {.x = eye.x + 3 * tilt, .y = 540, .scale = .86 + .2 * glide(frame, -30, 90), .rotation = tilt};
}

Key reaching(int frame) {
    // The elbow is worked out from the cradle's own pose, so the arm sways and grows with it. At
    // scale 1 and no tilt it rises from about (12, -87) to (20, -143) relative to the rockers,
    // while the hand waves on a quicker rhythm of its own.
    const Key bed = rocking(frame);
    const Point elbow = polar({(88 + 56 * glide(frame, cries, cries + 18)) * bed.scale}, bed.rotation - 82);
    return {.x = bed.x + elbow.x,
            .y = bed.y + elbow.y,
            .scale = bed.scale,
            .rotation = bed.rotation + 8 + 12 * sine(frame * 17)};
}

} // namespace

void rockCradle(Shot& shot) {
    shot.pan({}, {eye, 1.14});
    shot.add(beyond());
    // The factor is written `3.` because an int product would be a narrowing conversion inside the
    // braces, which does not compile.
    shot.add(Picture(spiralArms(18, 3), {-270, -270, 540, 540}).withDetail(.6),
             [](int frame) { return Key{.x = eye.x, .y = eye.y, .rotation = 3. * frame, .alpha = .6}; });
    // Before the cradle, so that the arm comes up from behind its side and quilt.
    shot.add(smallHand(), reaching);
    shot.add(cradle(), rocking);
    shot.wash("#ecdcff", [](int frame) { return 1 - glide(frame, 0, 14); });
    // Full at frame 83, the last of the shot's 84 when counted from 0, so the cut happens under a
    // plain wash.
    shot.wash("#ecdcff", [](int frame) { return glide(frame, 74, 83); });
    shot.cue("t6", cries);
}

} // namespace level1::art::cut_scenes
