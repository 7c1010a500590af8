// The restorer sets the box down and goes; left alone, it creeps to the table's edge and falls.
#include "art/level1/cut_scenes/cast.h"
#include "art/level1/cut_scenes/shots.h"
#include "art/level1/cut_scenes/workshop.h"
#include "art/level1/props/things.h"

namespace level1::art::cut_scenes {
namespace {

constexpr Camera camera{.vanishingPoint = {600, 290}, .focalLength = 780, .eyeHeight = 140};
// The box is drawn at this one depth throughout, which is why `box` can fix its scale once and
// `boxPose` gives none.
constexpr double boxDepth = 326, boxSize = .4, boxMiddle = 9;
// The shot's timetable, in frames. The poses, light, camera and sounds are all timed from these,
// and the moves rely on their rising order.
constexpr int setDown = 16, leaves = 24, wakes = 54, tips = 88, lands = 100;

Node lampLight() {
    return {rect(stage, "#222842"),
            glow({900, 300}, {460, 420}, "#506c98", .9),
            moonOnFloor(camera, "#6090e0"),
            glow({470, 340}, {600, 380}, "#a87038", .9).screened(),
            glow({590, 420}, {240, 70}, "#a08858").screened(),
            glow({590, 610}, {420, 110}, "#806038", .8).screened(),
            vignette(stage, .9)};
}

Picture lampLit() {
    const Node nearChair = upholsteredChair(wine).at(camera.at({.x = 164, .z = 200})).filtered(blur(2, .1));
    // The window and a second, faint pool of moonlight lie outside `lit`, so the dark of the light
    // map does not dull them.
    return Picture(Node{rect(stage, plum), lit(lampLight(), {workshop(camera), nearChair}),
                        moonOnFloor(camera, "#4878d0").opacity(.16), workshopWindow(camera)},
                   stage)
        .withDetail(1.15);
}

Picture lampShine() {
    const Node cone =
        fill("M-24 0 H24 L110 150 H-110Z", linear({{0, lamplight, .3}, {1, lamplight, 0}})).filtered(blur(4));
    Random random("sawdust");
    return Picture(Node{cone, halo({0, 8}, 70, .8), oval({0, 1}, {22, 2.6}, cream), dot({0, 3}, 4.6, white),
                        motes(random, {-60, 20, 120, 100}, {.count = 40, .colour = cream, .radius = .7})}
                       .at(camera.at(workLamp)))
        .withDetail(.7);
}

/// Round its own middle.
Picture box() {
    // A focal length of 1000 at a depth of 1000 draws one unit as one unit. The scale below then
    // brings it to the table: .4 * 780 / 326 = .957. Subtracting the middle, 9 / .4 = 22.5 units
    // up, puts the origin where the box must turn as it falls.
    const Stance stance{{{}, 1000, 240}, {.z = 1000}, 14};
    const Node drawn = solid(things::antiqueBox(), stance).at(stance({.y = boxMiddle / boxSize}) * -1);
    return Picture(drawn.scaled(boxSize * camera.focalLength / boxDepth)).withDetail(1.4);
}

Key boxPose(int frame) {
    const double creep = ramp(frame, wakes + 6, tips), fall = ramp(frame, tips, lands);
    const double shiver = frame > wakes && frame < tips ? sine(frame * 130) : 0,
                 bounce = swell(frame, lands, lands + 8);
    // Being set down takes x from -46 to -38; the creep covers the rest, `workTable.right` + 38,
    // and so ends exactly at the edge. It is squared to start slowly: at frame 74, half its time,
    // the box has gone a quarter of the way.
    const double x = -46 + 8 * glide(frame, 0, setDown) + (workTable.right + 38) * creep * creep +
                     (landing.x - workTable.right) * ramp(frame, tips, lands + 6);
    // Squaring `fall` makes the drop speed up: at frame 94, halfway in time, the box has lost a
    // quarter of the table's height. `boxMiddle` is added last because the pose places the middle
    // of the box, not its base.
    const double y =
        workTable.top * (1 - fall * fall) + 24 * (1 - glide(frame, 2, setDown)) + 7 * bounce + boxMiddle;
    const Point place = camera({x, y, boxDepth});
    return {.x = place.x,
            .y = place.y,
            .rotation = 2.5 * shiver + 50 * fall * (1 - ramp(frame, lands, lands + 8))};
}

Key restorer(int frame) {
    const bool going = frame >= leaves;
    // He leaves to the left at 6.2 a frame, so at frame 34 he is at x = -142. The poses walk to
    // the right, hence the mirroring from the frame he sets off.
    const Placement place = camera.at({.x = -80 - (going ? 6.2 * (frame - leaves) : 0), .z = 300});
    return {.x = place.origin.x, .y = place.origin.y, .scale = place.xAxis.x, .scaleX = going ? -1. : 1};
}

void addRestorer(Shot& shot) {
    constexpr double detail = 2.2;
    std::vector<Picture> poses = walkInProfile(false, detail);
    // The standing pose goes in after the walking ones, so that `walkingPoses` is its place in the
    // list. Anything pushed before it would break that.
    poses.push_back(standingWithBox(detail));
    shot.add(glow({}, {50, 9}, black, .85), restorer);
    shot.addPoses(
        poses, [](int frame) { return frame < leaves ? walkingPoses : stride(frame - leaves); }, restorer);
}

} // namespace

void dropBox(Shot& shot) {
    shot.camera([](int frame) {
        Framing framing = blend({}, {{780, 450}, 1.22}, glide(frame, leaves, lands + 10));
        framing.centre.y -= 5 * sine(frame * 140) * swell(frame, lands - 1, lands + 9);
        return framing;
    });
    const auto dimmed = [](int frame) {
        // The flicker deepens up to the landing, then .3 more comes within two frames. With
        // `flicker` at 1 this ends at .9, which leaves the lamp a tenth of its shine and the night
        // wash at .54.
        return .6 * ramp(frame, wakes, lands) * flicker(frame) + .3 * ramp(frame, lands, lands + 2);
    };
    shot.add(lampLit());
    shot.add(lampShine(), [&](int frame) { return Key{.alpha = 1 - dimmed(frame)}; }).additive();
    shot.wash(nightfall, [&](int frame) { return .6 * dimmed(frame); });
    shot.add(glow({0, 24}, {74, 14}, black, .9), [](int frame) {
        const Key pose = boxPose(frame);
        return Key{.x = pose.x,
                   .y = pose.y,
                   .alpha = ramp(frame, 8, setDown) - ramp(frame, tips - 5, tips) +
                            ramp(frame, lands + 5, lands + 8)};
    });
    shot.add(box(), boxPose);
    shot.add(Picture(Node{glow({}, {150, 110}, violet, .6), glow({0, -20}, {26, 10}, white, .7)})
                 .withDetail(.5),
             [](int frame) {
                 Key pose = boxPose(frame);
                 pose.alpha = glide(frame, wakes - 8, wakes + 10) * (.7 + .3 * flicker(frame));
                 return pose;
             })
        .additive();
    // After the box, because he stands nearer to the eye, at a depth of 300 against 326.
    addRestorer(shot);
    shot.cue("t3", leaves);
    shot.cue("t4", lands);
    shot.fade(7, 0);
}

} // namespace level1::art::cut_scenes
