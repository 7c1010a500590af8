// The bedroom's round-headed window, the lake beyond it and the moonlight it lets in.
#include "art/level1/bedroom/plan.h"

namespace level1::art::bedroom {
namespace {

// Draws the bedroom window in layers that callers combine: frame, night view, curtains, and the
// moonlight that falls through it. The outline of the glass and the glazing bars serve both for
// the window and for its image on the floor, so the two keep the same shape. Window coordinates
// start on the floor below its middle with heights negative: the sill is at 68, the arch springs
// at 218 and tops out at 272. The landscape has an origin of its own, on the horizon, and
// nightView() brings it into the window.
constexpr const char* glass =
    "M-54 -68 L-54 -218 C-54 -248 -30 -272 0 -272 C30 -272 54 -248 54 -218 L54 -68Z";
constexpr double transoms[] = {-218, -168, -118};
constexpr Colour sash = "#141a2a";

Path glazingBars() {
    // The inner uprights join in an arch of radius 18: its control points lie 24 above the
    // springing line, and the curve climbs three quarters of that.
    Path bars = "M-18 -68 L-18 -218 C-18 -242 18 -242 18 -218 L18 -68";
    for (double y : transoms)
        bars += segment({-54, y}, {54, y});
    // The spokes fill the ring between that arch and the outer one, from 18 to 54. Negative angles
    // point upwards.
    for (double angle : {-144, -108, -72, -36})
        bars += segment(Point{0, -218} + polar({18}, angle), Point{0, -218} + polar({54}, angle));
    return bars;
}

// ---- Outside, drawn from the horizon

constexpr Point moonCentre{2, -66};

Node sky(Random& random) {
    const auto crater = [](Point at, double radius) {
        return glow(moonCentre + at, {radius}, "#9db8d0", .7);
    };
    const auto wisp = [](Point at, Colour colour) { return glow(at, {58, 6}, colour, .8); };
    // The sky reaches 1 below the horizon, so no seam opens where the lake begins. Craters follow
    // the disc they mark, and the wisps come last so that they can drift across the moon.
    return {rect({-200, -160, 400, 161}, linear({{0, "#111f48"}, {.55, "#2f5690"}, {1, "#86aed0"}})),
            motes(random, {-160, -150, 320, 110}, {.count = 110, .colour = white, .radius = .7}),
            glow(moonCentre, {72}, "#cfeaff", .8),
            dot(moonCentre, 14, "#f4fbff"),
            crater({-5, -4}, 6),
            crater({6, 4}, 5.5),
            crater({-2, 8}, 4),
            wisp({30, -54}, "#43679a"),
            wisp({-36, -36}, "#b8d6ee"),
            wisp({-30, -104}, "#6a90bc"),
            wisp({96, -74}, "#7ba4c8"),
            wisp({-104, -60}, "#7ba4c8")};
}

Node lake(Random& random) {
    Node water{fill("M-170 -14 Q-130 -34 -84 -16 Q-48 -30 -10 -9 Q30 -26 70 -17 Q120 -36 170 -12 V1 H-170Z",
                    "#4a739e"),
               fill("M-170 -8 Q-80 -16 -18 0 H24 Q90 -15 170 -6 V1 H-170Z", "#2b4a72"),
               rect({-170, 0, 340, 70}, linear({{0, "#5a86b2"}, {.5, "#27487a"}, {1, "#15284e"}}))};
    // Glints sit under the moon and widen towards the viewer: the spread is 3.25 at the first row
    // and 18 at a depth of 60. They fade as well, from .84 to about .25, so many more rows would
    // bring the opacity down to zero.
    for (double y : steps(1, 62, 1.3)) {
        const Point glint{moonCentre.x + random.spread(3 + y * .25), y};
        water += oval(glint, {random.between(2, 6 + y * .15), .4}, "#e6f5ff").opacity(.85 - y * .01);
        water += oval({random.spread(150), y}, {14, .25}, "#9cc4e6").opacity(.35);
    }
    return water;
}

/// Stands on the origin, one unit tall.
Node fir(Random& random) {
    std::vector<Point> outline{{0, -1}};
    for (double down : steps(.08, 1, .07)) {
        // Down one side the outline alternates between a branch tip and a notch close to the
        // trunk, both farther out the lower they are.
        outline.push_back({down * random.between(.17, .25), down - 1});
        outline.push_back({down * .07, down - 1.01});
    }
    // Crosses the middle line slightly, so the two mirrored halves overlap instead of leaving a
    // slit.
    outline.push_back({-.01, 0});
    return mirrored(fill(polygon(outline), "#0f1b34"));
}

Node shore(Random& random) {
    struct Tree {
        double x, height;
    };
    // The gap between -36 and 46 leaves the moon and its track on the water in view, with the
    // tallest firs at the sides.
    constexpr Tree trees[] = {{-125, 130}, {-98, 100}, {-74, 80}, {-52, 104}, {-36, 62},
                              {46, 76},    {66, 96},   {100, 84}, {124, 126}};
    Node firs;
    // The firs draw on one Random in turn, so adding a tree changes the shape of those after it.
    for (const auto [x, height] : trees)
        firs += fir(random).scaled(height).at(x, 66);
    return firs;
}

// ---- Moonlight

/// Carries a point of the window down the moon's rays to the floor.
Plane moonfall(const Sight& sight) {
    // The window's height becomes distance into the room, with a drift to the left. The middle of
    // the arch's base, at 218 up, lands about 214 in front of the window and 44 to the left.
    return sight.plane({}, {.x = 1}, {.x = .2, .z = .98});
}

} // namespace

Node windowFrame(const Sight& sight) {
    constexpr Colour paint = "#b0a494";
    const Node keystone = shape("M-5 -273 L-8 -287 H8 L5 -273Z", face(paint));
    // Strokes of shrinking width follow one line, so each leaves a rim of the one before and
    // together they read as a moulding. Their inner half lies over the glass, so the night view
    // has to be drawn after the frame to cover it.
    return Node{
        line(glass, ink, 19),
        line(glass, paint, 17),
        line(glass, tone(paint, -.45), 12),
        line(glass, tone(paint, .3), 9),
        line(glass, tone(paint, -.2), 6),
        keystone,
        moulding({-62, -66}, 124, {{.height = 3, .overhang = 4}, {.height = 3, .overhang = 1}}, paint)}
        .at(sight.at({}));
}

Node nightView(const Sight& sight, double horizon, double size) {
    Random random("lake");
    // `horizon` is the height of the horizon above the floor. At 126 and full size the feet of the
    // firs come to 60, below the sill at 68, where the clip hides them.
    const Node outlook = Node{sky(random), lake(random), shore(random)}.scaled(size).at(0, -horizon);
    const Path bars = glazingBars();
    const Node frost{line(bars, "#c6e4f7", 6), line(glass, "#c6e4f7", 12)};
    return Node{outlook,
                frost.opacity(.2).filtered(blur(1.4, .1)),
                line(bars, "#9cc4e2", 2.6).at(.35, -.35),
                line(bars, sash, 2.5),
                line(bars, "#2c3852", .7),
                line(glass, sash, 4.4)}
        .clipped(glass)
        .at(sight.at({}));
}

Node windowCurtains(const Sight& sight) {
    Random random("window curtains");
    // The right-hand curtain: wide at the pole, drawn in at the tie and a little wider again at
    // the hem. Mirroring supplies the left one.
    const Drape curtain{"#b89868", 6, {-292, 40, 88}, {-128, 68, 86}, {-3, 62, 90}};
    const Node half{drape(random.fork("curtain"), curtain), tieBack(curtain.waist)};
    Node pelmet;
    // The middle swag comes last to overlap both neighbours. Within a swag the deepest fold goes
    // first, so the shallower ones stay visible on top.
    for (double x : {-58, 58, 0})
        for (double sag : {30, 23, 16, 9})
            pelmet += shape(
                Path(Point{x - 32, -296}).curveTo({x - 22, sag - 296}, {x + 22, sag - 296}, {x + 32, -296}),
                linear({{.4, tone(peacock, -.6)}, {.82, tone(peacock, .2)}, {1, tone(peacock, -.3)}}), .3);
    const Node pole{shape(Rect{-94, -299, 188, 4}, metal(gold, downwards), .4),
                    mirrored(knob(3.6).at(96, -297)), mirrored(tassel().scaled(1.3).at(29, -295))};
    return Node{mirrored(half), pelmet, pole}.filtered(castShadow({.softness = 3})).at(sight.at({.z = -6}));
}

Node moonlitPatch(const Sight& sight) {
    const Plane floor = moonfall(sight);
    // The plane already contains the sight, so the result needs no further placing.
    return Node{fill(floor(glass), "#8cbcee"), line(floor(glazingBars()), "#28304e", 5)}
        .filtered(blur(1.6, .1))
        .opacity(.9);
}

Node moonbeams(const Sight& sight) {
    struct Streak {
        Point pane;
        double width, strength;
    };
    constexpr Streak streaks[] = {{{-48, -226}, 98, .1},  {{24, -232}, 22, .18}, {{-6, -240}, 10, .22},
                                  {{-30, -220}, 15, .22}, {{-50, -190}, 8, .2},  {{8, -170}, 7, .18}};
    const Plane pane = sight.front(0), floor = moonfall(sight);
    Node shaft;
    for (const auto [start, width, strength] : streaks) {
        const Point end = start + Point{width, 0};
        const Paint fading = linear({{0, "#b4dcff", 0},
                                     {.25, "#b4dcff", strength},
                                     {.7, "#8fc0f0", strength * .6},
                                     {1, "#8fc0f0", 0}});
        // Each beam joins a stretch of the pane to the same stretch carried to the floor, so it
        // ends on the moonlit patch. The corners go round in order, as a crossed pair would twist
        // the shape, and the paint is clear at both ends to avoid hard edges.
        shaft += fill(polygon({pane(start), pane(end), floor(end), floor(start)}), fading);
    }
    return shaft.filtered(blur(2.5, .1));
}

} // namespace level1::art::bedroom
