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

constexpr Colour slab = "#1e2028";

/// Interlocking links cut in a row along the shelf's front.
Node chainLinks(double y) {
    Node links;
    for (int link = 0; link < 14; ++link) {
        const double x = window.x + 10 + link * 70.0;
        const Radii size = link % 2 ? Radii{40, 8} : Radii{40, 20};
        // Cut into the stone: a dark groove with its lower lip catching the lantern.
        links += ovalLine({x, y + 2}, size, tone(slab, .45), 4).opacity(.7);
        links += ovalLine({x, y}, size, tone(slab, -.7), 5);
    }
    return links;
}

Node shelfSlab() {
    Random random("vault shelf for items");
    const double edge = window.bottom() - 60;
    Node stone{rect({window.x - 20, surfaceBack, window.width + 40, edge - surfaceBack},
                    linear({{0, tone(slab, -.35)}, {1, tone(slab, .1)}}))};
    stone += rect({window.x - 20, surfaceBack, window.width + 40, edge - surfaceBack}, tone(slab, .2))
                 .filtered(grain({.frequency = {.006, .012}, .strength = .15, .octaves = 2}))
                 .opacity(.35);
    // The lantern's light lies glossy on the wet stone, and water stands in the hollows.
    stone += glow({window.x + 180, surfaceBack + 80}, {420, 60}, "#c8d0e0", .18);
    for (int pool = 0; pool < 4; ++pool)
        stone += oval(random.within(
                          {window.x + 60, surfaceBack + 200, window.width - 120, edge - surfaceBack - 240}),
                      {random.between(50, 110), random.between(5, 10)}, "#8aa0c0")
                     .opacity(.12)
                     .filtered(blur(3));
    stone +=
        Node{rect({window.x - 20, edge, window.width + 40, 110},
                  linear({{0, tone(slab, .15)}, {1, tone(slab, -.4)}})),
             line(segment({window.x - 20, edge + 2}, {window.right() + 20, edge + 2}), tone(slab, .6), 3),
             chainLinks(edge + 34)};
    return Node{backEdge(surfaceBack, slab, 8), stone};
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

Setting vaultShelf() {
    const Shot shot{vault::eggAt + Point{-20, -60}, 3.4};
    level_kit::View view = vault::closeUpView(shot);
    // Close to the shelf the lantern is all the light there is: the right side sinks into the dark.
    view.lightMap = Node{
        view.lightMap, rect(window, linear({{0, black, .1}, {.5, black, .22}, {1, black, .5}}, rightwards))};
    return {view, view.backdrop({vault::vaultBehind(shot, 9), shelfSlab()},
                                vault::air("items on the shelf", window))};
}

} // namespace level4::art::item_views::rooms
