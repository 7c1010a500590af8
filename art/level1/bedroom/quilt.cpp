// The patchwork quilt, and its close-up (a12): a corner is drawn back from the ivory button.
#include "art/level1/bedroom/plan.h"
#include "art/level1/props.h"
#include "art/level_kit/movement.h"

#include <cmath>

namespace level1::art::bedroom {
namespace {

/// The quilt's corner by the lamp, on the mattress in (x, z).
constexpr Point corner{-79, 138};
// In (x, z), 29 across from the corner and 13 down from it. The fully turned crease cuts 80 and 48
// off those two edges; 29/80 + 13/48 is about .63, under 1, so the button lies in the uncovered
// triangle. Moving it must keep that sum below 1.
constexpr Point buttonSpot{-50, 125};
constexpr Colour lining = "#d8b878", binding = "#8a3444";

/// Quilting on the plain patches: an eight-point star sewn in running stitch.
Node quiltedStar(Colour thread) {
    Path star;
    // Each round adds one separate point, from valley to tip to valley: point 0 runs through
    // -22.5, 0 and 22.5 degrees. Even points reach 6, odd ones 4.4.
    for (int point = 0; point < 8; ++point) {
        const double inner = 45 * point + 22.5;
        star += Path(polar({1.6}, inner - 45))
                    .lineTo(polar({point % 2 ? 4.4 : 6}, inner - 22.5))
                    .lineTo(polar({1.6}, inner));
    }
    return Node{line(star, thread, .3).dashed({.6, .45}), ovalLine({}, {1.6}, thread, .3).dashed({.5, .4})}
        .scaled(1, -.8);
}

/// Where the quilt lies, unrolled: across the mattress in (x, z), and on past its side edge or its foot (z
/// 0), down the side or the foot.
struct Surface {
    Plane top, flank, foot;
    /// x of the mattress's side edge; patches beyond it hang down the side.
    double edge;
    enum Part { onTop, downSide, downFoot } part;

    // Past an edge the excess becomes a drop: with the edge at -79, the spread point (-90, 100)
    // lands on the flank at z 100, 11 below the mattress top. On the foot, y -10 becomes 10 down.
    Point operator()(Point spread) const {
        if (part == downSide)
            return flank({spread.y, edge - spread.x});
        return part == downFoot ? foot({spread.x, -spread.y}) : top(spread);
    }
    // A diamond reaches 11 from its centre, so centres up to 11 beyond an edge still show. Such a
    // patch is drawn on both sides of the edge, each copy cut by its own outline, and the pattern
    // runs on unbroken.
    bool covers(Point patch) const {
        if (part == downSide)
            return patch.x < edge + 11;
        return patch.x > edge - 11 && (part == downFoot ? patch.y < 11 : patch.y > -11);
    }
    // Takes a step of one centimetre each way to find the local axes, so a small motif gets the
    // size and slant of its spot. Within the motif perspective is ignored, unlike in diamond().
    Placement at(Point spread) const {
        const Point landing = (*this)(spread);
        return {.xAxis = (*this)(spread + rightwards) - landing,
                .yAxis = (*this)(spread + downwards) - landing,
                .origin = landing};
    }
    /// A curved diamond, each of its curves pulled into perspective point by point.
    Path diamond(Point centre, double half) const {
        const auto corner = [&](double x, double z) { return (*this)(centre + Point{x, z}); };
        // For a half of 11, a straight side would have its middle at 5.5, 5.5; the control at 6.38
        // bows it out to 5.94, so neighbouring patches overlap slightly and leave no gaps.
        const double bow = half * .58;
        return Path(corner(0, -half))
            .curveTo(corner(bow, -bow), corner(half, 0))
            .curveTo(corner(bow, bow), corner(0, half))
            .curveTo(corner(-bow, bow), corner(-half, 0))
            .curveTo(corner(-bow, -bow), corner(0, -half))
            .close();
    }
};

/// One padded diamond, plain or printed, puffed up between its seams.
Node patch(const Surface& surface, Point centre, int row) {
    // Seeding from row and x, not from a shared generator, keeps a patch's shade the same at each
    // stage of the turning and on both sides of an edge.
    Random random("patch " + std::to_string(row) + " " + std::to_string(int(centre.x)));
    constexpr Colour prints[] = {"#b0606a", "#d6c4a0", "#4c7884", "#d6c4a0", "#b88c4c", "#d6c4a0"};
    const Colour colour = tone(prints[row % 6], random.between(-.16, .06));
    const Path outline = surface.diamond(centre, 11);
    const Paint padding = radial({{0, white, .22}, {.45, plum, 0}, {.85, plum, .35}, {1, plum, .65}},
                                 {.centre = {.42, .4}, .radius = .62});
    // The sheet's y grows away from the viewer, up the stage, so motifs take a negative y scale to
    // stand upright. Odd rows carry the posies, and the odd places in prints give them their pale
    // ground.
    const Node print = row % 2 ? stamp(posy(blush)).scaled(.36, -.42) : quiltedStar(tone(colour, .45));
    const Node stitches = line(surface.diamond(centre, 9.3), tone(colour, .55), .22).dashed({.7, .6});
    return Node{fill(outline, colour), print.at(surface.at(centre)), stitches, fill(outline, padding),
                line(outline, plum, .35).opacity(.35)};
}

Node patchwork(const Surface& surface, double last) {
    Node patches;
    // Rows run from the pillows towards the foot, 11 apart, odd ones shifted by 11 so that the
    // diamonds interlock. With last at 140 the sixteenth row centres on -25, enough to cover the
    // foot drop. Top and drops must pass the same last, or the pattern breaks at the edges.
    for (int row = 0; row < 16; ++row)
        for (double x : steps(-110 + row % 2 * 11, 88, 22))
            if (surface.covers({x, last - row * 11}))
                patches += patch(surface, {x, last - row * 11}, row);
    return patches;
}

/// The crease along which the corner is turned, and where the corner has got to.
struct Fold {
    Point onHead, onSide;
    Position tip;

    // Mirroring the corner in the crease would take a factor of 2; 1.8 stops a tenth short. Turned
    // 1 gives along 80, down 48 and reach about .794, so the tip lands near x -40.9, z 74.5, at
    // height 72. Halfway, the sine lifts it by a further 5. For turned from 0 to 1, along is at
    // least 3, so the divisor stays above zero.
    explicit Fold(double turned) {
        const double along = std::lerp(3, 80, turned), down = std::lerp(2.6, 48, turned);
        const double reach = 1.8 * along * down / (along * along + down * down);
        onHead = corner + Point{along, 0};
        onSide = corner - Point{0, down};
        tip = {corner.x + reach * down, mattressTop + 1 + 3 * turned + 5 * sine(180 * turned),
               corner.y - reach * along};
    }
};

Node flap(const Sight& sight, const Fold& fold) {
    const Plane top = sight.level(mattressTop);
    const double unit = sight.scale(fold.onSide.y);
    const Point head = top(fold.onHead), side = top(fold.onSide), tip = sight(fold.tip);
    const Point roll = Point{-.04, -.07} * distance(head, side), middle = between(head, side);
    const auto hemTo = [&](Path from, Point start, Point end) {
        // The negative share pushes the first control away from the crease's middle while the
        // second is drawn in, which gives the hem a slight S.
        return from.curveTo(between(between(start, end, .3), middle, -.12),
                            between(between(start, end, .7), middle, .16), end);
    };
    const Path hem = hemTo(hemTo(Path(head), head, tip), tip, side);
    const Path outline = Path(hem).curveTo(side + roll, head + roll, head).close();
    Node shading;
    for (double share : steps(.14, .9, .145)) {
        const Path seam =
            Path(between(side, head, share) + roll)
                .curveTo(between(side, head, share), between(tip, between(side, head, share), .25));
        shading += line(seam, plum, 1.5 * unit).opacity(.3);
    }
    shading += line(segment(side + roll, head + roll), plum, 6 * unit).opacity(.55);
    shading += line(segment(side, head), white, 3 * unit).opacity(.5);
    // Blurred first, then clipped: in the other order the blur would smear past the satin's edge.
    const Node satin{fill(outline, face(lining)), shading.filtered(blur(unit * 1.1, .2)).clipped(outline)};
    const Node edge{line(hem, tone(binding, -.35), 3 * unit),
                    line(hem, binding, 2.2 * unit).at(0, -.3 * unit),
                    line(hem, tone(binding, .5), .2 * unit).dashed({unit, unit})};
    // The shadow moves off as the tip rises: lift is 7.5 at turned .5 and 4 at 1, so the offset
    // goes from 3.75 by 6 centimetres back to 2 by 3.2.
    const double lift = fold.tip.y - mattressTop;
    return Node{satin, edge}.filtered(
        castShadow({.offset = Point{.5, .8} * (lift * unit), .softness = 1.6 * unit, .strength = .55}));
}

Node handkerchief(const Sight& sight) {
    const Path outline = "M-13 -7 Q-2 -10 9 -9 Q13 -1 13 8 Q0 11 -11 10 Q-11 1 -13 -7Z";
    return Node{glow({1, -1}, {20, 15}, black, .45), lace(outline, 2.4), fill(outline, face("#30507c")),
                line(outline, gold, .25).scaled(.86)}
        .at(sight.level(mattressTop).at(buttonSpot));
}

Node button(const Sight& sight) {
    return Node{glow({1, 1.6}, {8, 6}, black, .9), prop(IvoryButton).scaled(.11, .095)}.at(
        sight.at({buttonSpot.x, mattressTop + 1, buttonSpot.y}));
}

Symbol closeUp() {
    // Low and off the lamp side of the foot, so that the rows shrink towards the pillows and the quilt is
    // seen to hang down the side.
    constexpr Sight sight = closeOn({.subject = {-40, mattressTop, 100},
                                     .onStage = {640, 340},
                                     .scale = 5.6,
                                     .aside = -70,
                                     .above = 48,
                                     .distance = 240});
    constexpr Lighting lighting{.lamp = {230, 200},
                                .lampStrength = .7,
                                .moon = {1060, 330},
                                .moonStrength = .8,
                                .focus = {560, 440},
                                .focusColour = "#746450"};
    constexpr Rect reach{170, 270, 760, 424};
    constexpr int drawnBack = 22;
    const level_kit::View view = closeUpView(lighting);
    const Sight room = roomFrom(sight, bedFoot);
    const Node bedside{wallBehind(room), nightstand(room.from(nightstandFoot).from({.x = 8}))};
    const Node bed{setBack(bedside), bedHead(sight), handkerchief(sight)};
    // What is passed as hidden goes over the bed and under the quilt, so it is uncovered as the
    // corner turns.
    const auto scene = [&](double turned, const Node& hidden = {}) {
        return Node{bed, hidden, quilt(sight, turned)}.filtered(weave());
    };
    const auto moment = [&](double turned, const Node& hidden = {}) {
        // The picture is limited to reach and the backdrop's made quilt shows around it, so
        // whatever moves must stay inside.
        return Picture({lit(view.lightMap, scene(turned, hidden)), closeUpAir(lighting)}, reach);
    };
    Symbol stages(drawnBack);
    stages.label("a1", 1).label("a2", drawnBack);
    // Frame 1 gets no picture, so the backdrop's made quilt shows. Frames 2 to 21 turn the corner
    // with the button painted in; for share from 0 to 1 the value to be eased runs from .14 to .9,
    // leaving both end states to the stills.
    stages.flipbook(2, drawnBack - 1, 8, [&](double share) {
        return moment(level_kit::smooth(.14 + .76 * share), button(sight)).withDetail(.7);
    });
    // The still leaves the button out, because obj12 puts it there as a thing of its own in this
    // frame; painted in as well, it would be drawn twice.
    stages.add(moment(1)).frame(drawnBack);
    stages.touch(Rect{330, 250, 600, 330}).frame(1);
    const Point spot = sight.level(mattressTop)(buttonSpot);
    stages.add("obj12", view.thing(button(sight), {spot.x - 55, spot.y - 55, 110, 100})).frame(drawnBack);

    Symbol panel;
    panel.add(view.backdrop(scene(0), closeUpAir(lighting)));
    panel.add("mc12", stages);
    return panel;
}

const Export a12("VRN_1", "a12", closeUp);

} // namespace

/// Where the quilt rolls over the mattress's side and hangs down it, its hem swinging a little.
Node sideDrop(const Surface& surface, const Fold& fold, double unit) {
    // The drop starts 3 short of where the crease meets the side, so it shortens as the corner
    // turns: from z 132.4 when made to 87 when fully drawn.
    const double head = fold.onSide.y - 3;
    Path hem(Point{head, 0});
    hem.lineTo({head - 3, 24});
    for (double z : steps(head - 6, -2, 6))
        hem.curveTo({z + 3, 25.5 + 1.6 * sine(40 * z)}, {z, 24 + sine(40 * z + 90)});
    const Path outline = surface.flank(Path(hem).lineTo({-2, 0}).close());
    const Paint rollingOver = linear({{0, white, .16}, {.08, plum, 0}, {.5, plum, .3}, {1, plum, .55}});
    const Node spread{fill(outline, binding), patchwork(surface, corner.y + 2), fill(outline, rollingOver)};
    return {spread.clipped(outline),
            line(outline, plum, 3 * unit).opacity(.4).filtered(blur(1.2 * unit, .1))};
}

/// Where the quilt rolls over the foot of the mattress and hangs a hand's breadth down it.
Node footDrop(const Surface& surface, double unit) {
    Path hem(Point{corner.x, 0});
    hem.lineTo({corner.x, 14});
    // The far side is taken as -corner.x, which counts on a mattress centred on x 0, as turnDown()
    // and quilt() do too.
    for (double x : steps(corner.x + 6, -corner.x, 6))
        hem.curveTo({x - 3, 15.2 + 1.2 * sine(37 * x)}, {x, 14 + .8 * sine(37 * x + 90)});
    const Path outline = surface.foot(Path(hem).lineTo({-corner.x, 0}).close());
    // It turns away from the lamp, darker as it falls, with a soft light along the rolled edge.
    const Paint rollingOver = linear({{0, white, .3}, {.12, white, 0}, {.3, plum, .25}, {1, plum, .7}});
    const Node spread{fill(outline, binding), patchwork(surface, corner.y + 2), fill(outline, rollingOver)};
    const Path edge = surface.foot(segment({corner.x, .6}, {-corner.x, .6}));
    return {spread.clipped(outline), line(edge, white, 2.4 * unit).opacity(.3).filtered(blur(1.4 * unit, .2)),
            line(outline, plum, 3 * unit).opacity(.4).filtered(blur(1.2 * unit, .1))};
}

/// The top is turned down over itself under the pillows, showing its lining, with a soft roll.
Node turnDown(const Plane& top, const Fold& fold, double unit) {
    // The band lies between z 131 and 141 and starts level with the crease's head end: x -76 when
    // made, 1 when fully drawn. The drawn-back part thus loses its turn-down.
    const double from = std::max(corner.x + 1, fold.onHead.x), roll = corner.y + 3, hem = corner.y - 7;
    Path near(Point{from, hem});
    for (double x : steps(from + 8, -corner.x, 8))
        near.curveTo({x - 4, hem - .9 + .8 * sine(11 * x)}, {x, hem + .5 * sine(11 * x)});
    const Path band = top(Path(near).lineTo({-corner.x, roll}).lineTo({from, roll}).close());
    const Colour reverse = mix(lining, "#e8dcc8", .6);
    const Paint satin =
        linear({{0, tone(reverse, -.35)}, {.3, tone(reverse, .2)}, {.6, reverse}, {1, tone(reverse, -.45)}});
    const Node lip{fill(band, satin), line(top(near), tone(binding, -.3), 3 * unit),
                   line(top(near), binding, 2 * unit).at(0, -.3 * unit),
                   line(top(near), tone(binding, .5), .2 * unit).dashed({unit, unit})};
    return lip.filtered(castShadow({.offset = {0, 1.6 * unit}, .softness = 1.6 * unit, .strength = .5}));
}

Node quilt(const Sight& sight, double turned) {
    const Plane top = sight.level(mattressTop);
    const Fold fold(turned);
    const double unit = sight.scale(corner.y);
    const Surface onTop{top, sight.plane({.x = corner.x, .y = mattressTop}, {.z = 1}, {.y = -1}),
                        sight.plane({.y = mattressTop}, {.x = 1}, {.y = -1}), corner.x, Surface::onTop};
    Surface down = onTop, overFoot = onTop;
    down.part = Surface::downSide;
    overFoot.part = Surface::downFoot;
    // Closing the path runs back along the crease from onSide, which cuts the turned corner out
    // and lets the bed show through.
    const Path outline = top(Path(Point{fold.onHead.x, corner.y + 3})
                                 .lineTo({-corner.x, corner.y + 3})
                                 .lineTo({-corner.x, 0})
                                 .lineTo({corner.x, 0})
                                 .lineTo(fold.onSide)
                                 .close());
    const Node roundedEdges = line(outline, plum, 9 * unit).opacity(.4).filtered(blur(2.5 * unit, .1));
    const Node spread =
        Node{fill(outline, binding), patchwork(onTop, corner.y + 2), roundedEdges}.clipped(outline);
    // Painted upwards: the drops, the shade at the edge, the top, the turned band, then the flap
    // over them all. At turned 0 the cut corner is just 3 by 2.6, and up to .05 no flap is drawn.
    // The foot drop takes its scale at z 0, nearer the viewer than the corner.
    return {sideDrop(down, fold, unit),
            footDrop(overFoot, sight.scale(0)),
            line(outline, plum, 4 * unit).opacity(.4).filtered(blur(1.4 * unit, .1)),
            spread,
            turnDown(top, fold, unit),
            turned > .05 ? flap(sight, fold) : Node{}};
}

} // namespace level1::art::bedroom
