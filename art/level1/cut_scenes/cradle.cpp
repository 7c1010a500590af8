// Through the portal: a cradle rocks among the stars, and a baby cries in it.
#include "art/level1/cut_scenes/shots.h"
#include "art/level1/cut_scenes/vortex.h"
#include "art/level1/props/things.h"

namespace level1::art::cut_scenes {
namespace {

constexpr Point eye{640, 320};
constexpr Colour cradleWood = "#7a4434", linen = "#e8dcec";
constexpr int cries = 12;

Picture beyond() {
    Random random("beyond");
    const Node moons = ringOfMoons(300, "#f0dcff");
    return {Node{rect(stage, radial({{0, "#4a1c98"}, {.6, "#1c0c48"}, {1, "#08061c"}}, {.radius = .7})),
                 spiralArms(420, 1).scaled(3.3, 2.7).at(eye),
                 motes(random, stage, {.count = 420, .colour = white, .radius = 1.7}),
                 Node{moons.filtered(blur(6, .1)), moons.opacity(.85)}.at(eye), vignette(stage, .85)},
            stage};
}

Node hood() {
    const Path outline = "M-190 -130 C-214 -250 -150 -330 -30 -322 Q-58 -230 -36 -130Z";
    Node folds = fill(outline, radial({{0, linen}, {1, "#5c4890"}}, {.centre = {.9, .7}, .radius = 1}));
    for (Point rib : {Point{-80, -322}, {-130, -304}, {-172, -266}, {-196, -206}}) {
        const Path course = Path(Point{-46, -130}).curveTo(between({-46, -130}, rib) + Point{-16, 4}, rib);
        folds += Node{line(course, "#382864", 9).opacity(.45).filtered(blur(4)),
                      line(course, linen, 1.6).opacity(.7).at(3, -1)};
    }
    const Path brim = "M-30 -322 Q-58 -230 -36 -130";
    return {fill("M-32 -320 Q10 -240 -4 -130 H-50Z", linear({{0, "#8a5878"}, {1, "#ffe0a0"}})),
            folds.clipped(outline), line(brim, linen, 17).dotted(13).at(5, 0),
            line(brim, "#8a70b0", 4).dotted(13).at(8, 0), line(brim, "#b04878", 5).at(-3, 0)};
}

Node woodwork(Random& random) {
    const Path flank = "M-196 -150 Q-110 -150 -70 -134 Q60 -118 150 -140 Q176 -152 196 -152 L166 -34 H-166Z";
    const Node post = lathed(
        {{9, 0}, {12, 14}, {8, 26}, {11, 40}, {11, 146}, {6, 152}, {12, 158}, {5, 166}, {14, 180}, {0, 196}},
        cradleWood, .1, tube);
    const Path rocker = "M-250 -34 Q0 56 250 -34 Q262 -26 254 -14 Q0 92 -254 -14 Q-262 -26 -250 -34Z";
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

/// Round the middle of its rockers' curve.
Picture cradle() {
    Random random("cradle");
    const Node quilt = fill("M-10 -130 C10 -176 70 -170 100 -156 C130 -166 170 -160 184 -146 L150 -110Z",
                            linear({{0, cream}, {1, "#a888c0"}}));
    const Node whole{hood(), quilt, woodwork(random)};
    return Picture(Node{whole.filtered(rimLight({0, -2.5}, .7)), halo({-6, -180}, 150, 1.2)},
                   {-275, -345, 550, 400});
}

/// A baby's arm, from the elbow up, against the light.
Picture smallHand() {
    constexpr Colour shade = "#3a1c3c";
    return Node{fill("M-12 10 Q-13 -18 -7 -32 Q-12 -42 -7 -49 H8 Q12 -40 7 -32 Q13 -14 11 10Z", shade),
                line("M-7 -46 l-5 -9 M-2 -48 l-2 -12 M3 -48 l2 -12 M7 -45 l5 -8 M-7 -38 l-9 -3", shade, 4.6)};
}

Key rocking(int frame) {
    const double tilt = 5 * sine(frame * 7.5);
    return {.x = eye.x + 3 * tilt, .y = 520, .scale = .82 + .2 * glide(frame, -30, 90), .rotation = tilt};
}

Key reaching(int frame) {
    const Key bed = rocking(frame);
    const Point elbow = polar({(104 + 56 * glide(frame, cries, cries + 18)) * bed.scale}, bed.rotation - 82);
    return {.x = bed.x + elbow.x,
            .y = bed.y + elbow.y,
            .scale = bed.scale,
            .rotation = bed.rotation + 8 + 12 * sine(frame * 17)};
}

} // namespace

void rockCradle(Shot& shot) {
    shot.pan({}, {eye, 1.14});
    shot.add(beyond());
    shot.add(spinning(Picture(spiralArms(90, 3), {-270, -270, 540, 540}).withDetail(.6), 120),
             [](int) { return Key{.x = eye.x, .y = eye.y, .alpha = .6}; });
    shot.add(smallHand(), reaching);
    shot.add(cradle(), rocking);
    shot.wash("#ecdcff", [](int frame) { return 1 - glide(frame, 0, 14); });
    shot.wash("#ecdcff", [](int frame) { return glide(frame, 74, 83); });
    shot.cue("t6", cries);
}

} // namespace level1::art::cut_scenes
