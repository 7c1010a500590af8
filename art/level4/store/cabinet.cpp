// The spice cabinet on the back wall: a plain cover hung from its top edge, and under it two doors of
// diamond fretwork over indigo, with a band of four porcelain dials and a brass button below them.
#include "art/level4/store/store.h"
#include "art/level_kit/movement.h"

namespace level4::art::store {
namespace {

constexpr double width = cabinetRight - cabinetLeft, height = cabinetTop - cabinetBottom;
constexpr double bandHeight = 22, depth = 18;
constexpr Colour pine = "#9a7048";

Path quad(Position a, Position b, Position c, Position d) {
    return polygon({camera(a), camera(b), camera(c), camera(d)});
}

Node carcass() {
    const Box box{cabinetLeft, cabinetRight, cabinetBottom, cabinetTop, cabinetFront, cabinetFront + depth};
    const Placement front = camera.front(cabinetFront).at({0, 0});
    return {
        // Its shadow on the wall, thrown down and to the left by the window.
        fill(camera.front(backWallZ)(Path(Rect{cabinetLeft - 14, -(cabinetTop - 6), width, height + 4})),
             black)
            .opacity(.45)
            .filtered(blur(5)),
        camera.recedingFaces(box, tone(pine, -.2)),
        rect({cabinetLeft - 3, -cabinetTop - 4, width + 6, 6},
             linear({{0, tone(pine, .3)}, {1, tone(pine, -.3)}}))
            .at(front),
        rect({cabinetLeft, -cabinetTop, width, height}, face(tone(pine, -.05))).at(front),
        // A moulded base, and two shaped brackets that carry it off the wall.
        rect({cabinetLeft - 3, -cabinetBottom, width + 6, 5},
             linear({{0, tone(pine, .3)}, {1, tone(pine, -.4)}}))
            .at(front),
        fill(Path("M0 0 L6 0 C6 3 3 3 3 6 C3 9 1 10 0 12 Z"),
             linear({{0, tone(pine, .2)}, {1, tone(pine, -.25)}}))
            .at(cabinetLeft + 6, -cabinetBottom + 5)
            .at(front),
        fill(Path("M0 0 L-6 0 C-6 3 -3 3 -3 6 C-3 9 -1 10 0 12 Z"),
             linear({{0, tone(pine, .2)}, {1, tone(pine, -.25)}}))
            .at(cabinetRight - 6, -cabinetBottom + 5)
            .at(front),
    };
}

/// A door of fretwork: lattice bars over the indigo-painted board, within a frame.
Node doorFace(double w, double h) {
    const Rect field{3, -h + 3, w - 6, h - 6};
    return {rect({0, -h, w, h}, linear({{0, tone(pine, .15)}, {1, tone(pine, -.2)}}, {1, 1})),
            rect(field, linear({{0, tone(indigo, -.1)}, {1, tone(indigo, -.45)}})),
            lattice(field, 9, linear({{0, tone(pine, .35)}, {1, tone(pine, -.1)}}, {1, 1}), 1.6),
            rectLine(field, tone(pine, -.5), .6),
            rectLine({.4, -h + .4, w - .8, h - .8}, tone(pine, -.55), .6)};
}

Node doorInside(double w, double h) {
    return {rect({0, -h, w, h}, linear({{0, tone(pine, -.25)}, {1, tone(pine, -.5)}})),
            rectLine({3, -h + 3, w - 6, h - 6}, tone(pine, -.6), .6)};
}

Node inside() {
    // The dark inside: a back of boards, two shelves, little jars and lettered spice boxes on the upper one,
    // paper packets and a pestle on the lower, all in the half-dark past the doors.
    const double z = cabinetFront + depth - 2;
    const Placement back = camera.front(z).at({0, 0});
    const double upper = cabinetBottom + bandHeight + 28, floorY = cabinetBottom + bandHeight;
    Node drawn{rect({cabinetLeft + 2, -cabinetTop + 2, width - 4, height - bandHeight - 2}, "#3a281c")};
    for (double x = cabinetLeft + 2 + (width - 4) / 5; x < cabinetRight - 2; x += (width - 4) / 5)
        drawn += line(segment({x, -cabinetTop + 2}, {x, -floorY}), "#1a100a", .5);
    drawn +=
        rect({cabinetLeft + 2, -upper, width - 4, 2.4}, linear({{0, tone(pine, .1)}, {1, tone(pine, -.4)}}));
    drawn += rect({cabinetLeft + 2, -upper + 2.4, width - 4, 3}, black).opacity(.4);
    Random random("cabinet inside");
    // Upper shelf: jars and boxes, each lit on its right from the doors.
    for (int i = 0; i < 8; ++i) {
        const double x = cabinetLeft + 9 + i * 12.6 + random.spread(1.2);
        if (i % 3 == 1) {
            drawn += turned({{3.4, 0}, {4, 5}, {3.6, 10}, {2.4, 11.4}, {2.6, 13}},
                            tube(mix(terracotta, indigo, random.between(0, 1))))
                         .at(x, -upper);
            drawn += rect({-2.8, -14.4, 5.6, 1.6}, tube("#8a6a44")).at(x, -upper);
        } else {
            const double h = random.between(9, 14);
            drawn += block({x - 4.5, -upper - h, 9, h}, mix("#8a5a3a", straw, random.between(0, .6)), .4);
            drawn += rect({x - 3, -upper - h * .62, 6, h * .3}, "#e8dcc0").opacity(.8);
            drawn += line(segment({x - 2.2, -upper - h * .5}, {x + 2, -upper - h * .5}), ink, .3).opacity(.7);
        }
    }
    // Lower shelf: folded paper packets leaning together, and a pestle lying at the back.
    for (int i = 0; i < 4; ++i) {
        const double x = cabinetLeft + 12 + i * 8;
        drawn +=
            fill(
                polygon({{x - 3, -floorY - 12}, {x + 3, -floorY - 13}, {x + 4, -floorY}, {x - 3.4, -floorY}}),
                linear({{0, "#e8dcc0"}, {1, "#a89a80"}}, rightwards))
                .rotated(random.spread(4));
    }
    drawn +=
        line(segment({cabinetRight - 40, -floorY - 2}, {cabinetRight - 14, -floorY - 4}), tube("#c8b8a0"), 3);
    // Little of the window's light reaches in past the doors.
    drawn += rect({cabinetLeft + 2, -cabinetTop + 2, width - 4, height - bandHeight - 2},
                  linear({{0, black, .55}, {.7, black, .3}, {1, black, .15}}, rightwards));
    return Node{drawn}.at(back);
}

/// The band under the doors with the dials' round seats and the button's rose.
Node band() {
    const Placement front = camera.front(cabinetFront - .5).at({0, 0});
    Node drawn{rect({cabinetLeft, -(cabinetBottom + bandHeight), width, bandHeight},
                    linear({{0, tone(pine, .1)}, {1, tone(pine, -.35)}}))
                   .at(front)};
    drawn += diamondBorder({cabinetLeft + 2, -(cabinetBottom + 3.4), width - 4, 2.6}, indigo, terracotta,
                           tone(straw, -.15))
                 .at(front);
    return drawn;
}

/// The cover's outside face in centimetres across and down from its hinge line: a pegged frame round a
/// fretted lattice over indigo, a painted diamond band along its foot rail, long iron strap hinges from the
/// top and a turned pull at the foot.
Node coverFace(double l, double r, double h) {
    const double rail = 7;
    const Rect field{l + rail, rail, r - l - 2 * rail, h - 2 * rail - 5};
    Node drawn{rect({l, 0, r - l, h}, linear({{0, tone(pine, .25)}, {1, tone(pine, -.2)}}, {.3, 1})),
               rect(field, linear({{0, tone(indigo, -.15)}, {1, tone(indigo, -.5)}})),
               lattice(field, 11, linear({{0, tone(pine, .4)}, {1, tone(pine, -.05)}}, {1, 1}), 2.2),
               // The frame's inner edge: a lit lower bevel and a dark upper one, as the window's light falls.
               line(segment({field.x, field.y}, {field.right(), field.y}), tone(pine, -.55), 1),
               line(segment({field.x, field.y}, {field.x, field.bottom()}), tone(pine, -.45), 1),
               line(segment({field.x, field.bottom()}, {field.right(), field.bottom()}), tone(pine, .45), .8),
               line(segment({field.right(), field.y}, {field.right(), field.bottom()}), tone(pine, .35), .8),
               diamondBorder({l + rail, h - rail - 3.6, r - l - 2 * rail, 3.4}, indigo, terracotta,
                             tone(straw, -.1))};
    // Pegs at the frame's joints.
    for (double x : {l + rail / 2, r - rail / 2})
        for (double y : {rail / 2, h - rail / 2})
            drawn += dot({x, y}, .7, "#3a2414");
    // The strap hinges: tapering iron from the hinge line down the frame, nailed.
    for (double x : {l + 16, r - 16}) {
        // Each ends in a lozenge, the room's lattice in iron.
        const double end = h * .36;
        const Path strap = polygon({{x - 2.4, 0},
                                    {x + 2.4, 0},
                                    {x + 1.1, end - 3},
                                    {x + 3, end},
                                    {x, end + 4},
                                    {x - 3, end},
                                    {x - 1.1, end - 3}});
        drawn += Node{fill(strap, metal(iron, rightwards)), line(strap, "#141218", .35),
                      line(segment({x + 2.2, .6}, {x + 1, end - 3}), "#8a8a96", .25).opacity(.6)};
        for (double y : {3.0, end * .55, end})
            drawn += dot({x, y}, .7, "#9a9aa2");
    }
    // The pull at the foot, where fingers have worn the wood pale round it.
    const Point pull{(l + r) / 2, h - rail / 2 - 1};
    drawn += dot(pull, 4.4, tone(pine, .35)).opacity(.5);
    drawn += dot(pull + Point{.4, .6}, 2.6, black).opacity(.5);
    drawn += dot(pull, 2.4, ball("#6a4424"));
    return drawn;
}

/// The cover, hung along the cabinet's top; `up` from 0 hanging to 1 resting out over it.
Node cover(double up) {
    const double a = 166 * up, y0 = cabinetTop + 1, z0 = cabinetFront - 2.5;
    const auto point = [&](double x, double down) {
        return Position{x, y0 - down * cosine(a), z0 - down * sine(a)};
    };
    const double l = cabinetLeft - 2, r = cabinetRight + 2, h = height + 3;
    const Plane surface = camera.plane({0, y0, z0}, {1, 0, 0}, {0, -cosine(a), -sine(a)});
    const Node edge = fill(quad(point(l, h), point(r, h),
                                {r, y0 - h * cosine(a) - 2.5 * sine(a), z0 - h * sine(a) + 2.5 * cosine(a)},
                                {l, y0 - h * cosine(a) - 2.5 * sine(a), z0 - h * sine(a) + 2.5 * cosine(a)}),
                           face(tone(pine, .3)));
    // Beyond a quarter turn its underside shows, and the edge goes below the face.
    if (a > 90) {
        Node back{fill(quad(point(l, 0), point(r, 0), point(r, h), point(l, h)),
                       linear({{0, tone(pine, -.35)}, {1, tone(pine, -.05)}}))};
        for (double x = l + (r - l) / 4; x < r; x += (r - l) / 4)
            back += line(segment(camera(point(x, 0)), camera(point(x, h))), "#2a1a10", .8);
        // Two battens hold its planks together on the inside, and its hinges show at the foot.
        for (double down : {.2, .75})
            back += fill(quad(point(l + 3, h * down), point(r - 3, h * down), point(r - 3, h * down + 7),
                              point(l + 3, h * down + 7)),
                         face(tone(pine, -.1)));
        back += line(quad(point(l, 0), point(r, 0), point(r, h), point(l, h)), "#1a100a", .8);
        return Node{back}.filtered(uprightWood());
    }
    return Node{Node{projected(coverFace(l, r, h), {l, 0, r - l, h}, surface, 10)}.filtered(uprightWood()),
                edge, line(quad(point(l, 0), point(r, 0), point(r, h), point(l, h)), "#1a100a", .8)};
}

/// The cover's hinges, black iron straps on the top rail.
Node hinges() {
    const Placement front = camera.front(cabinetFront - 3).at({0, 0});
    Node drawn;
    for (double x : {cabinetLeft + 14, cabinetRight - 26})
        drawn += rect({x, -cabinetTop - 3, 12, 5}, metal(iron, downwards), 1).at(front);
    return drawn;
}

} // namespace

Point dialOnStage(int index) {
    return camera({cabinetLeft + 16 + index * 20, cabinetBottom + bandHeight / 2 + 1, cabinetFront - 1});
}

Point buttonOnStage() {
    return camera({cabinetRight - 13, cabinetBottom + bandHeight / 2 + 1, cabinetFront - 1});
}

Node fruit(int frame, double r) {
    // Painted in the manner of kitchen china: a flat body, a darker shade, a leaf and a stalk.
    const Colour bodies[] = {"#c8342c", "#b8b040", "#4a3a8a", "#8a4a4a", "#f0c830"};
    const Colour body = bodies[(frame - 1) % fruitCount];
    Path outline;
    switch (frame) {
    case 1: // apple: round, dimpled at the top
        outline = Path(Point{0, -.62 * r})
                      .curveTo({.5 * r, -.95 * r}, {.9 * r, -.4 * r}, {.7 * r, .3 * r})
                      .curveTo({.5 * r, .8 * r}, {.1 * r, .8 * r}, {0, .62 * r})
                      .curveTo({-.1 * r, .8 * r}, {-.5 * r, .8 * r}, {-.7 * r, .3 * r})
                      .curveTo({-.9 * r, -.4 * r}, {-.5 * r, -.95 * r}, {0, -.62 * r})
                      .close();
        break;
    case 2: // pear: narrow above, full below
        outline = Path(Point{0, -.8 * r})
                      .curveTo({.3 * r, -.8 * r}, {.3 * r, -.2 * r}, {.6 * r, .2 * r})
                      .curveTo({.9 * r, .7 * r}, {.4 * r, .9 * r}, {0, .88 * r})
                      .curveTo({-.4 * r, .9 * r}, {-.9 * r, .7 * r}, {-.6 * r, .2 * r})
                      .curveTo({-.3 * r, -.2 * r}, {-.3 * r, -.8 * r}, {0, -.8 * r})
                      .close();
        break;
    case 3: // plum: an oval with its seam
        outline = Path(Point{0, -.7 * r})
                      .curveTo({.7 * r, -.7 * r}, {.75 * r, .75 * r}, {0, .75 * r})
                      .curveTo({-.75 * r, .75 * r}, {-.7 * r, -.7 * r}, {0, -.7 * r})
                      .close();
        break;
    case 4: // fig: squat and dark, with a short neck
        outline = Path(Point{.05 * r, -.62 * r})
                      .curveTo({.3 * r, -.45 * r}, {.95 * r, -.05 * r}, {.7 * r, .45 * r})
                      .curveTo({.45 * r, .85 * r}, {-.45 * r, .85 * r}, {-.7 * r, .45 * r})
                      .curveTo({-.95 * r, -.05 * r}, {-.2 * r, -.45 * r}, {.05 * r, -.62 * r})
                      .close();
        break;
    default: // lemon: pointed at both ends
        outline = Path(Point{-.85 * r, 0})
                      .curveTo({-.6 * r, -.7 * r}, {.6 * r, -.7 * r}, {.85 * r, 0})
                      .curveTo({.6 * r, .7 * r}, {-.6 * r, .7 * r}, {-.85 * r, 0})
                      .close();
    }
    Node drawn{fill(outline, radial({{0, tone(body, .35)}, {.6, body}, {1, tone(body, -.45)}},
                                    {.centre = {.38, .32}})),
               line(outline, tone(body, -.6), r * .05)};
    if (frame == 3)
        drawn += line(Path(Point{0, -.6 * r}).curveTo({.25 * r, 0}, {0, .65 * r}), tone(body, -.5), r * .04);
    if (frame == 4)
        drawn += Node{dot({0, .55 * r}, r * .08, "#3a1a2a")};
    if (frame != 5) {
        const double top = frame == 1 ? -.62 * r : frame == 2 ? -.8 * r : frame == 3 ? -.7 * r : -.62 * r;
        drawn += line(Path(Point{0, top}).curveTo({.05 * r, top - .2 * r}, {.15 * r, top - .3 * r}),
                      "#5a3a1a", r * .07);
        drawn += fill(Path(Point{.05 * r, top - .15 * r})
                          .curveTo({.4 * r, top - .45 * r}, {.6 * r, top - .1 * r})
                          .curveTo({.35 * r, top + .05 * r}, {.05 * r, top - .15 * r})
                          .close(),
                      "#4a8a3a");
    } else {
        drawn += dot({.85 * r, 0}, r * .07, tone(body, -.4));
    }
    drawn += dot({-.25 * r, -.25 * r}, r * .12, white).opacity(.5);
    return drawn;
}

Node dialFace(int frame, double r) {
    // A porcelain roundel in a brass bezel, the fruit painted on it.
    return {
        dot({r * .08, r * .12}, r * 1.16, black).opacity(.45),
        dot({}, r * 1.14, metal(tone(brass, -.15), {1, 1})),
        // The wheel's knurled brass edge, for the finger to turn it by.
        ovalLine({}, {r * 1.1}, tone(brass, -.5), r * .08).dashed({r * .08, r * .1}),
        dot({}, r * 1.02, metal(brass, {1, 1})),
        dot({}, r * .94, radial({{0, "#fffaf0"}, {.8, "#ece4d4"}, {1, "#b8b0a4"}}, {.centre = {.4, .35}})),
        fruit(frame, r * .62)};
}

Node button(bool pressed) {
    // A brass knob on a rose; pressed in, it sits lower and darker.
    const double lift = pressed ? .4 : 1;
    return {dot({.5, .8}, 5.2, black).opacity(.45), dot({}, 5, metal(tone(brass, -.2), {1, 1})),
            dot({-.3 * lift, -.5 * lift}, 3.2, ball(pressed ? tone(brass, -.25) : brass)),
            dot({-1.2, -1.6}, .8, white).opacity(.6 * lift)};
}

Position cabinetShelf(double across, double in) {
    return {cabinetLeft + width * across, cabinetBottom + bandHeight + .5, cabinetFront + in};
}

Point cabinetOnStage() {
    return camera({(cabinetLeft + cabinetRight) / 2, (cabinetBottom + cabinetTop) / 2, cabinetFront});
}

Node spiceCabinet(double coverUp, double doorsOpen, bool dials) {
    const double doorWidth = width / 2, doorHeight = height - bandHeight;
    const Leaf left{{0, -doorHeight, doorWidth, doorHeight},
                    2.4,
                    doorFace(doorWidth, doorHeight),
                    doorInside(doorWidth, doorHeight),
                    tone(pine, -.2)};
    const Leaf right{{-doorWidth, -doorHeight, doorWidth, doorHeight},
                     2.4,
                     doorFace(doorWidth, doorHeight).at(-doorWidth, 0),
                     doorInside(doorWidth, doorHeight).at(-doorWidth, 0),
                     tone(pine, -.2)};
    const double degrees = 105 * doorsOpen;
    const double doorFoot = cabinetBottom + bandHeight;
    Node drawn{carcass(), doorsOpen > 0 ? inside() : Node{}, band()};
    drawn += swungDoor(camera, left, {cabinetLeft, doorFoot, cabinetFront}, degrees);
    drawn += swungDoor(camera, right, {cabinetRight, doorFoot, cabinetFront}, degrees);
    drawn += hinges();
    // Once the doors are open the dials stand at the code that opened them.
    if (dials) {
        for (int index = 0; index < 4; ++index)
            drawn += dialFace(doorsOpen > 0 ? spiceCabinetCode[index] : 1,
                              dialRadius * camera.focalLength / cabinetFront)
                         .at(dialOnStage(index));
        drawn += button(doorsOpen > 0).scaled(camera.focalLength / cabinetFront).at(buttonOnStage());
    }
    drawn += cover(coverUp);
    return drawn;
}

} // namespace level4::art::store
