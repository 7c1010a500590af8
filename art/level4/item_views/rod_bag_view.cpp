// The rod bag on the hall's table: the knife cuts its lacing and the bundle of bamboo sections slides out in
// jerks; the twine round them is cut and they are pushed home into one rod; then the line is threaded through
// its rings, the reel clipped on its seat and the hook tied to the end.
#include "art/level4/item_views/rooms.h"
#include "art/level4/item_views/staging_a.h"
#include "art/level4/items/draw.h"

#include "art/level_kit/movement.h"

#include <algorithm>
#include <cmath>

namespace level4::art::item_views::staging_a {
namespace {

constexpr int laced = 1, unlaced = 5, firstClack = 6, lastClack = 41, bound = 50, cut = 76, home = 84,
              bare = 90, threaded = 106, reelless = 110, clipped = 116, hookless = 120, tied = 136,
              whole = 137;
constexpr double bagScale = 5.2, sectionLength = 290;
constexpr Point bagAt = middle + Point{-170, 20};
constexpr Point bagMouth = bagAt + Point{250, 0};
constexpr double rodY = middle.y + 175, rodLeft = middle.x - 420;
constexpr Point bundleRests = middle + Point{150, 80};
constexpr Colour twine = "#c8a050";

/// A bamboo section lying along x from `from`, `length` long, `width` thick, thinner towards its end.
Node section(Point from, double length, double width) {
    const Rect cane{from.x, from.y - width / 2, length, width};
    Node drawn{rect(cane.inset(-1.5), tone(items::bamboo, -.6), width / 2),
               rect(cane, tube(items::bamboo, downwards), width / 2),
               line(segment(from + Point{6, -width * .22}, from + Point{length - 6, -width * .22}),
                    tone(items::bamboo, .55), width * .14)
                   .opacity(.6)};
    // The swollen nodes along the cane, each a dark ring with a lit lip.
    for (double x = 50; x < length - 10; x += 70)
        drawn += Node{rect({from.x + x - 3, from.y - width / 2 - 1.5, 6, width + 3},
                           tube(tone(items::bamboo, -.35), downwards), 3),
                      line(segment(from + Point{x + 3, -width / 2 + 2}, from + Point{x + 3, width / 2 - 2}),
                           tone(items::bamboo, .4), 1.2)
                          .opacity(.6)};
    // A brass ferrule at the socket end, where the next section is pushed home.
    drawn += rect({from.x + length - 22, from.y - width / 2 - 2, 22, width + 4},
                  tube(tone("#d89a40", .05), downwards), 3);
    return drawn;
}

Node bundle(Point at, bool withTwine) {
    Node canes{section(at + Point{0, -28}, sectionLength, 28), section(at + Point{0, 28}, sectionLength, 26),
               section(at, sectionLength, 31)};
    if (withTwine)
        for (double x : {60.0, 230.0})
            for (int turn = 0; turn < 4; ++turn)
                canes += line(segment(at + Point{x + turn * 5, -46}, at + Point{x + turn * 5 + 6, 46}), twine,
                              2.4);
    return canes;
}

/// The three sections laid end to end along the rod's line, each `gap` short of its neighbour's socket.
Node rod(double gap) {
    return Node{section({rodLeft, rodY}, sectionLength, 32),
                section({rodLeft + sectionLength - 20 + gap, rodY}, sectionLength, 24),
                section({rodLeft + 2 * (sectionLength - 20) + 2 * gap, rodY}, sectionLength, 16)};
}

constexpr double seatX = rodLeft + 100;
constexpr double tipX = rodLeft + 3 * sectionLength - 40;

Node rings() {
    Node guides;
    for (double x = seatX + 120; x < tipX; x += 150)
        guides += ovalLine({x, rodY - 24}, {7, 9}, metal("#8a8a90"), 3);
    return guides;
}

Node fishingLine(double share) {
    const double end = seatX + (tipX - seatX) * share;
    return line(segment({seatX, rodY - 18}, {end, rodY - 24}), "#eef2f4", 1.8);
}

Node reel(Point at) {
    return items::fishingReel().scaled(1.8).at(at);
}

Node hook(Point at) {
    return Node{line(segment({tipX, rodY - 24}, at), "#eef2f4", 1.6),
                line(Path("M0 0 V26 C0 36 14 36 14 26 L10 22"), metal("#a0a4aa"), 3).at(at)};
}

const Point reelSeat{seatX, rodY + 36};
const Point hookHangs{tipX + 6, rodY + 60};

Node wholeRod() {
    return Node{restingShadow({middle.x, rodY + 30}, {440, 18}, .5),
                rod(0),
                rings(),
                fishingLine(1),
                reel(reelSeat),
                hook(hookHangs)};
}

Node bag(bool open) {
    Node sack{restingShadow(bagAt + Point{10, 50}, {300, 40}), items::rodBag().scaled(bagScale).at(bagAt)};
    if (open)
        sack += Node{oval(bagMouth, {18, 40}, "#2a2218"),
                     line("M-10 -40 C10 -60 30 -50 40 -70", "#8a7a52", 3).at(bagMouth),
                     line("M-10 40 C14 58 30 50 46 66", "#8a7a52", 3).at(bagMouth)};
    return sack;
}

/// Where the bundle stands at a frame of its jerky slide out of the bag's mouth and down onto the cloth.
Point bundleAt(int frame) {
    const double steps = double(std::min(frame, lastClack) - firstClack) / 5;
    const double share =
        std::clamp((std::floor(steps) + level_kit::smooth(steps - std::floor(steps))) / 7, 0.0, 1.0);
    const Point inside = bagMouth - Point{sectionLength + 10, 0};
    return inside + (bundleRests - inside) * share;
}

Symbol rodView() {
    const rooms::Setting room = rooms::hallTable();
    const View& view = room.view;
    Symbol clip(whole);
    clip.label("a1", laced)
        .label("a2", bound)
        .label("a3", bare)
        .label("a4", reelless)
        .label("a5", hookless)
        .label("a6", whole);
    clip.add(room.behind);
    clip.add(view.sprite(bag(false))).frames(laced, unlaced - 1);
    for (int frame = unlaced; frame < bound; ++frame) {
        // The bundle slides out under the bag's mouth and past it.
        const Point at = bundleAt(std::max(frame, firstClack));
        const Node emerging =
            frame < firstClack ? Node{}
                               : bundle(at, true).clipped(Path(Rect{bagMouth.x - 10, window.y, 2000, 2000}));
        clip.add(view.sprite(Node{bag(true), emerging})).frame(frame);
    }
    clip.add(view.sprite(Node{bag(true), bundle(bundleRests, true)})).frames(bound, cut - 1);
    // The knife comes down on the twine and draws across it.
    addMovement(clip, view, bound, cut, [](double share) {
        const Point blade = bundleRests + Point{60, -40} + Point{-20, 80} * share;
        return items::foldingKnife().scaled(3).rotated(-30).at(blade + Point{120, -60 * (1 - share)});
    });
    addMovement(clip, view, cut - 1, home + 1, [](double share) {
        const double spread = std::min(1.0, share * 1.6), push = std::max(0.0, share * 1.6 - .6) / 1.0;
        Node canes;
        const double offsets[] = {-28, 28, 0};
        for (int index = 0; index < 3; ++index) {
            const Point from = bundleRests + Point{0, offsets[index]};
            const Point to{rodLeft + index * (sectionLength - 20) + index * 40 * (1 - push), rodY};
            const double width = index == 0 ? 32 : index == 1 ? 24 : 16;
            canes += section(from + (to - from) * spread, sectionLength, width);
        }
        return Node{bag(true), canes};
    });
    clip.add(view.sprite(bag(true))).frames(home + 1, whole - 1);
    clip.add(view.sprite(Node{restingShadow({middle.x, rodY + 30}, {440, 18}, .5), rod(0), rings()}))
        .frames(home + 1, whole - 1);
    addMovement(clip, view, bare, threaded + 1, [](double share) { return fishingLine(share); });
    clip.add(view.sprite(fishingLine(1))).frames(threaded + 1, whole - 1);
    addMovement(clip, view, reelless, clipped + 1, [](double share) {
        return reel(reelSeat + Point{0, 160 * (1 - share)});
    });
    clip.add(view.sprite(reel(reelSeat))).frames(clipped + 1, whole - 1);
    addMovement(clip, view, hookless, tied + 1, [](double share) {
        return hook(hookHangs + Point{120 * (1 - share), 180 * (1 - share)});
    });
    clip.add(view.sprite(bag(true))).from(whole);
    clip.add("obj10", view.thing(wholeRod(), {rodLeft - 10, rodY - 80, tipX - rodLeft + 60, 200}))
        .from(whole);
    level_kit::addLockedSpot(clip, laced, {bagMouth.x - 90, bagMouth.y - 90, 180, 180}, bagMouth);
    level_kit::addLockedSpot(clip, bound, {bundleRests.x, bundleRests.y - 90, sectionLength, 180},
                             bundleRests + Point{60, 0});
    level_kit::addLockedSpot(clip, bare, {seatX - 60, rodY - 90, tipX - seatX + 120, 180},
                             {seatX + 120, rodY - 24});
    level_kit::addLockedSpot(clip, reelless, {seatX - 90, rodY - 60, 180, 180}, reelSeat);
    level_kit::addLockedSpot(clip, hookless, {tipX - 90, rodY - 60, 180, 180}, {tipX, rodY});
    return clip;
}

const Export exportView{"VRN_4", "iner1", rodView};

} // namespace
} // namespace level4::art::item_views::staging_a
