// The patchwork quilt, and its close-up (a12): a corner is drawn back from the ivory button.
#include "art/level1/bedroom/plan.h"
#include "art/level1/props.h"
#include "art/level_kit/movement.h"

#include <cmath>

namespace level1::art::bedroom {
namespace {

/// The quilt's corner by the lamp, on the mattress in (x, z).
constexpr Point corner{-79, 138};
constexpr Point buttonSpot{-50, 125};
constexpr Colour lining = "#d8b878", binding = "#8a3444";

/// Quilting on the plain patches: an eight-point star sewn in running stitch.
Node quiltedStar(Colour thread) {
    Path star;
    for (int point = 0; point < 8; ++point) {
        const double inner = 45 * point + 22.5;
        star += Path(polar({1.6}, inner - 45))
                    .lineTo(polar({point % 2 ? 4.4 : 6}, inner - 22.5))
                    .lineTo(polar({1.6}, inner));
    }
    return Node{line(star, thread, .3).dashed({.6, .45}), ovalLine({}, {1.6}, thread, .3).dashed({.5, .4})}
        .scaled(1, -.8);
}

/// One padded diamond, plain or printed.
Node patch(Random& random, const Plane& top, Point centre, int row) {
    constexpr Colour prints[] = {"#b0606a", "#d6c4a0", "#4c7884", "#d6c4a0", "#b88c4c", "#d6c4a0"};
    const Colour colour = tone(prints[row % 6], random.between(-.16, .06));
    const Path diamond = "M0 -11 Q6.4 -6.4 11 0 Q6.4 6.4 0 11 Q-6.4 6.4 -11 0 Q-6.4 -6.4 0 -11Z";
    const Paint padding =
        radial({{0, white, .2}, {.5, plum, 0}, {1, plum, .6}}, {.centre = {.42, .6}, .radius = .6});
    const Node print = row % 2 ? stamp(posy(blush)).scaled(.36, -.42) : quiltedStar(tone(colour, .45));
    const Node stitches = line(diamond, tone(colour, .55), .2).dashed({.7, .6}).scaled(.84);
    return Node{fill(diamond, colour), print, stitches, fill(diamond, padding)}.at(top.at(centre));
}

Node patchwork(const Plane& top) {
    Random random("patchwork");
    Node patches;
    for (int row = 0; row < 14; ++row)
        for (double x : steps(-88 + row % 2 * 11, 88, 22))
            patches += patch(random, top, {x, corner.y + 2 - row * 11}, row);
    return patches;
}

/// The crease along which the corner is turned, and where the corner has got to.
struct Fold {
    Point onHead, onSide;
    Position tip;

    explicit Fold(double turned) {
        const double along = std::lerp(24, 80, turned), down = std::lerp(21, 48, turned);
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
    const Node satin{fill(outline, face(lining)), shading.filtered(blur(unit * 1.1, .2)).clipped(outline)};
    const Node edge{line(hem, tone(binding, -.35), 3 * unit),
                    line(hem, binding, 2.2 * unit).at(0, -.3 * unit),
                    line(hem, tone(binding, .5), .2 * unit).dashed({unit, unit})};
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
    constexpr Sight sight = closeOn({.subject = {-40, mattressTop, 110},
                                     .onStage = {570, 470},
                                     .scale = 7,
                                     .aside = 12,
                                     .above = 112,
                                     .distance = 150});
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
    const auto scene = [&](double turned, const Node& hidden = {}) {
        return Node{bed, hidden, quilt(sight, turned)}.filtered(weave());
    };
    const auto moment = [&](double turned, const Node& hidden = {}) {
        return Picture({lit(view.lightMap, scene(turned, hidden)), closeUpAir(lighting)}, reach);
    };
    Symbol stages(drawnBack);
    stages.label("a1", 1).label("a2", drawnBack);
    stages.flipbook(2, drawnBack - 1, 8, [&](double share) {
        return moment(level_kit::smooth(.14 + .76 * share), button(sight)).withDetail(.7);
    });
    stages.add(moment(1)).frame(drawnBack);
    stages.touch(Rect{250, 300, 640, 340}).frame(1);
    const Point spot = sight.level(mattressTop)(buttonSpot);
    stages.add("obj12", view.thing(button(sight), {spot.x - 55, spot.y - 55, 110, 100})).frame(drawnBack);

    Symbol panel;
    panel.add(view.backdrop(scene(0), closeUpAir(lighting)));
    panel.add("mc12", stages);
    return panel;
}

const Export a12("VRN_1", "a12", closeUp);

} // namespace

Node quilt(const Sight& sight, double turned) {
    const Plane top = sight.level(mattressTop);
    const Fold fold(turned);
    const double unit = sight.scale(corner.y);
    const Point farCorner{-corner.x, corner.y};
    std::vector<Point> waves{fold.onHead};
    for (double x : steps(corner.x, farCorner.x, 2))
        if (x > fold.onHead.x)
            waves.push_back({x, corner.y + .9 * sine(7 * x)});
    const Path headHem = polyline(waves);
    const Path outline =
        top(Path(headHem).lineTo({farCorner.x, 0}).lineTo({corner.x, 0}).lineTo(fold.onSide).close());
    const Node roundedEdges = line(outline, plum, 9 * unit).opacity(.5).filtered(blur(2.5 * unit, .1));
    const Node spread = Node{fill(outline, binding), patchwork(top), roundedEdges}.clipped(outline);
    return {line(outline, plum, 4 * unit).opacity(.5).filtered(blur(1.4 * unit, .1)), spread,
            line(top(headHem), tone(binding, -.3), 3 * unit),
            line(top(headHem), binding, 2 * unit).at(0, -.3 * unit), flap(sight, fold)};
}

} // namespace level1::art::bedroom
