// The machines the player brings back to life: the valve-tube power box, the rolling shutter with its motor
// box and the stair behind it, and the control board in its glass-fronted cabinet on the right wall.
#include "art/level2/workshop/workshop.h"

#include <algorithm>

namespace level2::art::workshop {
namespace {

constexpr Colour enamel = "#3e4a3e", slatSteel = "#6e7670", glowRed = "#ff5a20";

Point onBack(double x, double height, double out = 0) {
    return camera({x, height, backWall - out});
}

/// A glass valve on a dark base; its filament glows with `glow`.
Node valveTube(Point foot, double scale, double glow) {
    const Colour hot = mix("#402018", glowRed, glow);
    Node tube{rect(Rect{foot.x - 5 * scale, foot.y - 6 * scale, 10 * scale, 6 * scale}, "#2a1a12", 1)
                  .stroked(ink, .5)};
    tube +=
        rect(Rect{foot.x - 4 * scale, foot.y - 26 * scale, 8 * scale, 21 * scale},
             linear({{0, "#c8d8d0", .5}, {.5, "#607068", .25}, {1, "#c8d8d0", .45}}, rightwards), 4 * scale)
            .stroked("#a0b0a8", .6);
    tube += line(segment(foot + Point{0, -8 * scale}, foot + Point{0, -20 * scale}), hot, 1.6 * scale);
    if (glow > 0)
        tube += kit::glow(foot + Point{0, -14 * scale}, {18 * scale, 22 * scale}, glowRed, glow).screened();
    return tube;
}

} // namespace

Node powerBoxDrawn(bool tube, double glow) {
    const Rect b = powerBox;
    const Point topLeft = onBack(b.x, b.bottom(), 18), bottomRight = onBack(b.right(), b.y, 18);
    const Rect face{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    Node box{
        camera.recedingFaces({b.x, b.right(), b.y, b.bottom(), backWall - 18, backWall}, enamel),
        fill(Path(face), linear({{0, tone(enamel, .15)}, {1, tone(enamel, -.35)}})).stroked(ink, .8),
        // The conduit that feeds it from the roof, and the red warning band.
        line(segment(onBack(b.x + 16, b.bottom(), 4), onBack(b.x + 16, ceiling, 4)), "#3a3a36", 6),
        fill(Path(Rect{face.x, face.y + 6, face.width, 6}), signalRed),
    };
    for (double x : {face.x + 6, face.right() - 6})
        for (double y : {face.y + 4, face.bottom() - 5})
            box += boltHead({x, y}, 6);
    // The window round the socket, its meter and the knife switch.
    const Rect window{face.x + 12, face.y + 18, 30, face.height - 30};
    box += rect(window, "#0c0e0c", 3).stroked(tone(oiledSteel, .3), 1.2);
    const Point socket{window.centre().x, window.bottom() - 6};
    box += oval(socket, {9, 3}, "#1a1a18").stroked(oiledSteel, .8);
    if (tube)
        box += valveTube(socket, 1.3, glow);
    // The glowing filament reddens the wall round the box and the box's own face.
    if (glow > 0)
        box = Node{
            kit::glow(face.centre(), {face.width * 1.6, face.height * 1.2}, glowRed, .45 * glow).screened(),
            box, kit::glow(socket + Point{0, -18}, {40, 40}, glowRed, .3 * glow).screened()};
    const Point meter{face.right() - 14, face.y + 30};
    box += dot(meter, 9, "#d8d0b0").stroked(ink, .8);
    box += line(segment(meter, meter + polar({7, 7}, 200 + 110 * glow)), ink, 1);
    box += line(segment(meter + Point{0, 22}, meter + Point{6, 34}), metal(oiledSteel), 2.6);
    box += fill(Path(window), linear({{0, "#ffffff", .2}, {.4, "#ffffff", 0}}, {1, 1}));
    return box;
}

Node stairBeyond() {
    const Rect o = shutterOpening;
    const Path hole = backPlane()(Path(Rect{o.x, -o.bottom(), o.width, o.height}));
    // A stairwell behind the wall: its far wall in the lantern room's blue, and an iron flight climbing away.
    Node well{fill(hole, linear({{0, "#6a88d0"}, {.5, "#2a3a68"}, {1, "#10162a"}}))};
    constexpr double rise = 20, going = 24, start = backWall + 40;
    for (int step = 9; step >= 0; --step) {
        const double y = step * rise, z = start + step * going;
        const Box tread{o.x + 24, o.right() - 24, y, y + 4, z, z + going};
        well += camera.recedingFaces(tread, "#5a6a90");
        const Point a = camera({tread.left, tread.top, z}), b = camera({tread.right, tread.bottom, z});
        well += rect({a.x, a.y, b.x - a.x, b.y - a.y + 1}, linear({{0, "#9ab0e8"}, {1, "#3a4870"}}))
                    .stroked(ink, .5);
        // The open riser below each tread shows the dark under the flight.
        const Point c = camera({tread.left, y, z}), d = camera({tread.right, y - rise + 4, z});
        well += rect({c.x, c.y, d.x - c.x, d.y - c.y}, "#141a2c").opacity(.8);
    }
    // The handrail and its posts, catching the blue from above.
    const Point low = camera({o.right() - 30, 90, start}),
                high = camera({o.right() - 30, 90 + 9 * rise, start + 9 * going});
    well += line(segment(low, high), metal("#8aa0d8"), 3);
    for (int step = 0; step <= 9; step += 3) {
        const Position foot{o.right() - 30, step * rise + 4, start + step * going};
        well += line(segment(camera(foot), camera({foot.x, foot.y + 86, foot.z})), "#6a80b8", 1.6);
    }
    well += glow(camera({o.x + o.width / 2, 0, backWall}), {o.width * .5, 14}, "#8aa8ff", .6).screened();
    return well.clipped(hole);
}

Node shutterDrawn(double raised, double bolt, bool oiled) {
    const Rect o = shutterOpening;
    const Plane wall = backPlane();
    const double bottom = std::min(raised, o.height - 4);
    Node shutter;
    // The slats, from the housing down to where the curtain's foot now hangs.
    for (double y = o.height; y > bottom; y -= 9) {
        const double low = std::max(y - 9, bottom);
        shutter += fill(wall(Path(Rect{o.x, -y, o.width, y - low})),
                        linear({{0, tone(slatSteel, .2)}, {.6, slatSteel}, {1, tone(slatSteel, -.5)}}));
    }
    // Each slat's rolled lip catches the skylight; the groove under it stays dark.
    for (double y = o.height - 9; y > bottom; y -= 9) {
        shutter += line(wall(segment({o.x, -y}, {o.right(), -y})), "#1a1e1c", 1.2).opacity(.8);
        shutter += line(wall(segment({o.x, -y - 1.2}, {o.right(), -y - 1.2})), "#c8d0cc", .7).opacity(.45);
    }
    Random random("shutter rust");
    // Rust blooms where the paint has gone, grime thickening towards the foot, and a barrow's dent.
    const Path curtain = wall(Path(Rect{o.x, -o.height, o.width, o.height - bottom}));
    for (int i = 0; i < 12; ++i) {
        const double x = random.between(o.x + 8, o.right() - 8),
                     y = random.between(bottom + 10, o.height - 10);
        shutter += fill(wall(ring({x, -y}, {random.between(3, 12), random.between(2, 5)})), "#7a4022")
                       .opacity(random.between(.25, .5))
                       .filtered(blur(1.2))
                       .clipped(curtain);
    }
    shutter += fill(wall(Path(Rect{o.x, -bottom - 60, o.width, 60})),
                    linear({{0, "#1a1610", 0}, {1, "#1a1610", .55}}))
                   .clipped(curtain);
    if (bottom < 60)
        shutter += fill(wall(ring({o.x + 120, -bottom - 22}, {14, 9})),
                        radial({{0, "#0e100e", .6}, {1, "#0e100e", 0}}));
    // Rust running down the slats from the housing's seams, and a dented slat low down.
    for (int i = 0; i < 9; ++i) {
        const double x = random.between(o.x + 6, o.right() - 6), length = random.between(30, 120);
        shutter += line(wall(segment({x, -o.height}, {x + random.spread(2), -o.height + length})), "#7a4a2a",
                        random.between(2, 6))
                       .opacity(.45)
                       .filtered(blur(1.5))
                       .clipped(wall(Path(Rect{o.x, -o.height, o.width, o.height - bottom})));
    }
    if (bottom < 40)
        shutter +=
            fill(wall(ring({o.x + 50, -bottom - 30}, {18, 5})), "#2a2e2c").opacity(.6).filtered(blur(2));
    // The bottom bar with its bolt, which slides back into the right guide.
    shutter +=
        fill(wall(Path(Rect{o.x, -bottom - 8, o.width, 8})), metal(signalRed, downwards)).stroked(ink, .6);
    // Its bolt, a bar with a red knob, slides right into the guide as the motor draws it.
    const double boltX = o.right() - 60 + 44 * bolt;
    shutter += fill(wall(Path(Rect{boltX - 14, -bottom - 7, 60, 5})), metal(oiledSteel)).stroked(ink, .5);
    shutter += line(wall(segment({boltX, -bottom - 7}, {boltX, -bottom - 15})), metal(oiledSteel), 2.5);
    shutter += dot(wall({boltX, -bottom - 17}), 4, ball(signalRed));
    // Guides either side and the roll's housing, bolted through.
    for (double x : {o.x - 8, o.right()}) {
        shutter += fill(wall(Path(Rect{x, -o.height - 14, 8, o.height + 14})),
                        linear({{0, tone(oiledSteel, .2)}, {1, tone(oiledSteel, -.5)}}, rightwards));
        if (oiled)
            shutter += line(wall(segment({x + 4, -o.height}, {x + 4, -20})), "#c8a040", 2).opacity(.6);
        for (double y = 20; y < o.height; y += 38)
            shutter += boltHead(wall({x + 4, -y}), 5);
    }
    shutter += camera.recedingFaces(
        {o.x - 10, o.right() + 10, o.height, o.height + 26, backWall - 24, backWall}, oiledSteel);
    shutter += fill(camera.front(backWall - 24)(Path(Rect{o.x - 10, -o.height - 26, o.width + 20, 26})),
                    face(tone(oiledSteel, -.15)))
                   .stroked(ink, .8);
    shutter += boltRow(camera.front(backWall - 24)({o.x, -o.height - 13}),
                       camera.front(backWall - 24)({o.right(), -o.height - 13}), 7, 6);
    // The motor box beside it, with the crank's square shaft.
    const Rect m = motorBox;
    shutter += camera.recedingFaces({m.x, m.right(), m.y, m.bottom(), backWall - 20, backWall}, enamel);
    shutter +=
        fill(camera.front(backWall - 20)(Path(Rect{m.x, -m.bottom(), m.width, m.height})), face(enamel))
            .stroked(ink, .8);
    const Point shaft = camera.front(backWall - 20)({m.x + m.width / 2, -m.y - 16});
    shutter += rect({shaft.x - 4, shaft.y - 4, 8, 8}, metal(oiledSteel)).stroked(ink, .5);
    shutter += fill(Path(Rect{shaft.x - 10, shaft.y - 30, 20, 10}), signalRed).stroked(ink, .5);
    return shutter;
}

Node boardDrawn(double warmth) {
    const Rect b = board;
    const Plane glass = camera.side(halfWidth - 14);
    Node cabinet{
        camera.recedingFaces({halfWidth - 14, halfWidth, b.y, b.bottom(), b.x, b.right()}, soot),
        fill(glass(Path(Rect{b.x, -b.bottom(), b.width, b.height})), face(tone(oiledSteel, -.35)))
            .stroked(ink, 1),
    };
    // Behind the glass: three sliding panels with lamps along their tops and a key switch.
    const Rect inner{b.x + 8, b.y + 8, b.width - 16, b.height - 26};
    cabinet += fill(glass(Path(Rect{inner.x, -inner.bottom(), inner.width, inner.height})), "#1a1c1a");
    cabinet += line(glass(Path(Rect{inner.x - 2, -inner.bottom() - 2, inner.width + 4, inner.height + 4})),
                    tone(oiledSteel, .5), 2.2);
    cabinet += fill(glass(Path(Rect{b.x, -b.y - 14, b.width, 6})), signalRed).opacity(.85);
    for (int i = 0; i < 3; ++i) {
        const double z = inner.x + 4 + i * (inner.width - 8) / 3;
        cabinet +=
            fill(glass(Path(Rect{z, -inner.bottom() + 18, (inner.width - 8) / 3 - 4, inner.height - 22})),
                 face(tone(oiledSteel, -.2)))
                .stroked(ink, .6);
        // Each panel's column of three enamel tiles and the grip it is slid up by, with a bolt head at its
        // foot.
        const double panelWidth = (inner.width - 8) / 3 - 4;
        for (int row = 0; row < 3; ++row)
            cabinet += fill(glass(Path(Rect{z + 3, -(inner.y + 27 + row * 19), panelWidth - 6, 17})),
                            face("#d8ccb0"))
                           .stroked(ink, .4);
        cabinet += fill(glass(Path(Rect{z + panelWidth / 2 - 5, -inner.y - 10, 10, 3})), metal(oiledSteel));
        cabinet += boltHead(glass({z + panelWidth / 2, -inner.y - 4}), 4);
        for (int lamp = 0; lamp < 3; ++lamp) {
            const Point at = glass({z + 6 + lamp * 10, -inner.bottom() + 10});
            const Colour colour = mix("#3a1a18", lamp == 1 ? "#ffc040" : "#ff4030", warmth);
            cabinet += dot(at, 3, colour).stroked(ink, .4);
            if (warmth > 0)
                cabinet += glow(at, {9, 9}, colour, warmth).screened();
        }
    }
    if (warmth > 0)
        cabinet =
            Node{glow(glass({b.x + b.width / 2, -b.y - b.height / 2}), {110, 120}, "#ff9040", .3 * warmth)
                     .screened(),
                 cabinet};
    const Point key = glass({b.x + b.width / 2, -b.y - 10});
    cabinet += dot(key, 6, metal(oiledSteel)).stroked(ink, .5);
    cabinet += line(segment(key + Point{0, -3}, key + Point{0, 3}), ink, 1.5);
    for (double z : {b.x + 4, b.right() - 4})
        for (double y : {b.y + 4, b.bottom() - 4})
            cabinet += boltHead(glass({z, -y}), 5);
    // The glass: a dusty sheen and a reflection of the skylight.
    cabinet += fill(glass(polygon({{b.x + 10, -b.bottom() + 4},
                                   {b.x + 40, -b.bottom() + 4},
                                   {b.x + 20, -b.y - 4},
                                   {b.x, -b.y - 4}})),
                    "#a8b8e0")
                   .opacity(.12);
    return cabinet;
}

Node fireBuckets() {
    Node buckets;
    for (const double z : {430.0, 476.0}) {
        const Position hook{halfWidth - 16, 74, z};
        const double scale = camera.focalLength / z;
        const Node bucket{turned({{9, 0}, {10, 4}, {12.5, 24}, {13, 26}}, tube(signalRed)),
                          ovalLine({0, -26}, {13, 3}, tone(signalRed, -.4), 1.2),
                          line(polyline({{-12, -24}, {-6, -36}, {6, -36}, {12, -24}}), "#6a6a60", .8)};
        buckets += Node{contactShadow({14, 3}).at(0, 2).opacity(.4), bucket}.scaled(scale).at(
            camera({hook.x, hook.y - 36, hook.z}));
        buckets += dot(camera({hook.x + 10, hook.y, hook.z}), 2, ball(oiledSteel));
    }
    return buckets;
}

} // namespace level2::art::workshop
