// On the workshop floor: the box opens and a portal swirls out; when it has closed, only the cat is left.
#include "art/level1/cut_scenes/cast.h"
#include "art/level1/cut_scenes/shots.h"
#include "art/level1/cut_scenes/vortex.h"
#include "art/level1/cut_scenes/workshop.h"
#include "art/level1/props/things.h"

namespace level1::art::cut_scenes {
namespace {

// Makes two shots that meet in a pale wash: openPortal() ends under it and leaveCatStaring()
// begins under it, so the cut does not show. Both lay a violet picture of the workshop over a
// moonlit one, seen by the same camera, so that a fade changes only the light. addPortal() serves
// both, since the caller hands it the size for each frame, growing in the first shot and shrinking
// in the second.
constexpr Camera camera{.vanishingPoint = {0, -150}, .focalLength = 1500, .eyeHeight = 140};
constexpr Point spot{615, 502}, catSeat{985, 620};
constexpr double flatness = .4, fullSize = 1.36;
// The first three count frames in openPortal(), the last two in leaveCatStaring(), which starts
// again from 0.
constexpr int unlatches = 8, opened = 26, swirls = 20, closed = 30, mews = 62;

Node moonLight() {
    return {rect(stage, "#1e2440"), glow({760, 340}, {800, 460}, "#4a6090", .9),
            moonOnFloor(camera, "#78a8f8"), vignette(stage)};
}

Picture moonlitFloor() {
    Random random("floor beams");
    Node rays;
    for (double x : steps(760, 1240, 60)) {
        const double breadth = random.between(16, 50);
        rays += fill(polygon({{x, 0}, {x + breadth, 0}, {x - 330 + breadth * 1.6, 620}, {x - 330, 620}}),
                     linear({{0, moonlight, .12}, {1, moonlight, 0}}));
    }
    return View{moonLight(), stage}.backdrop(
        workshop(camera),
        {moonOnFloor(camera, "#4880e0").opacity(.26), rays.filtered(blur(5, .1)),
         motes(random, {560, 20, 560, 480}, {.count = 80, .colour = moonlight, .radius = 1.7})});
}

Picture violetFloor() {
    const Node light{rect(stage, "#241c48"), glow(spot - Point{0, 110}, {820, 560}, "#7860e0"),
                     glow(spot, {560, 300}, "#b8a8ff"), vignette(stage, .7)};
    return View{light, stage}.backdrop(workshop(camera), glow(spot, {720, 400}, "#6838e0", .35));
}

/// With its foot on the origin and its lid lifted.
Picture openBox(double degrees) {
    const Coffer box = things::antiqueBox();
    const Stance stance{{{0, -720}, 1900, 380}, {.z = 1000}, 20};
    const double half = box.depth / 2;
    // A unit vector from the hinge at the back to the lid's front edge: flat towards the viewer at
    // 0 degrees, straight up at 90, leaning back at 112. The lid's middle lies half the depth
    // along it, which puts it over the box's centre at 0.
    const Position hingeToFront{0, sine(degrees), -cosine(degrees)};
    const Position middle{0, box.height + half * hingeToFront.y, half + half * hingeToFront.z};
    const Plane outside = stance.plane(middle, {.x = 1}, hingeToFront),
                mouth = stance.plane({.y = box.height}, {.x = 1}, {.z = -1});
    // The lining goes on a plane with x reversed, so that it faces the opposite way to the outside
    // of the lid.
    const Facing lining{
        {rect(box.topArea(), radial({{0, "#b880ff"}, {1, "#3c1c78"}})), ringOfMoons(23, "#f0e0ff")},
        rectLine(box.topArea(), things::silver, 6)};
    const Node light =
        fill(mouth(box.topArea()), radial({{0, white}, {.45, "#b880ff"}, {1, "#381080"}}, {.radius = .62}))
            .stroked(things::silver, 4);
    // The light comes after the walls and before the lid, so that the lid covers it, and a shut
    // box has none.
    return Picture(
        {contactShadow({100, 34}), walls(box, stance), degrees > 0 ? light : Node(),
         faced(box.top, box.topArea(), outside, stance.scale()),
         faced(lining, box.topArea(), stance.plane(middle, {.x = -1}, hingeToFront), stance.scale())},
        {-200, -260, 420, 340});
}

Picture risingLight() {
    Random random("rising light");
    Node rays = glow({0, -90}, {240, 260}, violet, .6);
    for (int ray = 0; ray < 22; ++ray) {
        // These ranges must stay within the picture's area: x up to 110 spreads to 286 at the top,
        // and 26 of breadth makes 312 of the 330 allowed.
        const double x = random.spread(110), top = -random.between(300, 520), breadth = random.between(5, 26);
        rays += fill(polygon({{x, 0}, {x * 2.6 - breadth, top}, {x * 2.6 + breadth, top}}),
                     linear({{0, violet, 0}, {.8, "#d0a8ff", .3}, {1, white, 0}}));
    }
    return Picture(rays.filtered(blur(2.5, .1)), {-330, -520, 660, 700}).withDetail(.5);
}

/// Flattened by the perspective, which a pose cannot do to a turning picture.
Symbol whirlpool() {
    constexpr int pictures = 10;
    constexpr double reach = vortexRadius * 1.14;
    const Node moons = ringOfMoons(vortexRadius * .98, "#f0dcff");
    const Node pit{dot({}, reach, radial({{0, "#3c1488"}, {.75, "#140830", .95}, {1, "#140830", 0}})),
                   moons.filtered(blur(4, .1)), moons};
    const Node arms = spiralArms(34, 3);
    Symbol portal(pictures);
    portal.playing().add(Picture(pit.scaled(1, flatness)).withDetail(fullSize));
    portal.flipbook(1, pictures, pictures, [&](double share) {
        // At share 1 the arms have turned nine tenths of the gap between neighbours. The first
        // picture supplies the last tenth, so the turn repeats without a doubled picture.
        const double turn = degreesBetweenArms * share * (pictures - 1) / pictures;
        // Turned first and flattened afterwards; the other way round, the ellipse itself would
        // tilt.
        return Picture(arms.rotated(turn).scaled(1, flatness),
                       {-reach, -reach * flatness, 2 * reach, 2 * reach * flatness});
    });
    return portal;
}

/// `size` runs from 0, shut, to 1.
void addPortal(Shot& shot, const std::function<double(int)>& size) {
    // Four times the size, capped at 1, makes the portal solid from a quarter of its full size, so
    // only the smallest sizes are see-through.
    shot.add(whirlpool(), [&](int frame) {
        return Key{.x = spot.x,
                   .y = spot.y,
                   .scale = fullSize * size(frame),
                   .alpha = std::min(1., 4 * size(frame))};
    });
    shot.add(risingLight(),
             [&](int frame) {
                 return Key{.x = spot.x,
                            .y = spot.y,
                            .scale = .4 + .7 * size(frame),
                            .alpha = size(frame) * (.75 + .25 * flicker(frame))};
             })
        .additive();
}

/// How far the portal has lifted the box.
double hovering(int frame) {
    // The box and its glow both subtract this height, so that they rise together.
    return 110 * glide(frame, 40, 90);
}

/// Sparks are swept round the portal and up.
void addWhirlwind(Shot& shot) {
    Random random("whirlwind");
    const Picture spark = Node{glow({}, {14}, violet, .9), dot({}, 2.2, white)},
                  star = Node{glow({}, {20}, violet, .8), fill(things::star(4, .2), white)};
    for (int index = 0; index < 26; ++index) {
        const double bearing = random.between(0, 360), radius = random.between(170, 420);
        const int lifts = random.whole(swirls + 6, 60);
        shot.add(index % 4 ? spark : star, [=](int frame) {
            // Over 50 frames a spark goes 330 degrees round while its sideways radius halves. The
            // climb grows with the square: halfway through it has risen 95 of the 380.
            const double flown = ramp(frame, lifts, lifts + 50);
            const Point place = spot +
                                polar({radius * (1 - .5 * flown), radius * flatness}, bearing + 330 * flown) -
                                Point{0, 380 * flown * flown};
            return Key{.x = place.x,
                       .y = place.y,
                       .rotation = 500 * flown,
                       .alpha = std::min(1., 3 * swell(frame, lifts, lifts + 50))};
        });
    }
}

} // namespace

void openPortal(Shot& shot) {
    constexpr int lifts = 7, floods = swirls + 24;
    shot.camera([](int frame) {
        // Close on the box and its light; the floor around it only frames the ring.
        const Point above = spot - Point{0, 90};
        // The inner blend eases back from 1.7 to 1.45 by frame 56, and the outer one closes in on
        // the floor from 66. The wash is full at 91, before this move ends at 110.
        return blend(blend({above, 1.7}, {above, 1.45}, glide(frame, 0, 56)), {spot, 1.8},
                     glide(frame, 66, 110));
    });
    // Dropped at frame 44, just when the violet floor over it reaches full alpha.
    shot.add(moonlitFloor(), [](int frame) { return Key{.alpha = double(frame < floods)}; });
    shot.add(violetFloor(), [](int frame) { return Key{.alpha = glide(frame, unlatches, floods)}; });
    addPortal(shot, [](int frame) { return glide(frame, swirls - 6, swirls + 36); });
    std::vector<Picture> lid;
    // Pose 0 is shut and pose 6 open at 112 degrees. The .5 in the pose function rounds to the
    // nearest, so frame 17, halfway, gives pose 3 at 56 degrees.
    for (int pose = 0; pose < lifts; ++pose)
        lid.push_back(openBox(112. * pose / (lifts - 1)));
    shot.addPoses(
        lid, [](int frame) { return int(ramp(frame, unlatches, opened) * (lifts - 1) + .5); },
        [](int frame) {
            // The wobble is scaled by the height, so it is nil on the floor and reaches 6.6
            // degrees at 110.
            return Key{.x = spot.x,
                       .y = spot.y - hovering(frame),
                       .rotation = .06 * hovering(frame) * sine(frame * 7)};
        });
    shot.add(Picture(Node{glow({}, {230, 190}, violet, .55), glow({}, {110, 50}, "#e8d0ff", .3)})
                 .withDetail(.4),
             [](int frame) {
                 return Key{.x = spot.x,
                            .y = spot.y - 80 - hovering(frame),
                            .alpha = glide(frame, unlatches, opened)};
             })
        .additive();
    addWhirlwind(shot);
    shot.wash("#ecdcff", [](int frame) { return glide(frame, 78, 91); });
    shot.cue("t5", unlatches + 2);
}

void leaveCatStaring(Shot& shot) {
    shot.camera([](int frame) { return blend({}, {{790, 450}, 1.16}, glide(frame, 10, 130)); });
    shot.add(moonlitFloor());
    shot.add(violetFloor(), [](int frame) { return Key{.alpha = 1 - glide(frame, 4, closed)}; });
    // Flattened before it is moved; scaling afterwards would also shrink the spot's y from 502 to
    // about 201.
    const Node mark = ringOfMoons(150, "#e8ccff").scaled(1, flatness).at(spot);
    shot.add(Node{glow(spot, {260, 110}, "#4818b0", .6), mark.filtered(blur(4, .2)), mark},
             [](int frame) { return Key{.alpha = 1 - glide(frame, closed, mews + 30)}; });
    addPortal(shot, [](int frame) { return 1 - glide(frame, -4, closed); });
    addCat(shot, catSeat, mews);
    shot.wash("#ecdcff", [](int frame) { return 1 - glide(frame, 0, 9); });
    shot.cue("ss8", mews);
    shot.fade(0, 18);
}

} // namespace level1::art::cut_scenes
