// Home: the restorer carries the box from the van to the workshop door.
#include "art/level1/cut_scenes/cast.h"
#include "art/level1/cut_scenes/lane.h"
#include "art/level1/cut_scenes/paving.h"
#include "art/level1/cut_scenes/shots.h"
#include "art/level1/house/decay.h"
#include "art/level1/props/things.h"

namespace level1::art::cut_scenes {
namespace {

// Builds the street at night and plays the walk from the van through the shop door. The houses are
// painted under one night light, and the bright windows, lamp and reflections go on top; the door,
// the light it lets out, the box and the walker are layers of their own. Walls stand on pavement,
// and the road begins just below kerb. The frame reachesDoor ties the door, the walk and the sound
// t2 together.
constexpr double pavement = 560, kerb = 592;
constexpr Colour timber = "#4a3026", shopPaint = "#2f6a5c", gilt = "#e0b458";
constexpr Rect shopWindow{560, 384, 250, 126}, doorway{856, 372, 84, 188};
constexpr Point streetLamp{1108, 318};
constexpr int reachesDoor = 56;

Node casement(Rect area, const Paint& glass) {
    Path bars;
    for (double across : {1 / 3., 2 / 3.})
        (bars += segment(area.point(across, 0), area.point(across, 1))) +=
            segment(area.point(0, across), area.point(1, across));
    return {rect(area, glass), line(bars, "#2a1c1c", 2), rectLine(area, "#2a1c1c", 3)};
}

Node darkWindow(Random& random, Rect area) {
    // The slats are one upright line, 13 wide, broken into dashes 1.2 long. The shutter is 20
    // wide, so setting it 26 to the left leaves the same gap of 6 as on the right, 1 clear of the
    // surround.
    const Node shutter{
        block({0, 0, 20, area.height}, "#56708a"),
        line(segment({10, 6}, {10, area.height - 4}), ink, 13).dashed({1.2, 4}).squareEnded().opacity(.6)};
    return {block(area.inset(-5), "#c8bca4"),
            casement(area, linear({{0, "#7fa0c8"}, {.6, "#283458"}}, {.6, 1})),
            shutter.at(area.x - 26, area.y),
            shutter.at(area.right() + 6, area.y),
            foliage(random, area.point(.5, 1), {area.width * .6, 9}, "#2c5030"),
            motes(random, {area.x, area.bottom() - 9, area.width, 10},
                  {.count = 26, .colour = "#ff6070", .radius = 3.4}),
            block({area.x - 5, area.bottom() + 4, area.width + 10, 11}, timber)};
}

Node frontDoor() {
    constexpr Colour paint = "#4a3c58";
    Node leaf{shape("M-42 0 V-146 A42 36 0 0 1 42 -146 V0Z", face(stone)),
              shape("M-32 -146 A32 27 0 0 1 32 -146Z", "#283458"),
              line("M0 -146 V-172 M0 -146 L-22 -165 M0 -146 L22 -165", stone, 2),
              block({-32, -141, 64, 135}, paint)};
    for (double y : {-132, -68})
        leaf += mirrored(panel({4, y, 22, 52}, paint, 2));
    return {leaf, dot({0, -74}, 3.4, ball(brass)), block({-48, -7, 96, 9}, stone)};
}

Node brickHouse(Random& random, Rect front, Colour brick) {
    // The corners go round from the upper left, and the eaves stand out 10 on both sides. The roof
    // is painted after the chimney and hides its lowest 26.
    const Quad roof{front.point(0, 0) + Point{24, -78}, front.point(1, 0) + Point{-24, -78},
                    front.point(1, 0) + Point{10, 0}, front.point(0, 0) - Point{10, 0}};
    const Rect stack{front.x + 50, front.y - 122, 40, 70};
    // The lower moulding at 368 and the lower window at 412 are fixed heights, while the upper
    // windows follow front.y. Houses of different height thus agree at street level, provided that
    // front ends at pavement: 230 + 330 and 190 + 370 are both 560.
    Node dwelling{coursed(random, corners(stack), {13, 6}, brick),
                  moulding(stack.point(0, 0), stack.width, {{6, 4}}, stone),
                  coursed(random, corners(front), {17, 7}, brick),
                  coursed(random, roof, {14, 9}, "#5c5864"),
                  moulding(front.point(0, 0), front.width, {{6, 12}, {6, 4}}, stone),
                  moulding({front.x, 368}, front.width, {{7, 0}}, stone)};
    for (double x : steps(front.x + 50, front.right() - 90, 130))
        dwelling += darkWindow(random, {x, front.y + 36, 52, 76});
    const Path drainpipe = segment(front.point(1, 0) + Point{-22, 8}, front.point(1, 1) - Point{22, 0});
    // The shading lies over the windows and door but under the drainpipe, whose brackets are a
    // wider line in short dashes.
    return {dwelling,
            darkWindow(random, {front.x + 50, 412, 52, 76}),
            frontDoor().at(front.x + 196, pavement),
            rect(front, linear({{0, ink, .55}, {.14, ink, 0}, {.8, ink, 0}, {1, ink, .5}})),
            line(drainpipe, ink, 10).opacity(.4).at(3, 0),
            line(drainpipe, iron, 6),
            line(drainpipe, iron, 10).dashed({4, 70}).squareEnded()};
}

Node timberedStorey(Random& random) {
    const Path gable = "M506 336 V178 L750 26 L994 178 V336Z";
    Path frame = "M506 182 H994 M506 300 H994 M620 108 H880 M750 30 V108 M512 300 L580 184 M988 300 L920 184 "
                 "M660 182 L700 108 M840 182 L800 108";
    // The posts leave room for the windows: with its shutters the left one reaches from 586 to
    // 688, between the posts at 584 and 690, and the right one from 812 to 914, between 810 and
    // 916.
    for (double x : {512, 584, 690, 810, 916, 988})
        frame += segment({x, 182}, {x, 336});
    for (double x : steps(512, 940, 59.5))
        frame += Path(Point{x, 334}).curveTo({x + 30, 280}, {x + 59, 334});
    const Path verge = "M484 192 L750 22 L1016 192";
    // The clip holds the verge's wide shadow and the ends of the timbers within the wall. The
    // verge itself comes later and unclipped, because it overhangs the wall by 22 on each side.
    return {fill(gable, "#d8c8a4").filtered(grain({.frequency = {.2, .2}, .strength = .16})),
            Node{line(frame, timber, 10).squareEnded().filtered(uprightWood()).filtered(castShadow({})),
                 line(verge, ink, 50).opacity(.5).filtered(blur(8, .2))}
                .clipped(gable),
            darkWindow(random, {612, 204, 50, 74}),
            darkWindow(random, {838, 204, 50, 74}),
            line(verge, timber, 13).dotted(14).at(0, 12),
            line(verge, tone(timber, .1), 15),
            line(verge, "#8890a8", 5).at(0, -9)};
}

Node shopFront(Random& random) {
    // The shop is 460 wide under a storey of 488, which therefore juts out 14 on each side.
    Node front = rect({520, 336, 460, pavement - 336}, shopPaint);
    for (double x : steps(shopWindow.x, shopWindow.right() - 60, 84))
        front += panel({x, 522, 80, 32}, shopPaint);
    // The pilasters frame what litWindows paints later: the window from 560 to 810 fits between
    // the first two, the doorway from 856 to 940 between the last two. A change to shopWindow or
    // doorway has to move them too.
    for (double x : {522, 820, 950})
        front += Node{block({x, 366, 28, 194}, shopPaint), panel({x + 5, 384, 18, 130}, shopPaint, 2),
                      palmette(gilt).scaled(.5).at(x + 14, 376)};
    const Node sign{line("M0 0 H-92 M0 30 Q-20 4 -60 0 M-74 0 v14 M-26 0 v14", ink, 3.4),
                    oval({-50, 50}, {36, 40}, face(wine)).stroked(gilt, 3),
                    chairOutline(gilt).scaled(.62).at(-50, 78)};
    return {front,
            block({514, 338, 472, 28}, tone(shopPaint, -.3)),
            acanthusScroll(gilt).scaled(1.5, .8).at(750, 354),
            mirrored(curl(gilt).scaled(1.6, .8).at(96, 0)).at(750, 354),
            moulding({506, 330}, 488, {{5, 8}, {5, 2}}, timber),
            moulding(shopWindow.point(0, 1), shopWindow.width, {{7, 8}}, shopPaint),
            sign.at(506, 268),
            vine(random, {{992, 190}, 26}),
            vine(random, {{1004, 340}, 20})};
}

Node footway(Random& random) {
    return {
        coursed(random, {{-40, pavement}, {1320, pavement}, {1400, kerb}, {-120, kerb}}, {70, 10}, "#8c8c94"),
        rect({0, pavement, 1280, 12}, linear({{0, ink, .7}, {1, ink, 0}})),
        coursed(random, corners({0, kerb, 1280, 10}), {64, 10}, "#5c5c68")};
}

Node litWindows() {
    const Paint warmth =
        radial({{0, "#fff0b8"}, {.55, "#f4ac50"}, {1, "#a85024"}}, {.centre = {.5, .3}, .radius = .75});
    constexpr Colour ware = "#5a2814";
    const Node wares{chairOutline(ware).scaled(.95).at(-78, 0),
                     rect({-30, -58, 70, 5}, ware),
                     line("M5 -54 V-16 M-16 0 Q0 -6 5 -18 Q10 -6 26 0", ware, 5),
                     turned({{6, 0}, {12, 14}, {4, 26}, {8, 32}}, ware).at(4, -58),
                     fill("M66 0 V-30 H71 V-78 H65 V-102 Q84 -122 103 -102 V-78 H97 V-30 H102 V0Z", ware),
                     dot({84, -93}, 11, "#e8a858")};
    // The bars come after the wares and so stand before them; they cut the window into panes of 50
    // by 42.
    Path bars;
    for (double across : steps(0, 1, .2))
        bars += segment(shopWindow.point(across, 0), shopWindow.point(across, 1));
    for (double down : steps(0, 1, 1 / 3.))
        bars += segment(shopWindow.point(0, down), shopWindow.point(1, down));
    return {rect(shopWindow, warmth),
            wares.at(shopWindow.point(.5, 1)),
            line(bars, "#14261f", 3),
            rect(doorway, warmth),
            casement({722, 122, 56, 50}, warmth),
            halo({750, 148}, 80, .6),
            halo(shopWindow.centre(), 260, .55)};
}

Node streetLight() {
    return {rect(stage, "#28304e"), glow({480, 120}, {640, 300}, "#506c98", .8),
            glow({720, 500}, {420, 240}, "#b07838", .9).screened(),
            glow(streetLamp + Point{0, 70}, {290, 340}, "#b88040", .9).screened(), vignette(stage, .6)};
}

Picture street() {
    Random random("street");
    const Lane lane = laneIntoTown(random);
    // The order sets the depth: the blurred dark rectangle falls on the lane and the two
    // neighbours, but the shop comes after it and stays clear. It reaches 20 past the gable on the
    // left and 32 on the right.
    const Node houses{lane.built,
                      brickHouse(random, {-236, 230, 296, 330}, "#9a8878"),
                      brickHouse(random, {976, 190, 330, 370}, "#96604c"),
                      rect({486, 200, 540, 360}, ink).opacity(.6).filtered(blur(14, .2)),
                      timberedStorey(random),
                      shopFront(random),
                      footway(random)};
    // The houses go through lit; the bright windows and what glows in the lane are added after it,
    // so the night colours don't dim them.
    return {Node{nightSky({190, 96}, 50), lit(streetLight(), houses), lane.glowing, litWindows(),
                 cobbles(random.fork("road"), kerb + 10, 6, "#1c2440", "#3c486c"),
                 // The shop window lights the pavement before it and shines again in the wet road.
                 glow({685, 572}, {230, 36}, lamplight, .9).screened(),
                 glow({690, 640}, {170, 70}, lamplight, .5).screened(),
                 wetGleam(random, {690, kerb + 12}, {130, 130}, lamplight),
                 wetGleam(random, {690, kerb + 14}, {150, 120}, "#ffe0a0"),
                 wetGleam(random, {streetLamp.x, kerb + 12}, {44, 130}, lamplight),
                 wetGleam(random, {streetLamp.x, kerb + 12}, {30, 150}, "#ffe0a0"),
                 lampPost().at(streetLamp.x, kerb - 6), halo(streetLamp, 190, 1.2),
                 parkedVan().scaled(.98).at(250, 664), mist(random, {0, 570, 1280, 50}, 12, .13),
                 vignette(stage, .75)},
            stage};
}

/// Hinged on its right edge, at the origin.
Picture shopDoor() {
    const Rect area{-doorway.width, 0, doorway.width, doorway.height};
    const Colour paint = tone(shopPaint, -.3);
    return Node{block(area, paint), casement({-70, 16, 56, 76}, radial({{0, "#ffd888"}, {1, "#c06c2c"}})),
                panel({-70, 116, 56, 58}, paint), dot({-76, 104}, 4, ball(brass))};
}

Key carrier(int frame) {
    // The step inside starts when the door is fully open, at frame 68 with x = 848, and ends at
    // frame 86 with x = 911, within the doorway. The feet rise from 582 to 562 while the figure
    // shrinks, so it seems to go deeper into the picture.
    const double entering = glide(frame, reachesDoor + 12, reachesDoor + 30);
    return {.x = 610 + 3.5 * frame, .y = 582 - 20 * entering, .scale = .98 - .06 * entering};
}

} // namespace

void carryBoxIn(Shot& shot) {
    // The camera is held inside the set: at zoom 1 the centre stays at 640 whatever is asked, and
    // at 1.14 the 800 and 420 become about 719 and 404.
    shot.pan({{600, 360}, 1}, {{800, 420}, 1.14});
    shot.add(street());
    const auto opened = [](int frame) { return glide(frame, reachesDoor - 8, reachesDoor + 12); };
    // The width falls from 84 to about 12 between frames 48 and 68 and uncovers the bright doorway
    // already painted in street. The door's origin is its right edge, so that edge stays at 940.
    shot.add(shopDoor(), [&](int frame) {
        return Key{.x = doorway.right(), .y = doorway.y, .scaleX = 1 - .86 * opened(frame)};
    });
    const Node spill{fill("M856 560 H940 L990 640 H800Z", linear({{0, lamplight, .55}, {1, lamplight, 0}}))
                         .filtered(blur(4)),
                     halo(doorway.centre(), 170, .6)};
    shot.add(Picture(spill).withDetail(.5), [&](int frame) { return Key{.alpha = opened(frame)}; })
        .additive();
    // The shadow and box share carrier with the walker, so they keep together, and come first so
    // that the walker is painted over them.
    shot.add(Node{glow({}, {56, 8}, black, .8), glow(carriedBox, {70}, violet, .6),
                  portrait(things::antiqueBox(), 18, .16).scaled(.44).at(carriedBox - Point{0, 10})},
             carrier);
    shot.addPoses(walkInProfile(true, 2.2), stride, carrier);
    shot.cue("ss6", 2);
    // This is the frame at which opened starts, and the two have to change together.
    shot.cue("t2", reachesDoor - 8);
    shot.fade(7, 8);
}

} // namespace level1::art::cut_scenes
