// The four boxes that stack into steps: strongbox, chest, crate and trunk, from the smallest up.
#include "art/level1/props/things.h"

using namespace kit;

namespace level1::art::things {
namespace {

constexpr Colour strapIron = "#55545f";

// Cuts the area into equal strips, so a height of 60 with 4 boards gives 15 each, and a count of 0
// draws nothing. The generator is built anew from the same name on every call and is shared by
// tones and streaks, so an extra draw shifts whatever follows it.
Node planks(Rect area, int count, Colour colour) {
    Random random("planks");
    Node boards;
    const double height = area.height / count;
    for (int plank = 0; plank < count; ++plank) {
        const Rect board{area.x, area.y + plank * height, area.width, height};
        boards += block(board, tone(colour, random.spread(.12)), .6);
        for (int streak = 0; streak < 5; ++streak) {
            const Point start = random.within(board.inset(1.5));
            boards += line(Path(start).curveTo(start + Point{12, random.spread(1.4)}, start + Point{26, 0}),
                           ink, .3)
                          .opacity(.3);
        }
    }
    return boards;
}

// Shadow, head and glint are three dotted passes over one course. They must share the spacing, or
// the glints would drift off their heads further along.
Node rivets(const Path& course, Colour colour, double spacing, double size = 2) {
    return {line(course, ink, size * 1.15).dotted(spacing).at(.25, .35),
            line(course, tone(colour, .1), size).dotted(spacing),
            line(course, tone(colour, .8), size * .4).dotted(spacing).at(-.3, -.3)};
}

// The cap is drawn at unit size for the top right corner, then scaled and moved there. The other
// three are reflections through the origin, so the area has to be centred on it.
Node cornerCaps(Rect area, Colour colour, double size) {
    const Node cap =
        fill("M0 0 H-1 Q-1 .4 -.6 .55 Q-.45 1 0 1Z", colour).scaled(size).at(area.right(), area.y);
    return mirrored({cap, cap.scaled(1, -1)});
}

// The lid depth is measured down from the top edge of the area, not from the centre.
Node seam(Rect area, double lid) {
    return line(segment({area.x, area.y + lid}, {area.right(), area.y + lid}), ink, 1.1);
}

Node dropHandle(Colour colour) {
    return {line("M-11 0 V5 Q-11 9 -7 9 H7 Q11 9 11 5 V0", colour, 2.6), mirrored(dot({11, 0}, 3.4, colour))};
}

// The strap is 16 wide but centred on the edge, so 8 of it lies inside the area. Insetting the
// rivets by 4 puts them along the middle of that visible part, and the gold line at 12 stays clear
// of it.
Facing ironPlate(Rect area) {
    constexpr Colour enamel = "#47665c";
    Random random("strongbox");
    return {{rect(area, face(enamel)), rectLine(area.inset(12), gold, .8, 3),
             scuffs(random, area, {.count = 40, .length = 5})},
            rectLine(area, strapIron, 16),
            rivets(area.inset(4), silver, 11.5, 3.4)};
}

// The band value is the distance from the centre line to the middle of each strap. At 28 the right
// strap covers 24 to 32, its rivets run down 28, and both are mirrored to the left.
Facing bandedOak(Rect area, int boards, double band) {
    return {planks(area, boards, "#8f4e28"),
            {mirrored(rect({band - 4, area.y, 8, area.height}, strapIron)), cornerCaps(area, strapIron, 11)},
            mirrored(rivets(segment({band, area.y + 5}, {band, area.bottom()}), silver, 9))};
}

// The layers build up from back to front: boards, brace, shadow line, level battens, then
// uprights. The uprights come last and therefore cover the corners where the battens cross.
Facing battenedDeal(Rect area, bool braced) {
    constexpr Colour deal = "#cfa564";
    constexpr double batten = 9;
    Node wood = planks(area, 5, tone(deal, -.2));
    if (braced) {
        // Runs from bottom left to top right. The ends start only 6 in from the edge, so the 9
        // wide battens drawn later cover them.
        const Path brace = segment(area.inset(6).point(0, 1), area.inset(6).point(1, 0));
        wood += Node{line(brace, ink, batten + 1).opacity(.55).at(.5, 1), line(brace, deal, batten),
                     line(brace, ink, .3).opacity(.4).dashed({22, 9})};
    }
    // The battens cover the outer half of this line, which leaves a shadow 1.3 wide along their
    // inner edges.
    wood += rectLine(area.inset(batten), ink, 2.6).opacity(.4);
    for (double y : {area.y, area.bottom() - batten})
        wood += planks({area.x, y, area.width, batten}, 1, deal);
    for (double x : {area.x, area.right() - batten})
        wood += block({x, area.y, batten, area.height}, deal, .6);
    // The spacing puts the first and last nails equally far from the ends. With a height of 60 it
    // is 17, so nails fall 4.5, 21.5, 38.5 and 55.5 below the top.
    const Node nails =
        rivets(segment({area.right() - 4.5, area.y + 4.5}, {area.right() - 4.5, area.bottom()}), strapIron,
               (area.height - batten) / 3, 1.8);
    return {wood, {}, mirrored(nails)};
}

// The strap value is the distance of each strap from the centre line, and 0 leaves the straps out,
// as the trunk's side does. The cross slats are added first so that the straps pass over them.
Facing strappedCanvas(Rect area, double strap) {
    constexpr Colour canvas = "#35507c", hide = "#7a4424";
    Random random("trunk");
    Node cloth{rect(area, face(canvas)), scuffs(random, area, {.count = 40, .length = 4, .width = .4})};
    for (double down : {.42, .76})
        cloth += block({area.x, area.point(0, down).y, area.width, 4}, "#b88a4c", .4);
    if (strap > 0)
        cloth += mirrored({block({strap - 3.5, area.y, 7, area.height}, hide, .5),
                           rectLine({strap - 2.4, area.y, 4.8, area.height}, paper, .3).dashed({1, 1.2})});
    cloth += rectLine(area, tone(hide, -.25), 7);
    return {cloth, cornerCaps(area, gold, 11), rivets(area.inset(1.8), gold, 4.6, 1.3)};
}

} // namespace

Coffer strongbox() {
    Coffer box{100, 66, 66, {}, {}, {}};
    box.front = ironPlate(box.frontArea());
    // The seam joins the ground layer, while the hasp is a mount lying across it. On this front
    // the seam is at y -16 and the hasp spans -25 to -5; moving the lid line means moving the hasp
    // too.
    box.front.ground += seam(box.frontArea(), 17);
    box.front.mounts += Node{fill(star(8, .75), gold).scaled(1.3).at(0, 3), rect({-4, -25, 8, 20}, gold, 2)};
    box.front.details += keyhole().scaled(1.7).at(0, 1);
    box.side = ironPlate(box.sideArea());
    box.top = ironPlate(box.topArea());
    box.top.mounts += dropHandle(gold).scaled(1.6).at(0, -7);
    return box;
}

Coffer chest() {
    Coffer box{100, 60, 60, {}, {}, {}};
    box.front = bandedOak(box.frontArea(), 4, 28);
    box.front.ground += seam(box.frontArea(), 15);
    box.front.mounts += fill("M-8 -22 H8 V0 Q6 7 0 10 Q-6 7 -8 0Z", gold);
    box.front.details += keyhole().scaled(1.3).at(0, -4);
    box.side = bandedOak(box.sideArea(), 4, 26);
    box.side.mounts += dropHandle(strapIron).at(0, -3);
    box.top = bandedOak(box.topArea(), 4, 28);
    return box;
}

Coffer crate() {
    Coffer box{100, 60, 62, {}, {}, {}};
    box.front = battenedDeal(box.frontArea(), true);
    const Node thisWayUp = fill("M0 -7 L4 -1 H1.4 V5 H-1.4 V-1 H-4Z", "#8a2420").opacity(.8);
    // The arrows go in the upper left, clear of the brace, which passes x -22 at about y 12.
    box.front.ground += Node{thisWayUp.at(-32, -10), thisWayUp.at(-22, -10)};
    box.side = battenedDeal(box.sideArea(), true);
    box.top = battenedDeal(box.topArea(), false);
    return box;
}

Coffer trunk() {
    Coffer box{100, 56, 56, {}, {}, {}};
    box.front = strappedCanvas(box.frontArea(), 29);
    const Node label{oval({0, 0}, {8, 5.6}, paper), ovalLine({0, 0}, {6.6, 4.2}, wine, .6),
                     fill(star(), wine).scaled(.3)};
    box.front.ground += Node{seam(box.frontArea(), 15), label.rotated(-14).at(-13, 8)};
    // The two catches are 8 wide from x 25, so they centre on the straps at 29 and must move with
    // them.
    box.front.mounts += Node{dot({0, -8}, 6, gold), rect({-3, -21, 6, 12}, gold, 1.4),
                             mirrored(rectLine({25, -9, 8, 7}, gold, 1.4, 1))};
    box.front.details += keyhole().scaled(.8).at(0, -8);
    box.side = strappedCanvas(box.sideArea(), 0);
    box.side.mounts += dropHandle(gold).at(0, -10);
    box.top = strappedCanvas(box.topArea(), 29);
    return box;
}

} // namespace level1::art::things
