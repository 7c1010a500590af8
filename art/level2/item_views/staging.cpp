// The office behind the item close-ups, their lamp and their movements.
#include "art/level2/item_views/staging.h"

#include "art/level2/office/office.h"
#include "art/level_kit/movement.h"

namespace level2::art::item_views {

Picture officeBehind(const View& view, Point at, double zoom) {
    return view.backdrop({office::roomBehind(at, zoom, 9), rect(window, "#0a0c14").opacity(.38)},
                         office::dust({260, 100, 520, 380}, office::lampLight, 14));
}

Node lampLightMap() {
    return {rect(stage, "#1c2030"), glow({300, 130}, {760, 560}, "#c89058", .95).screened(),
            glow({620, 400}, {460, 320}, "#906848", .8).screened(),
            glow({1060, 620}, {300, 260}, "#0c0e16", .6), level_kit::vignette(window, .7)};
}

void addMovement(Symbol& clip, const View& view, int before, int after,
                 const std::function<Node(double share)>& draw) {
    for (int frame = before + 1; frame < after; ++frame)
        clip.add(view.sprite(draw(level_kit::smooth(double(frame - before) / (after - before)))))
            .frame(frame);
}

Node underShadow(const Path& outline, double lift) {
    return fill(outline, black).at(lift * 1.2, lift * 1.6).opacity(.7).filtered(blur(3 + lift * .6, .3));
}

} // namespace level2::art::item_views
