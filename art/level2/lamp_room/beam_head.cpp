// Close-up a31: the back of the signal beam's head, close. Its hatch swings open on the reflector: four empty
// mounts, each notched like one mirror segment, and, once they are filled, nine mirror tiles painted with
// fragments of the valley. Set in order, the tiles are clamped, the lamp behind them lights, the hatch shuts
// and the head swings round to throw its beam at the sluice house.
#include "art/level2/court/court.h"
#include "art/level2/items/items.h"
#include "art/level2/lamp_room/lamp_room.h"
#include "art/level_kit/movement.h"
#include "art/level_kit/widgets.h"
#include "levels/level2/answers.h"

#include <algorithm>

namespace level2::art::lamp_room {
namespace {

constexpr Camera near{.vanishingPoint = {630, 389}, .focalLength = 1000, .eyeHeight = 150};
constexpr Point middle{630, 389};
constexpr double capRadius = 420, pitch = 120, tileSide = 114;
constexpr Rect hatch{330, 169, 600, 440};
constexpr Rect grid{middle.x - 1.5 * pitch, middle.y - 1.5 * pitch, 3 * pitch, 3 * pitch};
constexpr int doorOpen = 13, mounts = 13, tiles = 14, clamped = 24, doorShut = 36, turned = 58, aimed = 61;

/// The mounts beside the tiles and the segment each takes, by its notch: s1 and s2 on the left.
struct Mount {
    Point centre;
    int notch;
};
constexpr Mount mountsOf[] = {
    {{402, 309}, 3}, // item 31, straight notch
    {{402, 469}, 4}, // item 32, V notch
    {{858, 309}, 1}, // item 27, square step
    {{858, 469}, 2}, // item 28, round bite
};

Point cellCentre(int cell) {
    return grid.point(0, 0) + Point{pitch * (cell % 3 + .5), pitch * (cell / 3 + .5)};
}

/// The two aiming handles that stand out from the cap towards the eye, either side of the hatch: iron
/// stems worn bright where they are gripped, leather-bound grips, and their shadows thrown down-right.
Node aimingHandles() {
    Node handles;
    for (double side : {-1.0, 1.0}) {
        const Point root = middle + Point{side * 362, 40}, grip = root + Point{side * 46, 54};
        const Node stem{bar(root, grip, 30, "#6a707c"),
                        line(segment(root + Point{-6, -9}, grip + Point{-6, -9}), "#c8d0dc", 3).opacity(.5),
                        dot(root, 24, ball("#4a4e58")), dot(root, 9, ball("#8a909c"))};
        const Node knob{
            dot(grip, 34, ball("#7a3a22")),
            line(Path(grip + Point{-24, -18})
                     .curveTo(grip + Point{-8, -30}, grip + Point{10, -30}, grip + Point{22, -20}),
                 "#e0a080", 3)
                .opacity(.6)};
        Node wraps;
        for (double lap = -20; lap <= 20; lap += 8)
            wraps += line(segment(grip + Point{lap - 10, -30}, grip + Point{lap + 10, 30}), "#3a1a0e", 1.6)
                         .opacity(.35);
        handles =
            Node{handles, Node{stem, knob, wraps}.filtered(castShadow({.offset = {22, 30}, .softness = 9}))};
    }
    return handles;
}

/// The copper back cap round the hatch: riveted at its rim, its face turned in the lens's rings.
Node cap(bool withHatch) {
    Node disc{
        dot(middle, capRadius + 14, ball("#5a3422")),
        dot(middle, capRadius, radial({{0, "#c8804a"}, {.7, copper}, {1, "#6a3a20"}}, {{.3, .25}, .9}))};
    for (double r = 300; r < capRadius; r += 22)
        disc += Node{ovalLine(middle, {r}, "#e8a070", 1.6).opacity(.55),
                     ovalLine(middle + Point{1, 2}, {r}, "#4a2414", 1.6).opacity(.6)};
    for (double t = 0; t < 360; t += 10)
        disc += dot(middle + polar({capRadius - 10}, t), 5, ball("#d89a6a"));
    // Verdigris where the condensation from the glass runs down the cap.
    Random random("a31 cap");
    Node green;
    for (int i = 0; i < 16; ++i)
        green += oval(middle + polar({random.between(280, 400)}, random.between(20, 160)),
                      {random.between(10, 30), random.between(18, 60)}, "#4a9a80");
    disc += green.filtered(blur(10)).opacity(.22);
    // Heat from the old lamp browned the cap above the hatch; hands rubbed it bright round the latch.
    disc += glow(middle + Point{0, -330}, {420, 160}, "#3a1a2a", .55);
    disc += glow(middle + Point{330, 0}, {90, 120}, "#ffc890", .35);
    // The moon catches the rim on the upper left.
    Path rim(middle + polar({capRadius - 2}, 150));
    for (double t = 160; t <= 280; t += 10)
        rim.lineTo(middle + polar({capRadius - 2}, t));
    disc += line(rim, "#f0d0b0", 4).opacity(.6).filtered(blur(1.5));
    // The lamp's cable leaves the cap at the lower right in a brass gland.
    const Point gland = middle + polar({capRadius - 40}, 40);
    disc +=
        Node{line(Path(gland).curveTo(gland + Point{60, 40}, gland + Point{140, 30}, gland + Point{260, 80}),
                  "#14141a", 16),
             line(Path(gland).curveTo(gland + Point{60, 40}, gland + Point{140, 30}, gland + Point{260, 80}),
                  "#4a4a58", 4)
                 .at(-2, -5),
             dot(gland, 18, ball(brass)), dot(gland, 8, ball("#5a4a2a"))};
    if (withHatch)
        disc += rectLine(hatch.inset(-6), "#3a2216", 12, 6);
    return Node{Node{disc}.filtered(grain({.frequency = {.05, .05}, .strength = .12, .octaves = 2})),
                aimingHandles()};
}

/// The hatch's door, in centimetres on its hinge along the left: copper plate, rings, a latch.
Node doorFace(bool outside) {
    const Rect plate{0, -44, 60, 44};
    if (!outside)
        return {rect(plate, "#4a2a1a"), rectLine(plate.inset(2), "#2a1a10", 1.4)};
    Node face{rect(plate, linear({{0, "#d08a56"}, {.5, copper}, {1, "#7a4226"}}, {1, 1})),
              rectLine(plate.inset(.6), "#4a2414", .5)};
    for (double r : {6.0, 10.0, 14.0, 18.0})
        face += Node{ovalLine({30, -22}, {r}, "#f0b080", .35).opacity(.6),
                     ovalLine({30.15, -21.8}, {r}, "#4a2414", .35).opacity(.6)};
    for (double x = 2; x < 60; x += 6)
        for (double y : {-42.0, -2.0})
            face += dot({x, y}, .5, ball("#e0a070"));
    // Two knuckle hinges on the left, and a turn-latch on the right, worn bright.
    for (double y : {-38.0, -10.0})
        face += rect({-1.2, y, 3, 6}, metal(brass, downwards), .6);
    face += rect({52.5, -27, 5, 10}, metal(brass), 1);
    face += rect({54.3, -31, 1.4, 18}, metal("#e8c878", downwards), .5);
    face += dot({55, -22}, 1.2, ball("#3a2a1a"));
    // Moonlight on the upper-left edges, shadow along the lower right.
    face += line(Path("M0.4 -0.4 V-43.6 H59.6"), "#ffd8b8", .5).opacity(.7);
    face += line(Path("M0.4 -0.4 H59.6 V-43.6"), "#2a120a", .6).opacity(.8);
    return face;
}

Node door(double degrees) {
    const Leaf leaf{{0, -44, 60, 44}, 2, doorFace(true), doorFace(false), "#5a3422"};
    return swungDoor(near, leaf, {-30, 128, 100}, degrees);
}

/// Inside the hatch: the reflector's dark silvered back, the tile frame and the four mounts.
Node interior() {
    Random random("a31 inside");
    Node inside{rect(hatch, radial({{0, "#3a4458"}, {1, "#0a0c14"}}, {{.5, .5}, .8}))};
    // The reflector's silvered back, spun in the lens's rings, dulled with soot from the old lamp.
    for (double r = 40; r < 330; r += 18)
        inside += ovalLine(middle, {r}, r < 200 ? Colour("#8a96b0") : Colour("#5a6478"), 1.4).opacity(.35);
    inside += glow(middle + Point{0, -60}, {260, 160}, "#0a0a0e", .5);
    inside += Node{rect(grid.inset(-14), linear({{0, "#c89a50"}, {1, "#5a4020"}}, {1, 1}), 4),
                   rect(grid.inset(-4), "#0a0c12")};
    for (Point corner : {hatch.point(0, 0) + Point{20, 20}, hatch.point(1, 0) + Point{-20, 20},
                         hatch.point(0, 1) + Point{20, -20}, hatch.point(1, 1) + Point{-20, -20}})
        inside += dot(corner, 7, ball("#9a7a4a"));
    for (int cell = 0; cell < 9; ++cell)
        inside += rect(
            Rect{cellCentre(cell).x - tileSide / 2, cellCentre(cell).y - tileSide / 2, tileSide, tileSide},
            "#14181f");
    for (const Mount& mount : mountsOf) {
        const Node recess = fill(items::segmentOutline(mount.notch), "#05060a").scaled(1.4).at(mount.centre);
        inside +=
            Node{fill(items::segmentOutline(mount.notch), "#8a6a3a").scaled(1.6).at(mount.centre), recess,
                 line(items::segmentOutline(mount.notch), "#e0b870", 1)
                     .scaled(1.4)
                     .at(mount.centre + Point{1, 1})
                     .opacity(.7)};
    }
    inside += scuffs(random, hatch, {.count = 30, .length = 20});
    return inside;
}

/// A mirror segment sitting in its mount, face-on, its bevel bright.
Node segmentIn(int notch) {
    const Path outline = items::segmentOutline(notch);
    return Node{
        fill(outline, linear({{0, "#eef4fc"}, {.4, "#8aa0bc"}, {.6, "#dfe8f2"}, {1, "#4a5870"}}, {1, 1})),
        line(outline, "#f4f8ff", 2).opacity(.8), line(Path("M-20 16 L8 -20"), white, 3).opacity(.4)}
        .scaled(1.38);
}

/// The valley slide stretched over the frame, so that each tile's ninth lines up with the court's wall.
Node picture() {
    return court::valleyPicture(grid);
}

/// The fragment that a tile at `frame` shows, round the origin, painted on mirror glass.
Node fragment(int frame) {
    const Rect piece = court::valleyFragment(grid, frame);
    const Rect face{-tileSide / 2, -tileSide / 2, tileSide, tileSide};
    const Point shift = Point{} - piece.centre();
    return {picture().at(shift).clipped(Path(face)),
            fill(Path("M-57 20 L20 -57 L40 -57 L-57 40Z"), white).opacity(.12),
            rectLine(face.inset(2), linear({{0, white, .8}, {1, black, .6}}, {1, 1}), 4)};
}

/// The tiles, loose or locked, are lit alike, so that nothing jumps when they lock.
const View tileLight{rect(stage, "#6a7298")};

Symbol tile() {
    const View& glass = tileLight;
    std::vector<Picture> frames;
    for (int frame = 1; frame <= 9; ++frame)
        frames.push_back(Picture(lit(glass.lightMap, fragment(frame).at(middle)).at(middle * -1)));
    Symbol clip = faces(frames);
    clip.touch(Rect{-tileSide / 2, -tileSide / 2, tileSide, tileSide});
    return clip;
}

/// The nine tiles as the answer stands, with the clamps that close over their joins by `shut` (0 to 1).
Node lockedTiles(double shut, double lamp) {
    Node set;
    for (int cell = 0; cell < 9; ++cell)
        set += fragment(level2::beamTiles[cell]).at(cellCentre(cell));
    for (int i = 1; i < 3; ++i) {
        const double x = grid.x + pitch * i, y = grid.y + pitch * i;
        const double reach = grid.height * shut;
        set += rect({x - 5, grid.y - 10, 10, reach + 10}, metal(brass, downwards));
        set += rect({grid.x - 10, y - 5, grid.width * shut + 10, 10}, metal(brass));
    }
    // The lamp behind the reflector lights through the joins.
    set += Node{rectLine(grid.inset(-2), "#fff6e0", 6), glow(middle, {200}, "#fff8e8", .35)}
               .opacity(lamp)
               .screened();
    return set;
}

/// Where the head's turn stands at a share of it: how far round, how far the eye has drawn back, and the
/// point it turns about.
struct Turn {
    double degrees, zoom;
    Point pivot;
};

Turn turnAt(double share) {
    const double s = smooth(share);
    return {80 * s, 1 - .5 * s, middle + Point{-70 * s, 0}};
}

constexpr double drumLength = 760;
constexpr Point sluiceHouse{1060, 330};

Point lensEnd(const Turn& turn) {
    return turn.pivot + Point{drumLength / 2 * sine(turn.degrees) * turn.zoom, 0};
}

/// Along the turned drum, as the room shows it: the cooling louvres round its middle, the lamp's vent on
/// top and the brass sighting tube on its two posts along the shoulder.
Node drumFittings(Point capAt, Point lensAt, double r) {
    Node fittings;
    const double length = lensAt.x - capAt.x;
    for (double v = -.7; v <= .71; v += .14) {
        const Point a = between(capAt, lensAt, .42) + Point{0, r * v},
                    b = between(capAt, lensAt, .6) + Point{0, r * v};
        fittings += Node{line(segment(a, b), "#1e0e08", r * .06),
                         line(segment(a + Point{0, r * .04}, b + Point{0, r * .04}), "#e8a070", r * .015)};
    }
    const Point vent = between(capAt, lensAt, .5) + Point{0, -r}, top = vent + Point{0, -r * .35};
    fittings += Node{bar(vent, top, r * .34, "#9a5a34"), oval(top, {r * .2, r * .05}, metal("#c88a5a"))};
    const double post = r * .2;
    const Point from = between(capAt, lensAt, .2) + Point{0, -r - post},
                to = between(capAt, lensAt, .85) + Point{0, -r - post};
    for (double share : {.3, .75}) {
        const Point foot = between(capAt, lensAt, share) + Point{0, -r};
        fittings += bar(foot, foot + Point{0, -post}, r * .05, "#5a3a24");
    }
    fittings += Node{bar(from, to, r * .11, brass), dot(to, r * .05, ball("#c8d8e8"))};
    fittings += rect({capAt.x, capAt.y + r * .9, length, r * .1}, "#05060c").opacity(.3).filtered(blur(6));
    return fittings;
}

/// The deep bezel round the lens, wider than the drum and clamped by bolts along its seen edge.
Node lensBezel(Point lensAt, double r, double bulge) {
    const double rim = r * 1.08;
    const Path edge = Path(Point{lensAt.x, lensAt.y - rim})
                          .curveTo({lensAt.x + bulge * 1.4, lensAt.y - rim},
                                   {lensAt.x + bulge * 1.4, lensAt.y + rim}, {lensAt.x, lensAt.y + rim});
    Node bezel{rect({lensAt.x - r * .14, lensAt.y - rim, r * .14, 2 * rim},
                    linear({{0, "#e8a070"}, {.5, "#a05a30"}, {1, "#3a1a0c"}}, downwards)),
               line(edge, "#6a3a20", r * .08)};
    for (double v = -.9; v <= .91; v += .18)
        bezel += dot({lensAt.x - r * .07, lensAt.y + rim * v}, r * .025, ball("#e8b080"));
    return bezel;
}

/// The head swung round: its back cap narrowing on the left, the copper drum's side coming round, its two
/// bands and the lens's rim at the far end.
Node headTurning(const Turn& turn) {
    const double r = capRadius * turn.zoom, across = cosine(turn.degrees);
    const Point capAt = turn.pivot - Point{drumLength / 2 * sine(turn.degrees) * turn.zoom, 0},
                lensAt = lensEnd(turn);
    const Paint barrel =
        linear({{0, "#2a140a"}, {.15, "#e0a070"}, {.35, copper}, {.8, "#4a2414"}, {1, "#1a0a04"}});
    Node head{rect({capAt.x, capAt.y - r, lensAt.x - capAt.x, 2 * r}, barrel)};
    for (double share : {.3, .75}) {
        const Point band = between(capAt, lensAt, share);
        head += fill(Path(Point{band.x, band.y - r})
                         .curveTo({band.x + r * across * 1.3, band.y - r},
                                  {band.x + r * across * 1.3, band.y + r}, {band.x, band.y + r})
                         .lineTo({band.x + 16 * turn.zoom, band.y + r})
                         .curveTo({band.x + 16 * turn.zoom + r * across * 1.3, band.y + r},
                                  {band.x + 16 * turn.zoom + r * across * 1.3, band.y - r},
                                  {band.x + 16 * turn.zoom, band.y - r})
                         .close(),
                     linear({{0, "#f0b080"}, {.4, "#8a4a26"}, {1, "#2a140a"}}));
    }
    head += drumFittings(capAt, lensAt, r);
    // The far end turns away from the eye: only its rounded edge shows, with the lens's copper rim.
    const double bulge = std::max(3.0, r * across);
    head += fill(Path(Point{lensAt.x, lensAt.y - r})
                     .curveTo({lensAt.x + bulge * 1.33, lensAt.y - r},
                              {lensAt.x + bulge * 1.33, lensAt.y + r}, {lensAt.x, lensAt.y + r})
                     .close(),
                 barrel);
    head += line(Path(Point{lensAt.x, lensAt.y - r})
                     .curveTo({lensAt.x + bulge * 1.33, lensAt.y - r},
                              {lensAt.x + bulge * 1.33, lensAt.y + r}, {lensAt.x, lensAt.y + r}),
                 "#f0b888", 3)
                .opacity(.7);
    head += lensBezel(lensAt, r, bulge);
    head += Node{cap(false), door(0)}.at(middle * -1).scaled(turn.zoom * across, turn.zoom).at(capAt);
    return Node{head}.filtered(grain({.frequency = {.05, .05}, .strength = .08, .octaves = 2}));
}

/// The beam from the lens to the sluice house far down the valley, and the house lit by it.
Node beam(const Turn& turn) {
    const Point lens = lensEnd(turn);
    const double r = capRadius * turn.zoom * .8;
    return Node{fill(polygon({lens + Point{0, -r}, sluiceHouse + Point{0, -24}, sluiceHouse + Point{0, 18},
                              lens + Point{0, r}}),
                     linear({{0, white, .75}, {.6, "#dfe8ff", .35}, {1, "#dfe8ff", .15}}, rightwards))
                    .filtered(blur(8)),
                glow(lens, {r * .9, r * 1.1}, white, .9), glow(sluiceHouse, {70, 50}, "#f0f4ff", .9),
                fill(Path("M-5 0 V-9 H5 V0Z"), "#fff8d8").at(sluiceHouse)}
        .screened();
}

Node lightMap() {
    return {rect(stage, "#3a4068"), glow({360, 220}, {600, 460}, "#8a94c8", .9),
            glow({1000, 560}, {360, 260}, "#0a0c20", .5), vignette(closeUp, .6)};
}

void addOpening(Symbol& clip, const View& view) {
    clip.add(view.sprite(cap(true))).until(doorShut);
    clip.add(view.sprite(interior())).until(doorShut);
    clip.add(view.sprite(door(0))).frame(1);
    clip.flipbook(2, doorOpen - 1, 6, [&](double share) { return view.sprite(door(160 * smooth(share))); });
    clip.add(view.sprite(door(160))).frames(doorOpen, clamped);
}

void addMounts(Symbol& clip, const View& view) {
    for (int slot = 0; const Mount& mount : mountsOf) {
        const std::string name = "s" + std::to_string(++slot);
        clip.add(name, view.sprite(segmentIn(mount.notch).at(mount.centre))).frame(mounts).hidden().passive();
        clip.add(view.sprite(segmentIn(mount.notch).at(mount.centre))).frames(tiles, doorShut - 1);
    }
    addLockedSpot(clip, mounts, hatch, mountsOf[0].centre);
}

void addTiles(Symbol& clip) {
    const Symbol loose = tile();
    Symbol holder;
    for (int cell = 0; cell < 9; ++cell)
        holder.add("n" + std::to_string(cell + 1), loose).at(cellCentre(cell));
    clip.add("puz", holder).frame(tiles);
    addCoveredSpot(clip, tiles, grid.inset(-12));
    clip.add("skipbtn", skipButton()).at(980, 640).frame(tiles);
}

void addAiming(Symbol& clip, const View& view) {
    clip.flipbook(tiles + 1, clamped, 5,
                  [&](double share) { return tileLight.sprite(lockedTiles(smooth(share), share)); });
    clip.add(tileLight.sprite(lockedTiles(1, 1))).frames(clamped + 1, doorShut - 1);
    clip.flipbook(clamped + 1, doorShut - 1, 6,
                  [&](double share) { return view.sprite(door(160 * (1 - smooth(share)))); });
    // Shut, the head turns on its yoke and the eye draws back: the cap narrows as the drum comes round.
    clip.flipbook(doorShut, turned - 1, 8,
                  [&](double share) { return view.sprite(headTurning(turnAt(share))); });
    clip.add(view.sprite(headTurning(turnAt(1)))).from(turned);
    clip.add(Picture(beam(turnAt(1)))).from(turned).additive().passive().fadeIn(turned, aimed);
}

Symbol stages(const View& view) {
    Symbol clip(aimed);
    clip.label("a1", 1).label("a2", mounts).label("a3", tiles).label("a4", aimed);
    addOpening(clip, view);
    addMounts(clip, view);
    addTiles(clip);
    addAiming(clip, view);
    clip.touch(hatch).frame(1);
    return clip;
}

/// Beyond the head: the glazing and the night valley, the sluice house far down it on the right.
Node beyond() {
    Node glass{nightThroughGlass({170, 84, 920, 610}), glow({330, 150}, {160, 120}, "#8aa0e0", .5),
               dot({330, 150}, 26, radial({{0, white}, {.8, "#e6eeff"}, {1, "#b8c8f0"}}))};
    for (double x : {300.0, 720.0})
        glass += rect({x, 84, 26, 610}, linear({{0, "#2a3044"}, {1, "#08090e"}}, rightwards));
    glass += Node{fill(Path("M-16 0 V-18 L0 -28 L16 -18 V0Z"), "#2a3246"),
                  fill(Path("M-5 0 V-9 H5 V0Z"), "#0a0e18")}
                 .at(sluiceHouse);
    return glass;
}

Symbol beamHeadCloseUp() {
    const View view{lightMap()};
    Symbol panel;
    panel.add(view.backdrop(Node{}, beyond()));
    panel.add("mc31", stages(view));
    const Node clue = court::valleyPicture({-170, -120, 340, 240});
    panel.add("cle5", level_kit::clueMark(clue)).at(296, 182).hidden();
    return panel;
}

const Export a31("VRN_2", "a31", beamHeadCloseUp);

} // namespace
} // namespace level2::art::lamp_room
