// The puzzle box, on a chess table by the fire. It turns, takes the ivory button, frees its tiles and opens.
#include "art/level1/clues.h"
#include "art/level1/item_views/staging.h"
#include "art/level1/props.h"
#include "levels/level1/answers.h"

namespace level1::art::item_views {
namespace {

using namespace things;

// Shows a puzzle box that turns to face the viewer by frame 18, takes its button by 28, frees its
// ring of tiles at 42 and swings its door open from 46 to 66. The constants are those frames, and
// the stages meet on them, so moving one affects the stages on both sides. puzzleBoxView adds the
// layers from back to front, so the order of its calls decides what covers what. Box drawings use
// the box's own units, 100 to the door's side, and are enlarged by boxScale or by the camera.
constexpr int facing = 18, pressed = 28, freed = 42, unlatched = 46, open = 66;
constexpr double boxScale = 4.5, range = 500, halfDepth = 28, doorSwing = 106, doorThickness = 3.4;
// The focal length makes anything at a distance of range appear at boxScale: 4.5 x 500 / 500 =
// 4.5. squareOn stands the box halfDepth farther back, so its front face lies at just that
// distance and flat drawings scaled by boxScale fit it.
constexpr Camera camera{.vanishingPoint = {650, -120}, .focalLength = boxScale * range, .eyeHeight = 170};
constexpr Stance squareOn{camera, {.z = range + halfDepth}};
// The door's middle is 50 above the table, 120 below the eye at 170, so it shows 120 x 4.5 = 540
// below the vanishing point, at y 420.
constexpr Point doorMiddle{650, -120 + 120 * boxScale};
constexpr Rect doorArea{-50, -50, 100, 100};

// ---- The setting

Node drapes() {
    Random random("drapes");
    Node velvet;
    for (double x = 140, width = 0; x < window.right(); x += width - 2) {
        width = random.between(46, 104);
        velvet += rect({x, 40, width, 360}, tube("#7c2430"));
    }
    const Node tieBack{line("M1100 130 Q1010 230 930 60 M1020 168 V220", gold, 12),
                       turned({{18, 0}, {12, 50}, {16, 62}, {4, 80}}, tube(gold)).at(1020, 290)};
    return level_kit::outOfFocus({velvet, tieBack}, "#3c1420", 6);
}

Node chessTable() {
    constexpr double square = 42;
    constexpr Rect top{-260, 400, 520, 372}, board{-4 * square, 400, 8 * square, 8 * square};
    Random random("chess table");
    const Plane surface = camera.level(0);
    Node wood{fill(surface(top), walnut), fill(surface(board.inset(-5)), "#2c1a16").stroked(gold, 1.6)};
    // cell % 8 is the column and cell / 8 the row. Adding the row shifts the colours by one on
    // each line: cell 0 is dark, while cell 8, next to it in the following row, gives 8 + 1 and is
    // light.
    for (int cell = 0; cell < 64; ++cell)
        wood += fill(surface(Rect{board.x + cell % 8 * square, board.y + cell / 8 * square, square, square}),
                     tone((cell + cell / 8) % 2 ? Colour("#c8a068") : Colour("#4c2c1e"), random.spread(.07)));
    return {wood.clipped(window).filtered(grain({.frequency = {.008, .35}, .strength = .3, .octaves = 2})),
            line(surface(segment(top.point(0, 1), top.point(1, 1))), tone(walnut, .5), 3),
            scuffs(random, {window.x, 380, window.width, 310}, {.count = 80, .length = 18})};
}

Node chessmen() {
    constexpr Colour blackWood = "#4a3c44";
    const auto foot = [](double radius, Colour colour) {
        return Node{contactShadow({radius * 1.2, radius * .42}).at(2, 0),
                    oval({0, -1.4}, {radius, radius * .3}, metal(colour))};
    };
    const auto pawn = [&](Colour colour) {
        return Node{
            foot(12, colour),
            spun({{0, -2}, {8, -1}, {12, 1}, {12, 4}, {8, 5}, {9, 8}, {4, 12}, {3, 22}, {9, 24}, {2, 26}},
                 colour, 40),
            dot({0, -30}, 6.2, ball(colour))};
    };
    const Node king{foot(15, tone(ivory, -.1)),
                    fill("M-1.4 -58 v-5 h-3 v-2.8 h3 v-3.2 h2.8 v3.2 h3 v2.8 h-3 v5Z", face(ivory)),
                    spun({{0, -2.6},
                          {10, -1.6},
                          {15, 1},
                          {15, 5},
                          {10, 6},
                          {12, 10},
                          {5, 16},
                          {3.6, 38},
                          {12, 40},
                          {4, 42},
                          {8, 44},
                          {4, 46},
                          {10, 56},
                          {4, 58},
                          {0, 60}},
                         tone(ivory, -.1), 48)};
    const auto standing = [](const Node& piece, double x, double z) {
        return piece.at(camera.at({x, 0, z}));
    };
    // The farthest piece comes first, at 690, then 590 and 516, so a nearer one covers a farther.
    return {standing(pawn(blackWood), 112, 690), standing(king, -98, 590),
            standing(pawn(tone(ivory, -.1)), 70, 516)};
}

Node lightMap() {
    return {rect(stage, "#28243c"), glow({1080, 440}, {380, 460}, "#6474a4", .9),
            glow({200, 560}, {720, 560}, "#c87430", .8).screened(),
            glow(doorMiddle, {520, 460}, "#94885c", .9).screened(), level_kit::vignette(window, .75)};
}

// ---- The box

Node button() {
    return ivoryButton().scaled(.2);
}

Coffer showing(const std::array<int, ringTiles>& pictures) {
    Coffer box = barePuzzleBox();
    for (int place = 1; const int picture : pictures)
        box.front.details += ringTile(picture).at(ringPlace(place++));
    return box;
}

Node claws() {
    return ringClaws().scaled(boxScale);
}

Node turning(double share) {
    // At share 0 the box stands 24 farther back and turned by 56; at 1 both fall to zero and the
    // stance equals squareOn, which the still picture after it uses.
    const Stance stance{camera, {.z = squareOn.foot.z + 24 * (1 - share)}, 56 * (1 - share)};
    Coffer box = puzzleBox();
    box.front.details += ringClaws();
    return {shadowOf(box, stance), solid(box, stance)};
}

Node niche() {
    constexpr Colour velvet = "#27406e";
    // The back reaches above the opening, -47 against -45, so no ceiling needs drawing and the
    // clip cuts off the excess. Below, it stops at 33 and the opening at 45, and the floor fills
    // the slope between.
    const Rect opening = doorArea.inset(5), back{-39, -47, 78, 80};
    Node folds;
    for (double x : steps(back.x, back.right() - 6, 6.5))
        folds += rect({x, back.y, 6.6, back.height}, tube(tone(velvet, -.15)));
    const Node hollow{
        rect(opening, tone(velvet, -.5)), folds,
        fill(polygon({opening.point(0, 1), back.point(0, 1), back.point(1, 1), opening.point(1, 1)}),
             linear({{0, tone(velvet, -.4)}, {1, tone(velvet, .2)}})),
        fill(polygon({opening.point(1, 0), back.point(1, 0), back.point(1, 1), opening.point(1, 1)}),
             face(velvet)),
        rect(opening, linear({{0, black, .8}, {.3, black, 0}}))};
    return Node{block(doorArea, "#7f3f24", .5).filtered(lyingWood()), hollow.clipped(opening),
                rectLine(opening, gold, .7)}
        .scaled(boxScale)
        .at(doorMiddle);
}

Node door(double degrees) {
    // The hinge is the left edge of the front face, at x -50, and across points from it along the
    // door. At 0 degrees the door's middle is at x 0; at 106 the cosine is about -.28, so the
    // middle has swung past the hinge to about x -64 and forward to z -76.
    const Position across{cosine(degrees), 0, -sine(degrees)};
    const Position centre{-50 + 50 * across.x, 50, -halfDepth + 50 * across.z};
    Facing outside = showing(puz_final).front;
    outside.details += button();
    const Facing inside{panel(doorArea, "#8f5230", 4),
                        {sun(gold).scaled(2.2), cornerMounts(doorArea.inset(10), gold, .5)}};
    const Position edge{-50 + 100 * across.x - across.z * doorThickness / 2, 50,
                        -halfDepth + 100 * across.z + across.x * doorThickness / 2};
    const Rect edgeArea{-doorThickness / 2, -50, doorThickness, 100};
    return {
        faced({rect(edgeArea, "#b8783c"), rect({-1, -8, 2, 16}, gold)}, edgeArea,
              squareOn.plane(edge, {-across.z, 0, across.x}, {.y = -1}), boxScale),
        faced(outside, doorArea, squareOn.plane(centre, across, {.y = -1}), boxScale, .3 * sine(degrees)),
        faced(inside, doorArea, squareOn.plane(centre, {-across.x, 0, -across.z}, {.y = -1}), boxScale, .1)};
}

// ---- The stages

Symbol tiles(const View& view) {
    constexpr double reach = (tileRadius + 1) * boxScale;
    // Each picture is lit once, at a single spot on the door, and the whole set is given to each
    // place, so a tile can show any of them. The list runs in the order of the picture numbers.
    std::vector<Picture> pictures;
    for (int picture = 1; picture <= ringTiles; ++picture)
        pictures.push_back(loose(view, ringTile(picture).scaled(boxScale), doorMiddle + Point{0, 110}));
    Symbol ring;
    for (int place = 1; place <= ringTiles; ++place) {
        Symbol tile = faces(pictures);
        tile.touch({-reach, -reach, 2 * reach, 2 * reach});
        ring.add("n" + std::to_string(place), tile).at(doorMiddle + ringPlace(place) * boxScale);
    }
    return ring;
}

/// The button drops into its socket and turns, and the claws draw back beneath it.
void addRelease(Symbol& clip, const View& view) {
    Node resting;
    for (int place = 1; place <= ringTiles; ++place)
        resting += ringTile(place).at(ringPlace(place));
    clip.add(view.sprite(resting.scaled(boxScale).at(doorMiddle))).frames(facing, freed - 1);
    // The claws hold still until pressed, then shrink to .26 and turn by 72 while the button turns
    // from -72 to 0 in the same frames, so the two move as one.
    clip.add(loose(view, claws(), doorMiddle))
        .at(doorMiddle)
        .frames(facing, freed - 1)
        .key(pressed, {})
        .key(freed - 1, {.scale = .26, .rotation = 72});
    // It stays through frame 42 with the loose tiles; from 43 the shut door, which has the button
    // painted on it, takes over.
    clip.add(loose(view, lying(button().scaled(boxScale), 2), doorMiddle))
        .at(doorMiddle)
        .frames(facing + 1, freed)
        .key(facing + 1, {.x = 50, .y = 60, .scale = 2.2, .rotation = -110, .alpha = .5})
        .key(pressed - 2, {.rotation = -72, .ease = Ease::QuadOut})
        .key(pressed, {.rotation = -72})
        .key(freed - 1, {});
}

void addOpening(Symbol& clip, const View& view) {
    const Node book = lying(prop(SunBook).scaled(3.5).at(doorMiddle + Point{0, 16}), 10);
    clip.add(view.sprite(niche())).from(unlatched + 1);
    clip.add(view.sprite(book)).frames(unlatched + 1, open - 1);
    // The plain book shows while the door swings. On the last frame this named one, with its own
    // area, takes its place at the same spot.
    clip.add("iobj2", view.thing(book, {doorMiddle.x - 135, doorMiddle.y - 165, 270, 350})).frame(open);
    clip.add(view.sprite(door(0))).frames(freed + 1, unlatched);
    // This fills just the frames between the two, so the shut and the open door are added as
    // stills on either side.
    addMovement(clip, view, unlatched, open, {window.x, 170, 720, window.bottom() - 170},
                [](double share) { return door(doorSwing * share); });
    clip.add(view.sprite(door(doorSwing))).frame(open);
}

Symbol puzzleBoxView() {
    const View view{lightMap()};
    constexpr Rect front{doorMiddle.x - 225, doorMiddle.y - 225, 450, 450};
    Symbol clip(open);
    clip.label("a1", 1).label("a2", facing).label("a3", freed).label("a4", open);
    clip.add(view.backdrop({drapes(), chessTable(), chessmen()}));
    clip.add(view.sprite(turning(0))).frame(1);
    clip.touch(front).frame(1);
    addMovement(clip, view, 1, facing, {360, 120, 730, 574}, turning);
    // No claws or tiles are added to this box, because the layers after it carry them. It stays to
    // the end, beneath the niche and the door.
    clip.add(view.sprite({shadowOf(barePuzzleBox(), squareOn), solid(barePuzzleBox(), squareOn)}))
        .from(facing);
    addRelease(clip, view);
    level_kit::addLockedSpot(clip, facing, front, doorMiddle);
    clip.add("puz", tiles(view)).frame(freed);
    level_kit::addCoveredSpot(clip, freed, front);
    addOpening(clip, view);
    addClueMark(clip, "cle5", ringClue());
    return clip;
}

const Export exportView{"VRN_1", "iner2", puzzleBoxView};

} // namespace
} // namespace level1::art::item_views
