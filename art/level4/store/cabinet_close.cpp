// Close-up a15: the spice cabinet on the wall. A tap swings its cover up on its top hinges; under it the
// four porcelain dials wait beneath the brass button, and when they show the list's fruits the fretted doors
// swing open on two gems and a tiny winding key.
#include "art/level4/store/store.h"
#include "art/level_kit/movement.h"
#include "art/level_kit/widgets.h"

namespace level4::art::store {
namespace {

// The cover is up and resting before frame 5, which carries the doors' creak.
constexpr int covered = 1, dials = 4, swingFrom = 5, opened = 18;
constexpr double zoom = 2.7;

Shot cabinetShot() {
    return {cabinetOnStage() + Point{-6, -12}, zoom};
}

double dialUnits() {
    return dialRadius * camera.focalLength / cabinetFront * zoom;
}

Node cabinetIn(double coverUp, double doorsOpen, bool withDials = true) {
    return enlarged(spiceCabinet(coverUp, doorsOpen, withDials), cabinetShot());
}

Symbol dialClip(const View& view, int index) {
    const Point at = enlarged(dialOnStage(index), cabinetShot());
    std::vector<Picture> frames;
    for (int frame = 1; frame <= fruitCount; ++frame)
        frames.push_back(litInPlace(view, dialFace(frame, dialUnits()), at));
    Symbol dial = faces(frames);
    dial.touch(Rect{-43, -43, 86, 86});
    return dial;
}

Symbol buttonClip(const View& view) {
    const Point at = enlarged(buttonOnStage(), cabinetShot());
    const double scale = camera.focalLength / cabinetFront * zoom;
    Symbol knob = faces({litInPlace(view, button(false).scaled(scale), at),
                         litInPlace(view, button(true).scaled(scale), at)});
    knob.touch(Rect{-46, -46, 92, 92});
    return knob;
}

/// A tiny winding key: a square shank and a bow of two rounded wings like a butterfly's.
Node windingKey() {
    return {line(segment({0, 0}, {0, -9}), metal(brass, rightwards), 1.4),
            rect({-.9, -1.4, 1.8, 1.8}, metal(tone(brass, -.2))),
            fill(Path("M0 -9 C-5 -14 -7 -9 -5 -7 C-4 -6 -2 -7 0 -9 Z"), metal(brass, {1, 1})),
            fill(Path("M0 -9 C5 -14 7 -9 5 -7 C4 -6 2 -7 0 -9 Z"), metal(brass, {1, 1})),
            dot({0, -9}, 1, metal(tone(brass, .2)))};
}

Node keyLying() {
    // Laid on its side on the cabinet's floor, its bow towards the right.
    return Node{glow({1, 1}, {7, 1.6}, black, .6), windingKey().rotated(80).scaled(1, .8)}
        .scaled(1.8 * camera.focalLength / (cabinetFront + 8) * zoom)
        .at(enlarged(camera(cabinetShelf(.72, 8)), cabinetShot()));
}

Node gemLying(double across) {
    const double r = 4.4 * camera.focalLength / (cabinetFront + 8) * zoom;
    return Node{glow({r * .3, r * .7}, {r * 1.4, r * .4}, black, .6), cutGem(r).at(0, -r * .6)}.at(
        enlarged(camera(cabinetShelf(across, 8)), cabinetShot()));
}

/// The storekeeper's four ticked fruits, as the slip pinned beside the dials shows them.
Node clue() {
    Node row;
    for (int k = 0; k < 4; ++k)
        row += Node{fruit(spiceCabinetCode[k], 40), line(Path("M-16 54 L-6 64 L16 42"), ink, 5)}.at(
            -150 + k * 100, -20);
    return row;
}

Symbol stages(const View& view) {
    Symbol clip(opened);
    clip.label("a1", covered).label("a2", dials).label("a3", opened);
    clip.add(view.sprite(cabinetIn(0, 0))).frame(covered);
    const Point topLeft = enlarged(camera({cabinetLeft, cabinetTop, cabinetFront}), cabinetShot()),
                bottomRight = enlarged(camera({cabinetRight, cabinetBottom, cabinetFront}), cabinetShot());
    clip.touch(Rect{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y})
        .frame(covered);
    // The cover swings up on its top hinges and comes to rest out over the cabinet.
    clip.flipbook(covered + 1, dials - 1, 2,
                  [&](double share) { return view.sprite(cabinetIn(.3 + .55 * share, 0)); });
    clip.add(view.sprite(cabinetIn(1, 0, false))).frame(dials);
    for (int k = 0; k < 4; ++k)
        clip.add("n" + std::to_string(k + 1), dialClip(view, k))
            .at(enlarged(dialOnStage(k), cabinetShot()))
            .frame(dials);
    clip.add("lock1", buttonClip(view)).at(enlarged(buttonOnStage(), cabinetShot())).frame(dials);
    const Point first = enlarged(dialOnStage(0), cabinetShot()),
                last = enlarged(dialOnStage(3), cabinetShot());
    addCoveredSpot(clip, dials, {first.x - 60, first.y - 60, last.x - first.x + 120, 120});
    // The code is right: the doors swing wide on the cabinet's dark inside.
    clip.flipbook(swingFrom, opened - 1, 6, [&](double share) {
        return view.sprite({cabinetIn(1, smooth(share)), gemLying(.3), gemLying(.5), keyLying()});
    });
    clip.add(view.sprite(cabinetIn(1, 1))).frame(opened);
    const auto onShelf = [](double across) {
        return enlarged(camera(cabinetShelf(across, 8)), cabinetShot()) + Point{0, -14};
    };
    const double r = 4.4 * camera.focalLength / (cabinetFront + 8) * zoom;
    const auto gem = [&](double across) {
        return gleaming(view, gemLying(across),
                        enlarged(camera(cabinetShelf(across, 8)), cabinetShot()) + Point{0, -r * .6}, r,
                        around(onShelf(across), 96, 110));
    };
    clip.add("obj17b", gem(.3)).frame(opened);
    clip.add("obj17c", gem(.5)).frame(opened);
    clip.add("obj22", view.thing(keyLying(), around(onShelf(.72), 110, 110))).frame(opened);
    return clip;
}

Symbol cabinetCloseUp() {
    const Shot s = cabinetShot();
    const View view = closeUpView(s);
    Symbol panel;
    panel.add(view.backdrop({roomBehind(s, 6), enlarged(Node{walls(s.zoom), window()}, s)},
                            Node{enlarged(shaft(), s), closeAir("cabinet air")}));
    panel.add("mc15", stages(view));
    panel.add("slide1", clueMark(clue())).at(closeUp.x + 135, closeUp.y + 330).hidden();
    return panel;
}

const Export a15("VRN_4", "a15", cabinetCloseUp);

} // namespace
} // namespace level4::art::store
