// Under the leaning tree, close (a16): a straight branch lies on the wet flags, its bark long gone and the
// wood weathered smooth and silver.
#include "art/level3/gate/gate.h"

namespace level3::art::gate {
namespace {

// One shot feeds both the light and the blurred garden behind, the sharp flags are painted over
// that garden, and the branch goes on top as a separate named thing. The flags and the branch are
// drawn at the panel's own scale, so changing the zoom enlarges only the garden and the light.
constexpr double zoom = 3;
// These place the wood and its area together; the tip must stay right of and above the butt, or
// that area's width or height can turn negative.
constexpr Point butt{300, 560}, tip{1000, 333};

Shot branchShot() {
    return {{190, 520}, zoom};
}

/// The flags under the tree, sharp: dark and wet, with fallen leaves and the sky's sheen.
Node groundRound() {
    Random random("branch ground");
    const Rect c = closeUp;
    // The kerb covers c.y + 130 to c.y + 154, so it hides this top edge by four units.
    const Rect ground{c.x, c.y + 150, c.width, c.height - 150};
    // The flags meet along three joints; each is its own stone from the quarry.
    const auto across = [&](double left, double right, double x) {
        return left + (right - left) * (x - c.x) / c.width;
    };
    Node flags;
    // The two zeros are never read: yAt answers for rows 1 and 2 with the sloping joints.
    const double rows[] = {c.y + 150, 0, 0, c.bottom() + 10};
    for (int row = 0; row < 3; ++row)
        for (int side = 0; side < 2; ++side) {
            const auto yAt = [&](int r, double x) {
                return r == 1 ? across(420, 380, x) : r == 2 ? across(640, 620, x) : rows[r];
            };
            // The upright joint leans from x 560 at y 400 to 480 at the bottom. The flags on both
            // sides take their corners from it, so they meet without a gap.
            const auto xAt = [&](double y) { return 560 - 80 * (y - 400) / (c.bottom() - 400); };
            const double top = yAt(row, c.x), bottom = yAt(row + 1, c.x);
            const double x0 = side ? xAt(top) : c.x - 10, x1 = side ? c.right() + 10 : xAt(top);
            const double x2 = side ? c.right() + 10 : xAt(bottom), x3 = side ? xAt(bottom) : c.x - 10;
            const Colour colour = tone(quarried(random, "#56606a"), -.18);
            flags += fill(
                polygon(
                    {{x0, yAt(row, x0)}, {x1, yAt(row, x1)}, {x2, yAt(row + 1, x2)}, {x3, yAt(row + 1, x3)}}),
                linear({{0, tone(colour, .1)}, {1, tone(colour, -.25)}}));
        }
    Node stone{Node{rect(ground, "#343c46"), flags}.filtered(
        grain({.frequency = {.08, .14}, .strength = .22, .octaves = 2}))};
    // The joints' ends are repeated in yAt, in xAt and in the moss list below; move them together
    // or the moss and flags leave the lines.
    stone += line(segment({c.x, 420}, {c.right(), 380}), "#141a16", 5).opacity(.8);
    stone += line(segment({560, 400}, {480, c.bottom()}), "#141a16", 5).opacity(.8);
    stone += line(segment({c.x, 640}, {c.right(), 620}), "#141a16", 5).opacity(.7);
    // Moss and grass grown into the joints.
    for (const auto& [a, b] : {std::pair{Point{c.x, 420}, Point{c.right(), 380}},
                               std::pair{Point{560, 400}, Point{480, c.bottom()}},
                               std::pair{Point{c.x, 640}, Point{c.right(), 620}}})
        for (double t = 0; t < 1; t += random.between(.01, .04)) {
            const Point at = between(a, b, t);
            // Steps average .025, so a joint gets about 40 places and keeps some 24 cushions.
            if (random.chance(.4))
                continue;
            const Colour moss = mix("#2e4424", "#7a9a50", random.between(0, 1));
            stone += oval(at + Point{random.spread(3), random.spread(2)},
                          {random.between(4, 10), random.between(2, 5)},
                          radial({{0, tone(moss, .25)}, {1, tone(moss, -.25)}}));
            if (random.chance(.15))
                stone += line(Path(at).curveTo(at + Point{random.spread(6), -10},
                                               at + Point{random.spread(10), -20},
                                               at + Point{random.spread(14), -random.between(18, 34)}),
                              mix("#3e5a2a", "#a0b060", random.between(0, 1)), 1.8);
        }
    stone += glow({700, 300}, {420, 70}, paleSky, .3);
    for (int i = 0; i < 300; ++i)
        stone += dot(random.within(ground), random.between(.8, 2.2),
                     random.chance(.6) ? Colour("#20262e") : Colour("#6a747e"));
    for (int i = 0; i < 24; ++i) {
        const Point at = random.within({c.x, c.y + 170, c.width, c.height - 170});
        // The leaf's origin is its end, so it is scaled and turned about that point before being
        // placed.
        stone += fill(Path("M0 0 C3 -2.4 7 -2.4 10 0 C7 2.4 3 2.4 0 0Z"),
                      mix(leafDark, "#8a8a5a", random.between(0, 1)))
                     .scaled(random.between(3, 5))
                     .rotated(random.between(0, 180))
                     .at(at)
                     .filtered(castShadow({.offset = {1, 3}, .softness = 2, .strength = .4}));
    }
    // The grass bed's kerb along the top.
    stone += rect({c.x, c.y + 130, c.width, 24}, linear({{0, "#7a848e"}, {1, "#4a525c"}}));
    return stone;
}

/// The branch, drawn lying along x and turned into place: grey wood weathered smooth, a little crooked,
/// split along its grain, a knot where a twig was, a snapped end and a cut one.
Node branch() {
    Random random("branch wood");
    // The angle is the slope from butt to tip worked out by hand: 227 up over 700 across is about
    // 18 degrees. Move either point and this must follow.
    const double length = distance(butt, tip), angle = -18;
    std::vector<Point> top, bottom;
    // The extra .1 keeps rounding from dropping the last station, at x = length.
    for (double x = 0; x <= length + .1; x += length / 12) {
        // The bend is nil at both ends and 6 at the middle, shifting both edges upward alike; the
        // half thickness tapers from about 19 to 14.
        const double bend = 6 * sine(x / length * 180), thick = 19 - 5 * x / length + random.spread(1);
        top.push_back({x, -thick - bend});
        bottom.push_back({x, thick - bend});
    }
    // The snapped end is splintered.
    top.push_back({length + 14, -6});
    top.push_back({length + 4, 0});
    top.push_back({length + 18, 5});
    std::vector<Point> outline(top);
    // The lower edge is added backwards so the outline runs round the wood without crossing
    // itself.
    outline.insert(outline.end(), bottom.rbegin(), bottom.rend());
    const Path shape = polygon(outline);
    // The grain is stretched along x, so it must be applied before the branch is turned.
    Node wood{fill(shape, linear({{0, "#ece4d8"}, {.45, "#bab2a6"}, {1, "#645e58"}}))
                  .filtered(grain({.frequency = {.012, .35}, .strength = .35, .octaves = 2})),
              line(shape, "#3a3a36", 2)};
    for (int i = 0; i < 10; ++i) {
        const double x = random.between(20, length - 80), y = random.spread(10);
        wood += line(segment({x, y}, {x + random.between(30, 90), y + random.spread(2)}), "#4a4a44", 1.6)
                    .opacity(.7);
    }
    wood += Node{oval({length * .56, -8}, {10, 6}, "#6a6860"), oval({length * .56, -8}, {4, 3}, "#34322c")};
    wood += Node{oval({0, 0}, {7, 18}, "#d8d2bc"), ovalLine({0, 0}, {4, 10}, "#a8a28c", 1.4)};
    // The shadow's offset turns with the wood: (6, 18) ends up near (11, 15) on the panel.
    return Node{fill(shape, black).opacity(.4).at(6, 18).filtered(blur(8)), wood}.rotated(angle).at(butt);
}

Symbol branchCloseUp() {
    const Shot s = branchShot();
    const View view = closeUpView(s);
    Symbol panel;
    panel.add(view.backdrop({gardenBehind(s, 6), groundRound()}, closeAir("branch air")));
    // The area is in panel units, after the turn: x 270 to 1030, y 283 to 600.
    panel.add("obj16",
              view.thing(branch(), {butt.x - 30, tip.y - 50, tip.x - butt.x + 60, butt.y - tip.y + 90}));
    return panel;
}

const Export a16("VRN_3", "a16", branchCloseUp);

} // namespace
} // namespace level3::art::gate
