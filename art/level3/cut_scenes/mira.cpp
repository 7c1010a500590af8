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

Node miraHand(double lit) {
    struct Finger {
        Point knuckle, tip;
        double width;
    };
    constexpr Finger fingers[] = {{{-48, -50}, {-150, -118}, 25},
                                  {{-22, -66}, {-92, -178}, 26},
                                  {{6, -70}, {-20, -192}, 25},
                                  {{30, -62}, {46, -164}, 22},
                                  {{58, -20}, {150, -70}, 27}};
    const Path palm = "M-60 -40 C-40 -80 40 -84 60 -50 C78 -20 84 30 70 70 L-10 96 C-50 80 -74 20 -60 -40Z";
    Node under, hand;
    for (const Finger& finger : fingers) {
        const Point bend = between(finger.knuckle, finger.tip, .55) + Point{0, -4};
        under += line(Path(finger.knuckle).curveTo(bend, finger.tip), "#c8ff9a", finger.width + 18)
                     .opacity(lit * .5);
        hand += Node{line(Path(finger.knuckle).curveTo(bend, finger.tip), "#8a5a40", finger.width + 2),
                     line(Path(finger.knuckle).curveTo(bend, finger.tip),
                          linear({{0, skin}, {1, tone(skin, -.12)}}), finger.width),
                     line(Path(finger.knuckle).curveTo(bend, finger.tip), tone(skin, .4), finger.width * .22)
                         .at(-finger.width * .18, -finger.width * .12)
                         .opacity(.7),
                     oval(between(finger.knuckle, finger.tip, .93), {finger.width * .3, finger.width * .26},
                          tone(skin, .45))
                         .opacity(.8),
                     line(segment(between(finger.knuckle, finger.tip, .5) + Point{-6, 4},
                                  between(finger.knuckle, finger.tip, .5) + Point{6, -4}),
                          "#9a6448", 1.4)
                         .opacity(.6)};
    }
    const Path cuff = "M-30 80 C10 50 70 40 110 70 L420 460 L140 560Z";
    return {glow({0, -40}, {260, 240}, "#a8f088", lit * .9).screened(), under,
            fill(palm, linear({{0, tone(skin, .15)}, {1, tone(skin, -.2)}})),
            line("M-40 -40 C-10 -52 20 -54 46 -44", "#a87054", 2).opacity(.6), hand,
            fill(cuff, linear({{0, tone(jacket, .1)}, {.4, jacket}, {1, jacketShade}}, rightwards)),
            line("M-30 80 C10 50 70 40 110 70", tone(jacket, .4), 5).opacity(.7),
            line("M-22 96 C20 66 76 58 118 86", jacketShade, 3),
            // Rain beads on the waxed cotton.
            dot({60, 150}, 3, "#dde6e0"), dot({130, 220}, 2.5, "#dde6e0"), dot({90, 300}, 3, "#dde6e0"),
            dot({200, 330}, 2.5, "#dde6e0")};
}

Node miraFalling() {
    constexpr Colour dark = "#1c2a22", rim = "#c8f8a8";
    const Path body =
        "M-20 -30 C0 -44 30 -34 34 -10 C38 10 26 28 6 30 C-14 32 -30 18 -32 0 C-34 -14 -30 -24 -20 -30Z";
    const Node limbs{
        line("M20 -28 C40 -50 60 -52 70 -44", dark, 9), line("M-24 -12 C-44 -30 -60 -34 -70 -26", dark, 9),
        line("M10 26 C20 50 44 56 56 50", dark, 11), line("M-10 28 C-16 52 -34 62 -48 58", dark, 11)};
    return {Node{limbs, fill(body, dark), rect({-6, -34, 28, 34}, tone(pack, -.55), 6).rotated(-20),
                 dot({-30, -36}, 11, dark)}
                .stroked(rim, 2.4, .8),
            limbs, fill(body, dark), dot({-30, -36}, 11, dark)};
}

} // namespace level3::art::cut_scenes
