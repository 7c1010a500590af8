// The keeper's things that open: his tin cash box, a plaster block with a knife set in it, and three toys
// he made for the valley's children, in tin plate and wood painted tallow yellow.
#include "art/level2/items/items.h"
#include "art/level2/store/solid.h"

namespace level2::art::store {
namespace {

constexpr Colour enamel = "#3e5a44", plaster = "#d0c4ae", toyRed = "#b04a30", tyre = "#3a2a20";

// This gives a bare point, with no scale for depth. Sizes drawn at it are in stage units, while
// onFront takes drawings in centimetres.
Point onStage(Position at) {
    return camera(at);
}

/// A key bow seen end-on: it narrows as it turns in the lock.
Node keyBow(double turn) {
    // The width follows the cosine of a quarter turn: full at 0, about .71 at a half. At 1 the
    // cosine reaches zero, and the floor of .25 keeps the bow from vanishing.
    return Node{oval({0, -3.6}, {2.4, 3.4}, metal(brass)), oval({0, -3.6}, {1, 1.6}, "#2a2014")}.scaled(
        std::max(.25, std::abs(cosine(turn * 90))), 1);
}

// Heights in the front's drawing are negative going up, measured from the foot of the box. The
// origin's height is a fixed 0, so the body has to stand on the floor.
Node cashBoxFront(Box body) {
    const double middle = (body.left + body.right) / 2;
    const Node plate{rect({-3.2, -12, 6.4, 8}, metal(brass, downwards), 1), dot({0, -9.2}, .9, "#1a120a"),
                     rect({-.35, -9, .7, 2.6}, "#1a120a")};
    return Node{
        onFront(Node{line(segment({-17.5, -14}, {17.5, -14}), "#c8a050", .4),
                     line(segment({-17.5, -1.5}, {17.5, -1.5}), "#c8a050", .4), plate},
                {middle, 0, body.front}),
        // Chips in the enamel, bare tin and rust showing.
        dot(onStage({body.left + 5, 4, body.front}), 2.2, "#8a5a3a"),
        dot(onStage({body.right - 7, 11, body.front}), 1.6, "#b0a898"),
        dot(onStage({body.left + 12, 13, body.front}), 1.2, "#8a5a3a"),
    };
}

/// Knocks and crumbs along the block's edges, where it was cast roughly and banged about.
Node plasterChips() {
    Random random("plaster chips");
    Node chips;
    for (int i = 0; i < 9; ++i) {
        // The ranges repeat the block's measures in plasterBlock: 22 keeps within its half width
        // of 23, and 34 is its height, so about half the chips sit on the top edge. Change them
        // together.
        const double x = stoneFoot.x + random.between(-22, 22),
                     y = random.chance(.5) ? 34 : random.between(2, 30);
        const Point at = onStage({x, y, stoneFoot.z});
        const double size = random.between(3, 8);
        chips += shape(ragged(random, {at, at + Point{size, 1}, at + Point{size * .6, size * .8}}),
                       face("#8a8478"), .3);
    }
    chips += line(
        polyline({onStage({stoneFoot.x - 23, 26, stoneFoot.z}), onStage({stoneFoot.x - 12, 22, stoneFoot.z}),
                  onStage({stoneFoot.x - 4, 24, stoneFoot.z})}),
        "#6a665c", .8);
    return chips;
}

Node plasterCrack(Point from, double length) {
    return line(polyline({from, from + Point{3, length * .3}, from + Point{-2, length * .55},
                          from + Point{2, length * .8}, from + Point{0, length}}),
                "#4a4a48", 1.4);
}

/// The player's hammer in the swing: up at 1, striking the block's top at 0.
Node swingingHammer(Point strike, double raise) {
    // Raise 1 gives 10 degrees and raise 0 gives 90. The hammer is shifted before it is turned, so
    // it swings about a point on itself that then lands on the hand.
    const double degrees = 90 - 80 * raise, size = .9;
    const Node hammer = items::item(10).at(35, -35).rotated(degrees).scaled(size);
    // The hand stays 58.5 stage units left of and above the strike whatever the raise, so the
    // swing is rotation alone.
    const Point hand = strike - Point{65, 65} * size;
    return hammer.at(hand);
}

Node fishBody() {
    Path body(Point{-22, -11});
    body.curveTo({-16, -20}, {4, -21}, {16, -13});
    body.lineTo({24, -19});
    body.lineTo({25, -2});
    body.lineTo({16, -8});
    body.curveTo({6, -1}, {-10, -1}, {-15, -6});
    body.lineTo({-22, -9});
    body.close();
    Node scales;
    // The grid of scales runs past the fish's outline, and is clipped to the body when it is laid
    // on below.
    for (double x = -8; x < 14; x += 4)
        for (double y = -16; y < -4; y += 3.5) {
            Path arc(Point{x, y});
            arc.curveTo({x + 2.5, y + 1}, {x + 2.5, y + 2.5}, {x, y + 3.5});
            scales += line(arc, "#8a6a2a", .45);
        }
    return {
        shape(body, linear({{0, "#fff0b8"}, {.4, tallow}, {1, "#8a6a2a"}}), .6),
        Node{scales}.clipped(body).opacity(.8),
        line(Path("M-22 -10 C-10 -13 8 -13 16 -10"), "#6a4a1a", .5),
        shape(Path("M-2 -19 L4 -25 L10 -18 Z"), face(toyRed), .5),
        shape(Path("M-2 -4 L2 1 L6 -4 Z"), face(toyRed), .5),
        shape(Path("M24 -19 L29 -21 L29 0 L25 -2 Z"), face(tone(toyRed, -.1)), .5),
        dot({-15, -13}, 2.4, "#f6f0e0"),
        dot({-15, -13}, 1.4, "#1a1410"),
        // Rivets at the crimped seam, and wear at the nose.
        dot({-6, -10.8}, .5, "#6a4a1a"),
        dot({4, -10.8}, .5, "#6a4a1a"),
        glow({-18, -13}, {4, 3}, "#b8b0a0", .5),
    };
}

Node windingKey(double turn) {
    const Node lobe = oval({0, -4}, {2.4, 3.8}, metal(brass, downwards));
    // Turning the one lobe half round about the stem's foot makes its opposite. A full wind is 270
    // degrees.
    return Node{line(segment({0, 0}, {0, -2}), "#6a5020", 1), lobe, lobe.rotated(180)}.rotated(turn * 270);
}

Node matchLabel() {
    return {rect({-13, -8, 26, 7}, face(tallow), .4), rect({-12, -7.2, 24, 5.4}, face(toyRed), .3),
            shape(Path("M0 -2.2 C-2.6 -3.2 -1.4 -5.6 0 -6.8 C1.4 -5.6 2.6 -3.2 0 -2.2 Z"), face(tallow), .3),
            fill(starburst(5, .6, 1.4, {-7, -4.5}), tallow), fill(starburst(5, .6, 1.4, {7, -4.5}), tallow)};
}

} // namespace

// The parts are painted back to front by hand, as draw sorts faces only within one solid. A
// negative keyTurn leaves the key out.
Node cashBox(double open, double keyTurn) {
    const Box body{boxFoot.x - 18, boxFoot.x + 18, 0, 15, boxFoot.z, boxFoot.z + 26};
    const double degrees = 108 * open;
    // The lid overhangs the body by half a centimetre at the front and sides and hinges on the
    // back top edge. For the 'x' axis the pivot's own x makes no difference.
    const Solid lid = turnedSolid(
        cuboid({body.left - .5, body.right + .5, body.top, body.top + 2.5, body.front - .5, body.back},
               tone(enamel, .05)),
        {0, body.top, body.back}, 'x', degrees);
    const Node lidDrawn = draw(lid);
    Node box{contactShadow(Radii{44, 7}).at(onStage(boxFoot) + Point{0, 0})};
    // Past 75 degrees, at about .69 open, the lid stands behind the box and goes down first. Up to
    // there it goes on last, over the opening and the key. The two tests must stay exact
    // opposites, or the lid is drawn twice or not at all.
    if (degrees > 75)
        box += lidDrawn;
    box += draw(cuboid(body, enamel));
    // The body is a closed cuboid, so its hollow is a dark patch painted over the top face, set in
    // 1.5 to leave a rim.
    if (open > 0)
        box += fill(polygon({onStage({body.left + 1.5, body.top, body.front + 1.5}),
                             onStage({body.right - 1.5, body.top, body.front + 1.5}),
                             onStage({body.right - 1.5, body.top, body.back - 1.5}),
                             onStage({body.left + 1.5, body.top, body.back - 1.5})}),
                    linear({{0, "#1a1c16"}, {1, "#3a4034"}}));
    box += cashBoxFront(body);
    // The bow's centre is 3.6 above its own origin, and 5.6 more brings it to 9.2, the height of
    // the keyhole in cashBoxFront.
    if (keyTurn >= 0)
        box += onFront(keyBow(keyTurn).at(0, -5.6), {boxFoot.x, 0, body.front - 2});
    if (degrees <= 75)
        box += lidDrawn;
    return box;
}

namespace {

/// A rough cast block in outline, front face, from x = 0 at its middle: chamfered where it was knocked about,
/// and the line along which it splits.
struct Cast {
    std::vector<Point> whole, left, right;
};

Cast castOutline(double half, double height) {
    // Both halves share these four points, the left taking them upward and the right downward, so
    // the broken edges match. At height 34, b lies at 11.9 and c at 20.4.
    const Point a{1, 0}, b{-2, height * .35}, c{2, height * .6}, d{-1.5, height};
    return {{{-half, 0},
             {half, 0},
             {half, height - 5},
             {half - 4, height},
             {3, height + 1.2},
             {-half + 6, height},
             {-half, height - 3}},
            {{-half, 0}, a, b, c, d, {-half + 6, height}, {-half, height - 3}},
            {a, {half, 0}, {half, height - 5}, {half - 4, height}, d, c, b}};
}

// Here an outline's y is a height above the floor and counts upward, unlike the stage drawings,
// where up is negative.
Solid castSolid(const std::vector<Point>& outline, double shift, double depth, Colour colour) {
    Face section;
    for (const Point& p : outline)
        section.push_back({stoneFoot.x + p.x + shift, p.y, stoneFoot.z});
    return prism(section, {0, 0, depth}, colour);
}

} // namespace

// Split 0 draws the whole block with its stains and chips; anything above it draws two halves
// parting. A negative hammerRaise leaves the hammer out.
Node plasterBlock(double split, double hammerRaise) {
    // Halfway through the split, each half has slid 1.5 outward and leans 44 degrees; at the end
    // they lie almost flat.
    const double half = 23, height = 34, depth = 38, gap = 3 * split, fall = 88 * split;
    const Cast cast = castOutline(half, height);
    Node block{contactShadow(Radii{70, 10}).at(onStage(stoneFoot))};
    if (split > 0) {
        // The mould the knife lay in, now open to the light.
        block += fill(ring(onStage({stoneFoot.x, 2, stoneFoot.z + depth / 2}), {26 * split, 6}), "#3a3a34")
                     .opacity(.6);
        // Each half tips about its own outer foot, which has moved by the gap too, so the pivot
        // must carry the same shift as the outline. A positive angle about 'z' throws the top to
        // the left, a negative one to the right.
        block += draw(turnedSolid(castSolid(cast.left, -gap, depth, plaster),
                                  {stoneFoot.x - half - gap, 0, 0}, 'z', fall));
        block += draw(turnedSolid(castSolid(cast.right, gap, depth, tone(plaster, -.03)),
                                  {stoneFoot.x + half + gap, 0, 0}, 'z', -fall));
    } else {
        block += draw(castSolid(cast.whole, 0, depth, plaster));
        // The horn butt of something set in the plaster, and the stains of the damp.
        block += fill(ring(onStage({stoneFoot.x + 6, height, stoneFoot.z + 14}), {6, 3}), "#5a3a24");
        block += glow(onStage({stoneFoot.x - 10, 6, stoneFoot.z}), {30, 12}, "#6a7a5a", .5);
        block += plasterChips();
    }
    // The crack shows only in the first half of the split, painted over the parting halves.
    if (split > 0 && split < .5)
        block += plasterCrack(onStage({stoneFoot.x, height, stoneFoot.z}), 70);
    if (hammerRaise >= 0)
        block += swingingHammer(onStage({stoneFoot.x - 4, height + 6, stoneFoot.z + 10}), hammerRaise);
    // The flash of dust needs a raise of exactly 0; a swing that stops at .01 shows none.
    if (hammerRaise == 0)
        block += glow(onStage({stoneFoot.x, height, stoneFoot.z}), {60, 26}, "#e8e8e0", .7);
    return Node{block}.filtered(grain({.frequency = {.2, .25}, .strength = .2, .octaves = 2}));
}

Node tinFish(double open) {
    const Node jaw = shape(Path("M-22 -9 L-15 -6 L-13 -4 C-17 -3 -21 -4 -23 -6 Z"),
                           linear({{0, tallow}, {1, "#8a6a2a"}}), .5);
    // The jaw is shifted so its hinge at (-15, -6) lies on the origin, turned, then shifted back.
    // The key winds with the same value: half open turns the jaw 25 degrees and the key 135.
    const Node fish{
        // The stand it rolls on.
        rect({-10, -2, 20, 2}, metal(coldGrey, downwards), .5),
        fishBody(),
        // The dark of its mouth, behind the jaw.
        fill(Path("M-22.5 -9 L-15 -6 L-15.5 -4 L-22.5 -6 Z"), "#2a1208").opacity(open > 0 ? 1 : 0),
        jaw.at(15, 6).rotated(-50 * open).at(-15, -6),
        windingKey(open).at(6, -12).scaled(1),
    };
    return Node{contactShadow(Radii{24, 3}), fish}.scaled(1.25).at(camera.at(fishFoot));
}

Node matchbox(double open) {
    const double width = 42, height = 12, depth = 22, out = 28 * open;
    const Box sleeve{matchboxFoot.x - width / 2, matchboxFoot.x + width / 2, 0, height, matchboxFoot.z,
                     matchboxFoot.z + depth};
    const Position base{0, matchboxFoot.y, 0};
    // The boxes are measured from the shelf board as zero, and this raises them to its height: a
    // drawer bottom of .5 becomes 55.5.
    auto lifted = [&](Box b) {
        return Box{b.left, b.right, b.bottom + base.y, b.top + base.y, b.front, b.back};
    };
    // Set in by 1 at the ends, the shut drawer lies wholly inside the sleeve. It is drawn first so
    // that the sleeve hides whatever has not slid out.
    const Box drawer{sleeve.left + out + 1, sleeve.right + out - 1, .5, height - 1,
                     sleeve.front + 1,      sleeve.back - 1};
    Node box{draw(cuboid(lifted(drawer), "#d8b888"))};
    if (open > 0) {
        // This is the height of the drawer's top face, where the well is painted. Below about .07
        // open the well's right edge falls short of the sleeve's end, but the sleeve painted later
        // covers it.
        const double top = base.y + height - 1;
        const Path well = polygon({onStage({sleeve.right, top, drawer.front + 1}),
                                   onStage({drawer.right - 1, top, drawer.front + 1}),
                                   onStage({drawer.right - 1, top, drawer.back - 1}),
                                   onStage({sleeve.right, top, drawer.back - 1})});
        box += fill(well, "#6a5034");
        // The match heads run in a row back along the drawer's outer end, eight of them at these
        // measures.
        for (double z = drawer.front + 2.5; z < drawer.back - 1; z += 2.2)
            box += dot(onStage({drawer.right - 3, top, z}), 1.6, ball(toyRed));
    }
    box += draw(cuboid(lifted(sleeve), tallow));
    box += onFront(matchLabel().scaled(1.25), {matchboxFoot.x, base.y, sleeve.front});
    // The striking strip along the sleeve's end.
    box += fill(polygon({onStage({sleeve.right, base.y + 1, sleeve.front}),
                         onStage({sleeve.right, base.y + height - 1, sleeve.front}),
                         onStage({sleeve.right, base.y + height - 1, sleeve.back}),
                         onStage({sleeve.right, base.y + 1, sleeve.back})}),
                "#5a3020")
               .opacity(.8);
    return box;
}

Node lorry(double tip) {
    const Position f = lorryFoot;
    const double front = f.z, back = f.z + 22;
    Node toy{contactShadow(Radii{66, 9}).at(onStage(f))};
    toy += draw(cuboid({f.x - 26, f.x + 24, 5, 9, front + 2, back - 2}, "#5a3e2a"));
    // The tipper lifts about its tail, its ram pushing up under the front.
    const Position pivot{f.x - 26, 9, 0};
    const double degrees = 44 * tip;
    // The ram's top is a point on the bed's underside, turned by the same pivot and angle so that
    // it stays in touch. Fully tipped, it has risen from 9 to about 28.5 while the ram's foot
    // stays put.
    const Position ramTop = turned({f.x + 2, 9, front + 11}, pivot, 'z', degrees);
    toy += line(segment(onStage({f.x + 4, 9, front + 11}), onStage(ramTop)), metal(coldGrey), 3);
    Solid bed =
        prism({{f.x - 26, 9, front}, {f.x + 8, 9, front}, {f.x + 8, 20, front}, {f.x - 26, 17, front}},
              {0, 0, 22}, moss);
    // The bed goes on after the ram, hiding it while the tipper is down.
    toy += draw(turnedSolid(bed, pivot, 'z', degrees));
    toy += draw(cuboid({f.x + 10, f.x + 24, 9, 27, front + 1, back - 1}, tallow));
    toy += draw(cuboid({f.x + 10, f.x + 14, 27, 29, front + 1, back - 1}, tone(tallow, -.1)));
    toy += onFront(rect({-4.5, -8, 7, 6}, linear({{0, "#a8c0c0"}, {1, "#3a4a4a"}}), .6),
                   {f.x + 17, 18, front + 1});
    for (const double x : {f.x - 16, f.x + 15}) {
        // A dot's radius is in stage units, so centimetres are scaled by focal length over depth:
        // 6.5 at 345 gives about 13.2. The hub and its pin are set slightly nearer the eye.
        toy += dot(onStage({x, 6, front}), 6.5 * camera.focalLength / front, ball(tyre));
        toy += dot(onStage({x, 6, front - .5}), 3 * camera.focalLength / front, ball(tallow));
        toy += dot(onStage({x, 6, front - .8}), .9 * camera.focalLength / front, "#2a1a10");
    }
    return Node{toy}.filtered(grain({.frequency = {.3, .05}, .strength = .12, .octaves = 2}));
}

Node clothOnCrate() {
    // The cloth lies at the middle of the crate's top: 44 high and 23 behind the front edge.
    return inside(9, {crateFoot.x, crateSize.y, crateFoot.z + crateSize.z / 2}, 1.05, -8);
}

Node hammerOnShelf() {
    return Node{contactShadow(Radii{40, 4}).at(onStage({hammerFoot.x + 6, hammerFoot.y, hammerFoot.z})),
                items::item(10).rotated(45).scaled(.8).at(onStage(hammerFoot) + Point{0, -18})};
}

Node inside(int item, Position at, double size, double degrees) {
    // Turning and scaling come before placing, so the item's own origin stays on the point. Size
    // takes no account of depth, and a caller moving an item further off has to shrink it.
    return items::item(item).rotated(degrees).scaled(size).at(onStage(at));
}

} // namespace level2::art::store
