// Close-up a3: the cupboard under the window. The brass key opens it on a candle and a scroll.
#include "art/level1/study/study.h"

namespace level1::art::study {
namespace {

// Draws a two-door oak cupboard with stocked shelves, and the clip in which a brass key opens it
// on a candle and a scroll. The carcass, its interior, the doors and the two finds are separate
// functions that take the same camera and foot, which is what makes them line up. In the close-up
// the carcass belongs to the still backdrop, and the clip lays the finds, then the doors, then the
// key over it. Drawings use negative y for up, while camera positions use positive heights.
constexpr Colour honeyOak = "#96602f";
constexpr double halfWidth = 49, height = 84, depth = 38;
// Spans heights 10 to 74 above the floor. Since y is negative upwards, -opening.bottom() gives 10,
// the height of the cupboard's bottom board.
constexpr Rect opening{-42, -74, 84, 64};
// A positive height, unlike the y values of the rectangles; it falls between the opening's bottom
// at 10 and top at 74.
constexpr double shelfHeight = 41;
/// From the right-hand door's hinge.
constexpr Point lockOnDoor{-35.4, -44};

/// A pointed arch with a quatrefoil in its head, carved round the origin.
Node tracery(Colour colour) {
    // The colour is a parameter because embossed receives this function itself and supplies the
    // colour.
    Node carving = line(
        "M-9.5 21 V-6 C-9.5 -14 -4 -19 0 -22 C4 -19 9.5 -14 9.5 -6 V21Z "
        "M0 21 V2 C0 -2 -3 -4 -4.7 -5.4 C-7 -4 -9.5 -1 -9.5 2 M0 2 C0 -2 3 -4 4.7 -5.4 C7 -4 9.5 -1 9.5 2",
        colour, .95);
    // Four rings of radius 1.9 stand 2.2 from the centre of the arch head. Neighbouring centres
    // are about 3.1 apart, so the rings overlap into a quatrefoil.
    for (double angle : steps(0, 270, 90))
        carving += ovalLine(Point{0, -11.4} + polar({2.2}, angle), {1.9}, colour, .7);
    carving += mirrored(palmette(colour).scaled(.24, .4).at(4.75, 11));
    return carving;
}

Leaf doorLeaf(bool onRight) {
    // Each leaf has its own fixed seed. The two grains differ, yet a leaf looks alike on every
    // call, which the flipbook needs as it redraws the doors at each angle.
    Random random(onRight ? "right cupboard door" : "left cupboard door");
    // The hinge is at x = 0, so the right leaf reaches from -42 to 0 and the left one from 0 to
    // 42.
    const Rect area{onRight ? -opening.width / 2 : 0, opening.y, opening.width / 2, opening.height};
    // The panel leaves 11.5 units at the free edge and 3.5 at the hinge, on either leaf. The wide
    // strip makes room for the lock at -35.4 and the knob at 36.
    const Rect field{area.x + (onRight ? 11.5 : 3.5), area.y + 4.5, 27, 55};
    const Node hinge = rect({-1, -3.5, 2, 7}, metal(), .6);
    Node outside{plank(random, area, honeyOak),
                 fieldedPanel(random, field, tone(honeyOak, -.42), .8),
                 embossed(tracery, tone(honeyOak, .05), .42).at(field.centre()),
                 scuffs(random, area.inset(2), {.count = 40, .length = 2.5, .width = .14}),
                 line(area, ink, .7),
                 rect(area, linear({{0, ink, .55}, {.09, ink, 0}, {.7, ink, 0}, {1, ink, .3}})),
                 hinge.at(0, -64),
                 hinge.at(0, -20)};
    if (onRight)
        outside += escutcheon(tone(brass, .1)).scaled(1.15).at(lockOnDoor);
    else
        outside += {glow({36.6, -43}, {3.6}, black, .8), dot({36, -44}, 2.5, sheen(brass)),
                    dot({36, -44}, 1.8, ball(brass)).stroked(ink, .12)};
    const Node inside{plank(random, area, tone(honeyOak, -.1)),
                      fieldedPanel(random, field, tone(honeyOak, -.25), .8)};
    return {area, 2, outside, inside, tone(honeyOak, .1)};
}

Node crockery(double tilt) {
    const Profile cup = {{2, 0}, {2.2, .8}, {4, 2}, {4.4, 6}};
    Node plates;
    // Five plates are stacked from the bottom up, at y = 0, 1.1, 2.2, 3.3 and 4.4. The top one
    // lies at -1.2 - 4.4 = -5.6, just where the cup is set down; the cup is 6 high, so its mouth
    // is drawn at -11.6.
    for (double y : steps(0, 4.5, 1.1))
        plates += {oval({0, -.6 - y}, {7.7, 7.7 * tilt}, "#3c3e48"),
                   oval({0, -1.2 - y}, {8, 8 * tilt}, tube("#dfe4e2")),
                   ovalLine({0, -1.2 - y}, {7, 7 * tilt}, "#2c4a92", .3)};
    return {contactShadow(8), plates, ovalLine({5, -9.4}, {1.7, 1.9}, "#b8bcb8", .7),
            lathed(cup, "#c8ccc8", tilt, tube).at(0, -5.6),
            oval({0, -11.6}, {4.1, 4.1 * tilt}, "#55565c").stroked("#2c4a92", .4)};
}

Node bottle(Colour glass, double tall, double tilt) {
    // Shoulder and neck are fractions of the height while the radii are fixed, so a taller bottle
    // is not a wider one. At 20 high the shoulder starts at 11 and the neck at 15.6.
    const Profile body = {{4.2, 0},          {4.5, 1},          {4.5, tall * .55}, {4.4, tall * .66},
                          {1.4, tall * .78}, {1.4, tall * .94}, {2, tall}};
    const Node label{rect({-3, -tall * .45, 6, 6}, tube("#b8a47c")),
                     line("M-2 2 h4 M-1.4 3.8 h2.8", "#4a3320", .25).at(0, -tall * .45)};
    return {contactShadow(4.5), lathed(body, glass, tilt), label,
            rect({-1.1, -tall - 1.8, 2.2, 2}, tube(oak), .3)};
}

/// A dinner plate that stands on edge against the back.
Node willowPlate() {
    constexpr Colour cobalt = "#2c4a92";
    Node plate{glow({1, 1}, {13}, black, .8), dot({}, 10, ball("#c4ccd0")), ovalLine({}, {9.3}, cobalt, .5),
               dot({}, 6.2, face("#b0b8c0")).stroked(cobalt, .3), blossom(cobalt).scaled(.36)};
    // Stops at 330 because 360 would paint the first blossom twice. Each is moved out by 7.7
    // before it is turned, which carries it round the plate's centre.
    for (double angle : steps(0, 330, 30))
        plate += blossom(cobalt).scaled(.08).at(0, -7.7).rotated(angle);
    // Raised by its radius, so that the origin is the edge it stands on.
    return plate.at(0, -10);
}

Node preserves(Colour fruit, double tall) {
    // The jar must be taller than 2.8, or the shoulder at tall - 2 would drop below the base point
    // at .8.
    const Profile jar = {{3.6, 0}, {4.2, .8}, {4.2, tall - 2}, {3.2, tall - 1}, {3.2, tall}};
    const Node cloth{
        fill("M-3.6 -1 Q0 -2.6 3.6 -1 L4.6 2.2 L2.8 1.6 L1.4 2.8 L0 1.9 L-1.6 2.8 L-3 1.6 L-4.6 2.2Z",
             tube("#c8b490")),
        line("M-3.7 .2 Q0 1.2 3.7 .2", wine, .35)};
    return {contactShadow(4.6), lathed(jar, fruit, .25), cloth.at(0, -tall),
            oval({0, -tall * .36}, {2.4, 1.6}, tube("#b8a47c")).stroked("#4a3320", .15)};
}

Node interior(Random& random, const Camera& camera, Position foot) {
    // Offsets count from the cupboard's foot: x to the right, y up from the floor, z into the
    // cupboard.
    const auto at = [&](double x, double y, double z) { return camera.at({foot.x + x, y, foot.z + z}); };
    const double bottom = -opening.bottom();
    Node inside = rect({-200, -100, 400, 100}, tone(honeyOak, -.6)).at(at(0, 0, 0));
    // Seven boards, 12 wide, cover -42 to 42 and form the back, 34 units behind the front.
    for (double x : steps(-42, 30, 12))
        inside += plank(random, {x, -90, 12, 80}, tone(honeyOak, random.between(-.72, -.6)))
                      .at(at(0, 0, depth - 4));
    const auto board = [&](double y) {
        const Plane top = camera.plane({foot.x, y, foot.z}, {.x = 1}, {.z = 1});
        // Here the rectangle's second axis is depth: it runs from 1 to 34 and so meets the back
        // boards.
        const Rect area{-42, 1, 84, depth - 5};
        return Node{fill(top(area), linear({{0, tone(honeyOak, -.7)}, {1, tone(honeyOak, -.1)}})),
                    figure(random, area, 14, top).clipped(top(area)),
                    plank(random, {-42, 0, 84, 2.2}, honeyOak).at(at(0, y, 1))};
    };
    // Later items cover earlier ones, so things further back come first. The shade under the shelf
    // follows the lower goods it darkens and precedes the shelf board. The last group shades the
    // whole opening and adds the cobweb.
    inside += {board(bottom),
               rowOfBooks(random, {0, 40}).scaled(.8).at(at(9, bottom, 24)),
               preserves("#8a4a14", 10).at(at(-11, bottom, 24)),
               bottle("#3c5a44", 20, .25).at(at(-33, bottom, 14)),
               bottle("#5a3420", 15, .25).at(at(-23, bottom, 8)),
               rect({-42, 0, 84, 14}, linear({{0, black, .8}, {1, black, 0}})).at(at(0, shelfHeight, 1)),
               board(shelfHeight),
               willowPlate().at(at(6, shelfHeight, 30)),
               willowPlate().at(at(28, shelfHeight, 30)),
               crockery(.2).at(at(23, shelfHeight, 12)),
               preserves("#5a1828", 12).at(at(-35, shelfHeight, 22)),
               preserves("#6a6a20", 8.6).at(at(-28, shelfHeight, 12)),
               Node{rect({-42, -74, 84, 12}, linear({{0, black, .8}, {1, black, 0}})),
                    rect(opening, linear({{0, black, .6}, {.3, black, 0}, {.6, black, .1}, {1, black, .65}},
                                         rightwards)),
                    cobweb(random).opacity(.6).scaled(.2).at(-42, -74)}
                   .at(at(0, 0, 0))};
    // The clip lies in the plane of the front and trims the oversized background and the tall back
    // boards to the opening.
    return inside.clipped(camera.plane(foot, {.x = 1}, {.y = -1})(opening));
}

// ---- The close-up

constexpr Camera camera{.vanishingPoint = {630, 196}, .focalLength = 1320, .eyeHeight = 76};
// At this distance the front is magnified 1320 / 200 = 6.6 times.
constexpr Position foot{.z = 200};
constexpr double wideOpen = 112;
constexpr int unlocked = 22, swings = 29, opened = 50;

Node surroundings() {
    Random random("cupboard floor");
    // The wall stands 40 behind the front, just beyond the cupboard's depth of 38.
    const Wall wall{camera.front(foot.z + 40), -140, 140};
    const Node window = Node{windowSurround(), curtains()}.at(camera.at({.z = foot.z + 38}));
    return outOfFocus({joinery(wall, walnut), floorboards(random, camera, {-120, 150, 240, 90}), window}, ink,
                      2);
}

/// The key stays in its lock for as long as the door shows its face.
Node keyInDoor(double degrees) {
    // Beyond 70 degrees the key is left out.
    if (degrees > 70)
        return {};
    // Carries the lock round the right-hand hinge. Closed, it is at x = 42 - 35.4 = 6.6; at 60
    // degrees it is at x = 24.3 and about 30.7 nearer the viewer. The angle must be the one given
    // to the right leaf.
    const Position lock{opening.right() + lockOnDoor.x * cosine(degrees), -lockOnDoor.y,
                        foot.z + lockOnDoor.x * sine(degrees)};
    return keyInLock(prop(BrassKey), 1, 90).scaled(2).at(camera(lock));
}

Symbol closeUpOfCupboard() {
    const View view{{rect(stage, "#242b46"), glow({800, 120}, {520, 420}, "#6680a8", .9),
                     glow({250, 330}, {620, 520}, "#b87434", .8).screened(),
                     glow({640, 420}, {380, 330}, "#705c48", .8).screened(), vignette(closeUp, .75),
                     glow({710, 590}, {220, 110}, "#705030", .7).screened()}};
    const Point keyhole = camera({opening.right() + lockOnDoor.x, -lockOnDoor.y, foot.z});
    const Node candle = candleOnShelf(camera, foot), scroll = scrollOnShelf(camera, foot);
    Symbol clip(opened);
    clip.label("a1", 1).label("turn", 8).label("swing", swings).label("a2", opened);
    // The finds lie beneath the doors while these move. On the last frame they are added again as
    // separate named things, above the doors.
    clip.add(view.sprite({candle, scroll})).frames(swings, opened - 1);
    clip.add(view.sprite(cupboardDoors(camera, foot, 0))).until(swings - 1);
    addKeyTurn(clip, view,
               {.key = prop(BrassKey),
                .keyhole = keyhole,
                .appears = 2,
                .home = 9,
                .turned = unlocked,
                .until = swings - 1});
    // Covers frames 29 to 49, between the closed doors and the open ones at 50. From 29 on the key
    // is drawn along with the doors, because the turning key ends at 28.
    clip.flipbook(swings, opened - 1, 10, [&](double share) {
        const double degrees = wideOpen * smooth(.12 + .76 * share);
        return view.sprite({cupboardDoors(camera, foot, degrees), keyInDoor(degrees)}).withDetail(.7);
    });
    clip.add(view.sprite(cupboardDoors(camera, foot, wideOpen))).frame(opened);
    addLockedSpot(clip, 1, {352, 208, 556, 422}, keyhole);
    clip.add("obj3", view.thing(candle, {465, 230, 140, 200})).frame(opened);
    clip.add("obj3a", view.thing(scroll, {565, 510, 290, 130})).frame(opened);

    Symbol panel;
    panel.add(view.backdrop({surroundings(), cupboardCarcass(camera, foot)},
                            dust({760, 100, 300, 300}, moonGlow, 14)));
    panel.add("mc3", clip);
    return panel;
}

const Export a3("VRN_1", "a3", closeUpOfCupboard);

} // namespace

Node cupboardCarcass(const Camera& camera, Position foot) {
    Random random("study cupboard");
    const Colour frame = tone(honeyOak, -.15);
    Node beading;
    for (double x : steps(-46, 46, 4))
        beading +=
            embossed([](Colour colour) { return scallop(colour).scaled(.11); }, honeyOak, .16).at(x, -75.6);
    // Fills the 7 units between the opening at 42 and the side at 49; mirroring supplies the left
    // one.
    const Node stile{plank(random, {42, -80, 7, 80}, frame),
                     line("M44.3 -70 V-14 M46.7 -70 V-14", ink, .6).opacity(.5)};
    const Node front{
        shape("M-49 -10 H49 V0 H38 Q36 -5 28 -4 Q10 -7 0 -3 Q-10 -7 -28 -4 Q-36 -5 -38 0 H-49Z", face(frame),
              .3),
        mirrored(stile),
        plank(random, {-halfWidth, -80, 2 * halfWidth, 6}, frame),
        beading,
        moulding({-halfWidth, -10}, 2 * halfWidth, {{2, 1}}, frame),
        moulding({-halfWidth, -height}, 2 * halfWidth, {{3, 3}, {1.6, 1.2}}, honeyOak),
    };
    // The interior precedes the front, so the stiles and rails cover its edges.
    return {
        contactShadow({halfWidth, 6}).at(camera.at(foot)),
        camera.recedingFaces(
            {foot.x - halfWidth - 2, foot.x + halfWidth + 2, 0, height, foot.z, foot.z + depth}, honeyOak),
        interior(random, camera, foot), front.at(camera.at(foot))};
}

Node candleOnShelf(const Camera& camera, Position foot) {
    // Kept apart from the interior, so the cupboard can also be drawn without it. The base is set
    // at shelf height, 8 behind the front.
    return Node{contactShadow(3.4), prop(Candle).scaled(.26).at(0, -13)}.at(
        camera.at({foot.x - 15, shelfHeight, foot.z + 8}));
}

Node scrollOnShelf(const Camera& camera, Position foot) {
    return Node{contactShadow({15, 2}), prop(Scroll).scaled(.4).at(0, -4)}.at(
        camera.at({foot.x + 12, -opening.bottom(), foot.z + 10}));
}

Node cupboardDoors(const Camera& camera, Position foot, double degrees) {
    // The left leaf lags a little: when the right one is at 112 degrees it is at 105.28. Each is
    // placed by its hinge, at one end of the opening.
    return {swungDoor(camera, doorLeaf(false), {foot.x + opening.x, 0, foot.z}, degrees * .94),
            swungDoor(camera, doorLeaf(true), {foot.x + opening.right(), 0, foot.z}, degrees)};
}

} // namespace level1::art::study
