// The rooms behind the item close-ups, their light and their movements.
#include "art/level3/item_views/staging.h"

#include "art/level3/court/court.h"
#include "art/level3/gate/gate.h"
#include "art/level3/hall/hall.h"
#include "art/level_kit/movement.h"

namespace level3::art::item_views {
namespace {

/// The room softened and dimmed behind the item, in the room's own light, its air over it.
Picture dimmed(const View& roomView, const Node& room, const Node& air = {}) {
    return roomView.backdrop({room, rect(window, "#0c0a10").opacity(.3)}, Node{air}.opacity(.6));
}

/// What the item rests on is as near as the item and nearly sharp; the room beyond it goes soft.
struct Near {
    Path outline;
    double softness;
};

Node inFocus(const std::function<Node(double softness)>& room, std::initializer_list<Near> nearer) {
    Node drawn{room(7)};
    for (const Near& part : nearer)
        drawn += room(part.softness).clipped(part.outline);
    return drawn;
}

/// The outline of a stone block's top and near faces, from its corners in the room.
Path blockOutline(const std::function<Point(Position)>& seen, double left, double right, double height,
                  double front, double back) {
    return polygon({seen({left, 0, front}), seen({right, 0, front}), seen({right, height, front}),
                    seen({right, height, back}), seen({left, height, back}), seen({left, height, front})});
}

/// The floor between two depths, across the whole width that can be seen.
Path floorBand(const std::function<Point(Position)>& seen, double from, double to) {
    return polygon(
        {seen({-2000, 0, from}), seen({2000, 0, from}), seen({2000, 0, to}), seen({-2000, 0, to})});
}

/// A court shot that puts the room's `spot` under `rest` on the window, `zoom` times nearer.
court::Shot courtShot(Point spot, Point rest, double zoom) {
    return {spot - (rest - middle) * (1 / zoom), zoom};
}

gate::Shot gateShot(Position spot, Point rest, double zoom) {
    return {gate::camera(spot) - (rest - middle) * (1 / zoom), zoom};
}

Picture gardenAt(const gate::Shot& shot, std::initializer_list<Near> nearer) {
    using namespace gate;
    return dimmed(closeUpView(shot),
                  inFocus([&](double softness) { return gate::gardenBehind(shot, softness); }, nearer),
                  closeAir("item garden air"));
}

std::function<Point(Position)> gateSeen(const gate::Shot& shot) {
    return [shot](Position p) { return gate::enlarged(gate::camera(p), shot); };
}

} // namespace

Picture courtBehind(Point rest) {
    using namespace court;
    // The basin's near rim, where the bowl stands on the worn stone.
    const Position rimAt{basinMiddle.x + 10, rimHeight, basinMiddle.z - basinRadius + 4};
    const Shot shot = courtShot(camera(rimAt), rest, 11);
    const auto seen = [&](double radius, double y, double degrees) {
        return enlarged(
            camera({basinMiddle.x + radius * cosine(degrees), y, basinMiddle.z + radius * sine(degrees)}),
            shot);
    };
    Path rim(seen(basinRadius - 7, rimHeight, 180));
    for (double degrees = 184; degrees <= 360; degrees += 4)
        rim.lineTo(seen(basinRadius - 7, rimHeight, degrees));
    for (double degrees = 360; degrees >= 180; degrees -= 4)
        rim.lineTo(seen(basinRadius, rimHeight - 14, degrees));
    rim.close();
    const auto room = [&](double softness) {
        const Node court{canopy(),  paving(),  backWall(),    leftWall(),  steps(),
                         ferns(),   figTree(), columnDrums(), basinFoot(), basinBowl(Basin::Drained),
                         figRoots()};
        return outOfFocus(enlarged(Node{court, hallGlimpse()}, shot), tone(basalt, -.3), softness);
    };
    return dimmed(closeUpView(shot), inFocus(room, {{rim, 1.4}}), closeAir("item court air"));
}

Picture gardenBehind(Point rest) {
    // A flagstone out in the open, short of the puddles: sharp where the blade lies, softer going back.
    constexpr Position spot{-60, 0, 300};
    const gate::Shot shot = gateShot(spot, rest, 8);
    const auto seen = gateSeen(shot);
    return gardenAt(shot, {{floorBand(seen, 10, spot.z + 14), 3.5}, {floorBand(seen, 10, spot.z + 5), 1.6}});
}

Picture armouryStepBehind(Point rest) {
    using namespace gate;
    const Position spot{(doorLeft + doorRight) / 2 + 20, stepHeight, armouryFront - stepDepth};
    const Shot shot = gateShot(spot, rest, 10);
    const auto seen = gateSeen(shot);
    return gardenAt(shot, {{blockOutline(seen, doorLeft - 20, doorRight + 20, stepHeight,
                                         armouryFront - stepDepth, armouryFront),
                            1.4}});
}

Node courtLight() {
    return {rect(stage, "#262e34"), glow({760, 120}, {760, 520}, "#d8d8a0", .95).screened(),
            glow({520, 420}, {480, 300}, "#7a8a8c", .8).screened(),
            glow({1040, 640}, {300, 240}, "#0c1014", .5), level_kit::vignette(window, .65)};
}

Node gardenLight() {
    return {rect(stage, "#2e343c"), glow({520, 100}, {900, 560}, "#c8ccd0", .95).screened(),
            glow({640, 460}, {520, 300}, "#7a8088", .7).screened(), level_kit::vignette(window, .6)};
}

Picture hallBehind(Point rest) {
    using namespace hall;
    // The front edge of the altar's lower step, towards its left end.
    const Look look =
        closeLook({-altarHalf + 40, stepHeight, altarFront - 2 * stepDepth + 3}, 8, rest - middle, 260);
    const Path step = blockOutline(look, -altarHalf - 4, stepRight, stepHeight, altarFront - 2 * stepDepth,
                                   altarFront - stepDepth);
    return dimmed(closeUpView(look),
                  inFocus([&](double softness) { return hall::hallBehind(look, softness); }, {{step, 1.4}}),
                  air(look, "item hall air"));
}

Node hallLight() {
    return {rect(stage, "#241a1c"), glow({480, 420}, {620, 420}, "#d8a27a", .85).screened(),
            glow({300, 160}, {420, 300}, "#a07050", .6).screened(),
            glow({1040, 600}, {320, 260}, "#0a0608", .6), level_kit::vignette(window, .75)};
}

Picture litAt(const View& view, const Node& drawing, Point at) {
    return Picture(kit::lit(view.lightMap, drawing.at(at)).at(at * -1));
}

void addMovement(Symbol& clip, const View& view, int before, int after,
                 const std::function<Node(double share)>& draw) {
    for (int frame = before + 1; frame < after; ++frame)
        clip.add(view.sprite(draw(level_kit::smooth(double(frame - before) / (after - before)))))
            .frame(frame);
}

Node restingShadow(Point at, Radii footprint, double strength) {
    return Node{
        glow(at + Point{footprint.x * .12, 0}, {footprint.x * 1.3, footprint.y * 1.6}, black, strength * .6),
        glow(at, {footprint.x, footprint.y}, black, strength)};
}

} // namespace level3::art::item_views
