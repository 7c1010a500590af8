// Before the chained door, a note held over a candle gives up its drawing; the box stirs behind the door.
#include "art/level1/cut_scenes/cast.h"
#include "art/level1/cut_scenes/shots.h"
#include "art/level1/props/things.h"
#include "art/level1/study/study.h"

namespace level1::art::cut_scenes {
namespace {

constexpr Camera camera{.vanishingPoint = {700, 250}, .focalLength = 1050, .eyeHeight = 140};
constexpr Position doorFoot{.x = -165, .z = 480};
constexpr double candleScale = 10;
constexpr Point wick{770, 468}, thumbRest{972, 270}, noteFromThumb{-182, -44};
constexpr Colour scorch = "#5a2a0c";
constexpr int spoken = 50;

Node wallAndDoor() {
    Random random("wall by the door");
    const Wall wall{camera.front(doorFoot.z + 2), -340, 280, 335};
    const Node locked =
        Node{mirrored(study::chain()), study::padlock(false)}.filtered(castShadow({.softness = 1}));
    return {wallpaper(wall, teal, damask("#8a9c7c")),
            dampStains(random),
            joinery(wall, walnut),
            floorboards(random, camera, {-340, 280, 640, 202}),
            study::doorLeaf(camera, doorFoot, 0),
            Node{study::doorFrame(), locked}.at(camera.at(doorFoot)),
            vine(random, {{90, -10}, 14}).scaled(1.6)};
}

Node candlelight() {
    return {rect(stage, "#20263e"), glow({300, 260}, {440, 420}, "#6880a8", .95),
            glow(wick - Point{0, 90}, {620, 480}, "#a06c34", .8).screened(), vignette(stage, .8)};
}

Node nearLight() {
    return {rect(stage, "#2a2c44"), glow(wick - Point{0, 130}, {720, 560}, "#d8ac70").screened()};
}

Picture candle() {
    const Node stick = Node{study::candlestick(.12), study::candleInStick()}.scaled(candleScale);
    return View{nearLight(), stage}.sprite(stick.at(wick + Point{0, study::wickHeight * candleScale}),
                                           {680, 440, 180, 280});
}

Picture heldNote() {
    Random random("note");
    const Path outline =
        ragged(random, {{-205, -150}, {0, -153}, {205, -148}, {208, 146}, {0, 150}, {-204, 148}});
    const Node sheet{fill(outline, radial({{0, "#fff2c0"}, {.5, "#ecd098"}, {1, "#b89868"}},
                                          {.centre = {.46, .9}, .radius = .95})),
                     line("M0 -150 V148 M-203 0 H205", oak, 1.4).opacity(.3),
                     line(outline, "#8a6030", 2).opacity(.6)};
    const Node note =
        sheet.filtered(grain({.frequency = {.05, .05}, .strength = .2})).rotated(-4).at(noteFromThumb);
    return View{nearLight(), stage}.sprite(held(note, 34).at(thumbRest), {560, 50, 720, 670});
}

/// A key, and the way to a door with the box's eye on it.
Picture hiddenDrawing() {
    Random random("hidden drawing");
    const Path door =
        "M-150 62 V-50 Q-108 -96 -66 -50 V62Z M-160 62 H-56 M-130 -20 Q-108 -42 -86 -20 Q-108 0 -130 -20Z";
    const Path key =
        "M70 -50 m-17 0 a17 17 0 1 0 34 0 a17 17 0 1 0 -34 0 M53 -50 H-24 v18 h9 v-8 h9 v8 h8 v-18";
    const Node strokes{line(door, scorch, 3.4),
                       dot({-108, -21}, 7, scorch),
                       line(key, scorch, 4),
                       Node{dot({}, 6, scorch), fill("M0 0 L6 20 H-6Z", scorch)}.at(-108, 20),
                       line("M30 -22 C24 14 -14 26 -50 26", scorch, 3).dashed({3, 9}),
                       line("M-40 16 L-54 26 L-40 36", scorch, 3),
                       line(things::handwriting(random, {-40, -106, 190, 1}, 26), scorch, 1.7),
                       line(things::handwriting(random, {-160, 96, 300, 28}, 26), scorch, 1.7)};
    const Node browned{glow({-16, 70}, {190, 90}, "#b8681c", .36), strokes.filtered(blur(4, .1)).opacity(.6),
                       strokes.filtered(billow({9}, 3, .3))};
    return browned.rotated(-4).at(thumbRest + noteFromThumb);
}

/// Violet light through the keyhole and round the door's edges.
Picture stirring() {
    const Path cracks = "M-44 -150 V0 H44 V-190";
    const Node light{
        fill("M-44 0 H44 L86 52 H-110Z", linear({{0, violet, .8}, {1, violet, 0}})).filtered(blur(3)),
        line(cracks, violet, 7).filtered(blur(4, .3)), line(cracks, "#e8d0ff", 1).filtered(blur(.5, .1)),
        glow(study::padlockKeyhole, {26}, violet), glow(study::padlockKeyhole, {4, 6}, white)};
    return Picture(light.at(camera.at(doorFoot))).withDetail(.6);
}

Key handComing(int frame) {
    const double away = 1 - glide(frame, -6, 20) + glide(frame, spoken + 2, spoken + 26);
    return {.x = 740 * away, .y = 250 * away};
}

/// What is near the eye slips out of the picture as the camera goes on to the door.
Key candlePassing(int frame) {
    return {.x = 300 * glide(frame, spoken + 6, spoken + 50),
            .y = 120 * glide(frame, spoken + 6, spoken + 50)};
}

} // namespace

void warmNote(Shot& shot) {
    shot.camera([](int frame) {
        const Framing reading = blend({{760, 330}, 1.1}, {}, glide(frame, -10, spoken));
        return blend(reading, {{340, 350}, 1.5}, glide(frame, spoken, spoken + 60));
    });
    shot.add(View{candlelight(), stage}.backdrop(outOfFocus(wallAndDoor(), "#1a1420", 1.3, stage)));
    shot.add(stirring(), [](int frame) { return Key{.alpha = .3 + .7 * glide(frame, spoken, spoken + 12)}; })
        .additive();
    shot.add(heldNote(), handComing);
    shot.add(hiddenDrawing(), [](int frame) {
        Key pose = handComing(frame);
        pose.alpha = glide(frame, 20, spoken - 4);
        return pose;
    });
    shot.add(candle(), candlePassing);
    const auto burning = [](int frame) {
        const Key candle = candlePassing(frame);
        return Key{.x = wick.x + candle.x,
                   .y = wick.y + candle.y,
                   .scaleY = .9 + .2 * flicker(frame),
                   .rotation = 3 * sine(frame * 31)};
    };
    shot.add(Picture(halo({0, -36}, 190, 1.2)).withDetail(.4), burning).additive();
    shot.add(Node{flame().scaled(3.4, 4.2).filtered(blur(1)), glow({0, -3}, {9, 8}, "#4a6ad8", .6)}, burning);
    shot.cue("a3", spoken);
    shot.cue("ss9", spoken + 1); // At once, so that a3 is the current label only while its button is there.
    shot.fade(7, 16);
}

} // namespace level1::art::cut_scenes
