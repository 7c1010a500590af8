// The puddle below the armoury's step, close (a15): a heavy bronze door ring lies half sunk in it, the grey
// sky and the dark door held in the still water round it.
#include "art/level3/gate/gate.h"

namespace level3::art::gate {
namespace {

constexpr double zoom = 6;
constexpr Radii ringSize{96, 34};

Shot ringShot() {
    return {camera(ringFoot) + Point{0, -25}, zoom};
}

Point ringMiddle() {
    return enlarged(camera(ringFoot), ringShot());
}

/// Where the step's nose lies across the window.
double stepNose() {
    return enlarged(camera({0, 0, armouryFront - stepDepth}), ringShot()).y;
}

/// The wet flags before the step, sharp: their joints, grit and the sky's sheen.
Node flagsRound() {
    Random random("ring stones");
    const Rect c = closeUp;
    const double top = stepNose();
    const Rect ground{c.x, top, c.width, c.bottom() - top};
    Node stone{rect(ground, linear({{0, "#4a545e"}, {1, "#38404a"}}))};
    // Each flag its own stone from the quarry, darker where it stays wet.
    const double joints[] = {c.x - 200, 300, 1000, c.right() + 300};
    for (int i = 0; i < 3; ++i) {
        const double a = joints[i], b = joints[i + 1];
        const Path flag =
            polygon({{a, top}, {b, top}, {b + (b - 640) * .7, c.bottom()}, {a + (a - 640) * .7, c.bottom()}});
        const Colour colour = tone(quarried(random, "#56606a"), -.2);
        stone += fill(flag, linear({{0, tone(colour, .1)}, {1, tone(colour, -.25)}}));
    }
    stone = Node{stone}.filtered(grain({.frequency = {.08, .14}, .strength = .22, .octaves = 2}));
    stone += glow({640, top + 40}, {420, 40}, paleSky, .35);
    // Joints of the flags, running towards the step.
    for (double x : {300.0, 1000.0})
        stone += line(segment({x, top}, {x + (x - 640) * .7, c.bottom()}), "#1a2028", 5).opacity(.8);
    stone += line(segment({c.x, top + 190}, {c.right(), top + 175}), "#1a2028", 5).opacity(.8);
    for (int i = 0; i < 300; ++i)
        stone += dot(random.within(ground), random.between(.8, 2.2),
                     random.chance(.6) ? Colour("#20262e") : Colour("#6a747e"));
    // Moss where the step meets the flags, in cushions of its own sizes, and grass in the joints.
    for (double x = c.x; x < c.right(); x += random.between(60, 160)) {
        const double reach = random.between(30, 120);
        for (double at = x; at < x + reach; at += random.between(5, 12)) {
            const Radii r{random.between(4, 14), random.between(2.5, 7)};
            const Colour moss = mix("#2e4424", "#7a9a50", random.between(0, 1));
            stone += Node{oval({at + 1, top + 5}, r, "#10160c").opacity(.5),
                          oval({at, top + 3 + random.spread(3)}, r,
                               radial({{0, tone(moss, .25)}, {1, tone(moss, -.25)}}))};
        }
    }
    for (const double x : {300.0, 1000.0})
        for (int i = 0; i < 18; ++i) {
            const double t = random.between(.1, .9);
            const Point foot{x + (x - 640) * .7 * t, top + (c.bottom() - top) * t};
            stone += line(Path(foot).curveTo(foot + Point{random.spread(6), -10},
                                             foot + Point{random.spread(12), -22},
                                             foot + Point{random.spread(16), -random.between(20, 40)}),
                          mix("#3e5a2a", "#a0b060", random.between(0, 1)), random.between(1.5, 2.5));
        }
    // Wet leaves fallen from the tree, stuck flat to the stone.
    for (int i = 0; i < 9; ++i) {
        const Point at{random.between(c.x + 20, c.right() - 20), random.between(top + 30, c.bottom() - 10)};
        const Colour leaf = random.chance(.5) ? Colour("#8a8a4a") : Colour("#a8843a");
        stone += fill(Path("M0 0 C12 -8 28 -8 40 0 C28 8 12 8 0 0Z"),
                      linear({{0, tone(leaf, .2)}, {1, tone(leaf, -.3)}}))
                     .rotated(random.between(0, 180))
                     .at(at);
    }
    return stone;
}

/// The step's riser: one long stone, its nose worn round and catching the sky, moss at its foot.
Node stepRiser() {
    Random random("ring step");
    const Rect c = closeUp;
    const double nose = stepNose(), top = nose - stepHeight * camera.focalLength / armouryFront * zoom;
    Node riser{
        rect({c.x, top, c.width, nose - top}, linear({{0, "#6a747e"}, {1, "#3e4650"}}))
            .filtered(grain({.frequency = {.1, .16}, .strength = .15, .octaves = 2})),
        line(segment({c.x, top + 3}, {c.right(), top + 3}), "#c8d0d8", 4).opacity(.45).filtered(blur(1)),
        line(segment({c.x + 420, top}, {c.x + 400, nose}), "#242a32", 3).opacity(.7)};
    // Darker where the rain has soaked into the stone.
    for (int i = 0; i < 5; ++i) {
        const double x = random.between(c.x, c.right()), w = random.between(20, 60);
        riser += glow({x, top + (nose - top) * .6}, {w, (nose - top) * .4}, "#1e242c", .35);
    }
    return riser;
}

Path puddleOutline() {
    const Point m = ringMiddle();
    return Path(m + Point{-400, 20})
        .curveTo(m + Point{-390, -60}, m + Point{-260, -70}, m + Point{-120, -84})
        .curveTo(m + Point{40, -100}, m + Point{180, -70}, m + Point{300, -78})
        .curveTo(m + Point{420, -80}, m + Point{400, 30}, m + Point{330, 70})
        .curveTo(m + Point{260, 110}, m + Point{120, 96}, m + Point{-40, 120})
        .curveTo(m + Point{-220, 140}, m + Point{-410, 100}, m + Point{-400, 20})
        .close();
}

/// The water: the sky's pale cloud in its middle, the door's dark shape upside down, the drops' rings.
Node puddle() {
    const Path outline = puddleOutline();
    const Point m = ringMiddle();
    Node water{fill(outline, "#5e6a78"), glow(m + Point{60, 10}, {420, 90}, "#dce2e8", .85).clipped(outline),
               rect({m.x - 300, m.y - 90, 240, 200}, linear({{0, "#140e0a", .7}, {1, "#140e0a", 0}}))
                   .filtered(blur(6))
                   .clipped(outline)};
    for (const Point& c : {m + Point{-230, 30}, m + Point{250, 50}})
        for (double r : {14.0, 30.0, 48.0})
            water += ovalLine(c, {r, r * .35}, "#f4f6f8", 1.4).opacity(.5 - r / 150).clipped(outline);
    water += line(outline, "#1a2028", 6).opacity(.3).filtered(blur(2));
    water += line(outline, "#e8ecf0", 1).opacity(.2).at(0, 2);
    return water;
}

/// The ring: its near half above the water, wet and bright along its top; the far half under it, dim and
/// bent by the surface. A lug at its back once held it to the door.
Node ring() {
    const Point m = ringMiddle();
    const Path above = Path(Rect{m.x - 200, m.y - 4, 400, 200});
    const Path under = Path(Rect{m.x - 200, m.y - 200, 400, 196});
    const Paint bronzeLit = metal(mix(bronze, "#b08440", .35), downwards);
    const Point lug = m + Point{0, -ringSize.y};
    return {
        // Under the water: green and soft, as the surface shows it.
        ovalLine(m + Point{0, -3}, {ringSize.x, ringSize.y * .92}, "#41584a", 18)
            .clipped(under)
            .filtered(blur(1.5)),
        rect({lug.x - 16, lug.y - 12, 32, 22}, "#41584a", 6).filtered(blur(1.5)),
        // In the air: the bronze tube, its shadow on the water.
        ovalLine(m + Point{8, 14}, ringSize, black, 28).opacity(.35).clipped(above).filtered(blur(5)),
        ovalLine(m, ringSize, "#2a2418", 30).clipped(above),
        ovalLine(m, ringSize, bronzeLit, 26).clipped(above),
        // Cast in twisted strands: the lit crest of each turn across the tube.
        Node{[&] {
            Node turns;
            for (double degrees = 10; degrees < 180; degrees += 9) {
                const Point at = m + polar(ringSize, degrees);
                turns += line(segment(at + Point{-4, -9}, at + Point{4, 9}), "#3a2a14", 2.4).opacity(.55);
                turns += line(segment(at + Point{-1, -9}, at + Point{7, 9}), "#f0dca0", 1.2).opacity(.45);
            }
            return turns;
        }()}
            .clipped(above),
        // Verdigris where the water has stood on it.
        ovalLine(m + Point{0, 9}, ringSize, verdigris, 8).opacity(.4).clipped(above).filtered(blur(2)),
        ovalLine(m + Point{0, -8}, {ringSize.x - 3, ringSize.y - 3}, "#f0e4b8", 3).opacity(.6).clipped(above),
        // Where it breaks the surface, a bright meniscus; a drop hangs from its lowest point.
        ovalLine(m + Point{-ringSize.x, -3}, {14, 3.5}, "#f4f6f8", 1.4).opacity(.45),
        ovalLine(m + Point{ringSize.x, -3}, {14, 3.5}, "#f4f6f8", 1.4).opacity(.45),
        dot(m + Point{0, ringSize.y + 14}, 4.5, "#e8eef4").opacity(.75)};
}

Symbol ringCloseUp() {
    const Shot s = ringShot();
    const View view = closeUpView(s);
    Symbol panel;
    // The door behind is out of focus; the step just behind the ring is not.
    const Node door = outOfFocus(enlarged(Node{armoury(), armouryDoor(1)}, s), tone(slate, -.3), 5);
    panel.add(
        view.backdrop({gardenBehind(s, 6), door, stepRiser(), flagsRound(), puddle()}, closeAir("ring air")));
    const Point m = ringMiddle();
    panel.add("obj15", view.thing(ring(), {m.x - ringSize.x - 20, m.y - ringSize.y - 24, 2 * ringSize.x + 40,
                                           2 * ringSize.y + 48}));
    return panel;
}

const Export a15("VRN_3", "a15", ringCloseUp);

} // namespace
} // namespace level3::art::gate
