// Close-up a23: the apothecary cabinet on the bench. A tap rolls its shutter up on four dial wheels of
// brass vessels; the right four slide the last slats away and the central drawer comes out on a brass knob.
#include "art/level4/laboratory/laboratory.h"
#include "art/level_kit/movement.h"
#include "art/level_kit/widgets.h"
#include "levels/level4/answers.h"

namespace level4::art::laboratory {
namespace {

// The shutter rolls up before frame 5, where the last slats slide away ("slide").
constexpr int rolled = 4, opened = 18;

Shot cabinetShot() {
    const Rect o = cabinetOpening();
    return {o.centre() + Point{0, 4}, 440.0 / o.width};
}

/// The opening behind the shutter, in the close-up.
Rect opening(const Shot& shot) {
    return enlarged(cabinetOpening(), shot);
}

Point dialCentre(const Shot& shot, int index) {
    const Rect o = opening(shot);
    return o.point(.13 + .248 * index, .22);
}

/// A dial wheel: a brass drum in the bed, the vessel it shows engraved on its face.
Node wheel(int kind) {
    return {rect({-38, -40, 76, 80}, "#120a06", 4),
            rect({-34, -44, 68, 88},
                 linear({{0, "#5a3a18"}, {.3, "#d8a850"}, {.5, "#f0d080"}, {.7, "#c89040"}, {1, "#4a2a10"}}),
                 6),
            vessel(kind, "#2a1808").scaled(1.3), line(segment({-34, -38}, {34, -38}), "#2a1808", 1.4),
            line(segment({-34, 38}, {34, 38}), "#2a1808", 1.4)};
}

Symbol dial(const View& view, const Shot& shot, int index) {
    std::vector<Picture> frames;
    for (int kind = 1; kind <= level4::vesselCount; ++kind)
        frames.push_back(view.sprite(wheel(kind).at(dialCentre(shot, index))));
    Symbol clip = faces(frames);
    const Point c = dialCentre(shot, index);
    clip.touch(Rect{c.x - 46, c.y - 50, 92, 100});
    return clip;
}

Node lever(bool down, Point at) {
    // A brass button in a serpent's ring: pressed in, it shines less and sits deeper.
    return Node{serpentRelief(30, brass, 9),
                dot({}, 18, radial({{0, down ? "#8a6a2a" : "#f0d080"}, {1, "#6a4a1a"}})),
                dot({-5, -6}, 5, white).opacity(down ? .1 : .5)}
        .at(at);
}

Node cardSketch() {
    Node row;
    for (int i = 0; i < 4; ++i)
        row += vessel(level4::apothecaryCode[i], ink).scaled(2.6).at(-150 + i * 100, 0);
    return row;
}

Symbol stages(const Shot& shot, const View& view) {
    Symbol clip(opened);
    clip.label("a1", 1).label("a2", rolled).label("a3", opened);
    const auto cabinet = [&](double shutter, double drawer) {
        return view.sprite(enlarged(apothecary(shutter, drawer), shot));
    };
    clip.add(cabinet(0, 0)).frame(1);
    clip.flipbook(2, rolled - 1, 2, [&](double share) { return cabinet(.3 + .5 * share, 0); });
    clip.add(cabinet(1, 0)).frame(rolled);
    clip.flipbook(rolled + 1, opened - 1, 8, [&](double share) { return cabinet(1, smooth(share)); });
    clip.add(cabinet(1, 1)).frame(opened);
    // The wheels stand in the bed above the drawer, turned by hand, and the button under them.
    for (int index = 0; index < 4; ++index)
        clip.add("n" + std::to_string(index + 1), dial(view, shot, index)).frame(rolled);
    const Point button = opening(shot).point(.5, .5);
    Symbol lock = faces({view.sprite(lever(false, button)), view.sprite(lever(true, button))});
    lock.touch(Rect{button.x - 50, button.y - 44, 100, 88});
    clip.add("lock1", lock).frame(rolled);
    const Rect o = opening(shot);
    addCoveredSpot(clip, rolled, {o.x, dialCentre(shot, 0).y - 54, o.width, 108});
    // The tap that rolls the shutter up.
    clip.touch(o.inset(-40)).frame(1);
    const Point knobAt = enlarged(knobOnStage(), shot);
    clip.add("obj31", view.thing(knob().scaled(2.4).at(knobAt + Point{-36, 0}),
                                 {knobAt.x - 70, knobAt.y - 50, 140, 100}))
        .frame(opened);
    return clip;
}

Symbol cabinetCloseUp() {
    const Shot shot = cabinetShot();
    const View view = closeUpView(shot);
    Symbol panel;
    panel.add(view.backdrop({roomBehind(shot, 6), enlarged(bench(), shot)}, closeAir("cabinet air")));
    panel.add("mc23", stages(shot, view));
    panel.add("slide3", clueMark(cardSketch())).at(296, 182).hidden();
    return panel;
}

const Export a23("VRN_4", "a23", cabinetCloseUp);

} // namespace
} // namespace level4::art::laboratory
