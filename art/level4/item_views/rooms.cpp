// The surfaces the items are opened on, each in its own room's light, with that room softened behind.
#include "art/level4/item_views/rooms.h"

#include "art/level4/hall/hall.h"
#include "art/level4/laboratory/laboratory.h"
#include "art/level4/store/store.h"
#include "art/level4/vault/vault.h"

#include <cmath>
#include <vector>

namespace level4::art::item_views::rooms {
namespace {

using namespace kit;
using level_kit::closeUpWindow;
using level_kit::enlarged;
using level_kit::outOfFocus;
using level_kit::Shot;

constexpr Rect window = closeUpWindow;
constexpr double front = window.y + window.height + 8;

/// Where a point on the near edge of the window slides to, `y` down the window, on a surface whose lines
/// run away from the eye towards `vanish`.
Point receding(Point vanish, double x, double y) {
    return vanish + (Point{x, front} - vanish) * ((y - vanish.y) / (front - vanish.y));
}

/// Boards lying side by side and running away from the eye, each its own shade, with long grain, dark
/// joints and a lit arris on the side towards the light.
Node boards(Random& random, Point vanish, double back, int count, Colour colour, double wear) {
    Node top;
    const double left = window.x - 260, width = (window.width + 520) / count;
    for (int board = 0; board < count; ++board) {
        const double x0 = left + board * width, x1 = x0 + width;
        const std::vector<Point> corners{
            receding(vanish, x0, back), receding(vanish, x1, back), {x1, front}, {x0, front}};
        const Colour plank = tone(colour, random.between(-.16, .1));
        const Path outline = polygon(corners);
        top += fill(outline, linear({{0, tone(plank, -.28)}, {.5, plank}, {1, tone(plank, .06)}}));
        Node grain;
        for (int streak = 0; streak < 9; ++streak) {
            const double across = random.between(.05, .95), swing = random.between(-.04, .04);
            Path course(receding(vanish, x0 + width * across, back));
            for (double down = .1; down <= 1.01; down += .1) {
                const double y = back + (front - back) * down;
                const double x = x0 + width * (across + swing * std::sin(down * 7 + streak));
                course.lineTo(receding(vanish, x, y));
            }
            grain += line(course, streak % 3 ? tone(plank, -.45) : tone(plank, .3), random.between(.8, 2.4))
                         .opacity(random.between(.15, .4));
        }
        top += grain.clipped(outline);
        top += line(segment(corners[0], corners[3]), tone(colour, -.65), 3);
        top += line(segment(corners[0] + Point{3, 0}, corners[3] + Point{4, 0}), tone(colour, .45), 1.2)
                   .opacity(.5);
    }
    top += scuffs(random, {window.x, back + 40, window.width, front - back - 40},
                  {.count = int(40 * wear), .length = 30, .width = 1});
    return top;
}

/// The far edge of a surface: a lit arris, then its shadowed thickness, against the softened room.
Node backEdge(double back, Colour colour, double thickness = 10) {
    return Node{rect({window.x - 20, back - thickness, window.width + 40, thickness}, tone(colour, .12)),
                rect({window.x - 20, back - thickness, window.width + 40, 2}, tone(colour, .3)).opacity(.5),
                rect({window.x - 20, back - 2, window.width + 40, 5}, tone(colour, -.55)).opacity(.7)};
}

// ---- The hall

constexpr Colour oak = "#5c3e28";

Node hallTop() {
    Random random("hall table for items");
    const Point vanish{window.centre().x - 120, surfaceBack - 900};
    const double edge = window.bottom() - 66;
    Node rain;
    // Rain runs down the windows on the left; its shadows ripple faintly over the boards.
    for (int streak = 0; streak < 14; ++streak) {
        const double x = window.x + random.between(0, 380);
        rain += line(segment({x, surfaceBack + 20}, {x + random.between(-30, 10), edge}), "#1a2430",
                     random.between(4, 12))
                    .opacity(.12);
    }
    // Along the table's near edge a rounded nosing, and under it the apron carved with bulrushes.
    Node apron{rect({window.x - 20, edge, window.width + 40, front - edge},
                    linear({{0, tone(oak, -.35)}, {1, tone(oak, -.6)}}))};
    Node rushes;
    for (double x = window.x + 10; x < window.right(); x += 58)
        rushes += hall::bulrush(40 + std::fmod(x, 3) * 4, 6, tone(oak, -.1), tone(oak, -.25))
                      .rotated(-12 + std::fmod(x, 5) * 6)
                      .at(x, front - 2);
    apron += hall::carved(rushes, 1.4);
    return Node{
        backEdge(surfaceBack, oak),
        boards(random, vanish, surfaceBack, 6, oak, 1),
        rain.filtered(blur(5)),
        apron,
        rect({window.x - 20, edge - 6, window.width + 40, 24}, tube(tone(oak, .1), downwards), 8),
        line(segment({window.x - 20, edge - 4}, {window.right() + 20, edge - 4}), tone(oak, .55), 2)
            .opacity(.7),
        rect({window.x - 20, edge + 18, window.width + 40, 10}, linear({{0, black, .45}, {1, black, 0}}))};
}

// ---- The store room

constexpr Colour staveOak = "#8a6a48", hoopIron = "#3a3634";
constexpr Point headMiddle{window.centre().x + 10, 740};
constexpr Radii head{720, 500};

Node barrelHead() {
    Random random("store barrel head for items");
    const Path round = ring(headMiddle, head);
    Node boardsAcross;
    // The head's boards lie across, their joints closing up with distance.
    double y = headMiddle.y - head.y;
    for (int board = 0; y < front; ++board) {
        const double depth = 40 + board * 26;
        boardsAcross += rect({window.x - 200, y, window.width + 400, depth},
                             linear({{0, tone(staveOak, random.between(-.2, .05))},
                                     {1, tone(staveOak, random.between(-.05, .15))}}));
        boardsAcross +=
            line(segment({window.x - 200, y}, {window.right() + 200, y}), tone(staveOak, -.6), 2.5);
        for (int streak = 0; streak < 6; ++streak) {
            const double at = y + random.between(4, depth - 4);
            boardsAcross +=
                line(segment({window.x - 200, at}, {window.right() + 200, at + random.between(-6, 6)}),
                     tone(staveOak, -.4), random.between(.6, 1.8))
                    .opacity(.3);
        }
        y += depth;
    }
    Node worn{boardsAcross.clipped(round)};
    worn += scuffs(random, {window.x + 60, headMiddle.y - head.y + 50, window.width - 120, 300},
                   {.count = 40, .length = 26, .width = 1});
    // A ring of old stains where jars have stood.
    worn += ovalLine({window.x + 180, 610}, {90, 30}, tone(staveOak, -.5), 6).opacity(.25);
    return Node{
        // The chime of the staves round the head, their end grain catching the light, and the iron hoop
        // below it.
        oval(headMiddle + Point{0, 30}, {head.x + 30, head.y + 40}, hoopIron),
        oval(headMiddle + Point{0, 8}, {head.x + 24, head.y + 22}, tone(staveOak, -.2)), worn,
        ovalLine(headMiddle, head, tone(staveOak, .35), 5),
        ovalLine(headMiddle + Point{0, 6}, {head.x - 8, head.y - 4}, tone(staveOak, -.55), 3).opacity(.6)};
}

/// The lattice window's light laid on the head: bright diamonds between the grille's bars.
Node latticeLight() {
    Node cells;
    const Point corner{window.right() - 560, headMiddle.y - head.y + 10};
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 6; ++column) {
            const Point at = corner + Point{column * 92.0 + row * 46.0, row * 34.0};
            cells +=
                fill(polygon({at + Point{0, -15}, at + Point{40, 0}, at + Point{0, 15}, at + Point{-40, 0}}),
                     "#c8ccd0");
        }
    return cells.clipped(ring(headMiddle, head)).opacity(.32).filtered(blur(9));
}

// ---- The laboratory

constexpr Colour benchOak = "#4a3626", copper = "#b0703a", verdigris = "#4a8a78";

Node benchTop() {
    Random random("lab bench for items");
    const Point vanish{window.centre().x + 60, surfaceBack - 1100};
    const double edge = window.bottom() - 62;
    Node stains;
    for (int stain = 0; stain < 5; ++stain)
        stains += oval(random.within({window.x + 40, surfaceBack + 60, window.width - 80, 220}),
                       {random.between(30, 80), random.between(10, 22)}, "#140c08")
                      .opacity(.3);
    return Node{backEdge(surfaceBack, benchOak, 8), boards(random, vanish, surfaceBack, 5, benchOak, 1.4),
                stains.filtered(blur(4)),
                // The copper strip nailed along the bench's front, gone green in the steam.
                rect({window.x - 20, edge, window.width + 40, 70},
                     linear({{0, tone(copper, .3)}, {.4, copper}, {1, tone(copper, -.5)}})),
                rect({window.x - 20, edge, window.width + 40, 70},
                     linear({{0, verdigris, 0}, {1, verdigris, .7}}, rightwards))
                    .opacity(.6),
                line(segment({window.x - 20, edge}, {window.right() + 20, edge}), tone(copper, .7), 2), [&] {
                    Node nails;
                    for (double x = window.x + 30; x < window.right(); x += 110)
                        nails += dot({x, edge + 34}, 6, metal(tone(copper, -.1)));
                    return nails;
                }()};
}

// ---- The vault

constexpr Colour slab = "#3a3c44", ironPlate = "#3a3a40", willow = "#a88450";

/// The wet flags of the vault's floor, each its own stone, water standing in the joints and the lantern's
/// light lying in long streaks on it.
Node vaultFlags() {
    Random random("vault floor for items");
    const Point vanish{window.centre().x + 160, surfaceBack - 700};
    constexpr Colour stones[] = {"#4a4c54", "#56504a", "#424a56", "#4a5048", "#5c5448"};
    Node flags;
    const double rows[] = {surfaceBack, surfaceBack + 70, surfaceBack + 190, front};
    for (int row = 0; row < 3; ++row) {
        for (double x = window.x - 300 - row * 90; x < window.right() + 300;) {
            const double w = random.between(220, 360);
            const Path flag = polygon(
                {receding(vanish, x + 4, rows[row] + 3), receding(vanish, x + w - 4, rows[row] + 3),
                 receding(vanish, x + w - 4, rows[row + 1] - 3), receding(vanish, x + 4, rows[row + 1] - 3)});
            const Colour stoneColour = tone(random.pick<Colour, 5>(stones), random.between(-.12, .08));
            flags += fill(flag, linear({{0, tone(stoneColour, -.2)}, {1, tone(stoneColour, .08)}}));
            flags += line(segment(receding(vanish, x + 4, rows[row] + 3),
                                  receding(vanish, x + w - 4, rows[row] + 3)),
                          tone(stoneColour, .45), 1.4)
                         .opacity(.5);
            x += w;
        }
    }
    Node wet;
    for (int pool = 0; pool < 5; ++pool)
        wet += oval(random.within(
                        {window.x + 40, surfaceBack + 60, window.width - 80, front - surfaceBack - 100}),
                    {random.between(60, 140), random.between(6, 14)}, "#9ab4d0")
                   .opacity(.18);
    for (int streak = 0; streak < 6; ++streak) {
        const double x = window.x + random.between(40, 260);
        wet += line(segment({x, surfaceBack + 80}, {x + random.spread(10), front}), "#ffb45a",
                    random.between(6, 14))
                   .opacity(.12);
    }
    Node moss;
    for (int i = 0; i < 80; ++i)
        moss += dot({random.between(window.x - 20, window.right() + 20), rows[1] + random.spread(3)},
                    random.between(1.5, 3.5), random.pick<Colour, 3>({"#3a5a2a", "#4e6e30", "#c8ccd0"}));
    return Node{
        rect({window.x - 20, surfaceBack - 10, window.width + 40, front - surfaceBack + 10}, "#0a0b0e"),
        flags.filtered(grain({.frequency = {.5, .7}, .strength = .25, .octaves = 2})),
        moss.filtered(blur(.6)), wet.filtered(blur(4)).screened()};
}

/// The oak plank of the jar shelf, lying across: its grain runs left to right, dark rings where jars stood,
/// and rot eating in from its front arris over the iron bracket.
Node shelfPlank() {
    Random random("vault plank for items");
    constexpr Colour plank = "#7a5634";
    const double edge = window.bottom() - 70;
    Node top{rect({window.x - 20, surfaceBack, window.width + 40, edge - surfaceBack},
                  linear({{0, tone(plank, -.4)}, {1, tone(plank, .08)}}))};
    Node grain;
    for (int streak = 0; streak < 26; ++streak) {
        const double y = random.between(surfaceBack + 6, edge - 4), bend = random.spread(8);
        grain += line(Path(Point{window.x - 20, y})
                          .curveTo({window.x + 300, y + bend}, {window.x + 600, y - bend})
                          .lineTo({window.right() + 20, y + random.spread(4)}),
                      streak % 3 ? tone(plank, -.4) : tone(plank, .3), random.between(.8, 2.4))
                     .opacity(random.between(.2, .45));
    }
    top += grain;
    for (const Point at :
         {Point{window.x + 120, surfaceBack + 90}, Point{window.right() - 160, surfaceBack + 60}})
        top += ovalLine(at, {90, 20}, tone(plank, -.6), 7).opacity(.3).filtered(blur(1.5));
    top += scuffs(random, {window.x, surfaceBack + 40, window.width, edge - surfaceBack - 40},
                  {.count = 30, .length = 30, .width = 1});
    return Node{backEdge(surfaceBack, tone(slab, .2), 8), top,
                rect({window.x - 20, edge - 6, window.width + 40, 20}, tube(tone(plank, .05), downwards), 6),
                line(segment({window.x - 20, edge - 4}, {window.right() + 20, edge - 4}), tone(plank, .55), 2)
                    .opacity(.7),
                rect({window.x - 20, edge + 14, window.width + 40, 120},
                     linear({{0, tone(plank, -.45)}, {1, tone(plank, -.75)}})),
                // Soft rot bitten out of the front at the right.
                fill(Path(Point{window.right() - 200, edge + 14})
                         .curveTo({window.right() - 170, edge + 40}, {window.right() - 120, edge + 30})
                         .curveTo({window.right() - 60, edge + 60}, {window.right() + 20, edge + 20})
                         .lineTo({window.right() + 20, edge + 140})
                         .lineTo({window.right() - 200, edge + 140})
                         .close(),
                     "#1a1008"),
                // The iron bracket under the plank at the left.
                fill(polygon({{window.x + 150, edge + 14},
                              {window.x + 180, edge + 14},
                              {window.x + 180, front},
                              {window.x + 150, front}}),
                     metal("#5a5c64"))};
}

/// The hamper's wicker lid, thrown back and lying level: willow rods woven over stakes, each row passing
/// over and under in turn, with straw caught in it.
Node wickerLid() {
    Random random("hamper lid for items");
    const Point vanish{window.centre().x - 80, surfaceBack - 800};
    Node weave{rect({window.x - 20, surfaceBack, window.width + 40, front - surfaceBack}, tone(willow, -.7))};
    // Rows of willow rods, each rod a rounded tube, passing over one stake and under the next; where a rod
    // goes under, the stake shows over it.
    int row = 0;
    for (double y = surfaceBack + 4; y < front; ++row) {
        const double height = 9 + (y - surfaceBack) * .03;
        const Colour rod = tone(willow, random.between(-.16, .1));
        Path course(receding(vanish, window.x - 300, y + height / 2));
        for (double x = window.x - 300; x < window.right() + 300; x += 40) {
            const double lift = ((int((x - window.x + 300) / 40) + row) % 2 ? 1 : -1) * height * .12;
            course.curveTo(receding(vanish, x + 20, y + height / 2 + lift),
                           receding(vanish, x + 40, y + height / 2));
        }
        weave += line(course, linear({{0, tone(rod, .4)}, {.5, rod}, {1, tone(rod, -.5)}}), height * .9);
        for (double x = window.x - 300 + (row % 2) * 40; x < window.right() + 300; x += 80)
            weave += line(segment(receding(vanish, x, y - 1), receding(vanish, x, y + height + 1)),
                          tube(tone(willow, -.25), rightwards), 6 + (y - surfaceBack) * .01);
        y += height;
    }
    Node straw;
    for (int i = 0; i < 50; ++i) {
        const Point a = random.within({window.x, surfaceBack + 20, window.width, front - surfaceBack - 40});
        straw += line(segment(a, a + polar({random.between(20, 60)}, random.spread(180))),
                      random.pick<Colour, 3>({"#d8b868", "#b09048", "#8a7038"}), random.between(1.4, 2.6))
                     .opacity(.8);
    }
    return Node{
        backEdge(surfaceBack, tone(willow, -.3), 10), weave,
        straw.filtered(castShadow({.offset = {3, 3}, .softness = 2, .strength = .5})),
        rect({window.x - 20, front - 40, window.width + 40, 40}, linear({{0, black, 0}, {1, black, .5}}))};
}

/// A tread of the stair by the hook the pouch hangs from: worn hollow where feet go, its rounded nose in
/// front, moss in the joint with the wall and salt drying on the riser below.
Node stairTread() {
    Random random("stair tread for items");
    const double nose = window.bottom() - 80;
    Node tread{rect({window.x - 20, surfaceBack, window.width + 40, nose - surfaceBack},
                    linear({{0, "#4e4a46"}, {1, "#82786c"}}))};
    tread += glow({window.centre().x + 40, nose - 90}, {330, 70}, "#2a2a30", .55);
    tread += glow({window.centre().x + 20, nose - 100}, {200, 20}, "#9ab4d0", .2);
    tread += rect({window.x - 20, surfaceBack, window.width + 40, nose - surfaceBack}, "#6a6870")
                 .filtered(grain({.frequency = {.01, .02}, .strength = .2, .octaves = 2}))
                 .opacity(.3);
    Node moss;
    for (int i = 0; i < 90; ++i)
        moss += dot(
            {window.x + random.between(-20, 200) * random.between(0, 1), surfaceBack + random.between(0, 40)},
            random.between(2, 5), random.pick<Colour, 3>({"#3a5a2a", "#4e6e30", "#2a4220"}));
    return Node{
        backEdge(surfaceBack, "#3a3c44", 8), tread, moss.filtered(blur(.8)),
        // The nose, rounded and chipped, catching the lantern.
        rect({window.x - 20, nose - 8, window.width + 40, 22}, tube("#8a8288", downwards), 6),
        line(segment({window.x - 20, nose - 6}, {window.right() + 20, nose - 6}), "#e0d0b4", 2).opacity(.7),
        fill(polygon({{window.x + 330, nose - 8}, {window.x + 380, nose - 8}, {window.x + 360, nose + 10}}),
             "#2a2a2e"),
        rect({window.x - 20, nose + 14, window.width + 40, 120}, linear({{0, "#3a3a40"}, {1, "#1a1a1e"}})),
        rect({window.x + 400, nose + 60, 300, 60}, linear({{0, "#d8dce4", 0}, {1, "#d8dce4", .3}}))
            .filtered(blur(3))};
}

/// The strongbox's iron floor: riveted plates gone to rust at their seams, and across the front the hatch's
/// hinge forged as interlocking links.
Node strongboxFloor() {
    Random random("strongbox floor for items");
    const double edge = window.bottom() - 60;
    Node plate{rect({window.x - 20, surfaceBack, window.width + 40, edge - surfaceBack},
                    linear({{0, tone(ironPlate, -.4)}, {1, tone(ironPlate, .15)}}))};
    for (const double x : {window.x + 300, window.x + 620}) {
        plate += line(segment({x, surfaceBack}, {x - 40, edge}), "#141418", 3);
        for (double y = surfaceBack + 30; y < edge; y += 60)
            plate += dot({x - 40 * (y - surfaceBack) / (edge - surfaceBack) + 16, y}, 5,
                         metal("#6a6a70", {.7, .7}));
    }
    Node rust;
    for (int i = 0; i < 9; ++i)
        rust += oval(random.within({window.x, surfaceBack + 20, window.width, edge - surfaceBack - 30}),
                     {random.between(30, 90), random.between(8, 20)},
                     random.pick<Colour, 2>({"#7a4020", "#5a3018"}))
                    .opacity(.35);
    Node links;
    for (int link = 0; link < 14; ++link) {
        const Point at{window.x + 10 + link * 70.0, edge + 34};
        const Radii size = link % 2 ? Radii{40, 8} : Radii{40, 20};
        links += ovalLine(at, size, metal("#7a7a80"), 7);
        links += ovalLine(at + Point{-1, -2}, size, "#c0b8b0", 1.2).opacity(.5);
    }
    return Node{backEdge(surfaceBack, tone(ironPlate, .2), 10),
                plate,
                rust.filtered(grain({.frequency = {1.2}, .strength = .5})).filtered(blur(3)),
                rect({window.x - 20, edge, window.width + 40, 110},
                     linear({{0, tone(ironPlate, .1)}, {1, tone(ironPlate, -.5)}})),
                line(segment({window.x - 20, edge + 2}, {window.right() + 20, edge + 2}), "#a0a0a8", 2),
                links.filtered(castShadow({.offset = {4, 5}, .softness = 3, .strength = .7}))};
}

/// The vault about a place, softened, in the lantern's light from the left; near the surface the lantern is
/// all the light there is, so the right side sinks into the dark.
Setting inVault(Point where, const Node& surface, std::string_view name) {
    const Shot shot{where, 3.4};
    level_kit::View view = vault::closeUpView(shot);
    view.lightMap = Node{view.lightMap,
                         // The lantern, off to the left, still reaches the thing held close to it.
                         glow({window.x + 60, window.y + 120}, {760, 560}, "#c88a50", .75).screened(),
                         rect(window, linear({{0, black, 0}, {.5, black, .1}, {1, black, .3}}, rightwards))};
    return {view, view.backdrop({vault::vaultBehind(shot, 9), surface}, vault::air(name, window))};
}

} // namespace

Setting hallTable() {
    const Shot shot{hall::camera({hall::lampFoot.x - 48, hall::lampFoot.y + 14, hall::lampFoot.z}), 3};
    const level_kit::View view = hall::closeUpView(shot);
    const Node lamp = enlarged(Node{hall::lamp()}, shot);
    return {view,
            view.backdrop({hall::hallBehind(shot, 10), outOfFocus(lamp, "#2a2420", 8).opacity(.9), hallTop()},
                          Node{outOfFocus(enlarged(hall::lampFlame(), shot), "#000000", 6).screened(),
                               hall::closeAir("items on the table")})};
}

Setting storeBarrel() {
    const Shot shot{store::camera({store::barrelFoot.x, store::barrelHeight + 30, store::barrelFoot.z}), 3.4};
    level_kit::View view = store::closeUpView(shot);
    view.lightMap = Node{view.lightMap, latticeLight().screened()};
    return {view, view.backdrop({store::roomBehind(shot, 9), barrelHead()},
                                store::closeAir("items on the barrel"))};
}

Setting labBench() {
    const Shot shot{laboratory::boxOnStage() + Point{0, -30}, 3.6};
    level_kit::View view = laboratory::closeUpView(shot);
    // The furnace's mouth glows low in the middle, under the bench's edge.
    view.lightMap =
        Node{view.lightMap,
             glow({window.centre().x + 60, window.bottom() + 40}, {520, 260}, "#c86020", .55).screened()};
    return {view, view.backdrop({laboratory::roomBehind(shot, 9), benchTop()},
                                laboratory::closeAir("items on the bench"))};
}

Setting vaultFloor() {
    return inVault(vault::jarFoot + Point{0, -60}, vaultFlags(), "items on the floor");
}

Setting vaultPlank() {
    return inVault(vault::eggAt + Point{-20, -60}, shelfPlank(), "items on the shelf");
}

Setting hamperLid() {
    return inVault(vault::hamperFoot + Point{0, -130}, wickerLid(), "items on the hamper");
}

Setting vaultStair() {
    return inVault(vault::pouchAt + Point{40, 120}, stairTread(), "items on the stair");
}

Setting strongboxShelf() {
    return inVault(vault::strongboxArea.centre(), strongboxFloor(), "items in the strongbox");
}

} // namespace level4::art::item_views::rooms
