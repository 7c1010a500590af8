// The strongbox close (a31): a tap and the iron hatch swings down on its chain-link hinges; behind it four
// star windows, each turned by the knob under it, and the handle that tries the code; the right patterns
// and the door swings open on a casket with a mosaic lid.
#include "art/level4/vault/vault.h"
#include "art/level_kit/movement.h"
#include "art/level_kit/widgets.h"
#include "levels/level4/answers.h"

namespace level4::art::vault {
namespace {

// The hatch is down before frame 5, where the door starts to swing (the cub sound); no label there.
constexpr int uncovered = 4, opened = 16;
constexpr Shot shot{{1035, 330}, 3.4};
constexpr Colour iron = "#5e5a56";

Rect box() {
    return enlarged(strongboxArea, shot);
}

Rect face() {
    return box().inset(36);
}

Point windowAt(int index) {
    const Rect f = face();
    return f.point(.17 + index * .22, .36);
}

Point knobAt(int index) {
    return windowAt(index) + Point{0, 104};
}

Point handleAt() {
    return face().point(.62, .86);
}

Node rivets(Rect area, double pitch, double radius) {
    Node drawn;
    for (double x = area.x + pitch / 2; x < area.right(); x += pitch)
        for (double y : {area.y, area.bottom()})
            drawn += dot({x, y}, radius, metal("#b4b8c0", {.7, .7}));
    for (double y = area.y + pitch; y < area.bottom() - pitch / 2; y += pitch)
        for (double x : {area.x, area.right()})
            drawn += dot({x, y}, radius, metal("#b4b8c0", {.7, .7}));
    return drawn;
}

/// The iron frame set in the wall between dressed granite jambs, and the dark inside once the door swings.
Node carcass() {
    const Rect b = box();
    Random random("strongbox surround");
    Node surround;
    const Rect stones[] = {{b.x - 90, b.y - 100, b.width + 180, 86},
                           {b.x - 90, b.y - 14, 76, b.height + 28},
                           {b.right() + 14, b.y - 14, 76, b.height + 28},
                           {b.x - 110, b.bottom() + 14, b.width + 220, 70}};
    for (const Rect& stone : stones) {
        const double lift = random.between(-.06, .1);
        surround += rect(
            stone,
            linear({{0, tone("#4a4c56", lift + .1)}, {.6, tone("#34363e", lift)}, {1, "#16181e"}}, {.4, 1}),
            6);
        surround += line(polyline({stone.point(0, 1), stone.point(0, 0), stone.point(1, 0)}), "#b4b2b4", 2.5)
                        .opacity(.55);
        surround += line(polyline({stone.point(1, 0), stone.point(1, 1), stone.point(0, 1)}), "#050608", 3);
    }
    // Water runs off the lintel and shines along the sill's edge.
    Node wet{
        line(segment(stones[3].point(0, 0) + Point{0, 2}, stones[3].point(1, 0) + Point{0, 2}), seepShine, 3)
            .opacity(.45)};
    for (const double share : {.15, .32, .78})
        wet += rect({stones[0].x + stones[0].width * share, stones[0].bottom() - 4, 5, b.height * .5},
                    linear({{0, seepShine, .45}, {1, seepShine, 0}}), 2);
    return Node{
        Node{surround}.filtered(grain({.frequency = {.35}, .strength = .3, .octaves = 2})),
        Node{wet}.filtered(blur(1.5)).screened(),
        rect(b.inset(-14), "#060709").filtered(blur(6)),
        rect(b, metal("#4a4644", downwards)),
        rect(b, linear({{0, white, .15}, {.35, white, 0}, {.7, black, 0}, {1, black, .5}}, rightwards)),
        rectLine(b.inset(26), "#141416", 4),
        rivets(b.inset(14), 44, 5),
        rect(face().inset(-4), "#08080a"),
        rect(face(), radial({{0, "#1a1820"}, {1, "#050506"}}))};
}

/// The door behind the hatch: swung by `share` on its left edge.
Node door(double share) {
    const Rect f = face();
    const double w = f.width * cosine(share * 105);
    Node drawn{rect({f.x, f.y, std::max(3.0, w), f.height},
                    linear({{0, "#7e7872"}, {.5, iron}, {1, "#34322e"}}, rightwards))};
    if (share == 0) {
        drawn += rect(f, linear({{0, white, .12}, {.4, white, 0}, {1, black, .35}}, {.8, .6}));
        drawn += rectLine(f.inset(10), "#2a2c32", 3);
        // The windows' brass bezels, sunk into the door.
        for (int i = 0; i < 4; ++i) {
            const Point at = windowAt(i);
            drawn += rect({at.x - 46, at.y - 40, 92, 80}, "#0a0a10", 6);
            drawn += rectLine({at.x - 46, at.y - 40, 92, 80}, metal("#c8a050", {.7, .7}), 5, 6);
            drawn += chainLinks({at + Point{-36, 56}, at + Point{36, 56}}, 14, "#8a8e96", true);
        }
    } else {
        // Seen edge-on as it swings, its thickness shows.
        drawn += rect({f.x + w - 2, f.y, 18 * sine(share * 105), f.height}, "#24262a");
    }
    return drawn.filtered(grain({.frequency = {1}, .strength = .2}));
}

/// The hatch hinged at its foot: 0 standing shut over the face, 1 hanging down towards the eye.
Node hatch(double share) {
    const Rect f = face().inset(-14);
    const double fold = cosine(share * 175);
    const double h = f.height * fold;
    const bool standing = h >= 0;
    const Rect leaf = standing ? Rect{f.x, f.bottom() - h, f.width, std::max(2.0, h)}
                               : Rect{f.x - 10, f.bottom(), f.width + 20, -h * .35};
    Node drawn{
        rect(leaf, linear({{0, standing ? "#8a847e" : "#3a3836"}, {1, standing ? "#4e4a46" : "#1e1c1c"}})),
        rect(leaf, linear({{0, white, .2}, {.4, white, 0}, {.7, black, 0}, {1, black, .45}}, rightwards)),
        rectLine(leaf, "#141416", 3)};
    if (h > 60) {
        // A raised border, two riveted straps across and the drop ring to pull it down by.
        drawn += rectLine(leaf.inset(12), "#b0aaa4", 2).opacity(.45);
        drawn += rectLine(leaf.inset(14), "#1a1818", 2.5);
        for (double at : {.26, .74}) {
            const Rect strap{leaf.x + 4, leaf.y + leaf.height * at - 18, leaf.width - 8, 36};
            drawn += Node{rect(strap, linear({{0, "#9a948c"}, {.5, "#66605a"}, {1, "#2e2c2a"}}), 3),
                          line(segment(strap.point(0, 1), strap.point(1, 1)), black, 3).opacity(.6)};
            for (double x = strap.x + 24; x < strap.right() - 10; x += 56)
                drawn += dot({x, strap.y + 18}, 6, metal("#b4aea8", {.7, .7}));
            // Rust weeps from the rivets.
            for (double x = strap.x + 80; x < strap.right() - 10; x += 168)
                drawn +=
                    rect({x - 4, strap.bottom(), 8, 60}, linear({{0, "#8a4a24", .55}, {1, "#8a4a24", 0}}), 3);
        }
        Random random("hatch scratches");
        Node scratches;
        for (int i = 0; i < 14; ++i) {
            const Point from = random.within(leaf.inset(30));
            scratches += line(segment(from, from + polar({random.between(14, 40)}, random.between(-30, 30))),
                              "#c8c0b8", 1)
                             .opacity(.3);
        }
        drawn += scratches;
        const Point pull = leaf.point(.5, .5);
        drawn += Node{dot(pull, 14, metal("#5a5652", {.7, .7})),
                      ovalLine(pull + Point{0, 30}, {26, 30}, metal("#b0aaa4", {.7, .7}), 8),
                      dot(pull, 5, "#1a1a1e")};
    } else if (!standing) {
        // Fallen open, its thick edge faces the eye.
        drawn += rect({leaf.x, leaf.bottom() - 10, leaf.width, 10}, "#1a1818");
    }
    // The hinges are forged as links along the foot.
    for (double x : {f.x + 40, f.right() - 160})
        drawn += chainLinks({{x, f.bottom()}, {x + 120, f.bottom()}}, 44, "#9a948c", false);
    return drawn.filtered(grain({.frequency = {.9}, .strength = .18, .octaves = 2}))
        .filtered(castShadow({.offset = {14, 10}, .softness = 8, .strength = .6}));
}

Node windowFace(int pattern) {
    return Node{rect({-42, -36, 84, 72}, radial({{0, "#24348a"}, {1, "#0c1440"}}), 4),
                starPattern(pattern, goldLeaf, .85)};
}

Node knob(bool pressed) {
    return Node{dot({4, 6}, 30, black).opacity(.5).filtered(blur(4)),
                dot({}, 28, metal(pressed ? "#6a6e76" : "#8a8e96", {.7, .7})),
                ovalLine({}, {22}, "#2a2c30", 2), line(segment({0, -20}, {0, -6}), "#1a1a1e", 4)};
}

Node handle(bool turned) {
    // A T of iron on a boss: level when shut, turned upright when the code is right.
    const Node arm{rect({-120, -11, 120, 22}, linear({{0, "#c0c4cc"}, {.5, "#8a8e96"}, {1, "#3a3c42"}}), 5),
                   dot({-120, 0}, 20, metal("#b0b4bc", {.7, .7}))};
    return Node{dot({}, 34, metal("#4a4c52", {.7, .7})), arm.rotated(turned ? 90 : 0), dot({}, 10, "#1a1a1e")}
        .filtered(castShadow({.offset = {8, 6}, .softness = 4, .strength = .6}));
}

Symbol stages(const View& view) {
    Symbol clip(opened);
    clip.label("a1", 1).label("a2", uncovered).label("a3", opened);
    clip.add(view.sprite(carcass()));
    clip.add(view.sprite(door(0))).until(uncovered);
    for (int i = 0; i < 4; ++i) {
        std::vector<Picture> faces;
        for (int pattern = 1; pattern <= starPatternCount; ++pattern)
            faces.push_back(view.sprite(windowFace(pattern).at(windowAt(i))));
        clip.add("a" + std::to_string(i + 1), kit::faces(faces)).frame(uncovered);
        Symbol turner =
            kit::faces({view.sprite(knob(false).at(knobAt(i))), view.sprite(knob(true).at(knobAt(i)))});
        turner.touch(Rect{knobAt(i).x - 45, knobAt(i).y - 50, 90, 100});
        clip.add("n" + std::to_string(i + 1), turner).frame(uncovered);
    }
    Symbol button =
        kit::faces({view.sprite(handle(false).at(handleAt())), view.sprite(handle(true).at(handleAt()))});
    button.touch(Rect{handleAt().x - 140, handleAt().y - 50, 190, 100});
    clip.add("lock1", button).frame(uncovered);
    // The hatch swings down in the three frames after the tap, and rests.
    clip.add(view.sprite(hatch(0))).frame(1);
    clip.add(view.sprite(hatch(.4))).frame(2);
    clip.add(view.sprite(hatch(.8))).frame(3);
    clip.add(view.sprite(hatch(1))).from(uncovered);
    clip.flipbook(uncovered + 1, opened - 1, 8,
                  [&](double share) { return view.sprite(door(smooth(share))); });
    const Point casketAt = face().point(.5, .62);
    clip.add("obj39",
             view.thing(casket().scaled(3.4).at(casketAt), {casketAt.x - 170, casketAt.y - 140, 340, 220}))
        .frame(opened);
    clip.add(view.sprite(door(1))).frame(opened);
    clip.touch(box()).frame(1);
    const Rect covered{windowAt(0).x - 60, windowAt(0).y - 60, windowAt(3).x - windowAt(0).x + 120, 230};
    addCoveredSpot(clip, uncovered, covered);
    return clip;
}

/// The clue as the player copies it down: the four framed patterns over the arch, in their row.
Node ceilingRow() {
    Node row;
    for (int i = 0; i < 4; ++i)
        row += Node{rectLine({-40, -36, 80, 72}, ink, 2.5), starPattern(strongboxCode[i], ink, .8)}.at(
            -135 + i * 90, 0);
    return row;
}

Symbol strongboxCloseUp() {
    // The box stands far from the lantern: its light only rakes across the iron from the left.
    const View room = closeUpView(shot);
    const View view{
        Node{room.lightMap,
             glow(box().point(-.1, .4), {box().width * .9, box().height * .9}, "#c08050", .5).screened()},
        room.area};
    Symbol panel;
    panel.add(view.backdrop(vaultBehind(shot, 5), air("strongbox close air", closeUp)));
    panel.add("mc31", stages(view));
    panel.add("slide4", clueMark(ceilingRow())).at(296, 182).hidden();
    return panel;
}

const Export a31("VRN_4", "a31", strongboxCloseUp);

} // namespace
} // namespace level4::art::vault
