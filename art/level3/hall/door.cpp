// The sealed stone door between the guardians: its frame and lintel of eyes, the stone bar in its two bronze
// hand brackets, the slab that grinds aside into the wall, and the shallow chamber behind it, whose wall of
// carved beasts sinks into the floor on the niche with the casket.
#include "art/level3/hall/hall.h"

#include <cmath>

namespace level3::art::hall {
namespace {

constexpr double barY = 168, barHalf = 104, barThick = 16;
constexpr double chamberBack = backZ + chamberDepth, nicheBack = chamberBack + 40;
/// The wall of beasts: sixteen tiles in four rows, and the lintel of shut eyes above them.
constexpr double tileSize = 30, tileGap = 3, tilesLeft = -2 * tileSize - 1.5 * tileGap,
                 tilesBottom = daisHeight + 40;
constexpr double tilesTop = tilesBottom + 4 * tileSize + 3 * tileGap, wallOfBeastsTop = tilesTop + 34;
constexpr Colour chamberStone = "#a86048";

Point onDoor(const Sight& s, double x, double y) {
    return s({x, y, backZ});
}

Path doorway(const Sight& s) {
    return polygon({onDoor(s, -doorHalf, daisHeight), onDoor(s, doorHalf, daisHeight),
                    onDoor(s, doorHalf, doorTop), onDoor(s, -doorHalf, doorTop)});
}

/// A bronze bracket cast as an upturned hand, cupped to cradle the bar; the fingers go in front of it.
Node bracketPalm(const Sight& s, double x) {
    const Plane wall = s.front(backZ - 14);
    const double side = x < 0 ? -1 : 1;
    // The wrist comes up out of the door's face, with a cuff where it meets the stone.
    const Node wrist{
        fill(wall(polygon({{x - 7, -(barY - 36)},
                           {x + 7, -(barY - 36)},
                           {x + 9, -(barY - 66)},
                           {x - 9, -(barY - 66)}})),
             metal(tone(bronze, -.1), rightwards)),
        fill(wall(polygon({{x - 10, -(barY - 60)},
                           {x + 10, -(barY - 60)},
                           {x + 10.5, -(barY - 67)},
                           {x - 10.5, -(barY - 67)}})),
             metal(tone(bronze, .1), downwards)),
        line(wall(segment({x - 9, -(barY - 67)}, {x + 9, -(barY - 67)})), "#1a0c06", 1.2 * s.scale(backZ))};
    return Node{wrist, fill(wall(Path(Point{x - 12 * side, -(barY - 14)})
                                     .lineTo({x + 12 * side, -(barY - 14)})
                                     .lineTo({x + 10 * side, -(barY - 34)})
                                     .curveTo({x + 4 * side, -(barY - 40)}, {x - 6 * side, -(barY - 40)})
                                     .lineTo({x - 12 * side, -(barY - 34)})
                                     .close()),
                            metal(bronze, downwards))};
}

Node bracketFingers(const Sight& s, double x) {
    const Plane wall = s.front(backZ - 24);
    const double side = x < 0 ? -1 : 1;
    Node fingers;
    for (int f = 0; f < 4; ++f) {
        const double fx = x - 9 * side + f * 6 * side;
        // A dark line round each finger keeps them apart from the room.
        fingers +=
            line(wall(Path(Point{fx, -(barY - 16)}).curveTo({fx, -(barY + 2)}, {fx + 1 * side, -(barY + 6)})),
                 "#1a0c06", 5.4 * s.scale(backZ));
        fingers +=
            line(wall(Path(Point{fx, -(barY - 16)}).curveTo({fx, -(barY + 2)}, {fx + 1 * side, -(barY + 6)})),
                 metal(tone(bronze, .1), rightwards), 3.6 * s.scale(backZ));
    }
    // The thumb folds over from the side nearer the door's edge.
    fingers += line(wall(Path(Point{x + 12 * side, -(barY - 18)})
                             .curveTo({x + 16 * side, -(barY - 4)}, {x + 8 * side, -(barY + 4)})),
                    metal(bronze, rightwards), 4 * s.scale(backZ));
    return Node{fingers,
                glow(s({x, barY - 22, backZ}), {8 * s.scale(backZ), 5 * s.scale(backZ)}, oldBronze, .5)};
}

/// The stone bar, risen by `lift` and swung up about its left end by `swing`.
Node bar(const Sight& s, double lift, double swing) {
    const double k = s.scale(backZ - 19);
    const Point pivot = s({-barHalf + 8, barY + 18 * lift, backZ - 19});
    const double degrees = -90 * swing;
    const auto p = [&](double along, double across) {
        const Point d{along * k, across * k};
        return pivot + Point{d.x * cosine(degrees) - d.y * sine(degrees),
                             d.x * sine(degrees) + d.y * cosine(degrees)};
    };
    const double length = 2 * barHalf - 16;
    const Path body = polygon({p(-8, -barThick / 2), p(length + 8, -barThick / 2),
                               p(length + 8, barThick / 2), p(-8, barThick / 2)});
    const Path top = polygon({p(-8, -barThick / 2), p(length + 8, -barThick / 2),
                              p(length + 4, -barThick / 2 - 4), p(-4, -barThick / 2 - 4)});
    const Point across = p(0, 1) - p(0, 0);
    return Node{
        // Paler than the slab it bars, so that it reads across the door from the hall's far end.
        fill(body, linear({{0, tone(paleSandstone, .3)}, {.45, paleSandstone}, {1, tone(sandstone, -.45)}},
                          across)),
        fill(top, tone(paleSandstone, .45)), line(body, "#2a140c", 1.1 * k),
        line(segment(p(30, 0), p(length - 30, 0)), tone(sandstone, -.25), .8 * k),
        line(segment(p(-8, barThick / 2), p(length + 8, barThick / 2)), "#1a0a06", 1.4 * k)}
        .filtered(castShadow({.offset = {0, 8 * k}, .softness = 4 * k, .strength = .8}));
}

Node slab(const Sight& s, double slide) {
    const double dx = slide * (2 * doorHalf + 6);
    const Plane wall = s.front(backZ - 1);
    const auto r = [&](double x0, double y0, double x1, double y1) {
        return wall(polygon({{x0 + dx, -y0}, {x1 + dx, -y0}, {x1 + dx, -y1}, {x0 + dx, -y1}}));
    };
    const Colour c = tone(sandstone, -.02);
    Node drawn{fill(r(-doorHalf, daisHeight, doorHalf, doorTop), face(c))};
    // Two sunk panels, weathered, and the seam where the slab meets the sill.
    for (auto [y0, y1] : {std::pair{daisHeight + 18, 150.0}, std::pair{186.0, doorTop - 18}}) {
        drawn += fill(r(-doorHalf + 16, y0, doorHalf - 16, y1), tone(c, -.15));
        drawn += line(wall(segment({-doorHalf + 16 + dx, -y1}, {doorHalf - 16 + dx, -y1})), tone(c, -.5),
                      1.2 * s.scale(backZ));
        drawn += line(wall(segment({-doorHalf + 16 + dx, -y0}, {doorHalf - 16 + dx, -y0})), tone(c, .3),
                      1 * s.scale(backZ));
    }
    // Its leading edge, where it has ground along the jamb for centuries, is scored.
    for (int i = 0; i < 6; ++i)
        drawn += line(wall(segment({doorHalf - 6 + dx, -(daisHeight + 30 + i * 40)},
                                   {doorHalf - 1 + dx, -(daisHeight + 34 + i * 40)})),
                      tone(c, -.4), .8 * s.scale(backZ));
    // One great eye keeps watch from the upper panel; a crack runs across the lower.
    drawn += carvedEye(64, tone(c, -.08), 1, 7)
                 .at(wall.at({dx, -(186 + doorTop - 18) / 2}))
                 .filtered(carved(2.4, 1.4));
    drawn += line(wall(polyline({{-doorHalf + 20 + dx, -120},
                                 {-30 + dx, -104},
                                 {-8 + dx, -110},
                                 {26 + dx, -86},
                                 {doorHalf - 18 + dx, -80}})),
                  "#1a0c08", 1.2 * s.scale(backZ));
    Random random("slab stains");
    for (int i = 0; i < 9; ++i) {
        const double x = random.between(-doorHalf + 10, doorHalf - 10) + dx, h = random.between(40, 140);
        drawn +=
            fill(wall(polygon(
                     {{x, -doorTop}, {x + 8, -doorTop}, {x + 5, -(doorTop - h)}, {x + 3, -(doorTop - h)}})),
                 "#1a0c08")
                .opacity(random.between(.12, .3));
    }
    return Node{drawn}.filtered(grain({.frequency = {.08, .12}, .strength = .24, .octaves = 2}));
}

Node tile(const Sight& s, int number, double drop) {
    const int row = (number - 1) / 4, column = (number - 1) % 4;
    const double x = tilesLeft + column * (tileSize + tileGap),
                 top = tilesTop - row * (tileSize + tileGap) - drop;
    const Plane wall = s.front(chamberBack);
    const Colour c = tone(chamberStone, (number * 7 % 5) * .025);
    const Path square = wall(polygon(
        {{x, -top}, {x + tileSize, -top}, {x + tileSize, -(top - tileSize)}, {x, -(top - tileSize)}}));
    return {fill(square, face(c)), line(square, "#1a0c08", .8),
            beastCarving(number, tone(c, .12))
                .scaled(.6)
                .at(wall.at({x + tileSize / 2, -(top - tileSize / 2)}))
                .filtered(carved(1.2, .8))};
}

} // namespace

Node doorFrame(const Sight& s) {
    const Colour c = tone(sandstone, .06);
    const double front = backZ - 10, k = s.scale(front);
    Node drawn;
    for (double side : {-1.0, 1.0}) {
        const double inner = side * doorHalf, outer = side * frameHalf;
        const double left = std::min(inner, outer), right = std::max(inner, outer);
        drawn += s.faces({left, right, daisHeight, doorTop, front, backZ}, tone(c, -.15));
        drawn += rect(s.onStage({left, -doorTop, right - left, doorTop - daisHeight}, front), face(c));
        for (double y = daisHeight + 54; y < doorTop; y += 54)
            drawn += line(segment(s({left, y, front}), s({right, y, front})), tone(c, -.45), 1.1 * k);
    }
    // The lintel, with the band of watchful eyes cut along it.
    drawn += s.faces({-frameHalf - 10, frameHalf + 10, doorTop, lintelTop, front - 4, backZ}, tone(c, -.1));
    drawn +=
        rect(s.onStage({-frameHalf - 10, -lintelTop, 2 * frameHalf + 20, lintelTop - doorTop}, front - 4),
             face(c));
    drawn += eyeBand(s.onStage({-frameHalf - 6, -(lintelTop - 10), 2 * frameHalf + 12, 30}, front - 4), c)
                 .filtered(carved(2.2));
    drawn += glow(s({0, doorTop - 4, backZ}), {doorHalf * k * 1.1, 6 * k}, black, .6);
    return drawn.filtered(grain({.frequency = {.08, .12}, .strength = .24, .octaves = 2}));
}

Node stoneDoor(const Sight& s, double lift, double swing, double slide, Chamber behind, double sink) {
    Node drawn;
    if (slide > 0)
        drawn += chamber(s, behind, sink);
    drawn += slab(s, slide).clipped(doorway(s));
    // The slot in the right jamb that the slab grinds into.
    drawn += line(segment(onDoor(s, doorHalf + 1, daisHeight), onDoor(s, doorHalf + 1, doorTop)), "#0e0604",
                  2.4 * s.scale(backZ));
    drawn += Node{bracketPalm(s, -barHalf + 10), bracketPalm(s, barHalf - 10)};
    drawn += bar(s, lift, swing);
    drawn += Node{bracketFingers(s, -barHalf + 10), bracketFingers(s, barHalf - 10)};
    // Grit ground out of the jamb as the slab moves.
    if (slide > 0 && slide < 1) {
        Random random("door grit");
        for (int i = 0; i < 24; ++i)
            drawn += dot(
                onDoor(s, doorHalf + random.between(2, 10), daisHeight + random.between(0, 40) * (1 + slide)),
                random.between(.6, 1.6), tone(sandstone, .2));
    }
    return drawn;
}

Node chamber(const Sight& s, Chamber state, double sink) {
    const double k = s.scale(chamberBack);
    const Plane back = s.front(chamberBack);
    Node drawn{
        // The reveals, ceiling and floor of the shallow chamber, all in the door's shade.
        fill(polygon({s({-doorHalf, daisHeight, backZ}), s({-doorHalf, daisHeight, nicheBack}),
                      s({-doorHalf, doorTop, nicheBack}), s({-doorHalf, doorTop, backZ})}),
             tone(chamberStone, -.2)),
        fill(polygon({s({doorHalf, daisHeight, backZ}), s({doorHalf, daisHeight, nicheBack}),
                      s({doorHalf, doorTop, nicheBack}), s({doorHalf, doorTop, backZ})}),
             tone(chamberStone, -.05)),
        fill(polygon({s({-doorHalf, doorTop, backZ}), s({doorHalf, doorTop, backZ}),
                      s({doorHalf, doorTop, nicheBack}), s({-doorHalf, doorTop, nicheBack})}),
             tone(chamberStone, -.45)),
        fill(polygon({s({-doorHalf, daisHeight, backZ}), s({doorHalf, daisHeight, backZ}),
                      s({doorHalf, daisHeight, nicheBack}), s({-doorHalf, daisHeight, nicheBack})}),
             tone(chamberStone, -.1)),
        // The back of the niche, and its ledge.
        fill(s.front(nicheBack)(polygon({{-doorHalf, -daisHeight},
                                         {doorHalf, -daisHeight},
                                         {doorHalf, -doorTop},
                                         {-doorHalf, -doorTop}})),
             tone(chamberStone, -.25)),
        s.faces({-doorHalf, doorHalf, daisHeight, daisHeight + 62, chamberBack + 8, nicheBack},
                tone(chamberStone, -.05)),
        // The ledge's front, lit low from the hall, its top edge worn round and catching the light.
        rect(s.onStage({-doorHalf, -(daisHeight + 62), 2 * doorHalf, 62}, chamberBack + 8),
             linear({{0, tone(chamberStone, .05)},
                     {.25, tone(chamberStone, -.1)},
                     {1, tone(chamberStone, -.3)}})),
        line(segment(s({-doorHalf, daisHeight + 61, chamberBack + 8}),
                     s({doorHalf, daisHeight + 61, chamberBack + 8})),
             tone(chamberStone, .35), 1.4 * k),
        line(segment(s({-doorHalf, daisHeight + 30, chamberBack + 8}),
                     s({doorHalf, daisHeight + 30, chamberBack + 8})),
             tone(chamberStone, -.55), 1 * k),
        glow(s({0, doorTop - 20, chamberBack}), {doorHalf * k * 1.2, 60 * k}, black, .7),
        // The corners where the reveals meet the back stay darkest.
        glow(s({-doorHalf, doorTop / 2, nicheBack}), {16 * k, doorTop * .6 * k}, black, .6),
        glow(s({doorHalf, doorTop / 2, nicheBack}), {16 * k, doorTop * .6 * k}, black, .6),
    };
    // Dust lying along the ledge.
    Random random("niche ledge");
    for (int i = 0; i < 40; ++i)
        drawn += dot(s({random.between(-doorHalf + 4, doorHalf - 4), daisHeight + 62,
                        random.between(chamberBack + 10, nicheBack - 2)}),
                     random.between(.3, .9) * k, tone(chamberStone, .25));
    // The niche is built of the same courses as the hall, smaller and unweathered.
    const Plane niche = s.front(nicheBack);
    for (double y = daisHeight + 62 + 36; y < doorTop; y += 36) {
        // Each block's underside catches the low light just above the joint.
        drawn += line(niche(segment({-doorHalf, -(y + 1.2)}, {doorHalf, -(y + 1.2)})),
                      tone(chamberStone, .15), .8 * s.scale(nicheBack))
                     .opacity(.45);
        drawn += line(niche(segment({-doorHalf, -y}, {doorHalf, -y})), tone(chamberStone, -.5),
                      .9 * s.scale(nicheBack));
        for (double x = -doorHalf + (int(y) % 2 ? 30 : 60); x < doorHalf; x += 60)
            drawn += line(niche(segment({x, -y}, {x, -(y + 36)})), tone(chamberStone, -.5),
                          .9 * s.scale(nicheBack));
    }
    drawn = Node{drawn}.filtered(grain({.frequency = {.1, .14}, .strength = .26, .octaves = 2}));
    if (state == Chamber::Casket)
        drawn += casket(s);
    if (state == Chamber::WallOfBeasts || sink > 0) {
        // The wall of beasts, with its lintel of four shut eyes, sinking into its slot in the floor.
        const double drop = sink * (wallOfBeastsTop - daisHeight + 4);
        Node wall{fill(back(polygon({{-doorHalf, -daisHeight},
                                     {doorHalf, -daisHeight},
                                     {doorHalf, -(wallOfBeastsTop - drop)},
                                     {-doorHalf, -(wallOfBeastsTop - drop)}})),
                       face(tone(chamberStone, -.08)))};
        for (int number = 1; number <= 16; ++number)
            wall += tile(s, number, drop);
        const double eyeWidth = 22;
        for (int eye = 0; eye < 4; ++eye)
            wall += carvedEye(eyeWidth, tone(chamberStone, .05), 0)
                        .at(back.at({tilesLeft + (eye + .5) * (4 * tileSize + 3 * tileGap) / 4,
                                     -(tilesTop + 17 - drop)}))
                        .filtered(carved(1, .8));
        wall +=
            line(back(segment({-doorHalf, -(wallOfBeastsTop - drop)}, {doorHalf, -(wallOfBeastsTop - drop)})),
                 tone(chamberStone, .3), 1.2 * k);
        drawn += wall.clipped(
            polygon({s({-doorHalf, daisHeight, chamberBack}), s({doorHalf, daisHeight, chamberBack}),
                     s({doorHalf, doorTop, chamberBack}), s({-doorHalf, doorTop, chamberBack})}));
        // The chains of its counterweights run up either side.
        for (double x : {-doorHalf + 6, doorHalf - 6}) {
            Node links;
            for (double y = daisHeight + 8 - std::fmod(drop * 1.3, 10); y < doorTop; y += 10)
                links += ovalLine(s({x, y, chamberBack - 4}), {1.6 * k, 3 * k}, "#3a3a30", .9 * k);
            drawn += links;
        }
    }
    return drawn;
}

Rect wallOfBeastsOnStage(const Sight& s) {
    const Point a = s({tilesLeft - 6, wallOfBeastsTop, chamberBack}),
                b = s({-tilesLeft + 6, tilesBottom - 4, chamberBack});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

Position casketAt() {
    return {0, daisHeight + 62, chamberBack + 28};
}

Node casket(const Sight& s) {
    const Position at = casketAt();
    constexpr double hw = 22, h = 16, hd = 14, lid = 11, slope = 5;
    const Colour c = "#a49280";
    const double front = at.z - hd, k = s.scale(front);
    // The lid is a low hipped slab; its sloping front carries the eye, looking out at whoever opens the door.
    const Position l0{at.x - hw - 1.5, at.y + h, front - 1.5}, l1{at.x + hw + 1.5, at.y + h, front - 1.5};
    const Position t0{at.x - hw + slope, at.y + h + lid, front + slope},
        t1{at.x + hw - slope, at.y + h + lid, front + slope};
    const Position b0{at.x - hw + slope, at.y + h + lid, at.z + hd - slope},
        b1{at.x + hw - slope, at.y + h + lid, at.z + hd - slope};
    const Path lidFront = polygon({s(l0), s(l1), s(t1), s(t0)});
    const Path lidTop = polygon({s(t0), s(t1), s(b1), s(b0)});
    const double along = std::hypot(lid, slope + 1.5);
    const Plane slopeFace =
        s.plane({0, at.y + h + lid, front + slope}, {1, 0, 0}, {0, -lid / along, -(slope + 1.5) / along});
    Node drawn{
        // Its shadow climbs the back of the niche, thrown up by the light low in the hall.
        glow(s({at.x, at.y + h + lid + 10, nicheBack}),
             {hw * 1.5 * s.scale(nicheBack), 26 * s.scale(nicheBack)}, black, .55),
        glow(s({at.x, at.y, at.z}), {hw * 1.5 * k, 7 * k}, black, .85),
        glow(s({at.x, at.y, front}), {hw * 1.15 * k, 2.4 * k}, black, .9),
        s.faces({at.x - hw, at.x + hw, at.y, at.y + h, front, at.z + hd}, tone(c, -.1)),
        rect(s.onStage({at.x - hw, -(at.y + h), 2 * hw, h}, front),
             linear({{0, tone(c, -.25)}, {.6, c}, {1, tone(c, .1)}}), .6 * k),
        line(segment(s({at.x - hw, at.y + .4, front}), s({at.x + hw, at.y + .4, front})), "#1a0c08", 1 * k),
        line(segment(s({at.x - hw + .6, at.y, front}), s({at.x - hw + .6, at.y + h, front})), tone(c, -.5),
             .8 * k),
        line(segment(s({at.x + hw - .6, at.y, front}), s({at.x + hw - .6, at.y + h, front})), tone(c, -.5),
             .8 * k),
        fill(lidTop, tone(c, -.05)), fill(lidFront, linear({{0, tone(c, -.1)}, {1, tone(c, .12)}})),
        line(lidFront, tone(c, -.5), .4 * k),
        carvedEye(16, tone(c, .08)).at(slopeFace.at({at.x, along * .72})).filtered(carved(1.2, .6)),
        // Its stone catch on the front, and a band scored round the box.
        rect(s.onStage({at.x - 3, -(at.y + h - 1), 6, 6}, front - 1), face(tone(c, -.15)), .5 * k),
        line(segment(s({at.x - hw, at.y + 4, front}), s({at.x + hw, at.y + 4, front})), tone(c, -.4), .8 * k),
        // The lid overhangs the box: its lip throws a line of shadow and its edge catches the light below.
        line(segment(s({at.x - hw, at.y + h - .8, front}), s({at.x + hw, at.y + h - .8, front})), "#2a1a10",
             1.4 * k)
            .opacity(.7),
        line(segment(s(l0), s(l1)), tone(c, .35), .7 * k),
        // A worn corner.
        line(segment(s({at.x - hw + .4, at.y, front}), s({at.x - hw + .4, at.y + h, front})), tone(c, .25),
             .6 * k)};
    return drawn.filtered(grain({.frequency = {.1, .14}, .strength = .2, .octaves = 2}));
}

} // namespace level3::art::hall
