// The office behind the item close-ups, their lamp and their movements.
#include "art/level2/item_views/staging.h"

#include "art/level2/court/court.h"
#include "art/level2/office/office.h"
#include "art/level_kit/movement.h"

#include <cmath>

namespace level2::art::item_views {

Picture officeBehind(const View& view, Point at, double zoom) {
    return view.backdrop({office::roomBehind(at, zoom, 9), rect(window, "#0a0c14").opacity(.38)},
                         office::dust({260, 100, 520, 380}, office::lampLight, 14));
}

Node lampLightMap() {
    // The cool base comes first, the two warm glows are screened so they only brighten it, and the
    // dark glow and vignette go on last to take light away at the lower right and the rim.
    return {rect(stage, "#1c2030"), glow({300, 130}, {760, 560}, "#c89058", .95).screened(),
            glow({620, 400}, {460, 320}, "#906848", .8).screened(),
            glow({1060, 620}, {300, 260}, "#0c0e16", .6), level_kit::vignette(window, .7)};
}

// Fills neither `before` nor `after`, so the caller adds both stills: from 1 to 14 it draws frames
// 2 to 13, at smooth(1/13) to smooth(12/13). With no frame between, nothing is added.
void addMovement(Symbol& clip, const View& view, int before, int after,
                 const std::function<Node(double share)>& draw) {
    for (int frame = before + 1; frame < after; ++frame)
        clip.add(view.sprite(draw(level_kit::smooth(double(frame - before) / (after - before)))))
            .frame(frame);
}

Node underShadow(const Path& outline, double lift) {
    // Offset and blur both grow with the lift: 5 gives 6 right, 8 down and a blur of 6.
    return fill(outline, black).at(lift * 1.2, lift * 1.6).opacity(.7).filtered(blur(3 + lift * .6, .3));
}

Picture courtBehind(const View& view, Point at, double zoom) {
    using namespace court;
    Random random("court item dust");
    const Node paint{sky(),    backWall(),  sideWalls(),  terrace(),
                     paving(), basinBack(), basinFront(), plinthBody()};
    // Lit before it is moved, while paint and light still share the court's coordinates; the shift
    // and zoom then bring `at` to the window's middle.
    const Node room = lit(roomLight(), paint);
    return view.backdrop(
        {level_kit::outOfFocus(room.at(at * -1).scaled(zoom).at(middle), "#2a2630", 10),
         rect(window, "#100c18").opacity(.3)},
        motes(random, {240, 110, 560, 360}, {.count = 14, .colour = "#ffd0a0", .radius = 1.8}));
}

Node duskLightMap() {
    return {rect(stage, "#2a2c3c"), glow({280, 150}, {760, 540}, "#e0a070", .95).screened(),
            glow({640, 420}, {480, 320}, "#8a7078", .8).screened(),
            glow({1060, 620}, {320, 260}, "#141020", .6), level_kit::vignette(window, .7)};
}

Node leafAt(const Fold& fold, double degrees) {
    const Placement& table = fold.table;
    const double h = fold.right.x;
    const Point hinge = table.origin + table.xAxis * h;
    // Standing up, a unit of the leaf is as long on screen as a unit across the table.
    const double unit = std::hypot(table.xAxis.x, table.xAxis.y);
    // The leaf's x axis on stage: the table's own at 0 degrees, straight up at 90, reversed at
    // 180.
    const Point swung = table.xAxis * cosine(degrees) + Point{0, -unit * sine(degrees)};
    // Either origin puts local x = h on the hinge. Past 90 the axis is negated, so at 180 this
    // equals the table's placement and `inside` reads unmirrored.
    const Placement onLeaf = degrees <= 90 ? Placement{swung, table.yAxis, hinge - swung * h}
                                           : Placement{swung * -1, table.yAxis, hinge + swung * h};
    // For the logbook, h = -34 and width 68 put the turned leaf at -102 to -34.
    const Rect outline = degrees <= 90
                             ? fold.right
                             : Rect{h - fold.right.width, fold.right.y, fold.right.width, fold.right.height};
    // Lifted, it throws its shadow on what it uncovers.
    const Node shadow =
        underShadow(Plane::oblique(onLeaf)(Path(outline)), 2 + 14 * sine(degrees)).opacity(.7);
    const Node edge =
        fill(Plane::oblique(onLeaf)(Path(outline)), face(fold.edge)).at(0, fold.thickness * unit * .5);
    return {shadow, edge, (degrees <= 90 ? fold.cover : fold.inside).at(onLeaf)};
}

namespace {

Node opened(const Fold& fold) {
    const Placement& table = fold.table;
    const double unit = std::hypot(table.xAxis.x, table.xAxis.y);
    const Path outline = Plane::oblique(table)(Path(fold.right));
    // `under` is already in stage coordinates, so unlike the page it is not put through the table.
    return {underShadow(outline, 4), fold.under,
            fill(outline, face(fold.edge)).at(0, fold.thickness * unit * .5), fold.page.at(table)};
}

} // namespace

void addFolding(Symbol& clip, const View& view, const Fold& fold, const Node& closed, int open) {
    clip.add(view.sprite(closed)).frame(1);
    // `opened` comes first in each frame, so the leaf passes over the page.
    addMovement(clip, view, 1, open, [&](double share) {
        return Node{opened(fold), leafAt(fold, 180 * share)};
    });
    clip.add(view.sprite({opened(fold), leafAt(fold, 180)})).from(open);
}

} // namespace level2::art::item_views
