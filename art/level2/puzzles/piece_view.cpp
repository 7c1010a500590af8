// The piece view zoom1: the tool chest's lid seen from straight above on the bench, the bench lamp low on the
// right. Six loose blocks of pale wood lie in a walnut tray framed by brass rails; each fits one cut-out.
// Once all six are in, the inlaid lid lifts on its back hinges over six things bedded in green felt.
#include "art/kit/kit.h"
#include "art/level2/items/items.h"
#include "art/level_kit/movement.h"
#include "art/level_kit/view.h"

#include <array>
#include <cmath>
#include <string>

namespace level2::art::puzzles {
namespace {

using namespace kit;
using namespace level_kit;

/// Inside the rails, in stage drawing units; the rails stand round it.
constexpr Rect tray{170, 110, 940, 510};
constexpr double rail = 20;
constexpr Rect chestTop{92, 46, 1096, 636};
constexpr int lidFrom = 2, lidOpen = 16;
constexpr Colour walnutDark = "#4a2c18", chestRed = "#9a2a22", brassRail = "#c8983c", felt = "#2e5a3a";

struct Piece {
    Point start, slot;
    Colour wood;
};

/// Each block starts in a side lane of the tray and has a clear straight run to its cut-out in the middle.
constexpr std::array<Piece, 6> pieces{{
    {{1010, 525}, {460, 275}, "#d8b888"}, // the crescent, maple
    {{268, 365}, {640, 275}, "#c89a6a"},  // the cross, beech
    {{268, 525}, {820, 275}, "#e0c8a0"},  // the L, holly
    {{1010, 205}, {460, 455}, "#b87a52"}, // the T, cherry
    {{268, 205}, {640, 455}, "#d0a878"},  // the ring, ash
    {{1010, 365}, {820, 455}, "#c8a070"}, // the step, elm
}};

/// The six outlines, each round its own middle and about 110 units across.
Path outline(int number) {
    switch (number) {
    case 1:
        return Path("M46 -50 A60 60 0 1 0 46 50 A50 50 0 0 1 46 -50Z");
    case 2:
        return polygon({{-18, -56},
                        {18, -56},
                        {18, -18},
                        {56, -18},
                        {56, 18},
                        {18, 18},
                        {18, 56},
                        {-18, 56},
                        {-18, 18},
                        {-56, 18},
                        {-56, -18},
                        {-18, -18}});
    case 3:
        return polygon({{-48, -56}, {-10, -56}, {-10, 18}, {48, 18}, {48, 56}, {-48, 56}});
    case 4:
        return polygon(
            {{-56, -52}, {56, -52}, {56, -16}, {18, -16}, {18, 56}, {-18, 56}, {-18, -16}, {-56, -16}});
    case 5:
        return Path(
            "M0 -56 A56 56 0 1 1 0 56 A56 56 0 1 1 0 -56Z M0 -24 A24 24 0 1 0 0 24 A24 24 0 1 0 0 -24Z");
    default:
        return polygon(
            {{-56, 56}, {-56, 20}, {-20, 20}, {-20, -16}, {16, -16}, {16, -54}, {56, -54}, {56, 56}});
    }
}

/// What a block and its cut-out cover, round the block's middle; a loose block's shadow falls to the left.
constexpr Rect blockArea{-66, -66, 132, 132}, looseArea{-80, -74, 152, 150};

Rect around(Point middle, Rect area = blockArea) {
    return {middle.x + area.x, middle.y + area.y, area.width, area.height};
}

/// A pale block with its grain running across, bevelled where the lamp catches its right-hand edges.
Node block(int number, bool loose) {
    const Piece& piece = pieces[number - 1];
    const Path shape = outline(number);
    Random random("piece " + std::to_string(number));
    Node grain;
    for (int i = 0; i < 9; ++i) {
        const double y = -60 + i * 14 + random.spread(4);
        grain += line(polyline({{-64, y},
                                {-20, y + random.spread(4)},
                                {20, y + random.spread(4)},
                                {64, y + random.spread(3)}}),
                      tone(piece.wood, -.35), random.between(.6, 1.6))
                     .opacity(.5);
    }
    Node drawn{fill(shape, tone(piece.wood, -.55)).pierced().at(-3, 4),
               fill(shape, linear({{0, tone(piece.wood, -.2)}, {.6, piece.wood}, {1, tone(piece.wood, .2)}},
                                  {1, .3}))
                   .pierced(),
               Node{grain}.clipped(shape)};
    drawn += line(shape, linear({{0, tone(piece.wood, -.5)}, {1, "#fff0d0"}}, {1, 0}), 3).clipped(shape);
    drawn += line(shape, "#2a1a0c", loose ? 1.2 : 2);
    if (loose)
        return Node{drawn}.filtered(castShadow({.offset = {-9, 6}, .softness = 4, .strength = .6}));
    return drawn;
}

/// The cut-out in the tray: a dark recess whose right-hand wall throws its shadow across the floor.
Node cutOut(int number) {
    const Path shape = outline(number);
    return Node{fill(shape, "#1a0e08").pierced(), fill(shape, "#3a2414").pierced().at(-10, 5).clipped(shape),
                line(shape, "#8a5a36", 1.4).opacity(.8)}
        .at(pieces[number - 1].slot);
}

Node bench() {
    Random random("piece view bench");
    Node top{rect(stage, linear({{0, "#6a4a2a"}, {1, "#4a3018"}}, rightwards))};
    for (double y = 0; y < 720; y += 90)
        top += line(segment({0, y}, {1280, y}), "#2a1a0c", 2).opacity(.7);
    top += figure(random, stage, 60);
    top += fill(ring({60, 600}, {40, 30}), "#1a1008").opacity(.35).filtered(blur(3)); // an oil ring
    top += motes(random, {0, 0, 1280, 720}, {.count = 400, .colour = "#d8b45a", .radius = 1.2});
    // A steel rule and a carpenter's pencil left beside the chest.
    top += rect({1196, 120, 40, 420}, metal("#9aa4a8", rightwards), 2).stroked("#2a2a2a", 1);
    for (int tick = 0; tick < 34; ++tick)
        top += line(segment({1196, 130.0 + 12 * tick}, {tick % 5 == 0 ? 1214.0 : 1204.0, 130.0 + 12 * tick}),
                    "#2a2a2a", 1);
    top += line(segment({40, 120}, {64, 430}), "#c89028", 9);
    top += line(segment({41, 120}, {65, 430}), "#f0c060", 2.4);
    // A chisel laid down in a hurry, and screws spilt from a paper twist.
    const Node chisel{
        rect({-8, -70, 16, 70}, linear({{0, "#a86a30"}, {.5, "#d89a50"}, {1, "#7a4a20"}}, rightwards), 6),
        rect({-7, -2, 14, 8}, metal("#8a8a84", rightwards)),
        fill(Path("M-5 6 L5 6 L4 64 L-4 64Z"),
             linear({{0, "#6a7074"}, {.5, "#c8d0d4"}, {1, "#5a6064"}}, rightwards))};
    top += Node{chisel}.rotated(-24).at(48, 600).filtered(castShadow({.offset = {-6, 5}, .softness = 3}));
    for (int i = 0; i < 7; ++i) {
        const Point at{random.between(1200, 1260), random.between(560, 700)};
        top += Node{dot(at, 5, ball("#9aa0a4")),
                    line(segment(at + Point{-3, -1}, at + Point{3, 1}), "#3a3a3a", 1.2)};
    }
    return top.filtered(lyingWood());
}

Node chestLid() {
    Random random("chest lid");
    const Rect c = chestTop;
    Node lid{
        rect({c.x + 10, c.y + 14, c.width, c.height}, "#100806").opacity(.7).filtered(blur(12)),
        rect(c, linear({{0, tone(chestRed, -.2)}, {1, tone(chestRed, .1)}}, {1, .4}), 6).stroked(ink, 2)};
    // Chipped red paint with bare wood showing, and brass corners held by hexagon bolts.
    for (double y = c.y + 10; y < c.bottom(); y += 18)
        lid += line(polyline({{c.x, y},
                              {c.x + 400, y + random.spread(3)},
                              {c.x + 800, y + random.spread(3)},
                              {c.right(), y + random.spread(2)}}),
                    tone(chestRed, -.25), 1)
                   .opacity(.4);
    lid += line(Path(Rect{c.x + 3, c.y + 3, c.width - 6, c.height - 6}), "#d8705a", 2).opacity(.5);
    for (int i = 0; i < 40; ++i) {
        const Point at{random.between(c.x, c.right()), random.between(c.y, c.bottom())};
        if (tray.point(0, 0).x - rail < at.x && at.x < tray.right() + rail && tray.y - rail < at.y &&
            at.y < tray.bottom() + rail)
            continue;
        lid += fill(
            ragged(random, {at, at + Point{random.between(6, 18), 2}, at + Point{12, 10}, at + Point{2, 8}}),
            "#7a5030");
    }
    for (const Point corner : {c.point(0, 0), c.point(1, 0), c.point(0, 1), c.point(1, 1)}) {
        const Point inwards{corner.x < 640 ? 1.0 : -1.0, corner.y < 360 ? 1.0 : -1.0};
        lid += fill(polygon({corner, corner + Point{70 * inwards.x, 0}, corner + Point{0, 70 * inwards.y}}),
                    metal(brass, {1, 1}))
                   .stroked(ink, 1);
        lid += dot(corner + Point{18 * inwards.x, 18 * inwards.y}, 5, ball("#8a6a30"));
    }
    // The hasp at the front, lifted.
    lid += rect({612, c.bottom() - 30, 56, 64}, metal("#d0a040", downwards), 4).stroked(ink, 1.2);
    lid += rect({630, c.bottom() + 10, 20, 14}, "#2a1a0c", 3);
    return lid;
}

Node railAt(Rect area) {
    Node bar{rect(area, metal(brassRail, area.width > area.height ? downwards : rightwards), 3)
                 .stroked("#4a3010", 1)};
    const bool across = area.width > area.height;
    bar += line(across ? segment(area.point(0, .5), area.point(1, .5))
                       : segment(area.point(.5, 0), area.point(.5, 1)),
                "#7a5a20", 1.4)
               .opacity(.7);
    for (double along = 60; along < (across ? area.width : area.height) - 30; along += 160) {
        const Point screw = across ? Point{area.x + along, area.y + area.height / 2}
                                   : Point{area.x + area.width / 2, area.y + along};
        bar += dot(screw, 5, ball("#e0b860"));
        bar += line(segment(screw + Point{-3, -2}, screw + Point{3, 2}), "#4a3010", 1.2);
    }
    return bar;
}

/// The four rails round the tray: top, bottom, left and right.
std::array<Rect, 4> rails() {
    const Rect t = tray;
    return {Rect{t.x - rail, t.y - rail, t.width + 2 * rail, rail},
            Rect{t.x - rail, t.bottom(), t.width + 2 * rail, rail}, Rect{t.x - rail, t.y, rail, t.height},
            Rect{t.right(), t.y, rail, t.height}};
}

/// The walnut, its figure drawn in lines so that it can be laid in perspective without a filter.
Node trayWood() {
    Random random("walnut tray");
    Node floor{rect(tray, linear({{0, tone(walnutDark, -.15)}, {.5, walnutDark}, {1, tone(walnutDark, .1)}},
                                 rightwards))};
    for (double y = tray.y + 8; y < tray.bottom(); y += 26)
        floor += rect({tray.x, y, tray.width, random.between(6, 14)}, tone(walnutDark, random.spread(.12)))
                     .opacity(.6);
    floor += Node{figure(random, tray, 22)}.opacity(.5);
    // Three boards, glued edge to edge, and the keeper's pencilled marks where he set out the cut-outs.
    for (double y : {tray.y + tray.height / 3, tray.y + 2 * tray.height / 3})
        floor += line(segment({tray.x, y}, {tray.right(), y}), "#1e1008", 1.6).opacity(.7);
    for (const Piece& piece : pieces)
        floor += line(Path(Rect{piece.slot.x - 64, piece.slot.y - 64, 128, 128}), "#8a7a6a", .6).opacity(.35);
    return floor;
}

Node trayFloor() {
    return Node{trayWood()}.filtered(lyingWood());
}

/// The whole inlaid lid once every block is home: what lifts.
Node lidFace() {
    Node face{trayWood()};
    for (int number = 1; number <= 6; ++number)
        face += Node{cutOut(number), block(number, false).at(pieces[number - 1].slot)};
    for (const Rect& area : rails())
        face += railAt(area);
    return face;
}

/// Under the inlaid lid: a well lined with green felt, its walnut walls, and a hollow pressed for each thing.
Node compartment() {
    Random random("felt");
    const Rect well{tray.x - rail, tray.y - rail, tray.width + 2 * rail, tray.height + 2 * rail};
    const Rect bed = well.inset(22);
    Node drawn{
        rect(well, "#1a0e08"),
        // The walls: the right one lit by the lamp, the left and back ones in shade.
        fill(polygon({well.point(1, 0), well.point(1, 1), bed.point(1, 1), bed.point(1, 0)}), "#8a5a34"),
        fill(polygon({well.point(0, 0), bed.point(0, 0), bed.point(0, 1), well.point(0, 1)}), "#2a180c"),
        fill(polygon({well.point(0, 0), well.point(1, 0), bed.point(1, 0), bed.point(0, 0)}), "#3a2212"),
        fill(polygon({well.point(0, 1), bed.point(0, 1), bed.point(1, 1), well.point(1, 1)}), "#5a3a20"),
        rect(bed, linear({{0, tone(felt, -.25)}, {.5, felt}, {1, tone(felt, .12)}}, rightwards))};
    // The felt's nap, worn pale where things were lifted out, and its stitched edge.
    for (int i = 0; i < 900; ++i) {
        const Point at{random.between(bed.x, bed.right()), random.between(bed.y, bed.bottom())};
        drawn += line(segment(at, at + Point{random.spread(3), random.spread(3)}),
                      tone(felt, random.spread(.3)), 1.2)
                     .opacity(.6);
    }
    drawn += line(Path(bed.inset(8)), "#c8b070", 1.4).dashed({6, 5}).opacity(.6);
    drawn += glow({700, 470}, {260, 120}, "#6a9a70", .3);
    return drawn;
}

/// A hollow pressed into the felt where a thing has lain for years.
Node hollow(Point at) {
    return {glow(at + Point{4, 4}, {84, 70}, "#0e1a10", .75),
            glow(at + Point{-14, -10}, {60, 44}, "#5a8a60", .35)};
}

/// The lid raised by `degrees` on hinges along its back edge, toward the eye above.
Node liftedLid(double degrees) {
    constexpr double eye = 2400;
    const Camera above{.vanishingPoint = {640, 360}, .focalLength = eye, .eyeHeight = 0};
    const double hingeY = tray.y - rail;
    const Plane lid =
        above.plane({-640, 360 - hingeY + hingeY * cosine(degrees), eye + hingeY * sine(degrees)}, {1, 0, 0},
                    {0, -cosine(degrees), -sine(degrees)});
    const Rect area{tray.x - rail, hingeY, tray.width + 2 * rail, tray.height + 2 * rail};
    const Plane edge = above.plane({-640, 360 - hingeY + hingeY * cosine(degrees) - 14 * sine(degrees),
                                    eye + hingeY * sine(degrees) + 14 * cosine(degrees)},
                                   {1, 0, 0}, {0, -cosine(degrees), -sine(degrees)});
    const Point a = lid(area.point(0, 1)), b = lid(area.point(1, 1)), c = edge(area.point(1, 1)),
                d = edge(area.point(0, 1));
    return {fill(polygon({a, b, c, d}), metal(tone(walnutDark, -.2), downwards)),
            projected(lidFace(), area, lid, 6), fill(lid(area), "#000000").opacity(.25 * sine(degrees))};
}

Node lightMap() {
    return {rect(stage, "#2c2422"),
            // The lamp is low on the right and a little behind: warm there, falling off to the left.
            glow({1180, 260}, {900, 620}, "#f0a060", .95).screened(),
            glow({1000, 300}, {420, 320}, "#ffc888", .6).screened(),
            glow({80, 600}, {420, 300}, "#3a4060", .4).screened(),
            glow({300, 360}, {400, 400}, "#6a4a38", .5).screened(), vignette(stage, .75)};
}

/// The six things bedded in the felt, with the item drawings the inventory shows.
void addItems(Symbol& clip, const View& view) {
    struct Bedded {
        const char* name;
        int item;
        Point at;
    };
    constexpr Bedded bedded[] = {{"obj22", 19, {340, 440}},  {"obj22a", 20, {560, 360}},
                                 {"obj22b", 21, {760, 360}}, {"obj22c", 22, {560, 540}},
                                 {"obj22d", 23, {760, 540}}, {"obj22e", 24, {970, 450}}};
    for (const Bedded& each : bedded) {
        const Node drawn{hollow(each.at), items::item(each.item).scaled(1.6).at(each.at)};
        clip.add(each.name, view.thing(drawn, around(each.at, {-80, -80, 160, 160}))).frame(lidOpen);
    }
}

Symbol pieceClip(const View& view, int number) {
    const Point start = pieces[number - 1].start;
    Symbol clip;
    clip.add(Picture(lit(view.lightMap, block(number, true).at(start)), around(start, looseArea)));
    clip.touch(around(start, looseArea));
    clip.add("z1", touchArea(around(start, {-6, -6, 12, 12}))).passive();
    return clip;
}

Symbol slotMark(const View& view, int number) {
    const Point slot = pieces[number - 1].slot;
    Symbol clip;
    clip.add(Picture(lit(view.lightMap, block(number, false).at(slot)), around(slot)));
    clip.touch(around(slot));
    return clip;
}

Symbol puzzle(const View& view) {
    Symbol clip(lidOpen);
    clip.label("a1", 1).label("a2", lidOpen);
    clip.add(view.sprite(Node{trayFloor(), cutOut(1), cutOut(2), cutOut(3), cutOut(4), cutOut(5), cutOut(6)}))
        .frame(1);
    for (int number = 1; number <= 6; ++number)
        clip.add("hit" + std::to_string(number), slotMark(view, number)).frame(1).alpha(0).passive();
    for (int number = 1; const Rect& area : rails()) {
        Symbol bar;
        bar.add(Picture(lit(view.lightMap, railAt(area)), area));
        bar.touch(area);
        clip.add("v" + std::to_string(number++), bar).frame(1);
    }
    for (int number = 1; number <= 6; ++number)
        clip.add("h" + std::to_string(number), pieceClip(view, number)).frame(1);
    clip.add(view.sprite(compartment())).from(lidFrom);
    clip.flipbook(lidFrom, lidOpen - 1, 5,
                  [&](double share) { return view.sprite(liftedLid(72 * smooth(share))); });
    clip.add(view.sprite(liftedLid(72))).frame(lidOpen);
    clip.add(view.sprite(rect({tray.x - rail, tray.y - rail, tray.width + 2 * rail, 120},
                              linear({{0, "#000000", .6}, {1, "#000000", 0}}))))
        .frame(lidOpen)
        .passive();
    addItems(clip, view);
    return clip;
}

Symbol pieceView() {
    const View view{lightMap(), stage};
    Symbol zoom;
    zoom.add(view.backdrop({bench(), chestLid()}));
    zoom.add("zm53", puzzle(view));
    Random random("piece view air");
    zoom.add(
            Picture(Node{motes(random, {700, 0, 580, 720}, {.count = 80, .colour = "#ffd8a0", .radius = 1.4}),
                         glow({1280, 200}, {500, 400}, "#ffb060", .15)}
                        .screened(),
                    stage))
        .passive();
    return zoom;
}

const Export zoom1("VRN_2", "zoom1", pieceView);

} // namespace
} // namespace level2::art::puzzles
