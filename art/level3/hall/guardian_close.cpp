// What the two guardians' close-ups share (a12, a13): the figure on its plinth, its three empty places as
// slots shaped for their weapons, each weapon sliding in and standing there, and the figure armed.
#include "art/level3/hall/guardian_close.h"
#include "art/level_kit/movement.h"

namespace level3::art::hall {

namespace {

/// The slot's frames: the weapon comes down or in to its place, and stands there.
constexpr int slideFrames = 4;

Symbol slot(const View& view, const Sight& s, int weapon, Rect touch) {
    Symbol clip(slideFrames);
    clip.label("a1", 1).label("a2", slideFrames);
    for (int frame = 1; frame <= slideFrames; ++frame)
        clip.add(view.sprite(weaponInPlace(s, weapon, smooth(double(frame - 1) / (slideFrames - 1)))))
            .frame(frame);
    clip.touch(touch);
    return clip;
}

} // namespace

Symbol guardianCloseUp(bool warriorSide) {
    const Position foot{warriorSide ? -plinthX : plinthX, plinthTop, plinthZ};
    // The huntress stands taller with her hand raised: she is seen from a step further back.
    const Look s =
        closeLook({foot.x, foot.y + (warriorSide ? 100 : 120), foot.z}, warriorSide ? 2.2 : 2.08, {0, 0});
    // The pool's light comes up at the figure from the middle of the hall.
    const Node reach =
        glow(s({foot.x * .6, foot.y + 60, foot.z - 60}), {420, 420}, "#b07850", .55).screened();
    const View view = closeUpView(s, reach);
    Symbol panel = closeUpPanel(s, plinth(s, foot.x), 6, reach);
    const Node figure = warriorSide ? warrior(s) : huntress(s);
    const int first = warriorSide ? 1 : 4;
    Node armed{figure};
    for (int i : paintOrder)
        armed += weaponInPlace(s, first + i);
    Symbol stages(4);
    stages.label("a1", 1).label("a2", 2).label("a3", 3).label("a4", 4);
    stages.add(view.sprite(figure)).frame(1);
    stages.add(view.sprite(armed)).frames(2, 4);
    const Point chest = s({foot.x, foot.y + 150, foot.z});
    stages.add("hit", touchArea(around(chest, 240))).frame(1);
    const char* names[] = {warriorSide ? "q1" : "s1", warriorSide ? "q2" : "s2", warriorSide ? "q3" : "s3"};
    for (int i : paintOrder) {
        const Point at = s(slotAt(first + i));
        stages.add(names[i], slot(view, s, first + i, around(at, 90))).frame(1);
    }
    stages.holder("spark").at(s(slotAt(first))).frame(1).passive();
    panel.add(warriorSide ? "mc12" : "mc13", stages);
    return panel;
}

} // namespace level3::art::hall
