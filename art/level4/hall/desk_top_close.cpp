// Close-up a2: the desk top under the window, an old coin by the inkpot and a spool of line by the pen tray.
#include "art/level4/hall/hall.h"

namespace level4::art::hall {
namespace {

Symbol deskTopCloseUp() {
    const Shot shot{between(coinOnStage(), spoolOnStage()) + Point{0, -3}, 7.5};
    const View view = closeUpView(shot);
    Symbol panel;
    panel.add(
        view.backdrop({hallBehind(shot, 5), enlarged(Node{desk(0), deskTop()}, shot)}, closeAir("desk air")));
    Symbol clip;
    const Point coinAt = enlarged(coinOnStage(), shot), spoolAt = enlarged(spoolOnStage(), shot);
    clip.add("obj2", view.thing(enlarged(coin().scaled(3.2).at(camera.at({-140, deskBox.top, 752})), shot),
                                {coinAt.x - 60, coinAt.y - 60, 120, 120}));
    clip.add("obj3", view.thing(enlarged(spool().scaled(2.4).at(camera.at({-58, deskBox.top, 756})), shot),
                                {spoolAt.x - 60, spoolAt.y - 70, 120, 130}));
    panel.add("mc2", clip);
    return panel;
}

const Export a2("VRN_4", "a2", deskTopCloseUp);

} // namespace
} // namespace level4::art::hall
