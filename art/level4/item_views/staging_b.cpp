// The bench behind the item close-ups, its light and the movements.
#include "art/level4/item_views/staging_b.h"

#include "art/level_kit/movement.h"

namespace level4::art::views_b {

Picture benchBehind(const View& view) {
    Random random("bench behind");
    Node shelves;
    for (double y = 120; y < 380; y += 90) {
        shelves += rect({150, y + 60, 980, 14}, "#3a2a1c");
        for (double x = 170 + random.between(0, 60); x < 1100; x += random.between(70, 130))
            shelves += rect({x, y + 60 - random.between(30, 70), random.between(20, 44), 70},
                            tone("#5a4a3a", random.between(-.3, .3)), 6)
                           .opacity(.8);
    }
    Node grain;
    for (int streak = 0; streak < 30; ++streak) {
        const double y = random.between(420, 700);
        grain += line(segment({150, y}, {1130, y + random.between(-20, 20)}), "#4a3018", random.between(2, 5))
                     .opacity(.5);
    }
    const Node room{rect({150, 60, 980, 360}, "#2a2018"), shelves, rect({150, 400, 980, 320}, "#6a4626"),
                    grain, glow({500, 520}, {420, 160}, "#f0c078", .55)};
    return view.backdrop({level_kit::outOfFocus(room, "#2a2018", 9), rect(window, "#0c0804").opacity(.2)},
                         glow({380, 120}, {300, 200}, "#f8d8a0", .15));
}

Node benchLight() {
    return {rect(stage, "#2a2220"), glow({420, 160}, {820, 560}, "#f0cc90", .95).screened(),
            glow({700, 480}, {500, 280}, "#8a6a50", .6).screened(),
            glow({1060, 640}, {320, 240}, "#080404", .55), level_kit::vignette(window, .7)};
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

} // namespace level4::art::views_b
