// What stands in the hall, in centimetres.
#include "art/level1/cut_scenes/hall_furniture.h"

#include "art/level1/house/decay.h"
#include "art/level1/house/things.h"

namespace level1::art::cut_scenes {
namespace {

// Draws most pieces around an origin of their own, in centimetres with y negative upwards, and
// hallFurniture places them through the camera it is given. The staircase differs, as its treads
// are built in room coordinates. hallFlames returns the flames apart from the furniture and reuses
// tableFoot, tableHeight, sconce and wicks, so that they land on the candles.
constexpr Colour mahogany = "#74391f";
constexpr Position tableFoot{.x = -238, .z = 462}, sconce{.x = 290, .y = 226, .z = 498};
constexpr double tableHeight = 80;
// Flame points, used by candelabrum and candleFlames alike; a candle's foot lies 16 below its
// point, so the middle one stands at y = -34.
constexpr Point wicks[] = {{-13, -42}, {0, -50}, {13, -42}};

Node candelabrum() {
    Node branches{turned({{8, 0}, {2, 4}, {3.4, 10}, {1.4, 16}, {2, 32}}, metal()),
                  line("M-13 -26 Q-12 -14 0 -19 Q12 -14 13 -26", brass, 1.8)};
    for (Point wick : wicks)
        branches +=
            Node{unlitCandle(14).scaled(.7, 1), rect({-3.5, 0, 7, 2}, metal(), 1)}.at(wick + Point{0, 16});
    return branches;
}

Node candleFlames() {
    Node flames = halo({0, -48}, 80, 1.1);
    for (Point wick : wicks)
        flames += flame().scaled(.55).at(wick);
    return flames;
}

Node longCaseClock(Random& random) {
    Node dial = dot({}, 16, "#e8dcc0").stroked(brass, 2);
    for (double angle : steps(0, 330, 30))
        dial += line("M0 -13 v3.4", ink, 1).rotated(angle);
    // The long hand is 12 degrees short of upright, or two minutes, and the short one points
    // straight up: two minutes to twelve.
    dial += line("M-2.6 -12 L0 0 L0 -8", ink, 1.1);
    return {
        contactShadow(30),
        plank(random, {-20, -176, 40, 130}, mahogany),
        rect({-12, -164, 24, 100}, "#1c1014", 12).stroked(brass, 1.2),
        line("M0 -162 V-90", brass, 1.2),
        dot({0, -86}, 8, ball(brass)),
        plank(random, {-27, -52, 54, 52}, mahogany),
        fieldedPanel(random, {-20, -44, 40, 34}, mahogany),
        moulding({-24, -57}, 48, {{3, 0}, {3, 4}}, mahogany),
        shape("M-28 -178 V-228 Q-14 -228 -8 -244 L0 -236 L8 -244 Q14 -228 28 -228 V-178Z", face(mahogany)),
        moulding({-26, -180}, 52, {{4, 4}, {4, -2}}, mahogany),
        dial.at(0, -205),
        mirrored(turned({{2.6, 0}, {1.8, 4}, {1.8, 40}, {2.8, 44}}, metal()).at(24, -181)),
        turned({{2, 0}, {4, 6}, {1, 10}, {0, 17}}, metal()).at(0, -237)};
}

Node consoleTable(Random& random) {
    // The leg is 66 high and the board's lower edge is at 77 - 13 = 64, so the two overlap and no
    // gap shows.
    const Node leg = turned({{2, 0}, {3.4, 5}, {2, 10}, {4.6, 52}, {2.4, 58}, {4, 66}}, tube(mahogany));
    return {contactShadow(48),
            mirrored(leg.at(40, 0)),
            plank(random, {-45, -77, 90, 13}, mahogany),
            acanthusScroll(brass).scaled(.42).at(0, -69),
            moulding({-45, -tableHeight}, 90, {{4, 5}}, mahogany),
            candelabrum().at(0, -tableHeight)};
}

/// A cut-paper likeness in an oval frame.
Node likeness(double size) {
    const Path profile =
        "M-15 27 Q-14 16 -5 13 L-4 6 Q-10 2 -10 -6 Q-17 -8 -15 -15 Q-11 -20 -6 -16 Q4 -21 9 -11 L9.5 -6 "
        "L12.5 -1 L10 0 L10 3 L8.5 7 L3.5 8 L4 14 Q13 19 13 27Z";
    const Node frame{ovalLine({}, {25, 33}, brass, 6), acanthusScroll(brass).scaled(.42).at(0, -37)};
    return Node{oval({}, {24, 32}, ball("#cdb88c")), fill(profile, ink),
                frame.filtered(relief({.softness = 1}))}
        .filtered(castShadow({}))
        .scaled(size);
}

Node staircase(Random& random, const Camera& camera) {
    constexpr double going = 25, rise = 19, foot = 172, front = 400, back = 500;
    constexpr int stairs = 10;
    Node treads, side;
    for (int stair = 0; stair < stairs; ++stair) {
        // Step 0 starts at x = 172 with its top at 19; step 9 starts at 397 with its top at 190.
        const double x = foot + stair * going, top = (stair + 1) * rise;
        // The carpet is half a centimetre proud of the oak and stops 18 and 16 short of its ends,
        // leaving bare wood on both sides.
        treads += Node{
            camera.recedingFaces({x, x + going, top - rise, top, front, back}, oak),
            camera.recedingFaces({x - .5, x + going, top - rise, top + .5, front + 18, back - 16}, wine)};
        // The panel is top - 38 high, which is -19 on step 0 and 0 on step 1, so panels begin with
        // step 2, where it is 19.
        side += Node{plank(random, {x, -top, going, top}, tone(walnut, -.1)),
                     plank(random, {x - 3, -top - 1, going + 3, 4}, oak),
                     stair > 1 ? fieldedPanel(random, {x + 3, 24 - top, going - 6, top - 38}, walnut, 1.2)
                               : Node(),
                     plank(random, {x, -9, going, 9}, tone(walnut, -.3)),
                     curl(tone(brass, -.2)).scaled(.42).at(x + 2, -top + 11)};
        // .76 is rise / going, which makes the baluster tops follow the rail: on step 0, at along
        // = 18.5, the top is 20 + 76 + 14.06 = 110.06 above the floor, just where the rail runs.
        // It has to change with rise or going.
        for (double along : {6., 18.5})
            side +=
                turned({{2.2, 0}, {2.2, 12}, {1.2, 15}, {3, 28}, {1.2, 56}, {2, 60}, {1.6, 76 + along * .76}},
                       tube(oak))
                    .at(x + along, -top - 1);
    }
    const Path rail = segment({foot, -96}, {foot + stairs * going, -96 - stairs * rise});
    side += Node{
        line(rail, ink, 8), line(rail, mahogany, 6.6), line(rail, tone(mahogany, .5), 1.2).at(0, -2),
        turned(
            {{9, 0}, {9, 30}, {5, 35}, {8, 52}, {4.6, 84}, {8, 88}, {8, 106}, {3, 109}, {9, 118}, {0, 129}},
            tube(mahogany))
            .at(foot - 3, 0)};
    return {treads, Node{glow({300, 0}, {190, 14}, black, .9), side}.at(camera.at({.z = front}))};
}

Node aspidistra(Random& random) {
    Node plant;
    // Widest leans first, so that the more upright blades cover them; a negative lean also flips
    // the blade.
    for (double lean : {-62, 64, -40, 44, -22, 25, -6, 10}) {
        const Node blade{shape("M0 0 Q-1 -14 -5 -26 Q-9 -48 3 -66 Q10 -44 5 -26 Q1 -14 0 0Z",
                               tube(tone("#2c4c38", random.spread(.2))), .3),
                         line("M0 0 Q0 -36 3 -64", "#6c8c68", .4)};
        plant += blade.scaled(lean < 0 ? -1 : 1, random.between(.8, 1.1)).rotated(lean).at(0, -92);
    }
    // The blades are rooted at 92, under the pot's rim at 67 + 28 = 95, and the pot comes after
    // them to hide the roots.
    return {plant, lathed({{15, 0}, {6, 8}, {4, 58}, {15, 66}}, mahogany, .1, tube),
            lathed({{8, 0}, {17, 12}, {14, 24}, {17, 28}}, brass, .1).at(0, -67)};
}

} // namespace

Node hallFurniture(const Camera& camera) {
    Random random("hall furniture");
    // Runs from the things on the back wall to the plant nearest the eye, so that nearer pieces
    // cover farther ones. The pieces that take random share one stream, so adding or reordering
    // them changes those that come after.
    return {
        likeness(1.15).at(camera.at({-246, 218, 499})),
        likeness(.7).rotated(7).at(camera.at({214, 270, 499})),
        likeness(.8).scaled(-1, 1).at(camera.at({356, 316, 499})),
        Node{shape("M-13 0 H13 Q10 6 5 8 Q4 18 0 22 Q-4 18 -5 8 Q-10 6 -13 0Z", metal(), .3), candelabrum()}
            .filtered(castShadow({}))
            .at(camera.at(sconce)),
        cobweb(random).scaled(-1, 1).at(camera({400, 378, 500})),
        consoleTable(random).at(camera.at(tableFoot)),
        longCaseClock(random).at(camera.at({.x = -318, .z = 440})),
        staircase(random, camera),
        aspidistra(random).at(camera.at({.x = -200, .y = -22, .z = 205}))};
}

Node hallFlames(const Camera& camera) {
    return {candleFlames().at(camera.at({tableFoot.x, tableHeight, tableFoot.z})),
            candleFlames().at(camera.at(sconce))};
}

} // namespace level1::art::cut_scenes
