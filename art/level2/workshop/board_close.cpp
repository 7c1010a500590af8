// Close-up a24: the sliding-panel control board in its glass-fronted cabinet on the workshop's right wall.
// The selector key goes into the switch and turns, the pilot lamps warm and the glass door swings open on
// the tile board; once its tiles are set the three tile columns slide up on a rack of valve tubes.
#include "art/level2/items/items.h"
#include "art/level2/puzzles/tile_board.h"
#include "art/level2/workshop/workshop.h"
#include "art/level_kit/movement.h"
#include "levels/level2/answers.h"

#include <algorithm>

namespace level2::art::workshop {
namespace {

// Centimetres: x along the wall from where the eye stands, so that the cabinet is seen a little from its
// left as the room sees it; y up from the cabinet's foot, z away from the eye.
constexpr Camera near{.vanishingPoint = {136, 388}, .focalLength = 520, .eyeHeight = 58};
constexpr double left = 40, right = 160, tall = 112, front = 100, boardZ = 108, backZ = 114;
constexpr Rect recess{48, 26, 104, 80}; // (x, height, width, tall)
constexpr double columnWidth = 30, cell = 20;
constexpr Point keySwitch{100, 12};
constexpr int keyAppears = 2, keyHome = 6, keyTurned = 11, warmFrom = 13, ready = 22, slideFrom = 23,
              opened = 34;
constexpr double doorOpen = 1;

constexpr Colour cabinetSoot = "#2e2c28", panelSteel = "#5e6a6e", pilotAmber = "#ffb040";

double columnX(int column) {
    return recess.x + 4 + (column - 1) * (columnWidth + 5);
}

Point onFront(Point p, double z = front) {
    return near({p.x, p.y, z});
}

// ---- The cabinet

Node cabinetFrame() {
    Random random("board cabinet");
    const Plane face0 = near.front(front);
    Node drawn{contactShadow({340, 20}).at(onFront({100, -2})).opacity(.6),
               near.recedingFaces({left, right, 0, tall, front, backZ + 4}, cabinetSoot),
               fill(face0(Path(Rect{left, -tall, right - left, tall})), face(cabinetSoot)),
               fill(face0(Path(Rect{left, -20, right - left, 5})), metal(signalRed, downwards))};
    // The recess's walls and floor, in the cabinet's own shade.
    const Rect r = recess;
    // Seen from the left: the recess's right wall, its floor and its ceiling.
    drawn += fill(near.side(r.right())(Path(Rect{front, -r.bottom(), backZ - front, r.height})),
                  linear({{0, "#2a2824"}, {1, "#121210"}}, rightwards));
    drawn += fill(near.level(r.y)(Path(Rect{r.x, front, r.width, backZ - front})), "#24221e");
    drawn += fill(near.level(r.bottom())(Path(Rect{r.x, front, r.width, backZ - front})), "#0c0c0a");
    drawn += fill(near.front(backZ)(Path(Rect{r.x, -r.bottom(), r.width, r.height})), "#121412");
    for (double x : {left + 4, right - 4})
        for (double y : {4.0, tall - 4})
            drawn += boltHead(onFront({x, y}), 18);
    drawn += scuffs(random, {left, -tall, right - left, tall}, {.count = 40, .length = 5, .width = .3})
                 .at(face0.at({0, 0}));
    // Soot streaks down from the vent at the top, and a rust run from a bolt.
    for (int i = 0; i < 6; ++i) {
        const double x = random.between(left + 6, right - 6);
        drawn += line(face0(segment({x, -tall + 2}, {x + random.spread(1), -tall + random.between(6, 16)})),
                      "#0a0a08", 5)
                     .opacity(.5)
                     .filtered(blur(2));
    }
    drawn += line(face0(segment({right - 4, -8}, {right - 4.3, -1})), "#7a3a18", 4).opacity(.6);
    // Paint knocked off along the cabinet's edges down to rusty steel, the lamp catching their lips, and a
    // bright rim of lamplight down its left edge.
    for (int i = 0; i < 12; ++i) {
        const bool side = i % 3 != 0;
        const Point at{side ? (i % 2 ? left + random.between(.6, 2) : right - random.between(.6, 2))
                            : random.between(left + 6, right - 6),
                       side ? -random.between(10, tall - 6) : -random.between(1, 3)};
        const double w = random.between(.6, 1.8), h = random.between(.5, 1.6);
        const Path chip =
            face0(ragged(random, {at + Point{-w, 0}, at + Point{-w * .2, -h}, at + Point{w, -h * .5},
                                  at + Point{w * .7, h * .6}, at + Point{-w * .3, h}}));
        drawn += fill(chip, "#3e2012").opacity(.8);
        drawn += line(chip, "#a8a8a0", 1).opacity(.3);
    }
    drawn += line(face0(segment({left + .6, -tall + 2}, {left + .6, -2})), "#ffc888", 2.4).opacity(.45);
    return drawn;
}

/// The key switch's brass escutcheon and the three pilot lamps beside it, warm by a share.
Node switchPlate(double warmth) {
    const Point key = onFront(keySwitch);
    Node drawn{dot(key, 26, metal(brass, downwards)).stroked(ink, 1.2), dot(key, 17, "#2a2218"),
               rect({key.x - 3, key.y - 11, 6, 22}, "#060402", 2)};
    for (int i = 0; i < 3; ++i) {
        const Point lamp = onFront({keySwitch.x + 20 + i * 9, keySwitch.y});
        const Colour glass = mix("#3a2414", pilotAmber, warmth);
        drawn += dot(lamp, 11, metal(panelSteel, downwards));
        drawn += dot(lamp, 7, radial({{0, tone(glass, .4 * warmth)}, {1, glass}}));
        if (warmth > 0)
            drawn += glow(lamp, {38, 38}, pilotAmber, .8 * warmth).screened();
    }
    return drawn;
}

/// Behind the tile columns: a rack of valve sockets, one of them holding the tube the power box needs.
Node rack() {
    const Plane back = near.front(backZ - .5);
    Node drawn{fill(back(Path(Rect{recess.x + 2, -70, recess.width - 4, 8})), face(panelSteel))};
    for (int column = 1; column <= 3; ++column) {
        const Point socket = back({columnX(column) + columnWidth / 2, -62});
        drawn += oval(socket, {34, 9}, "#0c0c0a").stroked(panelSteel, 2);
    }
    drawn += fill(back(Path(Rect{recess.x + 4, -41, recess.width - 8, 1.6})), metal(panelSteel, downwards));
    // The board's own pilot light, hung inside, shows the rack once the columns are up.
    drawn += glow(back({recess.x + recess.width / 2, -60}), {260, 120}, "#ffc070", .5).screened();
    return drawn;
}

/// A column of three tiles on its steel slide, raised by some centimetres.
Node tileColumn(int column, double raised) {
    const Plane board = near.front(boardZ);
    const double x = columnX(column), top = recess.bottom() - 10 + raised, foot = top - 3 * cell - 4;
    Node drawn{
        fill(board(Path(Rect{x, -top, columnWidth, top - foot})), face(tone(panelSteel, -.2))),
        fill(board(Path(Rect{x + 2, -foot - 1.6, columnWidth - 4, 1.4})), metal(panelSteel, downwards))};
    const auto& start = level2::tileRounds[0].start;
    for (int row = 0; row < 3; ++row) {
        const int picture = start[size_t(row * 3 + column - 1)];
        drawn += puzzles::tile(picture)
                     .scaled((cell - 1) / 140)
                     .at(board.at({x + columnWidth / 2, -(top - 2 - cell / 2 - row * cell)}));
    }
    // The lamp over and the lamp under the column.
    for (const double y : {recess.bottom() - 4, recess.y + 4})
        drawn += dot(board({x + columnWidth / 2, -y}), 11, radial({{0, "#5a2a14"}, {1, "#2a120a"}}))
                     .stroked(panelSteel, 3);
    return drawn.clipped(board(Path(Rect{recess.x, -recess.bottom(), recess.width, recess.height})));
}

/// The glass pane, in its steel frame, slid right along its track by a share of the recess; it runs into
/// the cabinet's side.
Node glassPane(double share) {
    const Rect r = recess;
    const double x = r.x + share * (r.width + 2);
    const Plane glass = near.front(front - .6);
    const Node pane{
        fill(glass(Path(Rect{x, -r.bottom(), r.width, r.height})),
             linear({{0, "#a8b8e0", .18}, {.5, "#a8b8e0", .05}, {1, "#a8b8e0", .22}}, {1, .4})),
        line(glass(Path(Rect{x + 1, -r.bottom() + 1, r.width - 2, r.height - 2})), metal(panelSteel), 5),
        fill(glass(polygon({{x + 14, -r.bottom() + 3},
                            {x + 30, -r.bottom() + 3},
                            {x + 12, -r.y - 3},
                            {x + 4, -r.y - 3}})),
             white)
            .opacity(.12),
        fill(glass(Path(Rect{x + 4, -r.y - 30, 3, 12})), metal(brass))};
    const Path opening = glass(Path(Rect{r.x - 1, -r.bottom() - 2, r.width + 2, r.height + 4}));
    // The track it runs in, above and below the opening.
    const Node track{
        fill(glass(Path(Rect{r.x - 2, -r.bottom() - 2.6, r.width + 4, 2.2})), metal(panelSteel, downwards)),
        fill(glass(Path(Rect{r.x - 2, -r.y + .4, r.width + 4, 2.2})), metal(panelSteel, downwards))};
    return {pane.clipped(opening), track};
}

Node cabinet(double keyDegrees, double door, double warmth, double slide) {
    Node drawn{cabinetFrame(), rack()};
    if (slide > .7 && slide < 1)
        drawn += items::item(26).rotated(-20).scaled(.2).at(
            near.front(backZ - 4).at({columnX(2) + columnWidth / 2, -72}));
    for (int column = 1; column <= 3; ++column) {
        const double share = std::clamp(slide * 1.6 - (column - 1) * .3, 0.0, 1.0);
        drawn += tileColumn(column, 80 * smooth(share));
    }
    drawn += glassPane(door);
    drawn += switchPlate(warmth);
    if (keyDegrees >= 0)
        drawn += keyInLock(items::selectorKey(), 1, keyDegrees).scaled(1.1).at(onFront(keySwitch));
    return drawn;
}

Node lightMap() {
    return {rect(stage, "#1a2036"),
            glow({620, 40}, {860, 280}, "#4a5c98", .8),
            glow({160, 380}, {760, 600}, "#ffa050", .95).screened(),
            glow({560, 300}, {420, 300}, "#c0a080", .6).screened(),
            glow({1060, 620}, {340, 220}, "#0a0c16", .7),
            vignette(closeUp, .7)};
}

Symbol stages(const View& view) {
    Symbol clip(opened);
    clip.label("a1", 1).label("a2", ready).label("a3", opened);
    clip.add(view.sprite(cabinet(-1, 0, 0, 0))).until(warmFrom - 1);
    addKeyTurn(clip, view,
               {.key = items::selectorKey(),
                .keyhole = onFront(keySwitch),
                .scale = 1.1,
                .appears = keyAppears,
                .home = keyHome,
                .turned = keyTurned,
                .until = warmFrom - 1});
    clip.flipbook(warmFrom, ready - 1, 8, [&](double share) {
        return view.sprite(cabinet(90, doorOpen * smooth(share), std::min(1.0, share * 1.6), 0));
    });
    clip.add(view.sprite(cabinet(90, doorOpen, 1, 0))).frame(ready);
    clip.flipbook(slideFrom, opened - 1, 10,
                  [&](double share) { return view.sprite(cabinet(90, doorOpen, 1, share)); });
    clip.add(view.sprite(cabinet(90, doorOpen, 1, 1))).frame(opened);
    const Point key = onFront(keySwitch);
    addLockedSpot(clip, 1, {key.x - 60, key.y - 60, 120, 120}, key);
    const Point a = onFront({recess.x, recess.bottom()}, boardZ),
                b = onFront({recess.right(), recess.y}, boardZ);
    clip.add("zoom52", touchArea({a.x, a.y, b.x - a.x, b.y - a.y})).frame(ready);
    const Point tube = near({columnX(2) + columnWidth / 2, 75, backZ - 4});
    clip.add("obj24", view.thing(items::item(26).rotated(-20).scaled(.2).at(
                                     near.front(backZ - 4).at({columnX(2) + columnWidth / 2, -72})),
                                 {tube.x - 70, tube.y - 85, 140, 170}))
        .frame(opened);
    return clip;
}

Symbol boardCloseUp() {
    const View view{lightMap()};
    Symbol panel;
    panel.addFill(closeUp, "#14121a");
    panel.add(view.backdrop({workshopBehind(camera({halfWidth, board.y + 56, board.x + 60}), 4, 8),
                             rect(closeUp, "#0a0c14").opacity(.3)},
                            closeUpDust({240, 110, 600, 300}, duskBlue)));
    panel.add("mc24", stages(view));
    return panel;
}

const Export a24("VRN_2", "a24", boardCloseUp);

} // namespace
} // namespace level2::art::workshop
