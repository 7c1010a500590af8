// The forecourt's fittings, in the states the player leaves them in.
#include "art/level2/forecourt/forecourt.h"

namespace level2::art::forecourt {
namespace {

constexpr Colour steel = "#5e7a6a", oakDoor = "#7a5030", darkness = "#120e16";

// Gives a direction, not a place: subtracting the yard's origin removes where the front stands and
// leaves the step for a along and o outwards. The height is fixed at 0, so the result lies level,
// as the axis of an upright leaf must.
Position offset(double a, double o) {
    const Position from = yard(0, 0, 0), to = yard(a, 0, o);
    return {to.x - from.x, 0, to.z - from.z};
}

// Takes an area in (along, height), with y its lower edge, and flips it to the plane's (along,
// -height). The cabinet's {392, 112, 80, 112} becomes a rectangle from -224 to -112. Code that
// draws through a Plane directly has to do this flip itself.
Path onFront(Rect area, double out = 0) {
    return frontFace(out)(Path(Rect{area.x, -area.y - area.height, area.width, area.height}));
}

/// Rust runs down the stone from under an iron fitting.
Node rustRun(double a, double from, double width, double length) {
    return fill(onFront({a, from - length, width, length}), linear({{0, rust, .55}, {1, rust, 0}}))
        .filtered(blur(1.5, .2));
}

// The points are in the surface's own coordinates, so on an upright plane heights are negative,
// unlike the areas given to onFront. Each head's dark, slightly larger dot is shifted before
// projection and laid first, so it shows as a rim of shade. The radius goes to dot unprojected, so
// it does not shrink with distance.
Node rivets(const Plane& surface, std::initializer_list<Point> at, double radius) {
    Node heads;
    for (Point p : at)
        heads += {dot(surface(p + Point{.6, .8}), radius * 1.3, "#1a1410").opacity(.5),
                  dot(surface(p), radius, ball("#8a7a68"))};
    return heads;
}

// Draws from the caller's generator once per board, so adding or removing a board shifts what the
// caller draws from it afterwards.
Node planks(const Plane& leaf, Rect area, Colour wood, Random& random) {
    Node boards;
    // Boards are 17 wide and the last takes what is left, while a remainder of 1 or less gets no
    // board. The office door, 104 wide, has six full boards up to 102 and then a strip of 2.
    for (double x = area.x; x < area.right() - 1; x += 17) {
        const Rect board{x, area.y, std::min(17.0, area.right() - x), area.height};
        boards += shape(leaf(Path(board)), face(tone(wood, random.spread(.08))), .5);
    }
    // The filter goes over the finished group, after every board has its own tone, so one pass
    // covers the whole leaf.
    return Node{boards}.filtered(uprightWood());
}

} // namespace

// The plane's origin is the hinge at paving height, so a drawing's y is minus the height above the
// ground, even for a small door high on the wall. At 0 degrees the leaf lies along the front; at
// 90 the across axis points straight in, away from the eye. Hanging it from the right reverses the
// along part, so one drawing serves both leaves of a pair, mirrored.
Plane hungLeaf(double a, double out, double degrees, bool fromLeft) {
    const double side = fromLeft ? 1 : -1;
    return camera.plane(yard(a, 0, out), offset(side * cosine(degrees), -sine(degrees)), {0, -1, 0});
}

// Callers list this before the body that throws it, so that the body covers the part behind it.
// The fall is taken once, at (0, 0), and used for the whole area, which holds for parallel light,
// where it depends on `out` alone.
Node wallShadow(Rect area, double out, double strength) {
    const Position fall = shadowOnFront(0, 0, out);
    const double dx = fall.x, dy = -fall.y;
    const double x0 = area.x, x1 = area.right(), y0 = area.y, y1 = area.bottom();
    // The hexagon is the area joined to its copy moved by dx along and dy down. For an area of 10
    // by 10 at the origin with dx 3 and dy 2, the moved corners are (13, -8), (13, 2) and (3, 2).
    // These six corners form the outline as long as the shadow falls right and down; a sun from
    // another side needs a different set.
    const Path hull = frontFace()(polygon({{x0, -y1},
                                           {x1, -y1},
                                           {x1 + dx, -(y1 - dy)},
                                           {x1 + dx, -(y0 - dy)},
                                           {x0 + dx, -(y0 - dy)},
                                           {x0, -y0}}));
    // A close dark edge around the area itself, reaching 2 to the left, 3 to the right, 1 above
    // and 3 below. It keeps a fitting seated on the wall even when `out` is small and the cast
    // shadow is thin.
    const Path rim = frontFace()(Path(Rect{x0 - 2, -y1 - 1, area.width + 5, area.height + 4}));
    return {fill(hull, "#28284a").opacity(strength).filtered(blur(1.6, .1)),
            fill(rim, "#1a1828").opacity(strength * .6).filtered(blur(2.4, .3))};
}

// The lighter strip along the near rim is 17 deep and stops 5 short of the grating's edge, flush
// with the dark inset. Its gradient runs away from the eye into the darkness, which gives the hole
// a lip.
Node hatchMouth(bool open) {
    const Plane ground = yardLevel();
    const Rect g = gratingArea;
    Node mouth{shape(ground(Path(g)), face("#3a3030"), .8), fill(ground(Path(g.inset(5))), darkness),
               fill(ground(Path(Rect{g.x + 5, g.bottom() - 22, g.width - 10, 17})),
                    linear({{0, "#3a3040"}, {1, darkness}}, {0, -1}))};
    if (open) {
        // The ladder's rails come up out of the dark and hook over the far rim.
        for (double a : {g.x + 40, g.right() - 40})
            mouth += line(segment(seen(a, -60, g.y + 40), seen(a, 6, g.y + 8)), tube("#7a4a2a"), 4.5);
        // The rungs come towards the eye as they go down, from 242.4 out at depth -8 to 255.6 at
        // -52, to follow the lean of the rails. Change the rails' ends and this factor together.
        for (double depth : {-8, -30, -52})
            mouth += line(segment(seen(g.x + 40, depth, g.y + 14 + depth * -.3),
                                  seen(g.right() - 40, depth, g.y + 14 + depth * -.3)),
                          tube("#6a3e24"), 3);
    }
    return mouth;
}

/// Under the shut grating the shaft's far wall catches a little light, and the ladder's top rung.
Node shaftBelow(bool shut) {
    // An empty node lets grating list this among its layers in every state; a grating lying on the
    // paving has no shaft beneath it.
    if (!shut)
        return {};
    // Matches the inset of the dark field that grating paints inside the frame, so the shaft fills
    // exactly that field.
    const Rect g = gratingArea.inset(6);
    // An upright plane through the opening's far edge, g.y out from the front. On it the wall runs
    // from 2 above the paving to 58 below, and the closing clip to the opening cuts away what
    // would project over the frame and the slabs.
    const Plane wall = frontFace(g.y);
    const Path farWall = wall(Path(Rect{g.x, -2, g.width, 60}));
    return Node{
        fill(farWall, linear({{0, "#5a4a44"}, {.5, "#2a2028"}, {1, "#1a1420", 0}})),
        line(segment(seen(g.x + 34, -24, g.y + 4), seen(g.right() - 34, -24, g.y + 4)), tube("#5a3a24"), 2.4),
        fill(farWall, linear({{0, "#ffc070", .12}, {1, "#ffc070", 0}}, rightwards))}
        .clipped(yardLevel()(Path(g)));
}

// Builds the grating itself once, at one of two places, then stacks mouth, shadow, grating and
// rust stain in that order. Open and Emptied give the same picture here. The mouth and the stain
// stay at gratingArea whichever place the grating has.
Node grating(Grating state) {
    const Rect g = gratingArea;
    // Levered up, it lies on its back on the paving to the right of its mouth.
    const Rect lying{g.right() + 24, g.y, g.width, g.height};
    const Rect where = state == Grating::Shut ? g : lying;
    // Lying loose, it is drawn 3 above the paving, while its shadow stays on the paving itself.
    const Plane top = yardLevel(state == Grating::Shut ? 0 : 3);
    Path bars, waves;
    for (double a = where.x + 12; a < where.right() - 6; a += 12)
        bars += segment(top({a, where.y + 6}), top({a, where.bottom() - 6}));
    // Each wave ends 24 further on at the same .55 of the depth, which is where the next begins,
    // so the pieces read as one line. Shut, they start at 574, 598, 622, 646 and 670, and the last
    // ends at 694, inside the edge at 706. A new step has to match the 24 in the curve's end
    // point.
    for (double a = where.x + 8; a < where.right() - 16; a += 24)
        waves +=
            top(Path(Point{a, where.y + where.height * .55})
                    .curveTo({a + 6, where.y + where.height * .2}, {a + 14, where.y + where.height * .3})
                    .curveTo({a + 18, where.y + where.height * .5}, {a + 24, where.y + where.height * .55}));
    // The layers go from frame to bars, so the shaft shows between the bars when shut. The inner
    // colour is wrapped in Paint on both sides because the two branches of the conditional need a
    // common type.
    Node drawn{fill(top(Path(where)), "#5a2a18"),
               fill(top(Path(where.inset(6))), state == Grating::Shut ? Paint(darkness) : Paint("#6a5444")),
               shaftBelow(state == Grating::Shut),
               line(bars, metal(rust, downwards), 3),
               line(waves, tone(rust, .25), 2.2),
               line(top(Path(where)), tone(rust, .35), 1.4)};
    // The shadow of a lifted grating is added between the mouth and the grating, so it falls on
    // the paving and is partly covered by the grating. It lies 20 further right and 10 further
    // from the eye than the grating does.
    Node result{hatchMouth(state != Grating::Shut)};
    if (state != Grating::Shut)
        result +=
            fill(yardLevel()(Path(Rect{lying.x + 20, lying.y - 10, lying.width, lying.height})), "#201830")
                .opacity(.45)
                .filtered(blur(3, .2));
    result += drawn.filtered(relief({.softness = .8, .depth = 1.4}));
    // Rust has bled from the frame into the slabs round it.
    result += fill(yardLevel()(Path(Rect{g.x - 10, g.y - 8, g.width + 20, g.height + 16})),
                   radial({{.8, rust, 0}, {.95, rust, .25}, {1, rust, 0}}))
                  .opacity(.7);
    return result;
}

// Shut draws the closed door; Open and Switched share the interior and differ in the lever's angle
// and the lamp. The hood, chips and lamp are common to all three and come after the door.
Node switchCabinet(Cabinet state) {
    // This area is in (along, height), so c.y = 112 is its lower edge and c.bottom() = 224 its
    // upper one. That is why solid receives c.y as the bottom and c.bottom() as the top, and why
    // heights are negated for `front`.
    const Rect c = cabinetArea;
    const Plane front = frontFace(cabinetDepth);
    const Node body = solid({c.x, c.right(), c.y, c.bottom(), 0, cabinetDepth},
                            {linear({{0, tone(steel, .2)}, {1, tone(steel, -.25)}}), face(tone(steel, -.3)),
                             face(tone(steel, .35))});
    const bool lit = state == Cabinet::Switched;
    const Point lampAt = front({c.x + c.width / 2, -c.bottom() + 8});
    Node cabinet{wallShadow(c, cabinetDepth, .6), rustRun(c.x + 10, c.y, c.width - 20, 70), body,
                 rivets(front,
                        {{c.x + 5, -c.y - 5},
                         {c.right() - 5, -c.y - 5},
                         {c.x + 5, -c.bottom() + 5},
                         {c.right() - 5, -c.bottom() + 5}},
                        1.4)};
    // The door spans heights 118 to 208, leaving a strip of 16 above it. The lamp, centred at 216
    // with a radius of 4.2, sits in that strip clear of the door.
    const Rect door{c.x + 6, c.y + 6, c.width - 12, c.height - 22};
    if (state == Cabinet::Shut) {
        // The same door turned into the front plane's coordinates, from -208 to -118, for calls
        // that take a Plane instead of going through onFront.
        const Rect leaf{door.x, -door.bottom(), door.width, door.height};
        Path louvres;
        // Five slats, from -200 to -180 in steps of 5, near the top of the door. Each is drawn
        // dark and then again fainter and paler 1.2 lower, so it reads as a slot with a lit lip.
        for (double y = leaf.y + 8; y < leaf.y + 30; y += 5)
            louvres += front(segment({leaf.x + 12, y}, {leaf.right() - 12, y}));
        cabinet +=
            {panel(leaf, "#6a8a78", 2.6, front), line(louvres, "#2a3432", 2).opacity(.7),
             line(louvres, "#a0c0b0", .8).opacity(.5).at(0, 1.2),
             // Flaking paint by the hinges, and the rust blooming through it.
             fill(onFront({door.x, door.y, 20, door.height}, cabinetDepth),
                  linear({{0, "#a85a30", .5}, {1, "#a85a30", 0}}, rightwards)),
             glow(front({door.x + 30, -door.y - 14}), {14, 9}, rust, .6),
             glow(front({door.right() - 14, -door.y - 40}), {8, 12}, rust, .45),
             // The hinges on its left, the handle with its shadow on the right.
             fill(onFront({door.x - 2, door.y + 12, 4, 12}, cabinetDepth + 1), metal(castIron, downwards)),
             fill(onFront({door.x - 2, door.bottom() - 24, 4, 12}, cabinetDepth + 1),
                  metal(castIron, downwards)),
             dot(front({door.right() - 7, -door.y - door.height / 2 + 2}), 3.4, black).opacity(.4),
             dot(front({door.right() - 8, -door.y - door.height / 2}), 3, ball("#3a3a3a")),
             line(front(segment({door.right() - 8, -door.y - door.height / 2},
                                {door.right() - 8, -door.y - door.height / 2 + 12})),
                  tube("#4a4a4a"), 2.4)};
    } else {
        // Inside: the slate panel, the knife switch on its pivot, the fuse clips.
        const double angle = state == Cabinet::Switched ? 168 : -14;
        // The pivot lies on the door's centre line at 432 along, directly below the lamp, and
        // about 156 high. The fuse clips are placed 14 to either side of it, so moving it moves
        // them too.
        const Point pivot{door.x + door.width / 2, -door.y - door.height * .42};
        const Point handle = pivot + polar({30}, angle - 90);
        cabinet += {fill(onFront(door, cabinetDepth - 2), "#20262a"),
                    shape(onFront(door.inset(6), cabinetDepth - 2), face("#4a5258"), .5),
                    line(segment(front(pivot), front(handle)), metal("#c0c4c8"), 4.5),
                    line(segment(front(handle), front(handle + polar({9}, angle))), "#2a1810", 6),
                    dot(front(pivot), 3.2, ball("#a0a0a0"))};
        for (double x : {-14.0, 14.0})
            cabinet += fill(onFront({pivot.x + x - 4, door.y + 10, 8, 14}, cabinetDepth - 2), metal(brass));
        // The door stands wide, swung out towards the eye on its left hinge.
        const Plane leaf = hungLeaf(door.x, cabinetDepth, -115, true);
        cabinet += shape(leaf(Path(Rect{0, -door.bottom(), door.width, door.height})),
                         linear({{0, "#5a666c"}, {1, "#3e484e"}}), .8);
    }
    // A rain hood over it, its paint chipped back to rust.
    cabinet += solid({c.x - 4, c.right() + 4, c.bottom(), c.bottom() + 6, 0, cabinetDepth + 6},
                     {face(tone(steel, .1)), face(steel), face(tone(steel, .4))});
    Random chips("cabinet chips");
    for (int i = 0; i < 14; ++i)
        cabinet +=
            dot(front({chips.between(c.x + 3, c.right() - 3), -chips.between(c.y + 3, c.bottom() - 3)}),
                chips.between(.8, 2.2), rust)
                .opacity(.8);
    // Comes last so that neither the hood nor a paint chip can cover the lamp.
    cabinet += {dot(lampAt, 4.2, ball(lit ? Colour("#ff5a30") : Colour("#5a1c18"))),
                lit ? glow(lampAt, {16}, "#ff6030", .7) : Node{}};
    return cabinet;
}

Node plaque() {
    const Rect p = plaqueArea;
    // The plaque is drawn round its own centre at (0, 0) and set on the wall in one step. The
    // centre is 807 along and 147 high, and only the shadow is worked out in wall measures.
    const Placement at = frontFace(1.5).at({p.x + p.width / 2, -p.y - p.height / 2});
    Random random("plaque speckle");
    Node speckle;
    // The radii stop at 19 and 25, just inside the red field's 20 and 26, so that no speck lands
    // on the brass border.
    for (int i = 0; i < 60; ++i)
        speckle +=
            dot(polar({random.between(0, 19), random.between(0, 25)}, random.between(0, 360)), .6, "#5a1010");
    // From here to the end of the function this name hides the kit's face() paint, so a layer
    // added here cannot call it unqualified.
    const Node face{
        oval({1.5, 2}, {p.width / 2, p.height / 2}, "#4a3010"),
        oval({0, 0}, {p.width / 2, p.height / 2}, metal(brass, downwards)),
        ovalLine({0, 0}, {p.width / 2 - 1.5, p.height / 2 - 1.5}, tone(brass, .6), .8),
        oval({0, 0}, {p.width / 2 - 3, p.height / 2 - 3}, radial({{0, "#c0382c"}, {1, "#7a1a18"}})),
        speckle.opacity(.6),
        line(waveScroll(-14, 14, -14, 5), "#f0e0c0", 1.2),
        dot({0, -6}, 7.5, darkness),
        ovalLine({0, -6}, {7.5}, metal(brass), 1.6)};
    // The shadow is a rectangle behind an oval, so it is taken 6 smaller on each side; at full
    // size its corners would stand out well beyond the plaque.
    return {wallShadow({p.x + 6, p.y + 6, p.width - 12, p.height - 12}, 1.5, .5), face.at(at)};
}

Node officeDoor(double degrees) {
    Random random("office door");
    const Rect d = officeDoorway;
    // The hinge sits 8 behind the front's face. Everything drawn through this plane swings with
    // the door, while the dark opening and the reveal stay fixed to the wall.
    const Plane leaf = hungLeaf(d.x, -8, degrees, true);
    const Rect area{0, -d.height, d.width, d.height};
    Node door{fill(onFront(d, 0), darkness),
              // The reveal on the far side, in the sun's reach.
              fill(crossFace(d.right())(Path(Rect{-12, -d.height, 12, d.height})), "#9a7e5e"),
              planks(leaf, area, oakDoor, random)};
    // The second height is written -44.0 because a braced list in a loop needs one type
    // throughout, and the first entry is a double. Each strap is 6 high, so y + 3 puts the rivets
    // on its middle line.
    for (double y : {-d.height + 34, -44.0})
        door += {fill(leaf(Path(Rect{0, y, d.width - 6, 6})), metal(castIron, downwards)),
                 rivets(leaf, {{8, y + 3}, {30, y + 3}, {52, y + 3}}, 1.2)};
    // The brass lock plate: the rain flap over its dials, the button below.
    const Rect lock = officeLockArea;
    // Turns a place measured from the lock's lower left corner into the leaf's coordinates. The
    // lock is given along the front, so the hinge's position is taken off: 893 - 850 = 43 across.
    // The flap, 19.5 up and 13 tall, thus runs from -124.5 to -111.5, while the button's top is at
    // -107, just below it.
    const auto onLeaf = [&](double across, double height, double width, double tall) {
        return leaf(Path(Rect{lock.x - d.x + across, -lock.y - height - tall, width, tall}));
    };
    door += {fill(onLeaf(2.6, -1.7, lock.width, lock.height), "#1a1424").opacity(.5),
             fill(onLeaf(0, 0, lock.width, lock.height), metal(brass, downwards)),
             fill(onLeaf(2, 19.5, lock.width - 4, 13), metal(tone(brass, .2), downwards)),
             fill(onLeaf(2, 19, lock.width - 4, 1.2), "#5a3a10"),
             fill(leaf(Path(Rect{lock.x - d.x + 22, -lock.y - 15, 10, 10})), "#7a2a18")};
    // Strap hinges, their ends beaten to points, and rot creeping up from the sill.
    for (double y : {-d.height + 34, -44.0})
        door += fill(leaf(polygon({{d.width - 6, y}, {d.width + 2, y + 3}, {d.width - 6, y + 6}})),
                     metal(castIron));
    door += fill(leaf(Path(Rect{0, -20, d.width, 20})), linear({{0, "#2a2418", 0}, {1, "#2a2418", .55}}));
    door += glow(leaf({20, -8}), {18, 8}, "#3a4a24", .5);
    // The jamb and lintel on the sun's side throw their shade across the recessed leaf.
    if (degrees < 1)
        door += fill(leaf(polygon({{0, -d.height}, {18, -d.height + 12}, {18, 0}, {0, 0}})), "#20203a")
                    .opacity(.5)
                    .filtered(blur(1.5, .1));
    // Unlike the patch down the hinge side, which is left out once the door has turned by a
    // degree, this band under the lintel is painted at every angle.
    door +=
        fill(leaf(Path(Rect{0, -d.height, d.width, 26})), linear({{0, "#20203a", .6}, {1, "#20203a", 0}}));
    return door;
}

// The bolted box returns early with its cover on. What follows serves Open and Emptied, which
// differ in the pale tube alone.
Node junctionBox(Junction state) {
    const Rect j = junctionArea;
    const Plane front = frontFace(junctionDepth);
    // The stain starts at the box's foot, 24 high, and is 24 long, so it ends exactly at the
    // paving.
    Node box{wallShadow(j, junctionDepth, .6), rustRun(j.x + 4, j.y, j.width - 8, 24),
             solid({j.x, j.right(), j.y, j.bottom(), 0, junctionDepth},
                   {linear({{0, "#5a5250"}, {1, "#2e2a28"}}), face("#3a3432"), face("#6a605a")}),
             // The conduit that leads up to the cabinet.
             solid({cabinetArea.x + 12, cabinetArea.x + 18, j.bottom(), cabinetArea.y, 0, 6},
                   {metal(castIron, rightwards), face(castIron), face(castIron)})};
    const Rect inside = j;
    if (state == Junction::Bolted) {
        box += rivets(front,
                      {{j.x + 6, -j.bottom() + 6},
                       {j.right() - 6, -j.bottom() + 6},
                       {j.x + 6, -j.y - 6},
                       {j.right() - 6, -j.y - 6}},
                      2.4);
        box += fill(onFront({j.x + 10, j.y + 18, j.width - 20, 16}, junctionDepth), "#4a4240")
                   .filtered(relief({.depth = 1}));
        return box;
    }
    box += fill(onFront(inside.inset(5), junctionDepth), "#1a1614");
    Random random("shards");
    for (int i = 0; i < 10; ++i) {
        // Keeps the shards between 6 and 22 above the box's foot, in its lower half, as if they
        // had dropped there.
        const Point p{random.between(j.x + 8, j.right() - 8), -random.between(j.y + 6, j.y + 22)};
        box += fill(front(polygon({p, p + Point{random.spread(4), -random.between(2, 5)},
                                   p + Point{random.between(2, 5), 0}})),
                    "#d0e8f0");
    }
    if (state == Junction::Open)
        box += fill(onFront({j.x + 20, j.y + 24, 20, 7}, junctionDepth - 2), tube("#f0ece0", downwards));
    // The cover hangs down on its lower hinge.
    box += shape(frontFace(junctionDepth + 4)(Path(Rect{j.x, -j.y, j.width, j.height - 10})),
                 linear({{0, "#4a4240"}, {1, "#2a2422"}}), .8);
    return box;
}

// Paints from back to front: the court, the two leaves, the fixed ironwork, the sun patch for a
// shut door, then the recess and the dark edge. The whole is clipped to the arch, so leaves that
// swing and grilles that overrun stay within the opening.
Node innerDoor(double degrees) {
    Random random("inner door");
    const double left = archway.x, right = archway.right(), half = archway.width / 2;
    Node leaves{courtBeyond()};
    // Both leaves use one drawing measured from their own hinge, and at 0 degrees they meet at
    // 630, the middle of the arch. They share one generator, so the second leaf carries on with
    // fresh numbers and its wear is not a mirror of the first.
    for (bool fromLeft : {true, false}) {
        const Plane leaf = hungLeaf(fromLeft ? left : right, -archDepth, degrees, fromLeft);
        const Rect area{0, -springLine, half, springLine};
        Node iron{shape(leaf(Path(area)), linear({{0, "#56606a"}, {1, "#343a42"}}), .8),
                  shape(leaf(Path(area.inset(9))), linear({{0, "#4a545e"}, {1, "#2c3238"}}), .5),
                  line(leaf(Path(area.inset(9))), "#8a96a0", .8).opacity(.4).at(-.6, -.6)};
        // Streaks further from the hinge are longer and wider: 94 long at 14 across, 172 at 92.
        // They start 14 below the leaf's top, so the longest stops 4 above its foot, and one
        // placed beyond 96 across would run past it.
        for (double x : {14.0, 38.0, 70.0, 92.0})
            iron += fill(leaf(Path(Rect{x, -springLine + 14, 3 + x / 40, 80 + x})),
                         linear({{0, rust, .5}, {1, rust, 0}}));
        // The old green-blue paint has worn through to rust where hands and boots meet it.
        for (int i = 0; i < 9; ++i) {
            // The limit of half - 16 leaves room for the widest patch: 94 plus 14 is 108, still on
            // a leaf 110 wide.
            const Point at{random.between(6, half - 16), -random.between(8, springLine - 20)};
            const double w = random.between(4, 14), h = random.between(3, 9);
            iron += fill(leaf(ragged(random, {at, at + Point{w, random.spread(2)}, at + Point{w * .8, h},
                                              at + Point{random.spread(2), h * .9}})),
                         random.chance(.6) ? Colour("#7a4428") : Colour("#8a8a84"));
        }
        iron += fill(leaf(Path(Rect{0, -30, half, 30})), linear({{0, "#1a1418", 0}, {1, "#1a1418", .5}}));
        // The grain roughens the sheet and its wear painted so far. Studs and straps go into a
        // separate node added afterwards, so they stay smooth.
        iron = Node{iron}.filtered(grain({.frequency = {.3, .5}, .strength = .3, .octaves = 2}));
        Node studs;
        for (double y = -springLine + 10; y < -4; y += 18)
            for (double x : {5.0, half - 5})
                studs += dot(leaf({x, y}), 1.4, ball("#8a8078"));
        // Three iron straps across the leaf, bolted through, each bleeding rust below it.
        for (double y : {-springLine + 28, -springLine * .52, -36.0}) {
            // The rust begins 1 above the strap's lower edge and is drawn before it, so no gap
            // shows between the two.
            studs += {fill(leaf(Path(Rect{0, y + 7, half, 14})), linear({{0, rust, .45}, {1, rust, 0}})),
                      shape(leaf(Path(Rect{0, y, half, 8})), metal("#3a3634", downwards), .5)};
            for (double x = 10; x < half - 4; x += 22)
                studs += dot(leaf({x + random.spread(1), y + 4}), 1.8, ball("#7a706a"));
        }
        leaves += {iron, studs};
        // The gauge belongs to the left leaf alone and is drawn on that leaf's plane, so it turns
        // with the door.
        if (fromLeft) {
            const Rect g = gaugePlate;
            leaves +=
                shape(leaf(Path(Rect{g.x, -g.bottom(), g.width, g.height})), metal(brass, downwards), .6);
            for (int i = 0; i < 4; ++i) {
                // Four glasses, 11 wide and 19 apart, starting 8 in from the plate's edge: the
                // last runs from 83 to 94 and leaves 8 before the edge at 102. The lower half of
                // each is then filled blue.
                const Rect glass{g.x + 8 + i * 19, -g.bottom() + 7, 11, g.height - 14};
                leaves += {fill(leaf(Path(glass)), "#1c2a30"),
                           fill(leaf(Path(Rect{glass.x, glass.y + glass.height * .5, glass.width,
                                               glass.height * .5})),
                                "#3a7a90")};
            }
        }
    }
    // The fanlight's grille scrolls over the dark of the passage.
    // Cast crests, the court's dusk showing between them.
    leaves += fill(frontFace(-archDepth + 4)(waveBand(left, right, springLine + 4, 30)), metal(castIron));
    leaves +=
        fill(frontFace(-archDepth + 4)(waveBand(left + 20, right, springLine + 50, 22)), metal(castIron));
    // This bar and the two bands above it are on planes fixed 4 in front of the hinge line, so
    // they stay put while the leaves swing.
    leaves += line(frontFace(-archDepth + 4)(segment({left, -springLine}, {right, -springLine})),
                   metal(castIron, downwards), 5);
    // The low sun reaches in at the bottom right.
    if (degrees < 1)
        leaves +=
            fill(frontFace(-archDepth + 1)(polygon(
                     {{right - 74, -2}, {right, -2}, {right, -100}, {right - 30, -90}, {right - 52, -60}})),
                 linear({{0, "#ffc070", .5}, {1, "#ffc070", .15}}))
                .filtered(blur(3, .15));
    // The opening's edges crowd the light out of the passage.
    return Node{leaves, archRecess(), line(archOpening(), black, 22).opacity(.45).filtered(blur(6, .1))}
        .clipped(archOpening());
}

Node tommyBar() {
    // Both ends are held 2 above the paving. They are kept as yard places because the shadow is
    // worked out from those, not from points on the picture.
    const Position from{barFoot.x - 52, 2, barFoot.z + 14}, to{barFoot.x + 58, 2, barFoot.z - 6};
    // From here the bar is in picture coordinates, where a negative y is upwards: the thicker tip
    // runs 6 percent beyond b and lifts by 3, and the highlight lies 2 above the middle line.
    const Point a = seen(from.x, from.y, from.z), b = seen(to.x, to.y, to.z);
    return {
        line(segment(shadowOnGround(from), shadowOnGround(to)), "#201828", 7).opacity(.45).filtered(blur(2)),
        line(segment(a, b), tube("#6a3a22", {.2, -1}), 6.5),
        line(segment(b, b + (b - a) * .06 + Point{0, -3}), tube("#7a4a2a", {.2, -1}), 7),
        // Where the rust has rubbed off along its top, the sky catches the bare iron.
        line(segment(between(a, b, .15) + Point{0, -2}, between(a, b, .8) + Point{0, -2}), "#d8c8b8", 1.1)
            .opacity(.6)};
}

} // namespace level2::art::forecourt
