// Close-up a3: the writing desk's drawer, swollen with damp. A tap: it sticks, then jerks free and slides
// out on a folding knife among pencils, the knife's tip lying over the drawer's front edge.
#include "art/level4/hall/hall.h"
#include "art/level_kit/movement.h"

namespace level4::art::hall {
namespace {

// Sounds: the drawer sticks on frame 10 and jerks free on frame 24.
constexpr int sticks = 10, jerks = 24, out = 32;
constexpr double fullyOut = 18;
constexpr double drawerTop = deskBox.top - 6, drawerBottom = deskBox.top - 20;

Shot drawerShot() {
    return {drawerOnStage().centre() + Point{0, -6}, 8};
}

/// The open drawer's inside, drawn on the level of its bottom: pencils, a ruler, shavings.
Node drawerInside(double pulled) {
    const double front = deskBox.front + 2 - pulled, back = deskBox.front + 2;
    // Heaped up to the brim: they show over the front's top edge.
    const Plane bottom = camera.level(drawerTop - .5);
    Node inside{fill(bottom(Path(Rect{-128, front + 1, 66, back - front - 1})), "#2a1a0e")};
    Random random("pencils");
    for (int i = 0; i < 5; ++i) {
        const double z = front + 3 + i * 2.4, x = -124 + random.between(0, 10);
        inside += line(bottom(segment({x, z}, {x + random.between(12, 18), z + random.spread(1)})),
                       i % 2 ? Colour("#c8a030") : Colour("#3a6a4a"), 1.6);
    }
    inside += line(bottom(segment({-84, front + 3}, {-66, front + 9})), "#d8c8a0", 2.2);
    return inside;
}

Node knifeInDrawer() {
    return knife().scaled(1.1).rotated(-8).at(
        camera.at({-96, drawerTop + .6, deskBox.front - 4 - fullyOut * .2}));
}

Node knifeTip() {
    // The blade's point resting on the drawer front's top edge.
    const Point at = camera({-83, drawerTop + .4, deskBox.front + 2 - fullyOut});
    return fill(Path("M0 -1 L3.6 0 L0 1Z"), metal("#d0d8dc", downwards))
        .scaled(camera.focalLength / (deskBox.front - fullyOut))
        .at(at);
}

Node deskAt(double pulled) {
    return {desk(pulled), pulled > 1 ? drawerInside(pulled) : Node{}};
}

Symbol stages(const View& view, const Shot& shot) {
    Symbol clip(out);
    clip.label("a1", 1).label("a2", out);
    clip.add(view.sprite(enlarged(deskAt(0), shot))).frame(1);
    // Tugged, it gives a finger's width and sticks; tugged again it jerks free and runs out.
    clip.flipbook(2, jerks - 1, 6, [&](double share) {
        return view.sprite(
            enlarged(deskAt(1.5 * sine(std::min(1.0, share * 1.4) * 180) + share * 1.2), shot));
    });
    clip.flipbook(jerks, out - 1, 5, [&](double share) {
        return view.sprite(enlarged(deskAt(3 + (fullyOut - 3) * smooth(share)), shot));
    });
    clip.add(view.sprite(enlarged(deskAt(fullyOut), shot))).frame(out);
    const Point knifeAt = enlarged(camera({-96, drawerTop + 1, deskBox.front - 4}), shot);
    clip.add("obj4", view.thing(enlarged(knifeInDrawer(), shot), {knifeAt.x - 110, knifeAt.y - 60, 220, 120}))
        .frame(out);
    clip.add("d1", view.sprite(enlarged(knifeTip(), shot))).frame(out).passive();
    clip.touch(enlarged(drawerOnStage(), shot)).frame(1);
    return clip;
}

Symbol drawerCloseUp() {
    const Shot shot = drawerShot();
    const View view = closeUpView(shot);
    Symbol panel;
    panel.add(view.backdrop({hallBehind(shot, 5)}, closeAir("drawer air")));
    panel.add("mc3", stages(view, shot));
    return panel;
}

const Export a3("VRN_4", "a3", drawerCloseUp);

} // namespace
} // namespace level4::art::hall
