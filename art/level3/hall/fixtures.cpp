// The dais, the plinths, the altar with its loose stone, the fallen beam and its vines, the spade blade under
// the rubble and the tablet on the altar's step.
#include "art/level3/hall/hall.h"

#include <algorithm>
#include <cmath>

namespace level3::art::hall {
namespace {

Node grained(const Node& stone, double strength = .24) {
    return stone.filtered(grain({.frequency = {.08, .12}, .strength = strength, .octaves = 2}));
}

/// A stone box: its receding faces, its front, and the soft shadow it stands in.
Node stoneBox(const Sight& s, Box box, Colour c, double shadow = .7) {
    const double w = box.right - box.left;
    return {glow(s({(box.left + box.right) / 2, box.bottom, box.front + 6}),
                 {w * s.scale(box.front) * .62, 9 * s.scale(box.front)}, black, shadow),
            s.faces(box, tone(c, -.08)),
            rect(s.onStage({box.left, -box.top, w, box.top - box.bottom}, box.front), face(c), .8)};
}

/// A worn block joint line on a front face.
Node jointLine(const Sight& s, double z, Point from, Point to, Colour c) {
    const Plane f = s.front(z);
    return {line(f(segment({from.x, -from.y}, {to.x, -to.y})), tone(c, -.5), 1.4 * s.scale(z)),
            line(f(segment({from.x, -from.y - 1.2}, {to.x, -to.y - 1.2})), tone(c, .25), .8 * s.scale(z))};
}

/// One dressed block of a front face, x and y in centimetres on it: its own shade of the stone, the joint
/// above it in shadow, its lower edge rounded and lit by the floor, a corner knocked off, rain stains.
Node dressedBlock(const Sight& s, double z, Rect r, Colour c, Random random) {
    const Plane f = s.front(z);
    const double k = s.scale(z);
    const Colour own = tone(c, random.spread(.06));
    const auto box = [&](double x0, double y0, double x1, double y1) {
        return f(polygon({{x0, -y0}, {x1, -y0}, {x1, -y1}, {x0, -y1}}));
    };
    Node drawn{fill(box(r.x, r.y, r.right(), r.bottom()),
                    linear({{0, tone(own, -.12)}, {.7, own}, {1, tone(own, .16)}})),
               // The arris along the top falls into the joint's shadow; the lower one is worn round and lit.
               fill(box(r.x, r.bottom() - 2.2, r.right(), r.bottom()), tone(own, -.3)),
               fill(box(r.x + 1, r.y, r.right() - 1, r.y + 1.8), tone(own, .3)),
               line(f(segment({r.x, -r.bottom()}, {r.right(), -r.bottom()})), "#2a140c", 1.3 * k),
               line(f(segment({r.x, -r.y}, {r.x, -r.bottom()})), "#2a140c", 1.1 * k),
               line(f(segment({r.x + 1.2, -r.y}, {r.x + 1.2, -r.bottom()})), tone(own, .22), .7 * k)};
    // A knocked corner, its broken face catching the light from below.
    const bool left = random.chance(.5);
    const double cx = left ? r.x : r.right(), dx = left ? 1 : -1, size = random.between(3, 6);
    const double cy = random.chance(.5) ? r.y : r.bottom(), dy = cy == r.y ? 1 : -1;
    drawn += fill(f(polygon({{cx, -cy}, {cx + dx * size * 1.4, -cy}, {cx, -(cy + dy * size)}})),
                  tone(own, dy > 0 ? .28 : -.35));
    for (int i = 0; i < 3; ++i) {
        const double x = random.between(r.x + 4, r.right() - 4), h = random.between(6, r.height * .8);
        drawn += fill(f(polygon({{x, -r.bottom()}, {x + 3, -r.bottom()}, {x + 1.8, -(r.bottom() - h)}})),
                      "#3a1c10")
                     .opacity(random.between(.12, .28));
    }
    return drawn;
}

} // namespace

Node dais(const Sight& s) {
    const Colour c = tone(sandstone, -.04);
    Node drawn{s.faces({-sideX - 20, sideX + 20, 0, daisHeight, daisZ, backZ}, tone(c, .08)),
               rect(s.onStage({-sideX - 20, -daisHeight, 2 * sideX + 40, daisHeight}, daisZ), face(c))};
    for (double x = -sideX + 60; x < sideX; x += 96)
        drawn += jointLine(s, daisZ, {x, 0}, {x, daisHeight}, c);
    // A worn lip along its front edge, pale where feet have rounded it.
    drawn += line(segment(s({-sideX - 20, daisHeight, daisZ}), s({sideX + 20, daisHeight, daisZ})),
                  tone(c, .35), 1.6 * s.scale(daisZ));
    return grained(drawn);
}

Node plinth(const Sight& s, double x) {
    const Colour c = tone(sandstone, .04);
    constexpr double front = plinthZ - plinthHalf, back = plinthZ + plinthHalf;
    const double corniceLow = plinthTop - 20;
    Node drawn{
        stoneBox(s, {x - plinthHalf, x + plinthHalf, daisHeight, corniceLow, front, back}, c, .85),
        jointLine(s, front, {x - plinthHalf, daisHeight + 32}, {x + plinthHalf, daisHeight + 32}, c),
        // The cornice juts out over the shaft, and carries the band of eyes.
        stoneBox(s, {x - plinthHalf - 6, x + plinthHalf + 6, corniceLow, plinthTop, front - 6, back + 6},
                 tone(c, .06), .0),
        glow(s({x, corniceLow - 3, front}), {plinthHalf * s.scale(front), 4 * s.scale(front)}, black, .55),
        eyeBand(s.onStage({x - plinthHalf - 4, -(plinthTop - 2), 2 * plinthHalf + 8, 16}, front - 6),
                tone(c, .06))
            .filtered(carved(1.6))};
    return grained(drawn);
}

/// A tread worn hollow by feet: a pale dished middle, its far lip in shadow, grit gathered in the corners.
Node wornTread(const Sight& s, double y, double front, double back, Colour c, Random random) {
    const double k = s.scale(front), middleX = random.between(-50, -30);
    const Point hollow = s({middleX, y, (front + back) / 2});
    Node drawn{glow(hollow, {34 * k, 5 * k}, tone(c, .3), .7),
               glow(hollow + Point{0, -3 * k}, {28 * k, 2.4 * k}, tone(c, -.4), .45)};
    for (int i = 0; i < 14; ++i) {
        const double x = random.chance(.5) ? random.between(-altarHalf - 2, -altarHalf + 10)
                                           : random.between(stepRight - 12, stepRight - 2);
        drawn += dot(s({x, y, random.between(front, back)}), random.between(.4, 1.1) * k,
                     random.chance(.6) ? tone(c, -.5) : Colour(darkIvy));
    }
    return drawn;
}

Node altarBody(const Sight& s) {
    const Colour c = tone(sandstone, .02);
    // The two steps at the altar's left end, worn hollow in the middle.
    const Colour stepColour = tone(c, -.03);
    constexpr double lowFront = altarFront - 2 * stepDepth, highFront = altarFront - stepDepth;
    Random random("altar steps");
    Node steps{
        stoneBox(s, {-altarHalf - 4, stepRight, 0, stepHeight, lowFront, altarFront}, stepColour),
        stoneBox(s, {-altarHalf - 4, stepRight, stepHeight, 2 * stepHeight, highFront, altarFront},
                 stepColour, .4),
    };
    // Each step's front is laid in two blocks of their own sizes, chipped and stained.
    const double lowJoint = random.between(-45, -25), highJoint = random.between(-20, 0);
    for (Rect r : {Rect{-altarHalf - 4, 0, lowJoint + altarHalf + 4, stepHeight},
                   Rect{lowJoint, 0, stepRight - lowJoint, stepHeight}})
        steps += dressedBlock(s, lowFront, r, stepColour, random.fork(std::to_string(int(r.x))));
    for (Rect r : {Rect{-altarHalf - 4, stepHeight, highJoint + altarHalf + 4, stepHeight},
                   Rect{highJoint, stepHeight, stepRight - highJoint, stepHeight}})
        steps += dressedBlock(s, highFront, r, stepColour, random.fork(std::to_string(int(r.x) + 500)));
    steps += wornTread(s, stepHeight, lowFront, highFront, stepColour, random.fork("low tread"));
    steps += wornTread(s, 2 * stepHeight, highFront, altarFront, stepColour, random.fork("high tread"));
    steps += line(segment(s({-altarHalf - 4, stepHeight, lowFront}), s({stepRight, stepHeight, lowFront})),
                  tone(stepColour, .35), 1.2 * s.scale(altarFront));
    steps += line(
        segment(s({-altarHalf - 4, 2 * stepHeight, highFront}), s({stepRight, 2 * stepHeight, highFront})),
        tone(stepColour, .35), 1.2 * s.scale(altarFront));
    return grained(steps);
}

Node altarFace(const Sight& s, double drawn) {
    const Colour c = tone(sandstone, .02);
    const double corniceLow = altarHeight - 18;
    Node front{stoneBox(s, {-altarHalf, altarHalf, 0, corniceLow, altarFront, altarBack}, c, .9)};
    // Two courses of dressed blocks, the upper one holding the loose stone at the right.
    const Rect stone = looseStone;
    Random blocks("altar blocks");
    for (Rect r : {Rect{-altarHalf, 0, 75, 30}, Rect{-20, 0, 70, 30}, Rect{50, 0, 45, 30},
                   Rect{-altarHalf, 30, 41, corniceLow - 30}, Rect{-54, 30, 80, corniceLow - 30},
                   Rect{stone.x, stone.bottom(), stone.width, corniceLow - stone.bottom()},
                   Rect{stone.right(), 30, altarHalf - stone.right(), corniceLow - 30}})
        front += dressedBlock(s, altarFront, r, c, blocks.fork(std::to_string(int(r.x * 7 + r.y))));
    const Plane face0 = s.front(altarFront);
    const Path socket = face0(polygon({{stone.x, -stone.y},
                                       {stone.right(), -stone.y},
                                       {stone.right(), -stone.bottom()},
                                       {stone.x, -stone.bottom()}}));
    // The gap round the loose stone is wider and darker than the others: it has worked loose.
    front += line(socket, "#1a0a06", 1.5 * s.scale(altarFront));
    if (drawn > 0) {
        // The hollow behind it: its floor lit at the mouth and lost in the dark further in, the two worn
        // runners the stone slides on, polished by it.
        front += fill(socket, "#140906");
        const Plane floor = s.level(stone.y);
        const double depth = 40;
        front += fill(floor(polygon({{stone.x, altarFront},
                                     {stone.right(), altarFront},
                                     {stone.right(), altarFront + depth},
                                     {stone.x, altarFront + depth}})),
                      linear({{0, "#100604"}, {1, tone(c, -.35)}}));
        for (double rx : {stone.x + 9, stone.right() - 9}) {
            const Path runner = floor(polygon({{rx - 3, altarFront},
                                               {rx + 3, altarFront},
                                               {rx + 3, altarFront + depth},
                                               {rx - 3, altarFront + depth}}));
            front += fill(runner, linear({{0, "#1a0c08"}, {1, tone(c, .1)}}));
            front += line(floor(segment({rx, altarFront + 4}, {rx, altarFront + depth})), tone(c, .35),
                          .7 * s.scale(altarFront))
                         .opacity(.7);
        }
        // The side walls of the hollow, the right one facing the light.
        front += fill(polygon({s({stone.right(), stone.y, altarFront}),
                               s({stone.right(), stone.y, altarFront + depth}),
                               s({stone.right(), stone.bottom(), altarFront + depth}),
                               s({stone.right(), stone.bottom(), altarFront})}),
                      linear({{0, "#1a0c08"}, {1, tone(c, -.45)}}, Point{-1, 0}))
                     .clipped(socket);
        front += glow(s({stone.x + stone.width / 2, stone.y + 10, altarFront + 30}),
                      {18 * s.scale(altarFront), 8 * s.scale(altarFront)}, "#3a2418", .8);
    }
    // Off the end of its runners it drops onto the floor below.
    const double fall = std::clamp(drawn - 1, 0.0, 1.0);
    const double out = 38 * std::min(drawn, 1.0) + 18 * fall, down = (stone.y - 1) * fall * fall;
    // Only what has come out of the altar shows; the rest is hidden in the wall.
    const double proud = drawn > 0 ? out : 0;
    if (drawn > 0)
        front += stoneBox(s,
                          {stone.x + 1, stone.right() - 1, stone.y + 1 - down, stone.bottom() - 1 - down,
                           altarFront - proud, fall > 0 ? altarFront - proud + 40 : altarFront},
                          tone(c, .04), .3 + .5 * fall);
    front += dressedBlock(s, altarFront - proud,
                          {stone.x + 1, stone.y + 1 - down, stone.width - 2, stone.height - 2}, tone(c, .04),
                          Random("loose stone"));
    // The worn hand-hole, its lip darkened by hands.
    const Point hole = s({stone.x + stone.width / 2, stone.y + stone.height * .5 - down, altarFront - out});
    const double r = 7 * s.scale(altarFront - out);
    front += oval(hole, {r * 1.4, r}, radial({{0, "#0e0604"}, {.7, "#2a160e"}, {1, tone(c, -.3)}}));
    front += ovalLine(hole + Point{0, -r * .15}, {r * 1.45, r * 1.05}, tone(c, .3), r * .18);
    // The cornice and its eyes, overhanging the front.
    front +=
        stoneBox(s, {-altarHalf - 6, altarHalf + 6, corniceLow, altarHeight, altarFront - 6, altarBack + 6},
                 tone(c, .06), 0);
    front += glow(s({0, corniceLow - 3, altarFront}),
                  {altarHalf * s.scale(altarFront), 4 * s.scale(altarFront)}, black, .55);
    // The cornice's underside takes the floor's light; its eyes stand out in deep relief.
    front += line(segment(s({-altarHalf - 6, corniceLow + .6, altarFront - 6}),
                          s({altarHalf + 6, corniceLow + .6, altarFront - 6})),
                  tone(c, .4), 1.4 * s.scale(altarFront));
    front += eyeBand(s.onStage({-altarHalf - 4, -(altarHeight - 2), 2 * altarHalf + 8, 15}, altarFront - 6),
                     tone(c, .06))
                 .filtered(carved(2.8, 1));
    return grained(front);
}

Position clothAt() {
    return {looseStone.x + looseStone.width / 2, looseStone.y + 2, altarFront + 18};
}

Node cloth(const Sight& s) {
    // A length of heavy weave folded in three, faded red and brown: its rounded folded edges face us, one
    // above another, and a frayed corner hangs over the front.
    const Position at = clothAt();
    const double k = s.scale(at.z);
    const Point c = s({at.x, at.y - 1.5, at.z - 14});
    const auto p = [&](double x, double y) { return c + Point{x * k, y * k}; };
    Node layers;
    constexpr Colour weave[] = {"#8a3e2c", "#a0543a", "#94452f"};
    for (int layer = 0; layer < 3; ++layer) {
        const double y = -layer * 3.2, inset = layer * 1.6 + (layer == 1 ? -1.5 : 0),
                     sag = layer == 2 ? 1.4 : .8;
        // Soft folds: each layer bulges where it turns over, sags between, and is never quite square.
        const Path edge =
            Path(p(-21 + inset, y + .4))
                .curveTo(p(-23 + inset, y - 3), p(-19 + inset, y - 4.6), p(-12 + inset, y - 3.8))
                .curveTo(p(-4, y - 3.8 + sag), p(6, y - 4.4), p(14 - inset, y - 3.7))
                .curveTo(p(21 - inset, y - 4.4), p(23 - inset, y - 2), p(20 - inset, y + .2))
                .curveTo(p(8, y + 1.2), p(-8, y + .6), p(-21 + inset, y + .4))
                .close();
        layers += fill(
            edge, linear({{0, tone(weave[layer], .2)}, {.5, weave[layer]}, {1, tone(weave[layer], -.35)}}));
        layers +=
            line(segment(p(-19 + inset, y - 1.8), p(19 - inset, y - 1.8)), "#6a4a2a", .8 * k).opacity(.7);
    }
    const Path top = Path(p(-17, -9.4))
                         .curveTo(p(-4, -10.4), p(8, -9.2), p(17, -9.8))
                         .curveTo(p(17, -12), p(14, -13.4), p(12, -13.2))
                         .curveTo(p(2, -12.6), p(-8, -13.8), p(-14, -13))
                         .curveTo(p(-17, -12.4), p(-18, -10.6), p(-17, -9.4))
                         .close();
    return {glow(s({at.x, at.y, at.z}), {24 * k, 5 * k}, black, .75), layers,
            fill(top, linear({{0, "#7a3426"}, {1, "#a8604a"}})),
            line(Path(p(-12, -11.5)).lineTo(p(12, -11.2)), "#6a4a2a", .9 * k).opacity(.7),
            // The frayed corner.
            fill(Path(p(16, -1)).lineTo(p(20, -1)).lineTo(p(19, 3)).lineTo(p(17, 2.4)).close(), "#8a3e2c"),
            line(segment(p(17.4, 2.5), p(17.6, 4)), "#8a3e2c", .4 * k),
            line(segment(p(18.6, 2.8), p(19, 4.2)), "#8a3e2c", .4 * k)};
}

/// The heap of fallen blocks that the beam came down on, near its splintered end.
Node beamRest(const Sight& s) {
    Random random("beam rest");
    Node heap;
    struct Piece {
        double left, right, bottom, top, front, back;
    };
    const Piece pieces[] = {{-262, -180, 0, 46, 400, 460},   {-252, -190, 46, 88, 408, 452},
                            {-246, -200, 88, 122, 414, 446}, {-238, -206, 122, 146, 418, 442},
                            {-292, -256, 0, 24, 394, 428},   {-184, -160, 0, 18, 392, 418}};
    for (const Piece& p : pieces) {
        const Colour c = tone(mix(sandstone, paleSandstone, random.between(0, .5)), random.spread(.12));
        const Rect f = s.onStage({p.left, -p.top, p.right - p.left, p.top - p.bottom}, p.front);
        Random edge = random.fork(std::to_string(int(p.top)));
        const Path front = ragged(edge, {f.point(0, 1), f.point(0, .1), f.point(.3, 0), f.point(.9, .05),
                                         f.point(1, .4), f.point(1, 1)});
        heap +=
            Node{glow(s({(p.left + p.right) / 2, p.bottom, p.front + 10}),
                      {(p.right - p.left) * s.scale(p.front) * .7, 8}, black, .7),
                 s.faces({p.left + 2, p.right - 2, p.bottom, p.top * .97, p.front, p.back}, tone(c, -.12)),
                 fill(front, face(c))};
    }
    return heap.filtered(grain({.frequency = {.1, .1}, .strength = .22, .octaves = 2}));
}

Node fallenBeam(const Sight& s) {
    const Point high = s(beamHigh), low = s(beamEnd);
    const double wHigh = 17 * s.scale(beamHigh.z), wLow = 17 * s.scale(beamEnd.z);
    const Point along = (low - high) * (1 / distance(high, low)), across{-along.y, along.x};
    // Its side faces us; its upper face, open to the sky, shows as a pale strip along the top.
    const Point a = high + across * wHigh, b = low + across * wLow, c = low - across * wLow,
                d = high - across * wHigh;
    const Point topC = c - across * (wLow * .45), topD = d - across * (wHigh * .45);
    Random random("beam grain");
    const double k = s.scale((beamHigh.z + beamEnd.z) / 2);
    Node grainLines;
    for (int i = 0; i < 14; ++i) {
        const double t = random.between(-.9, .9);
        grainLines += line(segment(high + across * (wHigh * t) + along * random.between(0, 200),
                                   low + across * (wLow * t) - along * random.between(0, 120)),
                           "#24160c", random.between(.4, 1) * k);
    }
    // Deep checks split along the grain, and green moss on the upper face.
    Node checks, moss;
    for (int i = 0; i < 6; ++i) {
        const double t = random.between(.05, .9), w = random.spread(.5);
        const Point at = between(high, low, t) + across * (between(Point{wHigh, 0}, Point{wLow, 0}, t).x * w);
        checks += line(segment(at, at + along * random.between(20, 60) * k), "#120a06",
                       random.between(.8, 1.6) * k);
    }
    for (int i = 0; i < 30; ++i) {
        const double t = random.between(0, .95);
        const Point at = between(topD, topC, t) + across * random.spread(3);
        moss += oval(at, {random.between(1.5, 4) * k, random.between(.8, 1.8) * k},
                     mix(darkIvy, ivy, random.between(0, 1)));
    }
    const Path side = polygon({a, b, c, d});
    const Path upper = polygon({d, c, topC, topD});
    const Path splinters = polygon({b, b + along * 8 + across * -4, b + along * 2 + across * (-wLow * .6),
                                    low + along * 14, c + along * 4, c + along * 10 + across * 3, topC});
    return {beamRest(s),
            fill(side, linear({{0, "#2e1c10"}, {.6, "#4a3020"}, {1, "#5e3e26"}}, across * -1)),
            Node{grainLines, checks}.opacity(.7).clipped(side),
            fill(upper, linear({{0, "#a07a52"}, {1, "#6a4a30"}}, across)),
            Node{moss}.opacity(.8),
            fill(splinters, linear({{0, "#c8a27a"}, {1, "#8a6a48"}}, across)),
            line(splinters, "#3a2418", 1),
            line(Path(polygon({a, b, topC, topD})), "#140a06", 1.2)};
}

Node vineCoil(const Sight& s, double lifted) {
    const Point end = s(beamEnd) + Point{-4, 6} + Point{-30, -70} * lifted;
    const double k = s.scale(beamEnd.z);
    Random random("vine coil");
    Node strands;
    // Loose loops of creeper hung over the beam's end, one behind another.
    for (int loop = 0; loop < 5; ++loop) {
        const double drop = (34 + loop * 5 + random.between(-3, 3)) * k * (1 - .25 * lifted);
        const double width = (11 + loop * 1.6) * k, skew = random.spread(4) * k;
        const Path course = Path(end + Point{-2 * k + loop * .6 * k, 0})
                                .curveTo(end + Point{-width + skew, drop * .6},
                                         end + Point{-width * .5 + skew, drop}, end + Point{skew, drop})
                                .curveTo(end + Point{width * .6 + skew, drop},
                                         end + Point{width + skew, drop * .55}, end + Point{3 * k, 0});
        const Colour c = mix("#4a5a2a", "#6a6a3a", random.between(0, 1));
        strands += line(course, "#1e1a0c", 3.2 * k);
        strands += line(course, tube(tone(c, .15)), 2.4 * k);
        // The creeper's bark is twisted and knotted.
        strands += line(course, "#2a2a10", .5 * k).dashed({3 * k, 5 * k});
    }
    Node leaves;
    for (int i = 0; i < 26; ++i) {
        const Point at = end + Point{random.spread(16) * k, random.between(4, 50) * k};
        const double turn = random.spread(70);
        // Pointed leaves on short stalks, lit on the side towards the pool, a pale midrib down each.
        const Colour c = mix(darkIvy, "#5a7a3a", random.between(0, 1));
        const double size = random.between(.8, 1.2) * k;
        leaves += Node{fill(Path("M0 -4.6 C2.6 -2.3 2.4 2.3 0 5 C-2.4 2.3 -2.6 -2.3 0 -4.6Z"),
                            linear({{0, tone(c, .25)}, {1, tone(c, -.25)}}, rightwards)),
                       line(segment({0, -4}, {0, 4.6}), tone(c, .4), .25),
                       line(segment({0, -4.6}, {0, -6.4}), "#2a2a14", .35)}
                      .scaled(size)
                      .rotated(turn + 180)
                      .at(at);
    }
    return Node{strands, leaves}.filtered(castShadow({.offset = {3, 8}, .softness = 3, .strength = .55}));
}

/// Strands of the same creeper trailing down from the beam along its length, and round the rubble.
Node hangingVines(const Sight& s) {
    Random random("hanging vines");
    Node drawn;
    for (int i = 0; i < 7; ++i) {
        const double t = random.between(.15, .85);
        const Position p{beamHigh.x + (beamEnd.x - beamHigh.x) * t, beamHigh.y + (beamEnd.y - beamHigh.y) * t,
                         beamHigh.z + (beamEnd.z - beamHigh.z) * t};
        const Point top = s(p);
        const double length = random.between(40, 110) * s.scale(p.z), sway = random.spread(14);
        const Path strand = Path(top).curveTo(top + Point{sway, length * .5}, top + Point{sway * .4, length});
        drawn += line(strand, "#2a2a14", 1.6);
        for (int leaf = 0; leaf < 6; ++leaf) {
            const Point at = top + Point{sway * .6 * leaf / 6, length * (leaf + .5) / 6.5};
            drawn += fill(Path(ring(at + Point{random.spread(3), 0}, {3.2, 1.8})),
                          face(mix(darkIvy, ivy, random.between(0, 1))));
        }
    }
    return drawn;
}

Node spadeBlade(const Sight& s, double drawn) {
    const Position at{bladeAt.x + 26 * drawn, bladeAt.y + 10 * drawn, bladeAt.z - 40 * drawn};
    const Plane floor = s.level(at.y + 1);
    const double k = s.scale(at.z);
    // The blade lies flat, turned a little, its socket towards the middle of the hall and its edge under the
    // stones: rounded shoulders, a spoon's hollow either side of the midrib, a worn curved edge.
    const double turn = 18;
    const auto p = [&](double x, double z) {
        return Point{at.x + x * cosine(turn) - z * sine(turn), at.z + x * sine(turn) + z * cosine(turn)};
    };
    const Path outline = floor(Path(p(-4, -10))
                                   .curveTo(p(-12, -10), p(-16, -6), p(-16, 2))
                                   .lineTo(p(-15, 22))
                                   .curveTo(p(-12, 34), p(12, 34), p(15, 22))
                                   .lineTo(p(16, 2))
                                   .curveTo(p(16, -6), p(12, -10), p(4, -10))
                                   .close());
    const Path leftHollow = floor(Path(p(-2, -6)).curveTo(p(-13, -4), p(-14, 24), p(-2, 30)).close());
    const Path socket =
        floor(Path(p(-4, -10)).lineTo(p(-3.4, -26)).lineTo(p(3.4, -26)).lineTo(p(4, -10)).close());
    Random random("blade crust");
    Node crust;
    for (int i = 0; i < 40; ++i)
        crust += fill(floor(Path(ring(p(random.between(-13, 13), random.between(-6, 28)),
                                      {random.between(.6, 2.6), random.between(.5, 1.8)}))),
                      random.chance(.6) ? "#7aa888" : "#5a8a6a")
                     .opacity(random.between(.3, .65));
    return {
        glow(s({at.x, 0, at.z + 8}), {20 * k, 6 * k}, black, .7),
        // Its thickness shows as a dark rim below the edge.
        fill(outline, "#2a2410").at(0, 1.2 * k),
        // Old bronze, brown where the rubble kept the wet off, crusted green elsewhere.
        fill(outline, linear({{0, "#a8803e"}, {.4, "#7a6a40"}, {1, "#4a5a40"}}, {1, .4})),
        fill(leftHollow, "#1a2216").opacity(.45), Node{crust}.clipped(outline),
        // The raised midrib: lit along one side, shadowed along the other.
        line(floor(segment(p(-.8, -8), p(-.8, 30))), "#2a2210", .9 * k).opacity(.7),
        line(floor(segment(p(.4, -8), p(.4, 30))), "#e8c880", .6 * k).opacity(.9),
        // Its worn edge still shines where the pool's light reaches it.
        line(floor(Path(p(-15, 22)).curveTo(p(-12, 34), p(12, 34), p(15, 22))), "#f0d090", .8 * k),
        line(outline, "#2a2a18", .4 * k), fill(socket, linear({{0, "#8a7a40"}, {1, "#5a5028"}}, rightwards)),
        line(socket, "#2a2210", .35 * k),
        oval(s({at.x + 26 * sine(turn), at.y + 1.5, at.z - 26 * cosine(turn)}), {3.2 * k, 1.4 * k},
             "#140e06"),
        // A stump of the rotted handle still in its socket.
        oval(s({at.x + 26 * sine(turn), at.y + 1.5, at.z - 26 * cosine(turn)}), {2.2 * k, 1 * k}, "#3a2a18")};
}

Node bladeRubble(const Sight& s) {
    Random random("blade rubble");
    Node stones;
    // Rough broken blocks from the wall, lying over the blade's edge; its socket end is left clear. Each
    // shows a lit upper facet, its front and a shadowed flank.
    for (int i = 0; i < 6; ++i) {
        const Position at{bladeAt.x + random.between(-30, 14), 0, bladeAt.z + random.between(16, 42)};
        const double k = s.scale(at.z), r = random.between(7, 12) * k, h = r * random.between(.6, .9);
        const Point o = s(at);
        const Point a = o + Point{-r, 0}, b = o + Point{-r * .85, -h}, c = o + Point{r * .55, -h * 1.08},
                    d = o + Point{r, -h * .35}, e = o + Point{r * .9, 0};
        const Point t1 = o + Point{-r * .45, -h * 1.35}, t2 = o + Point{r * .35, -h * 1.4};
        const Colour col = tone(mix(sandstone, paleSandstone, random.between(0, .5)), random.spread(.1));
        stones +=
            Node{glow(o + Point{0, h * .08}, {r * 1.4, h * .35}, black, .85),
                 fill(polygon({a, b, c, d, e}), linear({{0, tone(col, .05)}, {1, tone(col, -.2)}})),
                 fill(polygon({b, t1, t2, c}), tone(col, .25)),
                 fill(polygon({c, t2, o + Point{r * .95, -h * .8}, d}), tone(col, -.35)),
                 line(polygon({a, b, t1, t2, o + Point{r * .95, -h * .8}, d, e}), tone(col, -.6), .35 * k)};
    }
    return stones.filtered(grain({.frequency = {.14, .14}, .strength = .24, .octaves = 2}));
}

/// The paint of the tablet's face where it laps over the edge: bands of ochre, blue and white, their lower
/// edge worn ragged.
Node paintedEdge(Rect edge) {
    Random random("tablet paint");
    Node bands;
    const std::pair<double, Colour> runs[] = {{.36, "#d8a838"}, {.62, "#4a78a8"}, {.9, "#ece0cc"}};
    double from = .04;
    for (const auto& [to, colour] : runs) {
        std::vector<Point> outline;
        for (double t = from; t <= to + 1e-6; t += (to - from) / 8)
            outline.push_back(edge.point(t, .08));
        for (double t = to; t >= from - 1e-6; t -= (to - from) / 8)
            outline.push_back(edge.point(t, random.between(.34, .48)));
        bands += fill(polygon(outline), colour).opacity(.9);
        from = to + .02;
    }
    return bands;
}

Position tabletAt() {
    return {-50, 2 * stepHeight, altarFront - stepDepth / 2};
}

Node tablet(const Sight& s, double lifted) {
    const Position at = tabletAt();
    const double up = 30 * lifted;
    const Plane top = s.level(at.y + 3 + up);
    const double hw = 17, hd = 11;
    const Path back = top(polygon(
        {{at.x - hw, at.z - hd}, {at.x + hw, at.z - hd}, {at.x + hw, at.z + hd}, {at.x - hw, at.z + hd}}));
    const Rect edge = s.onStage({at.x - hw, -(at.y + 3 + up), 2 * hw, 4.5}, at.z - hd);
    return Node{
        glow(s({at.x, at.y, at.z}), {hw * 1.1 * s.scale(at.z), 4 * s.scale(at.z)}, black, .6 * (1 - lifted)),
        // It lies a little askew, and its shadow on the step is sharp beneath it.
        glow(s({at.x + 2, at.y, at.z - hd + 1}), {hw * 1.05 * s.scale(at.z), 1.6 * s.scale(at.z)}, black,
             .8 * (1 - lifted)),
        fill(back, linear({{0, "#d29a72"}, {.6, "#b87a56"}, {1, "#9a5e40"}})),
        rect(edge, linear({{0, "#9a5a3a"}, {1, "#5a2a18"}})),
        // The fired edge is rounded: its upper lip catches the light.
        line(segment(edge.point(0, 0), edge.point(1, 0)), "#e8b890", .5 * s.scale(at.z)),
        // The painted face shows only along its edge, in worn dabs of ochre, blue and white.
        paintedEdge(edge), fill(back, radial({{0, white, .0}, {1, "#5a3020", .35}})),
        // The fired clay is crazed across its plain back, and one corner is chipped to the paint.
        line(top(polyline(
                 {{at.x - 9, at.z - hd}, {at.x - 4, at.z - 3}, {at.x - 6, at.z + 4}, {at.x + 2, at.z + hd}})),
             "#6a3a24", .35 * s.scale(at.z)),
        line(top(polyline({{at.x - 4, at.z - 3}, {at.x + 8, at.z - 1}})), "#6a3a24", .3 * s.scale(at.z)),
        fill(top(polygon({{at.x + hw, at.z - hd}, {at.x + hw - 5, at.z - hd}, {at.x + hw, at.z - hd + 4}})),
             "#e0b040")}
        .filtered(grain({.frequency = {.3, .3}, .strength = .16, .octaves = 2}));
}

} // namespace level3::art::hall
