// Backdrops and sprites that share one light.
#include "art/level_kit/view.h"

namespace level_kit {

using namespace kit;

// The night colour stays fully transparent out to .58 of the gradient's radius and reaches
// `strength` at its end, so the middle keeps its light.
Node vignette(Rect area, double strength) {
    constexpr Colour night = "#080a18";
    return rect(area, radial({{.58, night, 0}, {1, night, strength}}, {.centre = {.5, .48}, .radius = .72}));
}

Node outOfFocus(const Node& distance, Colour ground, double softness, Rect area) {
    // The default softness of 7 carries wall and distance 21 units past the area on each side, so
    // the blur's thin rim falls outside it.
    const Rect spread = area.inset(-3 * softness);
    const Node wall = rect(spread, ground);
    // The wall is painted twice: blurred with the distance, so gaps blend into the ground, and
    // sharp beneath, where the blurred layer turns translucent.
    return {wall, Node{wall, distance.clipped(spread)}.filtered(blur(softness, .02))};
}

Picture View::backdrop(const Node& paint, const Node& unlit) const {
    // The ground stops every hairline gap: an opaque picture is much quicker to paint.
    return {Node{rect(area.inset(-2), plum), lit(lightMap, paint), unlit}, area};
}

Picture View::sprite(const Node& paint) const {
    return lit(lightMap, paint).clipped(area);
}

Picture View::sprite(const Node& paint, Rect within) const {
    return {lit(lightMap, paint), within};
}

Symbol View::thing(const Node& paint, Rect touch) const {
    return pressable(sprite(paint), touch);
}

void addLockedSpot(Symbol& clip, int frame, Rect area, Point spot) {
    // The spark is added after `hit` and so lies over it; being passive, it leaves the press to
    // `hit`.
    clip.add("hit", touchArea(area)).frame(frame);
    clip.holder("spark").at(spot).frame(frame).passive();
}

void addCoveredSpot(Symbol& clip, int frame, Rect area) {
    clip.add("hit", touchArea(area)).frame(frame);
}

Symbol stagesOf(const View& view, std::initializer_list<Node> pictures) {
    std::vector<Picture> drawn;
    for (const Node& picture : pictures)
        drawn.push_back(view.sprite(picture));
    Symbol clip = faces(drawn);
    // Frames count from 1 but the vector from 0, so the first picture gets `a1`.
    for (int frame = 1; frame <= int(drawn.size()); ++frame)
        clip.label("a" + std::to_string(frame), frame);
    return clip;
}

} // namespace level_kit
