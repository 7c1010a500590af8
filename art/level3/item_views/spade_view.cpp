// The bronze spade blade, on the gate garden's wet flagstones: the smooth branch slides into its socket and
// is tapped home; the blade sits loose on it until the vine is wound round the joint and knotted.
#include "art/level3/item_views/staging.h"
#include "art/level3/items/draw.h"

#include <cmath>

namespace level3::art::item_views {
namespace {

constexpr int bare = 1, slidIn = 9, home = 10, onShaft = 14, knotted = 44, lashed = 48;
constexpr double scale = 6, lean = 24, branchScale = 1.1;
/// The blade lies on the stone, seen from above at a slant: its length is foreshortened.
constexpr double flat = .6;
constexpr int turnCount = 7;
constexpr Point place = middle + Point{-70, 96};
/// The socket's mouth, where the blade's own drawing has it.
constexpr Point mouthOnBlade{0, -42};

/// Round the socket's mouth, in the blade's own units, turned and scaled as the view shows it.
Node posed(const Node& drawing) {
    return drawing.rotated(lean).scaled(scale, scale * flat);
}

Point turned(Point local) {
    return {local.x * cosine(lean) - local.y * sine(lean), local.x * sine(lean) + local.y * cosine(lean)};
}

/// Where the socket's mouth lies; the hints and the touch areas are placed about it. The blade is drawn large
/// about it, running down towards the window's foot, the shaft out past its top.
const Point mouth = place + turned(mouthOnBlade) * 4.2;

Point onStage(Point local) {
    const Point fromMouth = turned(local - mouthOnBlade) * scale;
    return mouth + Point{fromMouth.x, fromMouth.y * flat};
}

/// Up the socket, along the shaft lying on the stone, on the stage.
const Point upShaft{sine(lean), -cosine(lean) * flat};

Node blade() {
    return posed(items::spadeBlade().at(mouthOnBlade * -1));
}

/// Its thick end 22 units down inside the socket.
Node branch() {
    // Lying on the stone, it throws a soft shadow along its length, a little to the right.
    const Node shade =
        line(segment({3, 18}, {3, 22 - 116 * branchScale}), black, 9).opacity(.5).filtered(blur(3));
    return posed(
        Node{shade, items::smoothBranch().scaled(branchScale).rotated(-90).at(0, 22 - 58 * branchScale)});
}

/// The branch's end, filling the socket's dark mouth.
Node branchEnd() {
    return posed(
        Node{oval({}, {6.4, 2.8}, radial({{0, items::silverWood}, {1, tone(items::silverWood, -.4)}})),
             ovalLine({}, {3, 1.2}, tone(items::silverWood, -.3), .4)});
}

/// The first `turns` turns of vine round the joint, from the socket's rim down, and its loose end.
Node lashing(int turns, bool tied) {
    Node wound;
    for (int turn = 0; turn < turns; ++turn) {
        const double y = -5 + turn * 2.8;
        const double half = y < 0 ? 6.8 : 9.8;
        wound +=
            Node{line(segment({-half, y - 1.6}, {half, y + 1.6}), tone(items::vineGreen, -.6), 3.2),
                 line(segment({-half, y - 1.6}, {half, y + 1.6}), items::vineGreen, 2),
                 line(segment({-half + 1, y - 1.8}, {half * .2, y - .2}), tone(items::vineGreen, .5), .6)};
    }
    if (tied)
        wound += Node{dot({9, 14}, 3, tone(items::vineGreen, -.2)),
                      line("M9 15 C12 21 16 23 22 29", tone(items::vineGreen, -.5), 2.6),
                      line("M9 15 C12 21 16 23 22 29", items::vineGreen, 1.6),
                      line("M9 15 C6 21 8 25 6 31", tone(items::vineGreen, -.5), 2.4),
                      line("M9 15 C6 21 8 25 6 31", items::vineGreen, 1.4)};
    return posed(wound);
}

/// The coil of vine being wound on: it goes round and round the joint, shrinking as it pays out, smaller when
/// it passes behind; its strand runs to the last turn.
Node windingCoil(double share) {
    const double round = share * turnCount, degrees = round * 360;
    const int turns = int(round);
    const double behind = sine(degrees) < 0 ? .75 : 1;
    const Point coil{cosine(degrees) * 36, 2 + turns * 2.8 + sine(degrees) * 6};
    const Point lastTurn{cosine(degrees) * 8, -5 + turns * 2.8};
    const Node strand{line(segment(lastTurn, coil), tone(items::vineGreen, -.5), 2.6),
                      line(segment(lastTurn, coil), items::vineGreen, 1.6),
                      items::vineCoil().scaled(.55 * (1 - share * .6) * behind).at(coil)};
    return Node{lashing(turns, false), posed(strand)};
}

Node shadow() {
    return Node{restingShadow(onStage({3, 6}), {150, 62}, .95), restingShadow(onStage({0, 34}), {90, 20})};
}

void addBladeAndBranch(Symbol& clip, const View& view) {
    clip.add(litAt(view, branch(), mouth))
        .at(mouth)
        .frames(bare + 1, lashed - 1)
        .key(bare + 1, {.x = upShaft.x * 420, .y = upShaft.y * 420, .alpha = 0})
        .key(bare + 3, {.x = upShaft.x * 300, .y = upShaft.y * 300})
        .key(slidIn - 2, {.x = upShaft.x * 60, .y = upShaft.y * 60})
        .key(slidIn, {.x = upShaft.x * 24, .y = upShaft.y * 24})
        .key(home, {.ease = Ease::QuadIn})
        .key(home + 1, {.x = upShaft.x * 10, .y = upShaft.y * 10})
        .key(home + 2, {.ease = Ease::QuadIn});
    // Loose on the shaft, the blade rocks when the branch is driven, and sits true once it is bound.
    clip.add(litAt(view, blade(), mouth))
        .at(mouth)
        .frames(bare + 1, lashed - 1)
        .key(home, {})
        .key(home + 1, {.rotation = -5})
        .key(home + 3, {.rotation = 3})
        .key(onShaft, {.rotation = -2})
        .key(knotted, {});
    clip.add(litAt(view, branchEnd(), mouth)).at(mouth).frames(slidIn, lashed - 1);
}

Node spadeDone() {
    return {shadow(), branch().at(mouth), blade().at(mouth), lashing(turnCount, true).at(mouth)};
}

Symbol spadeView() {
    const View view{gardenLight()};
    Symbol clip(lashed);
    clip.label("a1", bare).label("p1", home).label("a2", onShaft).label("p2", knotted).label("a3", lashed);
    clip.add(gardenBehind(onStage({4, 40})));
    clip.add(view.sprite(shadow())).until(lashed - 1);
    clip.add(view.sprite(blade().at(mouth))).frame(bare);
    addBladeAndBranch(clip, view);
    addMovement(clip, view, onShaft, knotted, [](double share) { return windingCoil(share).at(mouth); });
    clip.add(view.sprite(lashing(turnCount, true).at(mouth))).frames(knotted, lashed - 1);
    const Rect bladeArea{place.x - 200, place.y - 230, 400, 400};
    clip.add("obj18", view.thing(spadeDone(), {place.x - 200, window.y + 20, 520, window.height - 40}))
        .from(lashed);
    level_kit::addLockedSpot(clip, bare, bladeArea, mouth);
    level_kit::addLockedSpot(clip, onShaft, {mouth.x - 150, mouth.y - 150, 300, 300}, mouth + Point{0, 20});
    return clip;
}

const Export exportView{"VRN_3", "iner3", spadeView};

} // namespace
} // namespace level3::art::item_views
