// Close-up a23: the oil can on the pegboard's shelf, right under the bench lamp. The keeper's red paint is
// worn to tin where it is held, and oil has wept from its spout onto the plank.
#include "art/level2/workshop/workshop.h"

namespace level2::art::workshop {
namespace {

// Centimetres about the can: x right from its foot, y up from the shelf, z away from the eye.
constexpr Camera near{.vanishingPoint = {620, 430}, .focalLength = 800, .eyeHeight = 10};
constexpr double shelfFront = 60, wall = 74, canZ = 67;

constexpr Colour tin = "#b0ac94", canRed = "#b8322a", hardboard = "#a8844e", plank = "#94693f";

Node pegboardWall() {
    Random random("can pegboard");
    const Plane board = near.front(wall);
    Node drawn{
        fill(board(Path(Rect{-80, -60, 160, 110})), face(tone(concrete, -.35)))
            .filtered(grain({.frequency = {.05, .05}, .strength = .35})),
        fill(board(Path(Rect{-80, -60, 160, 74})), face(hardboard))
            .filtered(grain({.frequency = {.08, .3}, .strength = .25})),
        // Under the shelf the pegboard's foot and the bare wall lie in the plank's shadow.
        fill(board(Path(Rect{-80, 0, 160, 30})), linear({{0, black, .75}, {1, black, .3}}, downwards))};
    // The hole grid, each hole a bored pit with its lit lower lip.
    for (double x = -75; x < 80; x += holePitch)
        for (double y = -57; y < 14; y += holePitch) {
            drawn += dot(board({x, y}), 6, "#120c06");
            drawn += line(board(segment({x - .5, y + .42}, {x + .5, y + .42})), tone(hardboard, .35), 2)
                         .opacity(.6);
        }
    // The tin snips on their peg and a coil of wire, out of focus behind the can.
    drawn += dot(board({-34, -36}), 14, ball(oiledSteel));
    drawn += hungTool(Tool::Snips)
                 .rotated(6)
                 .scaled(near.focalLength / wall * 1.15)
                 .at(board({-34, -36}))
                 .filtered(castShadow({.offset = {-14, 12}, .softness = 8}));
    drawn += ovalLine(board({34, -40}), {60, 78}, "#a06a30", 12).filtered(castShadow({.offset = {-10, 8}}));
    drawn += ovalLine(board({34, -39}), {52, 70}, "#7a4a20", 10);
    // Grease from the keeper's fingers round the can's place.
    drawn += fill(board(ring({-4, -12}, {14, 9})), "#2a1a08").opacity(.35).filtered(blur(20));
    drawn += scuffs(random, {0, 0, 1280, 600}, {.count = 30, .length = 40, .width = 1.2});
    return drawn.filtered(blur(4));
}

Node shelf() {
    Random random("can shelf");
    const Plane top = near.level(0);
    const Node face0 = fill(near.front(shelfFront)(Path(Rect{-60, 0, 120, 3})), face(tone(plank, -.1)))
                           .filtered(lyingWood());
    Node drawn{
        fill(top(Path(Rect{-60, shelfFront, 120, wall - shelfFront})), face(plank)).filtered(lyingWood()),
        face0, line(near.front(shelfFront)(segment({-60, 0}, {60, 0})), tone(plank, .5), 2.4)};
    // The oil the can has wept: a dark ring where it stands and a run over the front edge.
    drawn += fill(top(ring({1, canZ + .5}, {9, 4})), "#1a1004").opacity(.55).filtered(blur(3));
    drawn += fill(top(ring({-6, 62}, {4, 1.6})), "#140c02").opacity(.6).filtered(blur(2));
    drawn +=
        line(near.front(shelfFront)(polyline({{-6, 0}, {-6.3, 1.6}, {-6.1, 3}})), "#140c02", 8).opacity(.6);
    drawn += fill(top(ring({20, 64}, {8, 2})), sawdust).opacity(.4).filtered(blur(4));
    // The plank's front: chipped along its arris, with the nails that hold it to the bracket.
    const Plane edge = near.front(shelfFront);
    for (int i = 0; i < 9; ++i) {
        const double x = random.between(-50, 50), w = random.between(.6, 2.4);
        drawn +=
            fill(edge(polygon({{x, 0}, {x + w, 0}, {x + w * .5, random.between(.3, .9)}})), tone(plank, -.5));
    }
    for (const double x : {-38.0, 34.0})
        drawn += dot(edge({x, 1.5}), 5, ball("#6a6a62"));
    for (int i = 0; i < 50; ++i)
        drawn += dot(top({random.between(-50, 50), random.between(61, 73)}), random.between(1, 3), sawdust)
                     .opacity(.55);
    // The steel bracket under the plank, bolted to the board.
    const Plane under = near.front(shelfFront + 3);
    drawn += fill(under(polygon({{36, 3}, {40, 3}, {40, 20}})), metal(oiledSteel, downwards));
    drawn += boltHead(under({38, 6}), 20);
    return drawn;
}

/// Beside the can: a jar of screws and a flat tin of grease, the keeper's other things on the plank.
Node shelfNeighbours() {
    Random random("can neighbours");
    const Point jar = near({26, 0, 68}), grease = near({-24, 0, 66});
    const double s = near.focalLength / 68;
    Node screws;
    for (int i = 0; i < 40; ++i) {
        const Point head{random.between(-4, 4), -random.between(.5, 7.5)};
        screws += line(segment(head, head + polar({2.4}, random.between(0, 360))), metal("#c8c8b8"), .4);
        screws += dot(head, .5, ball("#d8d8c8"));
    }
    Node drawn{
        Node{contactShadow({6, 1.2}),
             rect({-5, -9, 10, 9},
                  linear({{0, "#c8dcd8", .35}, {.5, "#6a8a88", .15}, {1, "#c8dcd8", .4}}, rightwards), 1),
             screws.clipped(Path(Rect{-4.6, -8.6, 9.2, 8.4})),
             rect({-5.4, -10.4, 10.8, 1.6}, metal(oiledSteel, downwards), .4),
             line(Path("M-3.6 -8 V-1"), white, .5).opacity(.5)}
            .scaled(s)
            .at(jar),
        Node{contactShadow({7, 1.2}), rect({-6.5, -3, 13, 3}, tube("#3a4a5a")),
             oval({0, -3}, {6.5, 1.2}, "#4a5a6a"), oval({0, -3}, {5, .8}, "#2a2a22"),
             line(Path("M-6.5 -1.6 H6.5"), signalRed, .6)}
            .scaled(s)
            .at(grease)};
    return drawn;
}

/// The can, standing on the shelf, in centimetres up from its foot: a squat body, a cone, the long spout to
/// the upper left, the handle with its thumb pump behind.
Node oilCanNear() {
    Random random("can near");
    const double s = near.focalLength / canZ;
    const Node handle{line(Path("M7 -3 C14 -4 15 -12 7 -12"), tone(canRed, -.5), 2.2),
                      line(Path("M7 -3 C14 -4 15 -12 7 -12"), tube(canRed), 1.4),
                      rect({9.8, -13.4, 1.6, 1.8}, metal(oiledSteel, downwards), .4)};
    const Node body = turned({{7.2, 0}, {7.6, .8}, {7.6, 8.4}, {7, 9.2}}, tube(canRed));
    const Node cone = turned({{7, 9.2}, {4, 12}, {1.8, 13.4}, {1.4, 15}}, tube(tone(canRed, .05)));
    Node wear;
    // Paint rubbed to bright tin on the rims and where the hand grips.
    for (int i = 0; i < 18; ++i) {
        const double x = random.between(-7, 7),
                     y = random.chance(.5) ? -random.between(.2, .9) : -random.between(8, 9);
        wear += fill(ragged(random, {{x, y}, {x + random.between(.3, 1.1), y + .1}, {x + .4, y - .4}}), tin)
                    .opacity(.7);
    }
    const Node spout{line(Path("M-.6 -14.6 L-17 -27"), tone(tin, -.6), 1.3),
                     line(Path("M-.6 -14.6 L-17 -27"), tube(tin), .9), dot({-17.2, -27.2}, .5, "#2a2010"),
                     // A bead of oil hanging at the tip, catching the lamp.
                     oval({-17.3, -26.3}, {.45, .7}, radial({{0, "#f8d890"}, {1, "#5a3a08"}}))};
    const Node seams{line(Path("M-7.6 -8.2 H7.6"), tone(canRed, -.45), .25),
                     line(Path("M-7.6 -1 H7.6"), tone(canRed, -.45), .25)};
    const Node runs = Node{line(Path("M-5 -9 C-5.2 -7 -4.8 -5 -5 -2"), "#2a1404", .5),
                           line(Path("M2 -9 V-6"), "#2a1404", .4)}
                          .opacity(.6);
    // The bench lamp above and to the right rims the body and the cone with warm light.
    const Node rim{
        fill(Path("M5.6 -.6 C7 -2 7.4 -6 6.8 -8.6 L7.5 -8.4 L7.6 -.8Z"), "#ffd8a0").opacity(.7),
        fill(Path("M4.8 -9.6 C3.6 -11 2.6 -12.2 1.7 -13.2 L2.2 -13.4 C3.4 -12.4 5 -11 6.6 -9.4Z"), "#ffe0b0")
            .opacity(.6)};
    return Node{contactShadow({8.4, 1.4}),
                handle,
                body,
                wear,
                seams,
                runs,
                cone,
                rim.filtered(blur(.15)),
                spout,
                oval({0, -15}, {1.4, .4}, tone(tin, .3)),
                glow({4, -5.5}, {1.2, 2.6}, "#fff0c0", .2).screened()}
        .scaled(s)
        .at(near({0, 0, canZ}));
}

Rect canTouch() {
    const Point foot = near({0, 0, canZ});
    const double s = near.focalLength / canZ;
    return {foot.x - 18 * s, foot.y - 28 * s, 34 * s, 30 * s};
}

/// The can throws its shadow down and to the left, away from the lamp, across the plank and up the board.
Node canShadow() {
    return Node{fill(near.level(0)(ring({-8, canZ + 3}, {10, 4})), "#0c0806").opacity(.6),
                fill(near.front(wall)(Path(Rect{-22, -16, 14, 16})), "#0c0806").opacity(.4)}
        .filtered(blur(18));
}

Node lightMap() {
    return {rect(stage, "#1e2238"),
            glow({560, 60}, {900, 260}, "#4a5a90", .7),
            glow({980, 160}, {760, 560}, "#ffa050", .95).screened(),
            glow({860, 260}, {380, 300}, "#ffe0b0", .6).screened(),
            glow({220, 620}, {360, 200}, "#0c0c18", .6),
            vignette(closeUp, .7)};
}

Symbol oilCanCloseUp() {
    const View view{lightMap()};
    Symbol panel;
    panel.addFill(closeUp, "#14121a");
    panel.add(view.backdrop({pegboardWall(), shelf(), canShadow(), shelfNeighbours()},
                            {glow({1090, 84}, {360, 240}, "#ffd090", .35).screened(),
                             closeUpDust({300, 110, 700, 360}, lampOrange, 36)}));
    panel.add("obj23", view.thing(oilCanNear(), canTouch()));
    return panel;
}

const Export a23("VRN_2", "a23", oilCanCloseUp);

} // namespace
} // namespace level2::art::workshop
