// Before the chained door, a note held over a candle gives up its drawing; the box stirs behind the door.
#include "art/level1/cut_scenes/cast.h"
#include "art/level1/cut_scenes/shots.h"
#include "art/level1/props/things.h"
#include "art/level1/study/study.h"

namespace level1::art::cut_scenes {
namespace {

constexpr Camera camera{.vanishingPoint = {700, 250}, .focalLength = 1050, .eyeHeight = 140};
// Shared by the door and the violet light round it, which must stay in register.
constexpr Position doorFoot{.x = -165, .z = 480};
constexpr double candleScale = 10;
// The wick is where the candle's top and the flame meet. The other two place the note: its middle
// is at (972 - 176, 270 - 44) = (796, 226), just above the flame.
constexpr Point wick{770, 468}, thumbRest{972, 270}, noteFromThumb{-176, -44};
constexpr Colour scorch = "#5a2a0c";
// When the line is spoken. The drawing is complete shortly before it; the hand, the candle and the
// camera leave after it.
constexpr int spoken = 50;

Node wallAndDoor() {
    Random random("wall by the door");
    // The wall lies 2 behind the door's foot, so that the leaf and its frame stand in front of it.
    const Wall wall{camera.front(doorFoot.z + 2), -340, 280, 335};
    // Chain and padlock are joined before the filter, so they throw one shadow on the door and
    // none on each other.
    const Node locked =
        Node{mirrored(study::chain()), study::padlock(false)}.filtered(castShadow({.softness = 1}));
    return {wallpaper(wall, teal, damask("#8a9c7c")),
            dampStains(random),
            joinery(wall, walnut),
            floorboards(random, camera, {-340, 280, 640, 202}),
            study::doorLeaf(camera, doorFoot, 0),
            Node{study::doorFrame(), locked}.at(camera.at(doorFoot)),
            fallenPlaster(random, wall, {-104, -262, 96, 96}),
            vine(random, {{100, -10}, 18}).scaled(1.6),
            cobweb(random).scaled(1.7)};
}

Node candlelight() {
    return {rect(stage, "#20263e"), glow({320, 290}, {330, 400}, "#6880a8", .9),
            glow(wick - Point{0, 90}, {520, 420}, "#905c2c", .7).screened(), vignette(stage, .8)};
}

Node nearLight() {
    // Used for the candle and the hand, which are close to the flame: warmer and wider than the
    // light on the wall behind. Both maps centre their glow above the wick.
    return {rect(stage, "#2a2c44"), glow(wick - Point{0, 130}, {720, 560}, "#d8ac70").screened()};
}

Picture candle() {
    // The stick is drawn from its foot, so it goes down by the wick's height at the same scale.
    // That brings its top to `wick`, whatever `candleScale` is.
    const Node stick = Node{study::candlestick(.12), study::candleInStick()}.scaled(candleScale);
    return View{nearLight(), stage}.sprite(stick.at(wick + Point{0, study::wickHeight * candleScale}),
                                           {680, 440, 180, 280});
}

Picture heldNote() {

    const Path outline = "M-205 -150 L0 -154 L184 -150 L206 -128 L209 0 L206 146 L0 151 L-204 147 L-208 0Z";
    // The paper is brightest low down and near its middle, which is the part right over the flame.
    const Node sheet{fill(outline, radial({{0, "#fff2c0"}, {.5, "#ecd098"}, {1, "#b89868"}},
                                          {.centre = {.46, .9}, .radius = .95})),
                     line("M0 -150 V148 M-203 0 H205", oak, 1.4).opacity(.3),
                     line(outline, "#8a6030", 2).opacity(.6)};
    const Node note = sheet.filtered(grain({.frequency = {.2, .2}, .strength = .12}))
                          .filtered(billow({11}, 6, .2))
                          .rotated(-4)
                          .at(noteFromThumb);
    // `held` keeps the thumb on the origin, so one move to `thumbRest` places hand and sheet
    // together.
    return View{nearLight(), stage}.sprite(held(note, 34).at(thumbRest), {560, 50, 720, 670});
}

/// A key, and the way to a door with the box's eye on it.
Picture hiddenDrawing() {
    Random random("hidden drawing");
    Path hatching;
    for (double y : steps(-70, 60, 5))
        hatching += segment({-80, y}, {-72, y - 6});
    const Path door = "M-152 66 V-84 H-72 V66 M-160 66 H-62 M-160 -84 H-64 V-92 Q-112 -128 -160 -92Z M-144 "
                      "66 V-76 H-80 V66 "
                      "M-137 22 h20 v36 h-20Z M-107 22 h20 v36 h-20Z";
    const Node eye{
        line("M-17 0 Q0 -15 17 0 Q0 15 -17 0Z M0 -12 v-7 M-11 -10 l-4 -6 M11 -10 l4 -6", scorch, 1.8),
        dot({}, 5, scorch)};
    const Node padlock{line("M-40 -22 Q-20 -2 0 -4 Q20 -2 40 -22", scorch, 4).dotted(5.4),
                       fill("M-8 0 H8 Q11 14 0 19 Q-11 14 -8 0Z", scorch)};
    const Node key{ovalLine({}, {13}, scorch, 3.6),
                   mirrored(curl(scorch).scaled(.5).rotated(-40).at(2, -14)).rotated(90),
                   line("M-13 0 H-104 M-24 -6 v12 M-31 -5 v10", scorch, 4),
                   fill("M-102 0 v22 h7 v-8 h6 v8 h7 V0Z", scorch)};
    // Drawn round the middle of the note, in the note's own units. The two lines of handwriting
    // use the generator in turn, so swapping them changes both.
    const Node strokes{line(door, scorch, 2.2),
                       line(hatching, scorch, 1),
                       eye.at(-112, -48),
                       padlock.at(-112, -6),
                       key.rotated(-10).at(104, -46),
                       line("M40 -10 C30 24 -14 30 -50 14", scorch, 2.6).dashed({2, 8}),
                       line("M-38 10 L-54 12 L-44 26", scorch, 2.4),
                       line(things::handwriting(random, {-36, -104, 190, 1}, 26), scorch, 1.6),
                       line(things::handwriting(random, {-160, 98, 300, 28}, 26), scorch, 1.6)};
    // A brown stain, a blurred copy that spreads like a scorch, and the strokes themselves with a
    // slightly uneven edge. The stain sits below the middle, on the side of the flame.
    const Node browned{glow({-16, 70}, {180, 80}, "#b8681c", .4), strokes.filtered(blur(4, .1)).opacity(.6),
                       strokes.filtered(billow({9}, 2, .2))};
    // The same turn and place as the sheet in `heldNote`. If either changes, change both, or the
    // drawing no longer lies square on the paper.
    return browned.rotated(-4).at(thumbRest + noteFromThumb);
}

/// Violet light through the keyhole and round the door's edges.
Picture stirring() {
    Random random("stirring");
    const Paint rising = linear({{0, violet, 0}, {1, violet, .8}});
    Node spill = fill("M-44 0 H44 L86 52 H-110Z", linear({{0, violet, .5}, {1, violet, 0}}));
    for (int ray = 0; ray < 12; ++ray) {
        // Each ray starts as a point at the door's foot and fans out to a width of 12. With x = 20
        // it ends between 28 and 40, with x = -20 between -60 and -48, so the rays spread and lean
        // a little to the left, as the pool of light does.
        const double x = random.spread(42), length = random.between(30, 70);
        spill += fill(polygon({{x, 0}, {x * 2.2 - 16, length}, {x * 2.2 - 4, length}}),
                      linear({{0, "#c8a0ff", .5}, {1, violet, 0}}));
    }
    const Node light{spill.filtered(blur(1.2)),
                     mirrored(rect({42, -150, 4, 150}, rising)).filtered(blur(2.5)),
                     glow({0, -2}, {90, 34}, violet, .6),
                     glow({0, -1}, {60, 2.4}, white),
                     motes(random, {-60, -80, 120, 90}, {.count = 40, .colour = "#e8d0ff", .radius = 1}),
                     glow(study::padlockKeyhole, {22}, violet, .7),
                     glow(study::padlockKeyhole, {4, 6}, white)};
    // Everything above is measured from the door's foot; this step alone gives it the camera's
    // scale, 1050 / 480 or about 2.19.
    return Picture(light.at(camera.at(doorFoot))).withDetail(.7);
}

Key handComing(int frame) {
    // 1 is out of the picture, down to the right, and 0 is in place. The hand starts at frame -6,
    // so it is already moving when the shot opens; it rests from 20 to 52 and is gone by 78.
    const double away = 1 - glide(frame, -6, 20) + glide(frame, spoken + 2, spoken + 26);
    return {.x = 740 * away, .y = 250 * away};
}

/// What is near the eye slips out of the picture as the camera goes on to the door.
Key candlePassing(int frame) {
    // Begins four frames after the hand withdraws. It would end at frame 100, but the intro gives
    // the shot 96, so the candle is still sliding at the close.
    return {.x = 300 * glide(frame, spoken + 6, spoken + 50),
            .y = 120 * glide(frame, spoken + 6, spoken + 50)};
}

} // namespace

void warmNote(Shot& shot) {
    shot.camera([](int frame) {
        // From `spoken` on, the first blend rests at the default framing, so the second takes over
        // from there without a jump. It runs to frame 110, past the end of the shot, and the
        // camera does not stop before the cut.
        const Framing reading = blend({{760, 330}, 1.1}, {}, glide(frame, -10, spoken));
        return blend(reading, {{340, 350}, 1.5}, glide(frame, spoken, spoken + 60));
    });
    shot.add(View{candlelight(), stage}.backdrop(outOfFocus(wallAndDoor(), "#1a1420", 1.3, stage)));
    // A faint glow shows from the start and swells to full within 12 frames of the line.
    shot.add(stirring(), [](int frame) { return Key{.alpha = .3 + .7 * glide(frame, spoken, spoken + 12)}; })
        .additive();
    shot.add(heldNote(), handComing);
    shot.add(hiddenDrawing(), [](int frame) {
        // Taking the hand's pose keeps the drawing on the paper as the note comes and goes. It
        // appears from frame 20, when the hand comes to rest, to 46, just ahead of the line.
        Key pose = handComing(frame);
        pose.alpha = glide(frame, 20, spoken - 4);
        return pose;
    });
    shot.add(candle(), candlePassing);
    const auto burning = [](int frame) {
        const Key candle = candlePassing(frame);
        // The halo and the flame are drawn round the wick as their origin, so the flicker
        // stretches them up from it, and the candle's own shift is added so that they leave with
        // it.
        return Key{.x = wick.x + candle.x,
                   .y = wick.y + candle.y,
                   .scaleY = .9 + .2 * flicker(frame),
                   .rotation = 3 * sine(frame * 31)};
    };
    shot.add(Picture(halo({0, -36}, 190, 1.2)).withDetail(.4), burning).additive();
    shot.add(Node{flame().scaled(3.4, 4.2).filtered(blur(1)), glow({0, -3}, {9, 8}, "#4a6ad8", .6)}, burning);
    // The intro looks this label up by name to place its second subtitle and button, so renaming
    // it here means changing it there too.
    shot.cue("a3", spoken);
    shot.cue("ss9", spoken + 1); // At once, so that a3 is the current label only while its button is there.
    shot.fade(7, 16);
}

} // namespace level1::art::cut_scenes
