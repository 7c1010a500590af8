// The four-poster bed. Its foot is the origin and its head stands against the back wall.
#include "art/level1/bedroom/plan.h"

namespace level1::art::bedroom {
namespace {

// Draws the bed in three pieces: bedHead() for all that stands behind or lies on the mattress,
// footboard() for the front panel, and postsAndCanopy() for the front posts, curtains and top.
// Depth runs from 0 at the foot to length at the wall, and heights are negative y. Parts are
// either drawn flat and then placed at a depth, or have their outlines passed through a plane of
// the Sight. Within each group the order of the children decides what covers what, so it runs
// roughly from back to front.
constexpr double halfWidth = 75, length = 188, canopyHeight = 236;

Node post() {
    const Node column = spun({{0, 78},
                              {6, 78},
                              {6, 81},
                              {2.5, 84},
                              {6, 88},
                              {2.5, 91},
                              {8.5, 101},
                              {7, 112},
                              {2.5, 120},
                              {6, 123},
                              {2.8, 127},
                              {4.6, 135},
                              {3.6, 170},
                              {2.6, 206},
                              {5.5, 209},
                              {2.5, 212},
                              {5, 218},
                              {4.5, canopyHeight}},
                             tone(mahogany, -.02), 24);
    const Node foot = spun({{0, 0}, {4, 0}, {7.5, 6}, {3, 12}, {6, 15}}, mahogany, 24);
    // The order hides the joints: the block runs from 14 to 79 high, so it overlaps the top of the
    // foot at 15 and the bottom of the column at 78 by one unit each.
    return {contactShadow(8),
            foot,
            column,
            block({-6, -79, 12, 65}, mahogany, .3),
            panel({-4, -62, 8, 42}, mahogany, .8),
            raised(scallop(gold).scaled(.34).at(0, -69.5))};
}

Node headboard(Random& random, const Sight& sight) {
    const Path outline = "M-72 -60 V-122 C-56 -122 -52 -128 -46 -136 C-30 -156 30 -156 46 -136 "
                         "C52 -128 56 -122 72 -122 V-60Z";
    // Four units in front of the wall, at depth 184, which is also where the sheet in mattress()
    // ends. That outline has its depths written out, so a change of length must be carried over to
    // it.
    const Placement place = sight.at({.z = length - 4});
    const Node carving{line(outline, tone(mahogany, .15), 4), line(outline, gold, .8).scaled(.92, .95),
                       acanthusScroll(gold).scaled(.7).at(0, -128),
                       acanthusScroll(gold).scaled(.55).at(0, -156)};
    // The figuring fills a whole rectangle, so it is clipped to the curved outline.
    const Node wood{fill(outline, face(mahogany)),
                    figuring(random, {}, {-72, -156, 144, 96}).clipped(outline)};
    return Node{wood, raised(carving, .5)}.filtered(castShadow({.softness = 3})).at(place);
}

Node mattress(const Sight& sight) {
    const Plane top = sight.level(mattressTop);
    Random random("sheet");
    Node wrinkles;
    for (int index = 0; index < 26; ++index) {
        const Point from = random.within({-76, 96, 120, 62});
        // Braces evaluate their values from left to right, so the two random draws happen in a
        // fixed order. As arguments of an ordinary function call they could be swapped, and the
        // wrinkles would change.
        const Point to = from + Point{random.between(16, 40), random.between(-4, 14)};
        const Point bend = between(from, to) + Point{0, random.spread(5)};
        // Goes out along one curve and back along another whose bend lies 3.4 deeper, which leaves
        // a thin sliver pointed at both ends.
        const Path sliver = Path(from).curveTo(bend, to).curveTo(bend + Point{0, 3.4}, from);
        wrinkles += Node{fill(top(sliver), plum).opacity(.2),
                         fill(top(sliver), white).opacity(.4).at(0, -sight.scale(130))};
    }
    const Path sheet =
        top(Path("M-76 0 L76 0 Q78 90 76 168 Q76 184 60 184 L-60 184 Q-76 184 -76 168 Q-78 90 -76 0Z"));
    // The outlines have already been through the plane, so stroke widths and blurs must be scaled
    // by hand to match.
    const double unit = sight.scale(130);
    const Node roundedEdges = line(sheet, plum, 8 * unit).opacity(.6).filtered(blur(2.5 * unit, .1));
    // Clipping trims wrinkles that overshoot: one may start at x = 44 and run 40 further to 84,
    // past the sheet's side at about 77. It also cuts off the outer half of the edge stroke, so
    // the shading lies only inside the sheet.
    return {fill(sheet, tone(linen, -.12)),
            Node{wrinkles.filtered(blur(.35 * unit, .1)), roundedEdges}.clipped(sheet)};
}

Node pillows(const Sight& sight) {
    const Node pillow =
        cushion({30, 16}, tone(linen, -.08), posy(tone(blush, .2), tone(sage, .25)).scaled(.6), true);
    // The second pillow is the first one flipped, then turned and placed a little differently so
    // that the pair does not look like an exact reflection. The small cushion is nearer and comes
    // last, so it overlaps both.
    return {pillow.rotated(-3).at(sight.at({-36, mattressTop + 16, 166})),
            pillow.scaled(-1, 1).rotated(4).at(sight.at({37, mattressTop + 16, 166})),
            cushion({13, 11}, "#a04458", blossom(gold).scaled(.5))
                .rotated(8)
                .at(sight.at({6, mattressTop + 10, 152}))};
}

Node hangings(const Random& random, const Drape& curtain) {
    return mirrored({drape(random.fork("hanging"), curtain), tieBack(curtain.waist)});
}

/// Three fringed swags.
Node valance() {
    const Paint foldOfVelvet =
        linear({{.35, tone(peacock, -.65)}, {.8, tone(peacock, .22)}, {1, tone(peacock, -.3)}});
    Node swags;
    // The middle swag comes last and lies over the outer two. It ends at x = 30 and the right one
    // begins at 23, so the tassels at 26.5 hang in the middle of the overlaps.
    for (double x : {-53, 53, 0}) {
        const auto sagging = [x](double sag) {
            return Path(Point{x - 30, 0}).curveTo({x - 22, sag}, {x + 22, sag}, {x + 30, 0});
        };
        swags += line(sagging(36), gold, 6).dashed({.7, .45}).squareEnded();
        // From deepest to shallowest, so that each smaller shape leaves a band of the one before
        // it showing as a fold. The other way round, the deepest would cover the rest.
        for (double sag : {36, 29, 22, 15, 8})
            swags += shape(sagging(sag), foldOfVelvet, .25);
    }
    return Node{swags, mirrored(tassel().scaled(1.3).at(26.5, 9))}.at(0, -canopyHeight);
}

Node cornice() {
    const Path crest = "M-44 0 C-30 -2 -26 -8 -18 -12 Q0 -24 18 -12 C26 -8 30 -2 44 0Z";
    const Node finial = spun({{0, 0}, {4, 0}, {1.4, 3}, {6, 8}, {3, 13}, {1, 15}, {0, 21}}, gold, 16);
    const Node top{shape(crest, face(mahogany)), raised(acanthusScroll(gold).scaled(.62).at(0, -7)),
                   mirrored(finial.at(80, 0))};
    // The group is raised to 249, which puts the beads, 9 lower, at 240, just above the top of the
    // swags at 236.
    return Node{top, moulding({-82, 0}, 164, {{3, 6}, {3, 3.5}, {6, 1}, {2, 2}}, mahogany),
                line("M-80 9 H80", gold, 1.8).dotted(3.6)}
        .at(0, -canopyHeight - 13);
}

} // namespace

Node bedHead(const Sight& sight) {
    Random random("bed head");
    const Placement wall = sight.at({.z = length});
    const Drape backcloth{"#a88660", 15, {-canopyHeight, -76, 76}, {-150, -76, 76}, {-60, -76, 76}, false};
    const Drape curtain{peacock, 5, {-canopyHeight, 42, 90}, {-118, 72, 88}, {-4, 70, 94}};
    const Node underCanopy{fill(sight.level(canopyHeight)(Rect{-80, 0, 160, length}), tone(peacock, -.6))};
    const Node floorShadow = fill(sight.level(0)(Rect{-92, -12, 182, length}), black).opacity(.75);
    // The backcloth hangs at depth 188, the headboard stands at 184 and the curtains at 176, each
    // painted over the one behind. The mattress follows so that it covers their lower parts, and
    // the pillows lie on top of it.
    return {floorShadow.filtered(blur(9)),
            drape(random.fork("backcloth"), backcloth).at(wall),
            overhang(sight.front(length), {-76, -canopyHeight, 152, 90}, .85),
            headboard(random, sight),
            underCanopy,
            hangings(random, curtain).filtered(castShadow({.softness = 3})).at(sight.at({.z = length - 12})),
            mattress(sight),
            pillows(sight)};
}

Node footboard(const Sight& sight) {
    Random random("footboard");
    const Plane front = sight.front(0);
    const Rect whole{-halfWidth, -mattressTop, 2 * halfWidth, 50};
    Node panels = shape(front(whole), face(mahogany));
    // Three panels 42 wide with gaps of 3 run from -66 to 66, which leaves 9 at either end of the
    // 150 wide board. The scrolls below sit at their middles: -45, 0 and 45.
    for (double x : {-66., -21., 24.})
        panels += panel({x, -61, 42, 37}, mahogany, 1.6, front);
    Node carving;
    for (double x : {-45, 0, 45})
        carving += acanthusScroll(tone(mahogany, .3)).scaled(.32).at(x, -51);
    const Node rail = moulding({-halfWidth, -mattressTop - 2}, 2 * halfWidth, {{3, 0}, {2, 0}}, mahogany);
    // The plum shade deepens from .25 at the top to .7 at the bottom. It darkens the panels and
    // their figuring, but the carving and rail come after it and keep their full colour.
    return {panels, figuring(random, front, whole),
            fill(front(whole), linear({{0, plum, .25}, {1, plum, .7}})),
            Node{raised(carving, .3), rail}.at(sight.at({}))};
}

Node postsAndCanopy(const Sight& sight) {
    const Drape curtain{peacock, 4, {-canopyHeight, 50, 79}, {-150, 64, 77}, {-mattressTop - 3, 60, 78}};
    // The shadow is added before mirroring, so its offset is reflected too and falls towards the
    // middle of the bed from both posts.
    const Node posts =
        mirrored(post().filtered(castShadow({.offset = {-1, 0}, .softness = 1.5})).at(halfWidth, 0));
    // Everything here shares the plane of the foot, so it is placed once as a group. The curtains
    // come first, behind the posts, and the valance and cornice cover the tops of both.
    return Node{hangings(Random("bed foot"), curtain), posts, valance(), cornice()}.at(sight.at({}));
}

} // namespace level1::art::bedroom
