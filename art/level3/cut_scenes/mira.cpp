// Mira's figure and her hand.
#include "art/level3/cut_scenes/mira.h"

#include <algorithm>
#include <cmath>

namespace level3::art::cut_scenes {

using namespace kit;

namespace {

constexpr Colour jacket = "#66763e", jacketShade = "#3a4424", trousers = "#2c2e36", boots = "#3a2a1e";
constexpr Colour pack = "#8e6c44", packShade = "#54402a", tin = "#5e7e6c", skin = "#d6a07c", hair = "#5a3a22";

/// A limb as a rounded stroke with its lit side, from one joint through another to its end.
Node limb(Point from, Point joint, Point to, Colour colour, double width) {
    const Path course = Path(from).lineTo(joint).lineTo(to);
    return {line(course, tone(colour, -.35), width + 1.6), line(course, colour, width),
            line(course, tone(colour, .25), width * .25).at(-width * .2, -width * .1)};
}

/// The knee or elbow between two ends, bent towards `side` when the limb is too long for them.
Point joint(Point from, Point to, double length, double side) {
    const double apart = std::min(distance(from, to), 2 * length - .01);
    const double rise = std::sqrt(std::max(0.0, length * length - apart * apart / 4));
    const Point middle = between(from, to), along = (to - from) * (1 / std::max(apart, .01));
    return middle + Point{-along.y, along.x} * (rise * side);
}

/// The canvas pack on her back, its flap, straps, and the green collecting tin strapped to its side.
Node packOnBack() {
    return {rect({-17, -46, 28, 40}, linear({{0, pack}, {1, packShade}}, rightwards), 6),
            fill("M-17 -40 C-16 -48 8 -49 11 -40 L11 -28 C2 -26 -8 -26 -17 -28Z", tone(pack, -.15)),
            line("M-4 -28 V-20", "#3a2a1a", 2),
            rect({-7, -22, 6, 4}, metal("#b89050"), 1),
            rect({-24, -32, 9, 20}, metal(tin), 3),
            line("M-25 -27 H-14 M-25 -17 H-14", "#2e3a32", 1.4),
            line("M-15 -44 C-12 -48 6 -48 9 -44", tone(pack, .3), 1.2).opacity(.7)};
}

/// Her jacket from hips to shoulders, upright, its hips on the origin.
Node torso() {
    return {fill("M-14 -44 C-6 -48 8 -48 13 -44 L16 2 C6 5 -8 5 -16 2Z",
                 linear({{0, tone(jacket, .12)}, {.6, jacket}, {1, jacketShade}}, rightwards)),
            line("M-14 -44 L-16 2", tone(jacket, .35), 1.4).opacity(.6), line("M-15 -6 H15", jacketShade, 2)};
}

/// The back of her head, hair tied at the nape, or the hood drawn up over it.
Node head(double hood, double lookUp) {
    const Point centre{0, -55 + 3 * lookUp};
    const Node hairHead{
        oval(centre, {8.5, 10 - lookUp}, radial({{0, tone(hair, .2)}, {1, hair}}, {.centre = {.35, .3}})),
        line(Path(centre + Point{-4, -7}).curveTo(centre + Point{2, -2}, centre + Point{1, 8}),
             tone(hair, .35), 1)
            .opacity(.6),
        dot(centre + Point{1, 8}, 4, tone(hair, -.2))};
    const Node hooded{
        oval(centre + Point{0, -1}, {10.5, 11.5}, radial({{0, tone(jacket, .15)}, {1, jacketShade}})),
        line(Path(centre + Point{6, -10}).curveTo(centre + Point{12, 0}, centre + Point{7, 10}),
             tone(jacketShade, -.3), 2.2)};
    return hood > .5 ? hooded : hairHead;
}

} // namespace

Node miraWalking(double stride, double hood) {
    const Point hip{0, -46};
    const Point backFoot{-13 * stride, 0}, frontFoot{13 * stride, 0};
    const auto leg = [&](Point foot, double lift) {
        const Point raised = foot + Point{0, -lift};
        return Node{limb(hip, joint(hip, raised, 24, 1), raised, trousers, 9),
                    oval(raised + Point{3, -2}, {6.5, 3.5}, boots)};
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
            dot(shoulder + Point{-11 - 10 * stride, 34}, 3.6, skin),
            head(hood, 0).at(0, -42)};
}

Point risingHand(double up) {
    if (up < .25)
        return {-4, -18};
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
        limb(hip, joint(hip, farFoot + Point{0, -2}, 25, -1), farFoot + Point{0, -2}, tone(trousers, -.2), 9),
        oval(farFoot + Point{4, -4}, {6.5, 3.5}, boots),
        limb(hip, joint(hip, foot + Point{0, -3}, 25, -1), foot + Point{0, -3}, trousers, 9.5),
        oval(foot + Point{5, -4}, {7, 4}, boots)};
    const Node body = Node{torso(), packOnBack(), head(0, lookUp)}.rotated(lean).at(hip);
    return {oval({10, 0}, {56 * (1 - standing) + 24, 5}, black).opacity(.35), legs, body,
            limb(shoulder, joint(shoulder, hand, 18, 1), hand, jacket, 7.5), dot(hand, 3.8, skin)};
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
    return {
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
        // Rain beads on the waxed cotton.
        dot({40, 150}, 3, "#dde6e0"), dot({110, 220}, 2.5, "#dde6e0"), dot({70, 300}, 3, "#dde6e0"),
        dot({190, 330}, 2.5, "#dde6e0"), dot({150, 420}, 3, "#dde6e0")};
}

Node miraFalling() {
    // Flung open and turning, lit from behind by the green light that she falls into.
    const Node legs{limb({-6, 0}, {-22, 22}, {-12, 48}, trousers, 9.5), oval({-10, 50}, {6.5, 4}, boots),
                    limb({6, 0}, {26, 16}, {34, 42}, tone(trousers, -.15), 9),
                    oval({36, 44}, {6.5, 4}, boots)};
    const Node arms{limb({-12, -42}, {-32, -58}, {-46, -82}, jacket, 7.5), dot({-47, -85}, 3.8, skin),
                    limb({12, -42}, {32, -50}, {54, -64}, jacketShade, 7), dot({56, -65}, 3.6, skin)};
    return {glow({0, -20}, {90, 90}, "#f4ffe0", .6), legs, torso(), packOnBack(), arms, head(0, 0)};
}

} // namespace level3::art::cut_scenes
