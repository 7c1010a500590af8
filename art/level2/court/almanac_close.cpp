// The almanac box on the steps, close (a21): its catch lifts and the lid's shutter slides back off five
// moon dials; once they read the almanac card the lid swings up on the velvet and the heron medallion.
#include "art/level2/clues.h"
#include "art/level2/court/court.h"
#include "art/level2/items/items.h"
#include "art/level_kit/movement.h"
#include "art/level_kit/widgets.h"
#include "levels/level2/answers.h"

namespace level2::art::court {
namespace {

// Frames: the shutter slides back after the tap, the lid swings up once the dials are set.
constexpr int uncovered = 8, opened = 20;
constexpr double zoom = 6.3;
/// The box's own measures, as the room draws it, to the court's stage.
const double boxScale = 675 / boxFoot.z * 1.8;
constexpr double dialPitch = 7.6, dialY = -22.4, dialRadius = 2.3, squash = .58;

constexpr Colour moonLit = "#f4ecd0", moonDark = "#1a1c2e", patina = "#6ab49a";

Shot boxShot() {
    return {camera(boxFoot) + Point{0, -20 * boxScale}, zoom};
}

/// A box measure to the close-up.
Point seen(Point onBox) {
    return enlarged(camera(boxFoot) + onBox * boxScale, boxShot());
}

Node onBox(const Node& drawing) {
    return drawing.scaled(boxScale * zoom).at(seen({0, 0}));
}

double dialX(int index) {
    return (index - 2) * dialPitch;
}

// ---- The dials

/// A dial sunk in the lid, its moon under a glass; the knurled ring that turns it carries a notch, which
/// moves on a sixth at each press.
Node dial(int phase) {
    Random random("moon dial " + std::to_string(phase));
    Path knurls;
    for (double a = 0; a < 360; a += 12)
        knurls += segment(polar({dialRadius + .35}, a), polar({dialRadius + .95}, a));
    const double notch = 60.0 * (phase - 1) - 90;
    const Node face{
        dot({.15, .25}, dialRadius + 1.2, "#140c10").opacity(.6),
        dot({}, dialRadius + 1.1, metal(tone(bronze, .15), downwards)),
        line(knurls, tone(bronze, -.5), .16),
        dot(polar({dialRadius + .7}, notch), .32, moonLit),
        dot({}, dialRadius + .15, "#2a1c10"),
        dot({}, dialRadius, moonDark),
        moonPhase(phase, dialRadius * .86, moonLit, moonDark),
        // The glass: a cold sky reflection across its top.
        fill(Path("M-2.2 -1.2 C-1 -2.4 1 -2.4 2.2 -1.2 C1 -1.8 -1 -1.8 -2.2 -1.2Z"), white).opacity(.35),
    };
    return face.scaled(1, squash);
}

/// A dial to press: each press turns it on to its next phase.
Symbol dialToPress(int index, const View& view) {
    Symbol dialSymbol(moonPhases);
    for (int phase = 1; phase <= moonPhases; ++phase)
        dialSymbol.add(view.sprite(onBox(dial(phase).at(dialX(index), dialY)))).frame(phase);
    const Point middle = seen({dialX(index), dialY});
    dialSymbol.touch(Rect{middle.x - 44, middle.y - 55, 88, 110});
    return dialSymbol;
}

// ---- The box

/// Cast bronze gone green where rain stood, with the court's rope moulding round the lid and a carp and a
/// frog in relief on the front.
Node body() {
    Random random("almanac body");
    const Rect front{-22, -16, 44, 16};
    Node stains;
    for (int i = 0; i < 9; ++i) {
        const double x = random.between(-21, 20);
        const double w = random.between(.4, 1.1), h = random.between(3, 10);
        stains += fill(
            Path(polygon({{x, -15.5}, {x + w, -15.5}, {x + w * .6, -15.5 + h}, {x + w * .3, -15.5 + h}})),
            linear({{0, patina, random.between(.3, .6)}, {1, patina, 0}}, downwards));
    }
    // Green where rain stood along the foot: blotches, thickest low down.
    Node patches;
    for (int i = 0; i < 18; ++i)
        patches += oval({random.between(-22, 22), random.between(-3.5, 0)},
                        {random.between(1, 3.5), random.between(.4, 1.4)},
                        mix("#5a9a80", "#2e5a4a", random.between(0, .6)))
                       .opacity(random.between(.2, .45));
    return {// The last sun throws the box's shadow east along the step.
            fill(polygon({{-22, 0}, {22, 0}, {40, -4}, {36, -9}, {20, -9}}), "#1a1410")
                .opacity(.75)
                .filtered(blur(1.2)),
            // Where it sits on the step no light gets under it.
            rect({-23.5, -.4, 47.5, 1.8}, linear({{0, "#0c0a08", .85}, {1, "#0c0a08", 0}}, downwards))
                .filtered(blur(.3)),
            contactShadow(Radii{27, 4}).at(2, 0),
            rect(front, metal(bronze, downwards), 1.2)
                .filtered(grain({.frequency = {1.6}, .strength = .13, .octaves = 2})),
            // Years of rain have turned the whole cast green; only the rubbed places still show bronze.
            rect(front, linear({{0, "#4a8a72", .3}, {.55, "#3e7a64", .55}, {1, "#2e5a4a", .85}}, downwards))
                .filtered(grain({.frequency = {.9}, .strength = .35, .octaves = 2})),
            Node{patches}.clipped(Path(front)).filtered(blur(.3)),
            rect({-22, -4, 44, 4}, linear({{0, patina, 0}, {1, patina, .4}}, downwards)),
            Node{stains}.filtered(blur(.35)),
            // The low sun from the west warms its left, and the east end turns from it into shade.
            rect(front, linear({{0, "#ffb070", .22}, {.3, "#ffb070", 0}}, rightwards)).screened(),
            rect(front, linear({{.45, "#14100c", 0}, {1, "#14100c", .5}}, rightwards)),
            scuffs(random, front.inset(1), {.count = 40, .length = 1.4, .width = .06}),
            creatureRelief(Creature::Carp, "#d8a850", .11).at(-13, -8.5),
            creatureRelief(Creature::Frog, "#c89840", .11).at(13, -8.5),
            line("M-21.6 -.6 H21.6", "#e8c070", .3).opacity(.6),
            rope({{-22, -15.6}, {22, -15.6}}, .9, tone(bronze, .2)),
            line("M-22 -15.9 H22", lastLight, .35).opacity(.7),
            // The keyless catch plate, rubbed bright.
            rect({-3, -12, 6, 6}, metal(tone(brass, .1)), .8), rect({-1, -10.5, 2, 3}, "#1a1008", .4)};
}

Path lidTop() {
    return polygon({{-23, -18}, {23, -18}, {20.5, -27}, {-20.5, -27}});
}

Node lidShut() {
    Random random("almanac lid");
    return {
        rect({-23, -18, 46, 2.6}, metal(tone(bronze, .1), downwards), .8),
        fill(lidTop(), linear({{0, tone(bronze, -.25)}, {1, tone(bronze, .2)}}, downwards))
            .filtered(grain({.frequency = {1.6}, .strength = .2, .octaves = 2})),
        fill(lidTop(), linear({{0, "#ffb070", .3}, {.3, "#ffb070", 0}}, rightwards)).screened(),
        fill(lidTop(), linear({{.5, "#14100c", 0}, {1, "#14100c", .4}}, rightwards)),
        fill(lidTop(), linear({{0, "#4a8a72", .55}, {.5, "#4a8a72", .25}, {1, "#4a8a72", .5}}, rightwards))
            .filtered(grain({.frequency = {.9}, .strength = .35, .octaves = 2})),
        scuffs(random, {-20, -26.5, 40, 8}, {.count = 30, .length = 1.2, .width = .05}),
        rope({{-20.4, -26.6}, {20.4, -26.6}}, .7, tone(bronze, .1)),
        line(lidTop(), tone(bronze, -.5), .25)};
}

/// The sunk panel for the dials, with the shutter slid back by a share of its travel.
Node dialBed(double shutterBack, double catchUp) {
    const Path bed = polygon({{-20.2, -19.4}, {20.2, -19.4}, {18.6, -25.6}, {-18.6, -25.6}});
    const double back = shutterBack * 6.4;
    const Path shutter = polygon(
        {{-20.2, -19.4 - back}, {20.2, -19.4 - back}, {18.6, -25.6 - back * .1}, {-18.6, -25.6 - back * .1}});
    Path ribs;
    for (double y : steps(-24.8, -19.8, .9))
        ribs += segment({-18.5, y - back * (y + 25.6) / 6.2}, {18.5, y - back * (y + 25.6) / 6.2});
    // Cast bronze slats gone green, dull with weather, lit along their top edges.
    const Node slide{
        fill(shutter,
             linear({{0, tone(verdigris, -.35)}, {.5, tone(verdigris, -.15)}, {1, tone(verdigris, -.45)}},
                    downwards))
            .filtered(grain({.frequency = {1.6}, .strength = .2, .octaves = 2})),
        fill(shutter, linear({{0, "#ffb070", .25}, {.35, "#ffb070", 0}}, rightwards)).screened(),
        line(ribs, tone(verdigris, -.7), .16), line(ribs, tone(verdigris, .3), .06).at(0, -.14),
        // The catch, a brass tongue at the shutter's front edge, lifting on its pin.
        rect({-2, -20.2 - back - catchUp, 4, 1.8 + catchUp * .4}, metal(brass), .5)};
    return {fill(bed, "#20141a"), fill(bed, linear({{0, black, .6}, {.3, black, 0}}, downwards)),
            Node{slide}.clipped(bed)};
}

Node shutBox(double shutterBack, double catchUp, bool dials) {
    Node dialFaces;
    if (dials)
        for (int i = 0; i < 5; ++i)
            dialFaces += dial(level2::almanacDials[size_t(i)]).at(dialX(i), dialY);
    return {body(), lidShut(), dialFaces, dialBed(shutterBack, catchUp)};
}

/// The velvet tray inside, and the lid standing up by a share of its swing.
Node openBox(double share) {
    const double angle = 105 * share, c = cosine(angle), s = sine(angle);
    const double front = -27 + 9 * c - 21 * s, half = 23 - 2 * share;
    const Path lid = polygon({{-20.5, -27}, {20.5, -27}, {half, front}, {-half, front}});
    const bool inside = front < -27;
    Node lidFace;
    if (inside) {
        // Under the lid the keeper's almanac is engraved: the moon's month in an arc over the night sky.
        Random random("lid stars");
        const double rise = (-27 - front) / 21;
        Node engraving;
        for (int phase = 1; phase <= moonPhases; ++phase) {
            const Point at{-15 + (phase - 1) * 6., -27 - rise * (6 + 5 * sine(30.0 * phase))};
            engraving += Node{ovalLine({}, {1.5}, tone(bronze, .35), .18),
                              moonPhase(phase, 1.35, tone(bronze, .4), tone(bronze, -.5))}
                             .scaled(1, rise)
                             .at(at);
        }
        for (int i = 0; i < 24; ++i)
            engraving +=
                dot({random.between(-18, 18), -27 - rise * random.between(2, 19)}, .18, tone(bronze, .45));
        lidFace = Node{fill(lid, linear({{0, tone(bronze, -.15)}, {1, tone(bronze, -.45)}}, downwards)),
                       engraving.opacity(std::min(1.0, rise * 1.5)),
                       rope({{-19, front + 1}, {19, front + 1}}, .8, tone(bronze, -.1)),
                       line(lid, tone(bronze, -.6), .25)};
    } else
        lidFace = Node{fill(lid, linear({{0, tone(bronze, -.25)}, {1, tone(bronze, .2)}}, downwards)),
                       line(lid, tone(bronze, -.5), .25)};
    const Node tray{fill(lidTop(), "#4a1022"),
                    fill(polygon({{-21, -19.2}, {21, -19.2}, {19, -25.8}, {-19, -25.8}}),
                         radial({{0, "#7a2038"}, {1, "#3a0a18"}}))
                        .filtered(grain({.frequency = {3}, .strength = .18, .octaves = 2})),
                    fill(lidTop(), linear({{0, black, .6}, {.4, black, 0}}, downwards)),
                    rect({-23, -18, 46, 2.6}, metal(tone(bronze, .1), downwards), .8)};
    // The raised lid takes the sun on its west end and the grain of its casting.
    lidFace =
        Node{lidFace, fill(lid, linear({{0, "#ffb070", .25}, {.3, "#ffb070", 0}}, rightwards)).screened(),
             fill(lid, linear({{.5, "#14100c", 0}, {1, "#14100c", .4}}, rightwards))};
    // While the lid still lies low it hides the tray behind it.
    return {body(), tray, lidFace.filtered(castShadow({.offset = {0, 1}, .softness = .8, .strength = .5}))};
}

Node medallion() {
    return items::medallion(1)
        .scaled(.11, .11 * squash * 1.2)
        .filtered(castShadow({.offset = {.3, .5}, .softness = .4, .strength = .7}));
}

// ---- The close-up

/// The step the box stands on, sharp with the box: worn lavender stone, a joint, grit and a dry leaf, its
/// front arris chipped.
Node step() {
    Random random("almanac step");
    const double foot = seen({0, 0}).y, top = foot - 70, edge = foot + 90;
    const Rect c = closeUp;
    Node grit;
    for (int i = 0; i < 160; ++i)
        grit += dot({random.between(c.x, c.right()), random.between(top, edge)}, random.between(.8, 2.2),
                    random.chance(.5) ? Colour("#4a3c34") : Colour("#dccfbe"));
    Node chips;
    for (int i = 0; i < 14; ++i) {
        const double x = random.between(c.x, c.right()), w = random.between(8, 30);
        chips += fill(polygon({{x, edge}, {x + w, edge}, {x + w * .6, edge + random.between(4, 10)}}),
                      tone(lavenderStone, -.45));
    }
    const Path leaf("M0 0 C14 -10 34 -8 46 0 C34 8 14 10 0 0Z");
    return {rect({c.x - 10, top, c.width + 20, edge - top},
                 linear({{0, tone(lavenderStone, -.2)}, {1, tone(lavenderStone, -.05)}}, downwards))
                .filtered(grain({.frequency = {.05, .2}, .strength = .3, .octaves = 3})),
            rect({c.x - 10, edge, c.width + 20, c.bottom() - edge + 10},
                 linear({{0, tone(lavenderStone, -.4)}, {1, tone(lavenderStone, -.6)}}, downwards)),
            line(segment({c.x - 10, edge}, {c.right() + 10, edge}), tone(lavenderStone, .3), 2).opacity(.7),
            line(segment({c.x + 150, top}, {c.x + 120, edge}), "#3a3028", 1.5).opacity(.6),
            Node{grit}.opacity(.6),
            chips,
            fill(leaf, linear({{0, "#7a4a22"}, {1, "#c89048"}}))
                .rotated(-18)
                .scaled(1.4)
                .at(c.x + 690, foot + 40)};
}

Node clue() {
    Node moons;
    for (int i = 0; i < 5; ++i)
        moons += Node{dot({}, 30, ink), moonPhase(level2::almanacDials[size_t(i)], 27, "#f0e4c0", ink)}.at(
            (i - 2) * 76, 0);
    return moons;
}

Symbol almanacCloseUp() {
    const Shot s = boxShot();
    const View view = closeUpView(s);
    Symbol stages(opened);
    stages.label("a1", 1).label("a2", uncovered).label("a3", opened);
    stages.add(view.backdrop({courtBehind(s, 5), step()}, enlarged(air(), s)));
    stages.add(view.sprite(onBox(shutBox(0, 0, false)))).frame(1);
    stages.flipbook(2, uncovered - 1, 6, [&](double share) {
        const double lift = std::min(1.0, share * 4);
        return view.sprite(onBox(shutBox(smooth(std::max(0.0, share * 1.25 - .25)), lift, false)));
    });
    stages.add(view.sprite(onBox({body(), lidShut(), dialBed(1, 1)}))).frame(uncovered);
    for (int i = 0; i < 5; ++i)
        stages.add("n" + std::to_string(i + 1), dialToPress(i, view)).frame(uncovered);
    const Point left = seen({dialX(0), dialY}), right = seen({dialX(4), dialY});
    level_kit::addCoveredSpot(stages, uncovered, {left.x - 60, left.y - 70, right.x - left.x + 120, 140});
    stages.flipbook(uncovered + 1, opened - 1, 8,
                    [&](double share) { return view.sprite(onBox(openBox(smooth(share)))); });
    stages.add(view.sprite(onBox(openBox(1)))).frame(opened);
    const Point velvet = seen({0, -22.5});
    stages
        .add("obj21",
             view.thing(onBox(medallion().at(0, -22.5)), Rect{velvet.x - 90, velvet.y - 60, 180, 120}))
        .frame(opened);
    const Point a = seen({-23, -28}), b = seen({23, 0});
    stages.touch(Rect{a.x, a.y, b.x - a.x, b.y - a.y}).frame(1);

    Symbol panel;
    panel.addFill(closeUp, "#2a2030");
    panel.add("mc21", stages);
    panel.add("cle4", level_kit::clueMark(clue())).at(closeUp.x + 130, closeUp.y + 95).hidden();
    return panel;
}

const Export a21("VRN_2", "a21", almanacCloseUp);

} // namespace

Node moonPhase(int phase, double radius, Colour lit, Colour dark) {
    const Paint glowing = radial({{0, lit}, {1, tone(lit, -.2)}});
    const Path disc = Path(ring({}, {radius}));
    // Crescents and quarters: the lit half, eaten into by the dark limb's ellipse.
    const auto half = [&](double side) {
        return fill(Path(Rect{side > 0 ? 0 : -radius, -radius, radius, 2 * radius}), glowing).clipped(disc);
    };
    const auto bite = [&](double side) {
        return Node{half(side), oval({}, {radius * .62, radius}, dark)}.clipped(disc);
    };
    switch (phase) {
    case 1:
        return {};
    case 2:
        return bite(1);
    case 3:
        return half(1);
    case 4:
        return oval({}, {radius}, glowing);
    case 5:
        return half(-1);
    default:
        return bite(-1);
    }
}

} // namespace level2::art::court

namespace level2::art {

kit::Node almanacClue() {
    return court::clue();
}

} // namespace level2::art
