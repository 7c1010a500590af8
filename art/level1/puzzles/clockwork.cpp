// The clockwork behind the bookcase (zoom51): set four sliders to the lit marks, and one of four bolts draws
// back.
#include "art/level1/clues.h"
#include "art/level1/study/secret.h"
#include "art/level_kit/emblems.h"
#include "levels/level1/answers.h"

namespace level1::art::puzzles {
namespace {

using namespace house;
using namespace level_kit;
using level_kit::Emblem;

constexpr Colour rosewood = "#7f3f24", steel = "#bcb8b0", engraving = "#3a220e", lampLight = "#58f0b0";
// The plate ends at x = 850 and the recess at x = 1130. The bolts show in the gap between them.
constexpr Rect recess{134, 104, 996, 552}, plate{250, 140, 600, 480};
constexpr int sliders = 4, notches = 3;
constexpr double notchPitch = 126, guideAt = 1004;
/// Drawing units to one of the bookcase's centimetres.
constexpr double zoom = 14;

/// Sliders are counted from 0, and notches from 1 at the top.
Point notchPlace(int slider, int notch) {
    // Slider 2 at notch 3 is at (636, 506). The middle notch lies on the plate's centre line, so
    // slider() can move its knob by one pitch up or down from there.
    return {plate.x + 134 + 126. * slider, plate.centre().y + notchPitch * (notch - 2)};
}

// Bolts are counted from 0, which puts them at 206, 328, 450 and 572. The bar, its staples and its
// lit number all take their height from here.
double boltHeight(int bolt) {
    return plate.y + 66 + 122. * bolt;
}

// The default suits the big wheels of the bed; bolt() passes a smaller scale for its pinion.
Node gear(int teeth, double scale = zoom) {
    return study::gear({{}, teeth, 0}).scaled(scale);
}

Node bedPlate() {
    Node bed = rect(recess, face("#3c2e22"));
    // Rings of radius 28 stand 42 apart, so neighbours overlap into a continuous pattern. Those
    // that cross the edge are trimmed by the clip at the end.
    for (double x : steps(recess.x, recess.right(), 3 * zoom))
        for (double y : steps(recess.y, recess.bottom(), 3 * zoom))
            bed += ovalLine({x, y}, {2 * zoom}, "#7a6238", 1.3).opacity(.5);
    const Node train{gear(11).rotated(14).at(212, 200), gear(16).rotated(4).at(160, 384),
                     gear(12).rotated(9).at(222, 566)};
    bed += train.filtered(castShadow({.offset = {7, 11}, .softness = 5, .strength = .8}));
    // Half of the blurred black line falls outside the recess and is clipped away. The half that
    // stays darkens the rim and makes the bed look sunken.
    return Node{bed, line(recess, black, 40).opacity(.7).filtered(blur(12, .1))}.clipped(recess);
}

/// The rail above, the shelf below and the two jambs, which give the buttons a calm ground.
Node woodwork() {
    Random random("clockwork case");
    // A plank is drawn at an eighth of its size and then enlarged, which coarsens its grain but
    // still fills `area`. The boards share one generator, so adding or reordering them can change
    // the look of the later ones.
    const auto board = [&](Rect area) {
        return plank(random, {0, 0, area.width / 8, area.height / 8}, rosewood).scaled(8).at(area.x, area.y);
    };
    // The rail and the shelf come after the jambs and cover their ends. The widest frame line
    // reaches 2 units into the recess, which hides the seam between wood and bed.
    Node wood{board({0, 0, recess.x, 720}),
              board({recess.right(), 0, 160, 720}),
              board({0, 0, 1280, recess.y}),
              board({0, recess.bottom(), 1280, 70}),
              rectLine(recess.inset(-5), ink, 14),
              rectLine(recess.inset(-5), tone(brass, .1), 10),
              rectLine(recess.inset(-7), tone(brass, .6), 2)};
    for (double x : {440, 840})
        wood +=
            embossed([](Colour colour) { return acanthusScroll(colour).scaled(2.6); }, tone(rosewood, .3), 2)
                .at(x, 50);
    const Node medal{
        glow({4, 6}, {60}, black, .8), dot({}, 42, face(tone(brass, .35))).stroked(tone(brass, -.6), 2),
        ovalLine({}, {36}, tone(brass, -.35), 2.4).dotted(5), level_kit::engraved(Emblem::Moon).scaled(1.2)};
    return {wood, medal.at(640, 48)};
}

/// A jewel on either side of a notch.
Node jewels(bool lit) {
    const Path cut = "M40 0 L54 -11 Q59 0 54 11Z";
    const Paint glass = lit ? radial({{0, white}, {.45, "#d0ffe8"}, {1, lampLight}}) : face("#3c3420");
    // The unlit jewel has a brass edge, set slightly down and to the right, where the lit one has
    // its glow. Both use the same cut, so a lit pair from marker() exactly covers the unlit pair
    // from slot().
    return mirrored({lit ? glow({51, 0}, {34}, lampLight, .9) : fill(cut, tone(brass, .7)).at(.6, 1.6),
                     fill(cut, glass).stroked(engraving, 2)});
}

Node slot(int slider) {
    const Point top = notchPlace(slider, 1);
    // The slot runs 34 units past the first and last notch: from y = 220 to y = 540, about notches
    // at 254 and 506.
    const Rect cut{top.x - 13, top.y - 34, 26, 2 * notchPitch + 68};
    Node groove;
    for (int notch = 1; notch <= notches; ++notch)
        groove +=
            Node{line("M-40 1.6 H40", tone(brass, .7), 2), line("M-40 0 H40", engraving, 2), jewels(false)}
                .at(notchPlace(slider, notch));
    // The notch lines run straight across from -40 to 40, so they have to come first; the slot
    // then covers their middle and leaves a mark on either side.
    return {groove,
            rect(cut.inset(-3), linear({{0, tone(brass, -.6)}, {1, tone(brass, .7)}}, rightwards), 16),
            rect(cut, "#120a08", 13),
            rect({top.x - 3.5, cut.y + 2, 7, cut.height - 4}, metal(tone(steel, -.35)))};
}

Node sliderPlate() {
    Random random("slider plate");
    const Paint polish = linear({{0, tone(brass, .4)},
                                 {.3, tone(brass, -.1)},
                                 {.42, tone(brass, .2)},
                                 {.6, tone(brass, -.18)},
                                 {1, tone(brass, -.5)}},
                                {.7, 1});
    // Drawn twice below: first light and shifted down and to the right, then dark in place. The
    // light edge that still shows makes the lines look cut into the brass.
    const auto chasing = [](Colour colour) {
        return Node{rectLine(plate.inset(12), colour, 2, 8),
                    acanthusScroll(colour).scaled(2.6, 1.7).at(plate.point(.535, .085)),
                    acanthusScroll(colour).scaled(2.6, -1.7).at(plate.point(.535, .915))};
    };
    Node metalwork{
        rect(plate, polish, 14).filtered(grain({.frequency = {.01, .8}, .strength = .16, .octaves = 2})),
        rectLine(plate.inset(1.5), linear({{0, tone(brass, .8)}, {1, tone(brass, -.7)}}, {.5, 1}), 4, 14),
        scuffs(random, plate.inset(24), {.count = 70, .length = 20, .width = .9}),
        chasing(tone(brass, .6)).at(1, 1.4), chasing(tone(brass, -.6))};
    // One sign for each notch, from the top: sun at y = 254, star at 380, moon at 506. A fourth
    // notch would need a fourth sign.
    for (int notch = 1; const Emblem sign : {Emblem::Sun, Emblem::Star, Emblem::Moon})
        metalwork += level_kit::engraved(sign).scaled(.85).at(plate.x + 45, notchPlace(0, notch++).y);
    for (int slider = 0; slider < sliders; ++slider)
        metalwork += slot(slider);
    // The corners are fractions of the inset plate, so {1, 0} is its top right, at (818, 172).
    for (Point corner : {Point{0, 0}, {1, 0}, {0, 1}, {1, 1}})
        metalwork += screw(random, brass).scaled(11).at(plate.inset(32).point(corner.x, corner.y));
    return metalwork;
}

/// The guide and the keep, which lie over a bolt.
Node staples(int bolt) {
    Random random("staples");
    const auto strap = [&](double x, double width) {
        return Node{rect({x, -42, width, 84}, metal(brass, downwards), 6).stroked(ink, 1.4),
                    screw(random, brass).scaled(6).at(x + width / 2, -32),
                    screw(random, brass).scaled(6).at(x + width / 2, 32)};
    };
    // Everything is drawn about y = 0 and moved to the bolt's height at the end. The straps reach
    // 42 units up and down, well clear of the bar's 20, so their screws stay in view.
    return Node{strap(guideAt - 29, 58), strap(recess.right() - 22, 54),
                dot({guideAt, 0}, 22, ball("#3c3420")).stroked(engraving, 2),
                fill(lettering(roman(bolt + 1), 27), tone(brass, .5)).at(guideAt, 0)}
        .filtered(castShadow({.offset = {4, 6}, .softness = 3}))
        .at(0, boltHeight(bolt));
}

Symbol bolt(const View& view, int index) {
    constexpr int drawn = 10;
    constexpr double travel = 112, pinionRadius = 27;
    const double y = boltHeight(index);
    // At rest the bar runs from 780 to 1170, through the guide and the keep. Drawn back by 112 it
    // ends at 1058, clear of the keep, which starts at 1108, but still in the guide. Its left end
    // stays under the slider plate throughout.
    const Node bar{
        line("M860 -22 H1050", tone(steel, -.25), 12).dashed({8, 8}).squareEnded(),
        shape("M780 -20 H1150 Q1170 -20 1170 0 Q1170 20 1150 20 H780Z", metal(steel, downwards), 1.6)};
    Symbol slide(drawn);
    slide.label("a1", 1).label("a2", drawn).stopAt(drawn);
    slide.add(view.sprite(bar.filtered(castShadow({.offset = {4, 9}, .softness = 4})).at(0, y)))
        .key(1, {})
        .key(drawn, {.x = -travel, .ease = Ease::QuadOut});
    // The pinion stands one radius above the middle line of the rack. Its x of 916 lies over the
    // rack both at rest (860 to 1050) and drawn (748 to 938), so the teeth never run out.
    const Point axle{916, y - 22 - pinionRadius};
    // Rolling 112 units on a radius of 27 takes 112 / 27 radians, or about 238 degrees. A change
    // of `travel` or `pinionRadius` needs a new angle, and both layers need the same easing, or
    // the pinion would slip on the rack.
    slide.add(view.sprite(gear(11, 5).at(axle)))
        .pivot(axle)
        .key(1, {})
        .key(drawn, {.rotation = 238, .ease = Ease::QuadOut});
    return slide;
}

/// `notch` marks where the knob belongs on each frame; code slides `knob` to it.
Symbol slider() {
    const Node knob{glow({6, 12}, {58}, black, .9), dot({}, 37, metal(steel)).stroked(ink, 1.4),
                    ovalLine({}, {33.6}, tone(steel, -.6), 5).dashed({1.4, 3.6}).squareEnded(),
                    dot({}, 28, ball("#f4e8cc")).stroked(tone(steel, -.6), 1.6),
                    glow({-9, -11}, {12, 9}, white)};
    Symbol toggle(notches);
    toggle.add("knob", Picture(knob)).passive();
    // Linear easing over three frames gives -126, 0 and 126, so the frame number is the notch
    // number. This relies on the slider being placed at notch 2.
    toggle.holder("notch").key(1, {.y = -notchPitch}).key(notches, {.y = notchPitch, .ease = Ease::Linear});
    // Tall enough for the knob at either end, whose rim reaches 163. The width of 120 stays under
    // the 126 between sliders, so neighbouring touch areas don't overlap.
    toggle.touch(Rect{-60, -190, 120, 380});
    return toggle;
}

/// A ring of light at each notch that is wanted, and one round the number of the bolt that they draw.
Symbol marker(int stage) {
    const Node target{glow({}, {80}, lampLight, .6), ovalLine({}, {42}, "#0c4030", 9).opacity(.7),
                      ovalLine({}, {42}, lampLight, 9).filtered(blur(3, .3)),
                      ovalLine({}, {42}, "#e8fff4", 3), jewels(true)};
    Symbol marks;
    // The targets are read in slider order, each a notch counted from 1, while `index` counts
    // sliders from 0.
    for (int index = 0; const int notch : toggleTargets[stage])
        marks.add(target).at(notchPlace(index++, notch));
    const Node numeral = fill(lettering(roman(stage + 1), 27), "#f0fff8");
    // Sits exactly over the dark number disc from staples(), with the same numeral at the same
    // size, so the number seems to light up.
    marks.add(Node{glow({}, {56}, lampLight, .7), dot({}, 21, ball("#189868")), numeral})
        .at(guideAt, boltHeight(stage));
    return marks;
}

Symbol clockwork() {
    const View view{Node{rect(stage, "#2c2c44"), glow({1200, 120}, {700, 600}, "#54709c", .9),
                         glow({160, 600}, {800, 620}, "#b87834", .7).screened(),
                         glow({680, 370}, {700, 460}, "#7c684c", .9).screened(), vignette(stage, .7)},
                    stage};
    Symbol lock;
    // The plate and all the staples go into one sprite, added after the bolts, so that the bars
    // slide beneath them.
    Node over = sliderPlate().filtered(castShadow({.offset = {8, 12}, .softness = 8, .strength = .8}));
    for (int index = 0; index < sliders; ++index) {
        lock.add("a" + std::to_string(index + 1), bolt(view, index)).passive();
        over += staples(index);
    }
    lock.add(view.sprite(over)).passive();
    // Only the first stage's marks show at the start. They come before the knobs, so a knob
    // resting on a wanted notch lies on top of the light.
    for (int index = 0; index < sliders; ++index) {
        const Layer marks = lock.add("b" + std::to_string(index + 1), marker(index)).passive();
        if (index > 0)
            marks.hidden();
    }
    for (int index = 0; index < sliders; ++index)
        lock.add("n" + std::to_string(index + 1), slider()).at(notchPlace(index, 2));

    Symbol screen;
    // The lock is added without an offset because its parts already use the screen's coordinates,
    // as the backdrop does.
    screen.add(view.backdrop({bedPlate(), woodwork()}));
    screen.add("puz53", lock);
    return screen;
}

const Export zoom51("VRN_1", "zoom51", clockwork);

} // namespace
} // namespace level1::art::puzzles
