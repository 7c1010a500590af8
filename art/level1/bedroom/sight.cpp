// Looking at the bedroom from anywhere, and the light that its close-ups share.
#include "art/level1/bedroom/sight.h"

namespace level1::art::bedroom {

using level_kit::closeUpWindow;

Node Sight::faces(Box box, Colour colour) const {
    const Position near = place({box.left, box.bottom, box.front}),
                   far = place({box.right, box.top, box.back});
    return camera.recedingFaces({near.x, far.x, near.y, far.y, near.z, far.z}, colour);
}

Rect Sight::onStage(Rect area, double z) const {
    const Point corner = front(z)(area.point(0, 0));
    return {corner.x, corner.y, area.width * scale(z), area.height * scale(z)};
}

Node setBack(const Node& distance, double softness) {
    return {house::outOfFocus(distance, plum, softness), rect(closeUpWindow, plum).opacity(.32)};
}

house::View closeUpView(Lighting lighting) {
    return {Node{
        rect(stage, "#242840"),
        glow(lighting.moon, {600, 560}, "#54709f", lighting.moonStrength),
        glow(lighting.lamp, {680, 580}, "#c88438", lighting.lampStrength).screened(),
        glow(lighting.focus, {470, 360}, lighting.focusColour, .75).screened(),
        house::vignette(closeUpWindow),
    }};
}

Node closeUpAir(Lighting lighting) {
    Random random("air");
    const auto round = [&](Point source, Colour colour, double strength) {
        const Rect reach{source.x - 190, source.y - 150, 380, 340};
        return Node{
            glow(source, {340, 300}, colour, .17 * strength),
            motes(random, reach, {.count = int(30 * strength), .colour = tone(colour, .6), .radius = 1.8})};
    };
    return {round(lighting.lamp, "#ffb050", lighting.lampStrength),
            round(lighting.moon, "#8fc0f0", lighting.moonStrength)};
}

} // namespace level1::art::bedroom
