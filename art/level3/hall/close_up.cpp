// What every close-up of the hall shares: a nearer look from the room's eye, under the same noon light.
#include "art/level3/hall/hall.h"

#include <algorithm>

namespace level3::art::hall {

Look closeLook(Position subject, double scale, Point offset, double lookDown) {
    // The eye moves a little way in along its line to the thing: a longer lens, nearly the room's own view.
    const double share = .85;
    const Sight sight = closeOn({.subject = subject,
                                 .onStage = closeUp.centre() + offset,
                                 .scale = scale,
                                 .aside = -subject.x * share,
                                 .above = (camera.eyeHeight - subject.y) * share + lookDown,
                                 .distance = subject.z * share});
    return {sight, subject, closeUp.centre() + offset, scale / room.scale(subject.z)};
}

View closeUpView(const Look& look, const Node& extra) {
    // The room's own light, enlarged about the thing, so that it stands in the same light as in the room.
    const Point from = room(look.subject);
    const Node light = hallLight(room).at(-from.x, -from.y).scaled(look.zoom).at(look.centre);
    return {Node{light, extra, vignette(closeUp, .5)}, closeUp};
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

Symbol closeUpPanel(const Look& s, const Node& behind, double softness, const Node& extra) {
    Symbol panel;
    panel.add(closeUpView(s, extra).backdrop(Node{hallBehind(s, softness), behind},
                                             Node{air(s, "close air")}.opacity(.5)));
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
