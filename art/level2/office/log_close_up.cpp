// Close-up a12: the keeper's weather log pinned on the wall beside the desk, one day ringed in red pencil.
// Opening it is enough: it is the clue of the strongbox.
#include "art/level2/office/office.h"
#include "art/level_kit/movement.h"

namespace level2::art::office {
namespace {

// Standing a little to the right of the log, so the wall runs away to the left.
constexpr Camera near{.vanishingPoint = {660, 400}, .focalLength = 1020, .eyeHeight = 171};
constexpr double turn = 16;

Plane wall() {
    // Through the log's top left corner, turned away from the eye on its left.
    return near.plane({-44, 0, 150}, {cosine(turn), 0, -sine(turn) * -1}, {0, -1, 0});
}

Node wallPaint() {
    const Plane surface = wall();
    Random random("log wall");
    Node paint{fill(surface(Path(Rect{-160, -330, 400, 300})), face(bottle)),
               fill(surface(Path(Rect{-160, -330, 400, 68})), "#d2c7a0"),
               fill(surface(Path(Rect{-160, -267, 400, 5})), linear({{0, "#8a6040"}, {1, "#3a2414"}})),
               fill(surface(Path(Rect{-160, -104, 400, 6})), linear({{0, "#8a6040"}, {1, "#3a2414"}})),
               fill(surface(Path(Rect{-160, -98, 400, 70})), "#2c4c3a"),
               stencilFrieze(surface, -160, 240)};
    // A drawing pin's old holes.
    for (Point hole : {Point{66, -120}, Point{70, -121}, Point{20, -140}})
        paint += dot(surface(hole), 1.4, "#1a2a20");
    return Node{paint}.filtered(grain({.frequency = {.05, .03}, .strength = .16, .octaves = 2}));
}

/// A sheet pinned on the wall, its top left corner so far along from the log's and at a height.
Node pinned(const Node& sheet, Rect area, double along, double height, int strips) {
    const Position corner{-44 + along * cosine(turn), height, 150 + along * sine(turn)};
    return projected(sheet, area, near.plane(corner, {cosine(turn), 0, sine(turn)}, {0, -1, 0}), strips);
}

Node papers() {
    // The pipe plan to the left and the photograph of the dam to the right, as the room shows them.
    return {pinned(pipePlanSheet(), {0, 0, 66, 92}, -78, 236, 8),
            pinned(damPhotoPrint().at(2, 2).scaled(1.5), {0, 0, 66, 51}, 86, 214, 4),
            pinned(weatherLogSheet(), {0, 0, 62, 82}, 0, 212, 10)};
}

Node lightMap() {
    return {rect(stage, "#1e2232"), glow({1000, 520}, {760, 560}, "#c08850", .95).screened(),
            glow({700, 380}, {360, 300}, "#a07048", .8).screened(),
            glow({220, 200}, {300, 300}, "#0c0e18", .7), vignette(closeUp, .75)};
}

Symbol closeUpOfLog() {
    const Node light = lightMap();
    Symbol panel;
    panel.add(Picture({rect(closeUp, "#141820"),
                       lit(light, {wallPaint(), papers().filtered(castShadow(
                                                    {.offset = {-5, -3}, .softness = 4, .strength = .5}))}),
                       dust({500, 120, 500, 500}, lampLight, 16)},
                      closeUp));
    return panel;
}

const Export a12("VRN_2", "a12", closeUpOfLog);

} // namespace
} // namespace level2::art::office
