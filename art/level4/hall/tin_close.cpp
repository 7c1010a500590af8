// Close-up a1: the dented tackle tin on the window seat, ready to be lifted away.
#include "art/level4/hall/hall.h"

namespace level4::art::hall {
namespace {

Symbol tinCloseUp() {
    const Shot shot{tinOnStage() + Point{0, -4}, 6};
    const View view = closeUpView(shot);
    Symbol panel;
    panel.add(view.backdrop({hallBehind(shot, 5), enlarged(windowSeat(), shot)}, closeAir("tin air")));
    Symbol clip;
    const Point at = enlarged(tinOnStage(), shot);
    clip.add("obj1", view.thing(enlarged(tackleTin().at(camera.at({-300, seatBox.top + 7, 772})), shot),
                                {at.x - 120, at.y - 90, 240, 170}));
    panel.add("mc1", clip);
    return panel;
}

const Export a1("VRN_4", "a1", tinCloseUp);

} // namespace
} // namespace level4::art::hall
