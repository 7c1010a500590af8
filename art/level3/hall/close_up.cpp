// What every close-up of the hall shares: a nearer look from the room's eye, under the same noon light.
#include "art/level3/hall/hall.h"

#include <algorithm>

namespace level3::art::hall {

Sight closeLook(Position subject, double scale, Point offset) {
    // The eye moves halfway in along its line to the thing, so its sides recede as they do in the room.
    const double share = .55;
    return closeOn({.subject = subject,
                    .onStage = closeUp.centre() + offset,
                    .scale = scale,
                    .aside = -subject.x * share,
                    .above = (camera.eyeHeight - subject.y) * share,
                    .distance = subject.z * share});
}

View closeUpView(const Sight& s) {
    return {Node{hallLight(s), vignette(closeUp, .5)}, closeUp};
}

Node hallBehind(const Sight& s, double softness) {
    const Node hall{sky(s),
                    hallShell(s),
                    dais(s),
                    doorFrame(s),
                    stoneDoor(s, 0, 0, 0),
                    plinth(s, -plinthX),
                    plinth(s, plinthX),
                    warrior(s),
                    huntress(s),
                    rubble(s),
                    altarFace(s, 0),
                    altarBody(s),
                    thornBush(s, 0)};
    return outOfFocus(hall, tone(umber, -.3), softness);
}

Symbol closeUpPanel(const Sight& s, const Node& behind, double softness) {
    Symbol panel;
    panel.add(closeUpView(s).backdrop(Node{hallBehind(s, softness), behind}, air(s, "close air")));
    return panel;
}

Rect around(Rect area, double least) {
    const double w = std::max(area.width, least), h = std::max(area.height, least);
    return {area.centre().x - w / 2, area.centre().y - h / 2, w, h};
}

Rect around(Point middle, double least) {
    return around(Rect{middle.x, middle.y, 0, 0}, least);
}

} // namespace level3::art::hall
