// Close-up a1: the cane, in a china stand between the curtain and the fireplace.
#include "art/level1/study/study.h"

namespace level1::art::study {
namespace {

// Builds a close-up panel of a china stand that holds a furled umbrella and a cane. Drawings start
// from the stand's foot, with height running towards negative y. caneStand paints the body, its
// blue decoration and the dark mouth, then puts the umbrella in; caneInStand draws the cane alone,
// so that closeUpOfStand can add it over the picture under its own name. Both pass through
// aboveRim, which cuts them along the near lip, so they must share one tilt, scale and foot.
constexpr Colour china = "#dfe4e2", cobalt = "#2c4a92";
constexpr double rimHeight = 52, rimRadius = 13.5, girth = 12;

/// A line round the stand at a height, as far as it shows.
Path band(double height, double tilt) {
    // Angles 0 to 180 trace the near half of an ellipse. With tilt .26 the middle hangs 12 * .26 =
    // 3.12 below the ends. The radius is girth, so a band only fits the straight part of the body,
    // heights 4 to 49.
    std::vector<Point> points;
    for (double angle : steps(0, 180, 10))
        points.push_back(polar({girth, girth * tilt}, angle) - Point{0, height});
    return polyline(points);
}

/// A motif painted round the stand, narrowing as the china curves away.
Node frieze(const Node& motif, double height, double stride, double tilt) {
    // Starting half a stride in keeps the row symmetrical: a stride of 60 gives 30, 90 and 150
    // degrees, where the sine squeezes the motif to half, full and half width.
    Node painted;
    for (double angle : steps(stride / 2, 179, stride))
        painted += motif.scaled(sine(angle), 1).at(polar({girth, girth * tilt}, angle) - Point{0, height});
    return painted;
}

Node decoration(double tilt) {
    // Painted china: sprays of cobalt blossom on curling stems.
    const Node spray{mirrored(curl(cobalt).scaled(.2).rotated(-68).at(.6, 8)), blossom(cobalt).scaled(.3),
                     blossom(cobalt).scaled(.16).at(4.6, 5.4), blossom(cobalt).scaled(.16).at(-4.6, 5.4)};
    // The lower sprays are flipped, so their side blossoms rise towards the row of dots while
    // those of the upper sprays hang down to it.
    Node blue{frieze(blossom(cobalt).scaled(.1), 44.4, 15, tilt), frieze(spray, 35, 60, tilt),
              frieze(spray.scaled(1, -1), 14, 60, tilt), frieze(dot({}, .7, cobalt), 24.5, 12, tilt)};
    // Lines at 47 and 42 enclose the blossom row at 44.4, those at 26 and 23 the dots at 24.5.
    for (double height : {47., 42., 26., 23., 6.})
        blue += line(band(height, tilt), cobalt, .55).squareEnded();
    return blue.opacity(.85);
}

/// What shows of something standing in the stand.
Node aboveRim(const Node& drawing, double tilt) {
    // The clip is a tall box whose lower edge follows the near lip. The arc runs right to left
    // between the two sides, so the outline never crosses itself. Its radius, 1.6 inside the rim,
    // matches the dark mouth in caneStand; change both together.
    std::vector<Point> outline{{60, -130}, {60, -rimHeight}};
    for (double angle : steps(0, 180, 10))
        outline.push_back(polar({rimRadius - 1.6, (rimRadius - 1.6) * tilt}, angle) - Point{0, rimHeight});
    outline.insert(outline.end(), {{-60, -rimHeight}, {-60, -130}});
    return drawing.clipped(polygon(outline));
}

/// Furled and standing on its tip: the silk swells from the rim and wraps tight up to the rib ends, where a
/// strap holds it; above are the bare stick and a crook handle.
Node furledUmbrella() {
    constexpr double ribEnds = -21, swell = 4.8, waist = 1.3;
    Node silk;
    // Outer pleats come first and the middle one last, so each inner pleat overlaps its
    // neighbours.
    for (double fold : {-1., 1., -.5, .5, 0.}) {
        const double foot = fold * swell, top = fold * waist;
        const Path pleat = Path(Point{foot - 2.2, 0})
                               .curveTo({foot - 2, -8}, {top - 1.6, -14}, {top - .5, ribEnds})
                               .lineTo({top + .5, ribEnds})
                               .curveTo({top + 2.4, -14}, {foot + 2.6, -8}, {foot + 2.2, 0});
        silk += shape(pleat, tube("#2a2a34"), .12);
        silk += line(Path(Point{foot + 1.6, -1})
                         .curveTo({foot + 1.4, -8}, {top + 1, -14}, {top + .3, ribEnds + 1}),
                     "#5a5a6c", .18)
                    .opacity(.6);
    }
    Node tips;
    for (double x : {-1.1, -.4, .4, 1.1})
        tips += line(segment({x, ribEnds + .6}, {x * .8, ribEnds - .8}), metal(silver), .36);
    const Node strap{line("M-2.6 -14.4 Q0 -13.2 2.7 -14.8", "#16151c", 1.1),
                     dot({1.4, -14.2}, .45, ball(silver))};
    const Path crook = "M0 -29.6 V-34 C0 -38.4 6 -38.4 6 -34.4 V-33";
    const Node handle{line(crook, "#2a1a12", 1.7), line(crook, "#7a4c30", .5).at(-.35, -.2).opacity(.7),
                      rect({-.75, -30.4, 1.5, 1.2}, metal(silver), .3)};
    // The stick ends at -20, one unit below the silk's top edge at -21, and the silk drawn over it
    // hides the join.
    return {rect({-.4, -30, .8, 10}, metal(iron)), silk, tips, strap, handle};
}

Symbol closeUpOfStand() {
    constexpr double tilt = .26, scale = 6.9;
    constexpr Point foot{520, 846};
    const View view{{rect(stage, "#2c3350"), glow({430, 400}, {420, 480}, "#8494b0"),
                     glow({640, 260}, {220, 280}, "#705038", .7).screened(),
                     glow({670, 590}, {200, 330}, "#f08030").screened()}};
    const Node beam = fill("M250 60 H520 L800 720 H430Z", linear({{0, "#4a90f0", .26}, {1, "#4a90f0", .02}}))
                          .filtered(blur(16, .2));
    const Node stand = caneStand(tilt).scaled(scale).at(foot);
    Symbol panel;
    panel.add(Picture({roomBehind({755, 436}, 4.7, 6), rect(closeUp, "#0c0a20").opacity(.3),
                       glow({910, 540}, {330, 300}, "#ff7a28", .22), beam, lit(view.lightMap, stand),
                       dust({330, 100, 380, 480}, moonGlow), vignette(closeUp, .6)},
                      closeUp));
    panel.add("obj1", view.thing(caneInStand(tilt).scaled(scale).at(foot), {470, 110, 250, 390}));
    return panel;
}

const Export a1("VRN_1", "a1", closeUpOfStand);

} // namespace

Node caneStand(double tilt) {
    // Pairs of radius and height, from the foot up to the rim.
    const Profile body = {{13, 0},     {13.4, 2},   {girth, 4}, {girth, 8},
                          {girth, 45}, {girth, 49}, {14, 50.6}, {rimRadius, rimHeight}};
    const Point mouth{0, -rimHeight};
    const Node gleam = rect({-7, -45, 1.7, 40}, linear({{0, white, .8}, {1, white, .1}}), .8);
    const Node roundness =
        rect({-girth, -45, 2 * girth, 44},
             linear({{0, plum, .3}, {.2, plum, 0}, {.6, plum, 0}, {1, plum, .35}}, rightwards));
    // The shading lies over the painted decoration so that both darken towards the sides. The
    // mouth must precede the umbrella, which would otherwise vanish behind it.
    return {
        lathed(body, china, tilt, tube),
        decoration(tilt),
        roundness,
        gleam,
        line("M5 -48.6 l-.8 3 l1.4 2.4 l-1 4 l1.6 2.6", ink, .12).opacity(.7),
        oval(mouth, {rimRadius, rimRadius * tilt}, tone(china, .3)).stroked(brass, .45),
        oval(mouth, {rimRadius - 1.6, (rimRadius - 1.6) * tilt},
             linear({{0, "#14121c"}, {.7, "#3c4050"}, {1, "#8a909c"}}, rightwards)),
        line("M11.2 -46 V-4", "#ffd8a8", .7).opacity(.7),
        aboveRim(furledUmbrella().rotated(-13).at(-4.6, -47), tilt),
    };
}

Node caneInStand(double tilt) {
    const Node depths =
        oval({0, 1.4 - rimHeight}, {7, 4}, radial({{0, ink, .8}, {1, ink, 0}})).scaled(.5, 1).at(4, 1);
    // Point (-11, -50) takes the place of (11, 50) in the mirrored cane: it is the centre of the
    // turn and lands at (3.6, -45), below the lip, where the clip hides it. The shadow comes after
    // the cane, so it darkens the part entering the stand.
    return aboveRim({prop(Cane).at(-11, -50).scaled(-.6, .6).rotated(9).at(3.6, -45), depths}, tilt);
}

} // namespace level1::art::study
