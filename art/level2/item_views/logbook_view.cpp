// The printer's logbook, on the office desk: its cover swings open on the setting page, where the keeper
// sketched the drum's four segments in the order they must stand.
#include "art/level2/item_views/staging.h"
#include "art/level2/items/draw.h"
#include "levels/level2/answers.h"

namespace level2::art::item_views {
namespace {

constexpr int open = 14;
constexpr double scale = 5;
constexpr Colour cloth = "#2e4a6a", leaf = "#ece0c0", pencil = "#4a4a52", rule = "#8aa0b8";
constexpr Rect front{-34, -34, 68, 64}, back{-102, -34, 68, 64};
constexpr Point place = middle + Point{-20, 0} + Point{.9 * 34, -.28 * 34} * scale + Point{0, 10} * scale;
constexpr Placement table{Point{.9, -.28} * scale, Point{.42, .62} * scale, place + Point{0, -10} * scale};

Node board(Rect area, bool spineOnLeft) {
    Random random("logbook board");
    const double spine = spineOnLeft ? area.x + 4 : area.right() - 4;
    return {
        fill(Path(area), cloth).filtered(grain({.frequency = {.8}, .strength = .3, .octaves = 2})),
        line(segment({spine, area.y}, {spine, area.bottom()}), tone(cloth, -.4), 2),
        scuffs(random, area.inset(4), {.count = 14, .length = 5, .width = .4}).opacity(.5),
        // Worn to the board at the corners.
        fill(Path(polygon({{area.right() - 8, area.y}, {area.right(), area.y}, {area.right(), area.y + 8}})),
             "#7a5a3a")
            .opacity(spineOnLeft ? 1 : 0)};
}

/// Ruled like every page of the log, its lines faint blue.
Node ruled(Rect sheet) {
    Node lines;
    for (double y = sheet.y + 8; y < sheet.bottom() - 3; y += 4.2)
        lines += line(segment({sheet.x + 3, y}, {sheet.right() - 3, y}), rule, .18).opacity(.7);
    lines += line(segment({sheet.x + 9, sheet.y + 2}, {sheet.x + 9, sheet.bottom() - 2}), "#c06060", .2);
    return lines;
}

Node paperOf(Rect sheet, bool gutterOnLeft) {
    const Point across = gutterOnLeft ? Point{1, 0} : Point{-1, 0};
    return fill(
        Path(sheet),
        linear({{0, tone(leaf, -.4)}, {.07, tone(leaf, -.05)}, {.3, leaf}, {1, tone(leaf, -.1)}}, across));
}

/// One segment in pencil: its outline and as many wave bands as it carries.
Node segmentSketch(Rect box, int bands) {
    Node sketch = rectLine(box, pencil, .35);
    for (int band = 1; band <= bands; ++band) {
        const double y = box.y + box.height * band / (bands + 1), x = box.x + 1.4, w = box.width - 2.8;
        sketch += line(Path(Point{x, y})
                           .curveTo({x + w * .25, y - 1.6}, {x + w * .25, y + 1.6}, {x + w * .5, y})
                           .curveTo({x + w * .75, y - 1.6}, {x + w * .75, y + 1.6}, {x + w, y}),
                       pencil, .3);
    }
    return sketch;
}

/// The setting page: the four segments left to right, an arrow of the drum's turn under them.
Node page() {
    const Rect sheet = front.inset(2.5);
    Node drawing{paperOf(sheet, true), ruled(sheet)};
    for (int place = 0; place < 4; ++place)
        drawing += segmentSketch({-19.0 + place * 12.5, -22, 9.6, 24}, level2::drumOrder[place]);
    drawing += line(Path(Point{-19, 8}).curveTo({-8, 12}, {10, 12}, {26, 8}), pencil, .3);
    drawing += fill(Path(polygon({{26.6, 7.6}, {23, 6.4}, {24, 10}})), pencil);
    // The pencil lies in the gutter where the keeper left it.
    drawing += Node{line(segment({-32.6, -30}, {-32, 26}), "#d8a030", 2.2),
                    line(segment({-33, -30}, {-32.4, 26}), tone("#d8a030", .5), .5),
                    fill(Path(polygon({{-33.7, 26}, {-31, 26}, {-32.1, 31}})), "#e8c898"),
                    dot({-32.1, 30.6}, .4, pencil)};
    return Node{drawing}.filtered(grain({.frequency = {.5}, .strength = .1}));
}

/// The inside of the cover: the cloth turned in round a pasted endpaper, and a tide curve pencilled on it.
Node inside() {
    const Rect sheet = back.inset(3);
    return Node{fill(Path(back), tone(cloth, -.15)), paperOf(sheet, false),
                line(Path(Point{sheet.x + 8, -4})
                         .curveTo({sheet.x + 18, -16}, {sheet.x + 26, -16}, {sheet.x + 34, -4})
                         .curveTo({sheet.x + 42, 8}, {sheet.x + 50, 8}, {sheet.x + 60, -4}),
                     pencil, .3)
                    .opacity(.7)}
        .filtered(grain({.frequency = {.5}, .strength = .1}));
}

/// The block of leaves under the right page, as the closed book shows it.
Node pageEdges() {
    const Plane top = Plane::oblique(table);
    const double depth = 6 * scale;
    const auto below = [&](Point from, Point to) {
        return polygon({top(from), top(to), top(to) + Point{0, depth}, top(from) + Point{0, depth}});
    };
    return {shape(below({34, -34}, {34, 30}), face("#e8dcbc")),
            shape(below({-34, 30}, {34, 30}), face("#dccca4"))};
}

Symbol logbookView() {
    const View view{lampLightMap()};
    Symbol clip(open);
    clip.label("a1", 1).label("a2", open);
    clip.add(officeBehind(view, {540, 330}, 3));
    const Fold fold{table, front, board(front, true), inside(), page(), pageEdges(), 6, "#dccca4"};
    addFolding(
        clip, view, fold,
        Node{underShadow(Plane::oblique(table)(Path(front)), 6), items::logbook().scaled(scale).at(place)},
        open);
    clip.touch({place.x - 240, place.y - 220, 480, 420}).frame(1);
    return clip;
}

const Export exportView{"VRN_2", "iner2", logbookView};

} // namespace
} // namespace level2::art::item_views
