// Close-up a4: the fishing net bundled under the beam, tied off by a knotted cord. The knife saws the cord,
// the net drops in folds, its weights bump and the mesh spills open on the boards round a long rod bag.
#include "art/level4/hall/hall.h"
#include "art/level_kit/movement.h"

namespace level4::art::hall {
namespace {

// Sounds: the cord parts on frame 4; the weights bump from frame 11 to 81.
constexpr int cut = 4, falls = 11, lands = 26, spilled = 82, stage2 = 85;

Shot netShot() {
    const Rect r = netOnStage();
    return {{r.centre().x, (r.y + camera({0, 0, netBeamZ}).y) / 2 + 10}, 1.5};
}

Point floorUnderNet() {
    return camera({netX, 0, netBeamZ});
}

/// The net lying on the boards, spread by a share: a heap that slumps and opens out into loose folds.
Node netOnFloor(double spread) {
    const Point c = floorUnderNet();
    const double w = 50 + 90 * spread, h = 16 + 16 * spread;
    Random random("net heap");
    std::vector<Point> edge;
    for (int a = 0; a < 360; a += 30)
        edge.push_back(c + polar({w * random.between(.85, 1.1), h * random.between(.8, 1.1)}, a));
    const Path outline = polygon(edge);
    Node heap{fill(outline, radial({{0, "#5a4430"}, {.7, "#3a2a1a"}, {1, "#1e140c"}}, {.centre = {.45, .35}}))
                  .filtered(castShadow({.offset = {8, 3}, .softness = 4, .strength = .5}))};
    for (int i = 0; i < 5; ++i) {
        const Point a = c + Point{random.spread(w * .7), random.spread(h * .5)};
        heap +=
            line(Path(a).curveTo(a + Point{w * .2, -h * .4}, a + Point{w * .4, 0}), "#2a2016", 3).opacity(.6);
        heap += line(Path(a + Point{0, -2}).curveTo(a + Point{w * .2, -h * .4 - 2}, a + Point{w * .4, -2}),
                     "#8a7a56", 1)
                    .opacity(.7);
    }
    heap += netMesh(outline, {c.x - w, c.y - h, 2 * w, 2 * h}, 4.5, "#1a120a");
    heap += netMesh(outline, {c.x - w + 2, c.y - h, 2 * w, 2 * h}, 9, "#8a7048").opacity(.4);
    for (int i = 0; i < 8; ++i) {
        const Point p = c + polar({w * .92, h * .85}, i * 45.0 + 10);
        heap += i % 2 ? dot(p, 2.4, ball("#5a5a62"))
                      : oval(p, {4.6, 3}, radial({{0, "#e0a860"}, {.7, "#a8682e"}, {1, "#5a3418"}}));
    }
    return heap;
}

Node rodBagOnFloor() {
    return rodBag().scaled(camera.focalLength / netBeamZ * .9).rotated(-6).at(floorUnderNet() + Point{4, -4});
}

Node cordAndNet(double drop, double tilt, bool cutThrough) {
    const Point beam = camera({netX, ceilingY - 26, netBeamZ});
    Node drawn;
    if (!cutThrough)
        drawn += line(segment(beam, netOnStage().point(.5, .05)), "#6a5a3a", 2.4);
    else
        drawn += line(segment(beam, beam + Point{1, 12}), "#6a5a3a", 2.4);
    const Point pivot = netOnStage().point(.5, 0);
    drawn += hangingNet().at(-pivot.x, -pivot.y).rotated(tilt).at(pivot + Point{0, drop});
    return drawn;
}

Node knifeSawing(double stroke) {
    const Point knot = netOnStage().point(.5, .1);
    return knife().scaled(2.2).rotated(-20).at(knot + Point{-14 + 8 * stroke, 2});
}

Symbol stages(const View& view, const Shot& shot) {
    Symbol clip(stage2);
    clip.label("a1", 1).label("a2", stage2);
    clip.add(view.sprite(enlarged(cordAndNet(0, 0, false), shot))).frame(1);
    clip.flipbook(2, cut, 3, [&](double share) {
        return view.sprite(enlarged(Node{cordAndNet(0, 0, false), knifeSawing(sine(share * 540))}, shot));
    });
    clip.flipbook(cut + 1, falls - 1, 3, [&](double share) {
        return view.sprite(enlarged(Node{cordAndNet(0, 0, false), knifeSawing(sine(share * 360))}, shot));
    });
    // The cord parts: the bundle falls, tipping, and hits the boards.
    const double fall = floorUnderNet().y - netOnStage().bottom();
    clip.flipbook(falls, lands - 1, 6, [&](double share) {
        return view.sprite(enlarged(cordAndNet(fall * share * share, 30 * share, true), shot));
    });
    // It slumps and spreads, the weights knocking on the boards.
    clip.flipbook(lands, spilled, 10, [&](double share) {
        return view.sprite(enlarged(
            Node{cordAndNet(0, 0, true).clipped(Path(Rect{0, 0, 1280, netOnStage().y + 14})),
                 netOnFloor(smooth(share)), share > .6 ? rodBagOnFloor().opacity((share - .6) / .4) : Node{}},
            shot));
    });
    clip
        .add(view.sprite(enlarged(
            Node{cordAndNet(0, 0, true).clipped(Path(Rect{0, 0, 1280, netOnStage().y + 14})), netOnFloor(1)},
            shot)))
        .frames(spilled + 1, stage2);
    const Point bag = enlarged(floorUnderNet(), shot);
    clip.add("obj5", view.thing(enlarged(rodBagOnFloor(), shot), {bag.x - 170, bag.y - 70, 340, 120}))
        .frame(stage2);
    const Point knot = enlarged(netOnStage().point(.5, .12), shot);
    addLockedSpot(clip, 1, {knot.x - 70, knot.y - 70, 140, 140}, knot);
    return clip;
}

Symbol netCloseUp() {
    const Shot shot = netShot();
    const View view = closeUpView(shot);
    Symbol panel;
    panel.add(view.backdrop({hallBehind(shot, 4), enlarged(beams(), shot)}, closeAir("net air")));
    panel.add("mc4", stages(view, shot));
    return panel;
}

const Export a4("VRN_4", "a4", netCloseUp);

} // namespace
} // namespace level4::art::hall
