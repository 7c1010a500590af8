// Mira's figure and her hand.
#include "art/level3/cut_scenes/mira.h"

#include <algorithm>
#include <cmath>

namespace level3::art::cut_scenes {

using namespace kit;

namespace {

constexpr Colour jacket = "#66763e", jacketShade = "#3a4424", trousers = "#2c2e36", boots = "#3a2a1e";
constexpr Colour pack = "#8e6c44", packShade = "#54402a", tin = "#5e7e6c", skin = "#d6a07c", hair = "#5a3a22";

/// A limb as a tapering sleeve or trouser leg from one joint through another to its end, rounded by the light
/// from the upper right, with the creases that gather where it bends.
Node limb(Point from, Point joint, Point to, Colour colour, double width) {
    const auto across = [](Point a, Point b) {
        const double length = std::max(distance(a, b), .01);
        return Point{-(b.y - a.y) / length, (b.x - a.x) / length};
    };
    const Point upper = across(from, joint), lower = across(joint, to),
                bend = (upper + lower) * (1 / std::max(distance({0, 0}, upper + lower), .01));
    const double top = width * .56, middle = width * .5, end = width * .4;
    const Path outline = Path(from + upper * top)
                             .curveTo(between(from, joint) + upper * (top * 1.04), joint + bend * middle)
                             .curveTo(between(joint, to) + lower * (middle * .96), to + lower * end)
                             .lineTo(to - lower * end)
                             .curveTo(between(joint, to) - lower * (middle * .96), joint - bend * middle)
                             .curveTo(between(from, joint) - upper * (top * 1.04), from - upper * top)
                             .close();
    Node creases;
    // Cloth bunches on the inside of the bend and pulls in short folds across it.
    for (int i = -1; i <= 1; ++i) {
        const Point at = joint + (to - joint) * (.08 * i) + bend * (middle * .1 * i);
        creases +=
            line(Path(at - bend * (middle * .8)).curveTo(at + (to - joint) * .05, at + bend * (middle * .5)),
                 tone(colour, -.4), width * .07)
                .opacity(.6);
    }
    return {
        fill(outline, tone(colour, -.5)).at(.6, .6), fill(outline, tube(colour, upper)), creases,
        line(Path(from + upper * (top * .8)).curveTo(joint + bend * (middle * .8), to + lower * (end * .8)),
             tone(colour, .35), width * .1)
            .opacity(.55)};
}

/// A hand at the end of a sleeve: the palm, the thumb apart from the fingers, lit on its upper side.
Node handAt(Point at, double size) {
    return {oval(at, {size, size * 1.15},
                 radial({{0, tone(skin, .2)}, {.7, skin}, {1, tone(skin, -.3)}}, {.centre = {.6, .35}})),
            oval(at + Point{-size * .8, -size * .2}, {size * .42, size * .6}, tone(skin, -.1)),
            line(Path(at + Point{-size * .3, size * .5}).lineTo(at + Point{size * .5, size * .6}),
                 tone(skin, -.35), size * .14)
                .opacity(.6)};
}

/// The knee or elbow between two ends, bent towards `side` when the limb is too long for them.
Point joint(Point from, Point to, double length, double side) {
    const double apart = std::min(distance(from, to), 2 * length - .01);
    const double rise = std::sqrt(std::max(0.0, length * length - apart * apart / 4));
    const Point middle = between(from, to), along = (to - from) * (1 / std::max(apart, .01));
    return middle + Point{-along.y, along.x} * (rise * side);
}

/// A walking boot: a heavy sole, the leather upper creased at the ankle, its laces.
Node boot(Point at, double size, double toe) {
    const Path upper = Path(at + Point{-size * .6, -size * .9})
                           .curveTo(at + Point{-size * .7, -size * .2}, at + Point{-size * .8, 0})
                           .lineTo(at + Point{size * toe, 0})
                           .curveTo(at + Point{size * toe, -size * .5}, at + Point{size * .4, -size * .6})
                           .lineTo(at + Point{size * .5, -size * .95})
                           .close();
    return {fill(upper, linear({{0, tone(boots, .2)}, {1, tone(boots, -.3)}}, rightwards)),
            rect({at.x - size * .85, at.y - size * .08, size * (toe + .9), size * .22}, "#1a1410", size * .1),
            line(Path(at + Point{-size * .5, -size * .7}).lineTo(at + Point{size * .3, -size * .75}),
                 "#c8a070", size * .08)
                .opacity(.6)};
}

/// The canvas pack on her back: its rounded body, the top flap with its buckled straps, a side pocket, the
/// rolled mat strapped under the flap, and the green collecting tin on its side.
Node packOnBack() {
    const Path body =
        "M-18 -44 C-20 -30 -20 -14 -17 -6 C-8 -3 4 -3 12 -6 C14 -16 14 -32 11 -44 C3 -47 -10 -47 -18 -44Z";
    const Path flap = "M-19 -42 C-18 -49 9 -50 12 -42 L11 -30 C4 -27 -10 -27 -18 -30Z";
    return {fill(body, tone(packShade, -.4)).at(1, 1),
            fill(body, linear({{0, tone(pack, .1)}, {.6, pack}, {1, packShade}}, {1, .3})),
            // Creases where the load pulls the canvas.
            line("M-14 -22 C-10 -18 -4 -17 2 -20 M-12 -13 C-6 -10 2 -10 8 -13", tone(packShade, -.2), .8)
                .opacity(.7),
            // The rolled mat across the top.
            rect({-21, -52, 35, 8}, linear({{0, "#6a8a9a"}, {.5, "#4a6a7a"}, {1, "#2a3a46"}}), 4),
            line("M-12 -52 V-44 M6 -52 V-44", "#2a2a2a", 1.4),
            fill(flap, linear({{0, tone(pack, .2)}, {1, tone(pack, -.2)}}, {1, .4})),
            line("M-18 -30 C-10 -27 4 -27 11 -30", tone(packShade, -.4), 1),
            line("M-10 -30 V-20 M4 -30 V-20", "#3a2a1a", 2), rect({-12, -23, 4, 3.4}, metal("#b89050"), .8),
            rect({2, -23, 4, 3.4}, metal("#b89050"), .8),
            // The collecting tin, strapped to the side.
            rect({-26, -34, 9, 22}, metal(tin), 3), line("M-27 -29 H-16 M-27 -17 H-16", "#2e3a32", 1.4),
            line("M-19 -32 V-14", tone(tin, .5), .8).opacity(.6),
            line("M-15 -44 C-12 -48 6 -48 9 -44", tone(pack, .35), 1.2).opacity(.7)};
}

/// Her jacket from hips to shoulders, upright, its hips on the origin: waxed cotton, belted in by the pack's
/// hip strap, its hem flaring over her hips.
Node torso() {
    const Path jacketBody = "M-14 -44 C-6 -48 8 -48 13 -44 C15 -30 14 -14 15 -6 L17 3 C6 6 -8 6 -17 3 L-15 "
                            "-6 C-14 -16 -15 -30 -14 -44Z";
    return {
        fill(jacketBody, linear({{0, tone(jacket, .05)}, {.55, jacket}, {1, tone(jacket, .22)}}, rightwards)),
        // The sun from the upper right rims her shoulder and side.
        line("M10 -45 C14 -30 14 -14 16 2", tone(jacket, .45), 1.6).opacity(.7),
        line("M-14 -44 L-16 2", tone(jacketShade, -.1), 1.4).opacity(.6),
        // The hip strap, and the jacket pulled into folds above and below it.
        line("M-15 -6 C-5 -4 6 -4 15 -6", "#2a2418", 2.4),
        line("M-12 -10 C-8 -8 -4 -8 -1 -10 M3 -10 C6 -8 10 -8 13 -10 M-13 0 C-8 -2 -2 -1 1 1 M4 1 C8 -1 12 "
             "-1 15 1",
             jacketShade, .8)
            .opacity(.7),
        // The back seam and the rain still beading on it.
        line("M-1 -44 C-1 -30 0 -16 0 -6", tone(jacketShade, -.1), .6).opacity(.5),
        dot({-8, -14}, .8, "#dde6e0"), dot({9, -20}, .7, "#dde6e0"), dot({-4, 1}, .7, "#dde6e0")};
}

/// The back of her head, her hair tied at the nape and the hood lying down on her shoulders, or the hood
/// drawn up over it.
Node head(double hood, double lookUp) {
    const Point centre{0, -55 + 3 * lookUp};
    const Node hairHead{
        oval(centre + Point{-8.6, 1}, {1.6, 2.6}, tone(skin, -.1)),
        oval(centre, {8.5, 10 - lookUp},
             radial({{0, tone(hair, .28)}, {.6, hair}, {1, tone(hair, -.35)}}, {.centre = {.62, .3}})),
        line(Path(centre + Point{-4, -7}).curveTo(centre + Point{2, -2}, centre + Point{1, 8}),
             tone(hair, .4), .9)
            .opacity(.6),
        line(Path(centre + Point{3, -8}).curveTo(centre + Point{6, -2}, centre + Point{2, 7}), tone(hair, .5),
             .8)
            .opacity(.6),
        line(Path(centre + Point{-7, -2}).curveTo(centre + Point{-5, 4}, centre + Point{-1, 8}),
             tone(hair, -.3), .8)
            .opacity(.6),
        // The tail of hair tied at her nape.
        fill(Path(centre + Point{-2, 6})
                 .curveTo(centre + Point{-3, 12}, centre + Point{0, 16})
                 .curveTo(centre + Point{3, 12}, centre + Point{2, 6})
                 .close(),
             tone(hair, -.15)),
        dot(centre + Point{0, 7}, 1.8, "#8a3a2a"),
        // The hood, down, in a soft roll round her neck.
        fill(Path(centre + Point{-11, 10})
                 .curveTo(centre + Point{-4, 6}, centre + Point{4, 6}, centre + Point{11, 10})
                 .curveTo(centre + Point{6, 15}, centre + Point{-6, 15}, centre + Point{-11, 10})
                 .close(),
             linear({{0, tone(jacket, .1)}, {1, jacketShade}}))};
    const Node hooded{
        oval(centre + Point{0, -1}, {10.5, 11.5}, radial({{0, tone(jacket, .15)}, {1, jacketShade}})),
        line(Path(centre + Point{6, -10}).curveTo(centre + Point{12, 0}, centre + Point{7, 10}),
             tone(jacketShade, -.3), 2.2),
        line(Path(centre + Point{-3, -11}).curveTo(centre + Point{-1, 0}, centre + Point{-2, 10}),
             jacketShade, .8)
            .opacity(.6)};
    return hood > .5 ? hooded : hairHead;
}

} // namespace

Node miraWalking(double stride, double hood) {
    const Point hip{0, -46};
    const Point backFoot{-13 * stride, 0}, frontFoot{13 * stride, 0};
    const auto leg = [&](Point foot, double lift) {
        const Point raised = foot + Point{0, -lift};
        return Node{limb(hip, joint(hip, raised, 24, 1), raised + Point{0, -3}, trousers, 9),
                    boot(raised, 6, 1.1)};
    };
    const double backLift = std::max(0.0, stride) * 5, frontLift = std::max(0.0, -stride) * 5;
    const Point shoulder{0, -84};
    return {oval({0, 0}, {24, 4}, black).opacity(.35),
            leg(backFoot, backLift),
            limb(shoulder + Point{10, 0}, shoulder + Point{12 + 6 * stride, 18},
                 shoulder + Point{10 + 10 * stride, 32}, jacketShade, 7),
            leg(frontFoot, frontLift),
            torso().at(0, -42),
            packOnBack().at(-2, -42),
            limb(shoulder + Point{-11, 0}, shoulder + Point{-13 - 6 * stride, 18},
                 shoulder + Point{-11 - 10 * stride, 32}, jacket, 7.5),
            handAt(shoulder + Point{-11 - 10 * stride, 34}, 3.2),
            head(hood, 0).at(0, -42)};
}

Point risingHand(double up) {
    // Lying, her hand rests on the ground by her head; then it pushes against the ground, and comes to her
    // knee.
    if (up < .25)
        return {-44, -2};
    if (up < 1.3)
        return {-30, -2};
    return {-14, -50 + 34};
}

Node miraRising(double up, double lookUp) {
    const double lying = std::clamp(1 - up, 0.0, 1.0), standing = std::clamp(up - 1, 0.0, 1.0);
    const Point hip{0, -46 * standing};
    const Point foot{62 * (1 - standing) + 8 * standing, 0}, farFoot{54 * (1 - standing) - 8 * standing, 0};
    const double lean = -84 * lying * lying + 12 * std::sin(3.14159 * std::min(up, 1.0)) * (1 - standing);
    const Point hand = risingHand(up);
    // The shoulder nearest us, where the torso's lean carries it.
    const double radians = lean * 3.14159265 / 180;
    const Point shoulder = hip + Point{-11 * std::cos(radians) + 40 * std::sin(radians),
                                       -11 * std::sin(radians) - 40 * std::cos(radians)};
    const Node legs{
        limb(hip, joint(hip, farFoot + Point{0, -4}, 24, -1), farFoot + Point{0, -4}, tone(trousers, -.2), 9),
        boot(farFoot + Point{2, -1}, 6, 1.1),
        limb(hip, joint(hip, foot + Point{0, -5}, 24, -1), foot + Point{0, -5}, trousers, 9.5),
        boot(foot + Point{3, -1}, 6.5, 1.1)};
    const Node body = Node{torso(), packOnBack(), head(0, lookUp)}.rotated(lean).at(hip);
    return {oval({10, 0}, {56 * (1 - standing) + 24, 5}, black).opacity(.35), legs, body,
            limb(shoulder, joint(shoulder, hand, 18, 1), hand, jacket, 7.5), handAt(hand, 3.4)};
}

namespace {

/// A finger, or the thumb, seen from above: a capsule narrowing to its tip, with its knuckle, its crease and
/// its nail, lit from the upper left.
Node finger(Point knuckle, Point tip, double width, double lit) {
    const Point along = (tip - knuckle) * (1 / distance(knuckle, tip)), across{-along.y, along.x};
    const auto painted = [&](double grow, const Paint& paint) {
        const double base = width / 2 + grow, end = width * .4 + grow;
        return Node{fill(polygon({knuckle + across * base, tip + across * end, tip - across * end,
                                  knuckle - across * base}),
                         paint),
                    dot(tip, end, paint)};
    };
    const Point crease = between(knuckle, tip, .55), nail = between(knuckle, tip, .86);
    return {
        painted(10, "#c8ff9a").opacity(lit * .45),
        painted(1.2, "#8a5640"),
        painted(0, linear({{0, tone(skin, .18)}, {.6, skin}, {1, tone(skin, -.18)}}, rightwards)),
        line(segment(crease - across * (width * .3), crease + across * (width * .3)), "#a06a50", 1.4)
            .opacity(.7),
        oval(nail + along * 2, {width * .24, width * .28}, linear({{0, "#ecc8b4"}, {1, "#d4a48c"}}))
            .opacity(.8),
        line(segment(knuckle + across * (width * .3) + along * 6, tip + across * (width * .24) - along * 10),
             tone(skin, .45), width * .14)
            .opacity(.55)};
}

} // namespace

Node miraHand(double lit) {
    // The right hand from above, palm down: the thumb on the left, the little finger on the right.
    const Path palm = "M-78 -44 C-52 -76 44 -78 70 -56 C86 -28 86 24 72 78 L-48 84 C-72 52 -88 0 -78 -44Z";
    const Path cuff = "M-62 64 C-16 42 56 46 88 70 L430 470 L140 590Z";
    // Laid flat on the stone, the hand throws a soft shadow just beside it, away from the dusk light.
    const Node shadowShape{fill(palm, black), line("M-62 12 L-136 -48 M52 -54 L92 -128 M18 -66 L34 -166 "
                                                   "M-18 -68 L-28 -176 M-52 -58 L-92 -150",
                                                   black, 30)};
    return {
        shadowShape.filtered(blur(9)).opacity(.55 * (1 - lit * .6)).at(12, 14),
        glow({-10, -60}, {240, 220}, "#a8f088", lit * .8).screened(),
        fill(palm, "#c8ff9a").filtered(blur(8)).opacity(lit * .5), finger({-62, 12}, {-136, -48}, 36, lit),
        fill(palm, linear({{0, tone(skin, .2)}, {.55, skin}, {1, tone(skin, -.25)}}, {1, 1})),
        finger({52, -54}, {92, -128}, 28, lit), finger({18, -66}, {34, -166}, 32, lit),
        finger({-18, -68}, {-28, -176}, 34, lit), finger({-52, -58}, {-92, -150}, 32, lit),
        // Knuckles and the tendons running back from them to the wrist.
        line("M-50 -52 L-26 56 M-18 -60 L-6 58 M18 -60 L16 60 M50 -50 L40 58", "#b07858", 1.6).opacity(.3),
        Node{dot({-50, -56}, 8, tone(skin, .3)), dot({-18, -64}, 8, tone(skin, .3)),
             dot({18, -64}, 7.5, tone(skin, .3)), dot({50, -52}, 7, tone(skin, .3))}
            .opacity(.45),
        fill(cuff, linear({{0, tone(jacket, .12)}, {.4, jacket}, {1, jacketShade}}, rightwards)),
        line("M-62 64 C-16 42 56 46 88 70", tone(jacket, .4), 5).opacity(.7),
        line("M-54 82 C-6 62 62 66 100 90", jacketShade, 3),
        // The sleeve rucks up at the wrist in folds that run back along the forearm.
        line("M-20 110 C20 96 60 104 90 130 M10 176 C40 150 100 164 120 196 M40 262 C70 238 150 250 200 310",
             jacketShade, 4)
            .opacity(.6),
        line("M-18 104 C22 90 62 98 92 124 M12 170 C42 144 102 158 122 190", tone(jacket, .35), 2)
            .opacity(.5),
        // Rain beads on the waxed cotton.
        dot({40, 150}, 3, "#dde6e0"), dot({110, 220}, 2.5, "#dde6e0"), dot({70, 300}, 3, "#dde6e0"),
        dot({190, 330}, 2.5, "#dde6e0"), dot({150, 420}, 3, "#dde6e0")};
}

Node miraFalling() {
    // Flung open and turning, lit from behind by the green light that she falls into.
    const Node legs{limb({-6, 0}, {-22, 22}, {-12, 48}, trousers, 9.5), boot({-10, 52}, 6, 1.1),
                    limb({6, 0}, {26, 16}, {34, 42}, tone(trousers, -.15), 9), boot({36, 46}, 6, 1.1)};
    const Node arms{limb({-12, -42}, {-32, -58}, {-46, -82}, jacket, 7.5), handAt({-47, -85}, 3.4),
                    limb({12, -42}, {32, -50}, {54, -64}, jacketShade, 7), handAt({56, -65}, 3.2)};
    return {glow({0, -20}, {90, 90}, "#f4ffe0", .6), legs, torso(), packOnBack(), arms, head(0, 0)};
}

} // namespace level3::art::cut_scenes
