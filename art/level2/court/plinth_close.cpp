// The water-carrier's plinth, close (a17): the maul cracks the lime crust and it falls away in slabs; the
// brush scrubs the last of it from the corners and the five creature sockets show.
#include "art/level2/court/court.h"
#include "art/level2/items/items.h"
#include "art/level_kit/movement.h"

namespace level2::art::court {
namespace {

// Sounds are cued on frames 10 (the blow), 54 (the slabs fall), 81, 99 and 107 (scrubbing) and 95 (a knock
// of the brush's back), so the stage labels keep clear of them.
constexpr int strike = 10, falls = 54, cracked = 60, cleaned = 115;
constexpr double zoom = 3.1;
constexpr Colour lime = "#e4e0d4";

/// The face's carved field, worked back from where its sockets lie.
Rect field() {
    const Point a = socketOnStage(0), b = socketOnStage(1), c = socketOnStage(3);
    const double width = (b.x - a.x) / .44, height = (c.y - a.y) / .44;
    return {a.x - .28 * width, a.y - .2 * height, width, height};
}

Shot plinthShot() {
    return {field().point(.5, .5) + Point{0, -6}, zoom};
}

/// The cracks that run out from where the maul strikes, grown by a share.
Node cracks(double share) {
    const Rect f = field();
    const Point blow = f.point(.5, .5);
    Random random("plinth cracks");
    Node drawn;
    for (int i = 0; i < 9; ++i) {
        std::vector<Point> course{blow};
        const double heading = i * 40 + random.spread(15);
        Point at = blow;
        const int steps = int(2 + 6 * share);
        for (int step = 0; step < steps; ++step) {
            at = at + polar({random.between(6, 12)}, heading + random.spread(30));
            course.push_back(at);
        }
        drawn += Node{line(polyline(course), "#1c1612", 2.2), line(polyline(course), lime, .8).at(1, 1)};
        // Side branches split off the longer cracks.
        if (course.size() > 3) {
            const Point fork = course[course.size() / 2];
            drawn += line(segment(fork, fork + polar({random.between(6, 14)}, heading + 50)), "#1c1612", 1.4);
        }
    }
    return drawn.clipped(Path(field().inset(4)));
}

/// A slab of the lower crust, falling by a share: it tips outwards and drops into the basin.
Node fallingSlab(int index, double share) {
    const Rect f = field();
    static constexpr double cuts[] = {0, .34, .66, 1};
    const double left = cuts[index], right = cuts[index + 1], mid = (left + right) / 2;
    Random random("slab " + std::to_string(index));
    const Path slab = ragged(random, {f.point(left, .6 + .04 * index), f.point(mid, .56 + .03 * index),
                                      f.point(right, .62 - .04 * index), f.point(right + .02, .82),
                                      f.point(right, .98), f.point(mid, 1.02), f.point(left - .02, .96)});
    const Point pivot = f.point(mid, 1);
    const double drop = share * share * 110, turn = (index - 1) * 25 * share;
    Node pits;
    for (int i = 0; i < 40; ++i)
        pits += dot(f.point(random.between(left, right), random.between(.6, 1)), random.between(.6, 1.6),
                    "#6a6050");
    // Its broken top edge shows the crust's thickness, pale and sharp.
    const Node piece{fill(slab, mix(lime, "#c8a878", .45)),
                     fill(slab, linear({{0, white, .25}, {.5, white, 0}, {1, "#6a5a40", .45}}, downwards)),
                     Node{pits}.opacity(.5).clipped(slab), line(slab, "#4a4236", 1.4)};
    return piece.filtered(castShadow({.offset = {2, 5}, .softness = 3, .strength = .7}))
        .at(-pivot.x, -pivot.y)
        .rotated(turn)
        .at(pivot + Point{0, drop});
}

/// The maul, swung from the right: raised by `lift` (1 high, 0 at the blow).
Node maul(double lift) {
    const Point blow = field().point(.52, .5);
    // Close to, its iron head is pitted and its ash handle grained.
    return items::item(24)
        .filtered(grain({.frequency = {1.2}, .strength = .18, .octaves = 2}))
        .rotated(150 + 50 * lift)
        .scaled(1.3)
        .at(blow + Point{12 + 40 * lift, 10 - 80 * lift})
        .filtered(castShadow({.offset = {6, 10}, .softness = 4, .strength = .55}));
}

/// The brush scrubbing at the corners, its stroke `at` from -1 (left) to 1.
Node scrubbing(double at, double height) {
    const Rect f = field();
    return items::wireBrush()
        .rotated(170)
        .scaled(1.2)
        .at(f.point(.5 + .32 * at, height))
        .filtered(castShadow({.offset = {-4, 8}, .softness = 3, .strength = .6}));
}

Node dust(double share) {
    const Point blow = field().point(.52, .5);
    return glow(blow, {40 + 90 * share, 30 + 60 * share}, lime, .9 * (1 - share));
}

Node enlargedAll(const Node& drawing) {
    return enlarged(drawing, plinthShot());
}

/// The plinth's face in the close light: the last sun grazes in from the west and warms the crust's left
/// edges, the cornice throws a band of shade across the top, and the foot darkens towards the dry basin.
Node modelling() {
    const Point a = camera({basinMiddle.x - plinthHalf, plinthHeight, basinMiddle.z - plinthHalf});
    const Point b = camera({basinMiddle.x + plinthHalf, 0, basinMiddle.z - plinthHalf});
    const Rect front{a.x, a.y, b.x - a.x, b.y - a.y};
    const Rect band{front.x, field().y - 4, front.width, 12};
    return enlargedAll(
               {
                   rect(front, linear({{0, "#ffb070", .3}, {.35, "#ffb070", 0}}, rightwards)).screened(),
                   rect(front, linear({{.5, "#1a1610", 0}, {1, "#1a1610", .42}}, rightwards)),
                   rect(front, linear({{.55, "#1a1610", 0}, {1, "#1a1610", .35}}, downwards)),
                   rect(band, linear({{0, "#1a1610", .55}, {1, "#1a1610", 0}}, downwards)).filtered(blur(2)),
               })
        .clipped(Path(closeUp));
}

/// The sockets are hollows: the sun over the west wall leaves their left walls in shade and lights the right.
Node hollows(double strength) {
    Node drawn;
    for (int i = 0; i < 5; ++i) {
        const Point at = socketOnStage(i);
        drawn += dot(at, 18, linear({{0, "#0c0a08", .75}, {.45, "#0c0a08", 0}}, {.9, .45}));
        drawn += dot(at, 18, linear({{.7, "#ffc890", 0}, {1, "#ffc890", .45}}, {.9, .45})).screened();
        drawn += ovalLine(at + Point{.6, .4}, {20.5},
                          linear({{0, "#fff0e0", 0}, {.8, "#fff0e0", .5}}, {.9, .45}), 1.1);
    }
    return enlargedAll(Node{drawn}.opacity(strength));
}

/// What is left of the crust once cracked stands proud of the stone: its broken edges throw a thin shadow
/// east and catch the sun on the west.
Node crustEdges() {
    const Point a = camera({basinMiddle.x - plinthHalf, plinthHeight, basinMiddle.z - plinthHalf});
    const Point b = camera({basinMiddle.x + plinthHalf, 0, basinMiddle.z - plinthHalf});
    const Rect field{a.x + 4, a.y + 2, b.x - a.x - 8, b.y - a.y - 64};
    const Path left = polygon({field.point(0, 0), field.point(.55, 0), field.point(.45, .35),
                               field.point(.6, .55), field.point(.3, .7), field.point(0, .62)});
    const Path right =
        polygon({field.point(.62, 0), field.point(1, 0), field.point(1, .5), field.point(.68, .42)});
    Node edges;
    for (const Path& slab : {left, right})
        edges += Node{line(slab, "#16110c", 2.4).at(1.4, 1.8).opacity(.55).filtered(blur(1)),
                      line(slab, "#fff0d8", .7).at(-.4, -.4).opacity(.6)};
    return enlargedAll(Node{edges}.clipped(Path(field)));
}

/// The face as the player sees it, with whatever is at work on it in front.
Node faceSeen(Crust crust, const Node& inFront = {}) {
    // The crust bulges over the face's edges and throws its shadow east and down on the plinth.
    return {enlargedAll(plinthFace(crust))
                .filtered(castShadow({.offset = {7, 9}, .softness = 5, .strength = .55})),
            crust == Crust::Clean ? hollows(1) : Node{}, crust == Crust::Cracked ? crustEdges() : Node{},
            modelling(), enlargedAll(inFront)};
}

Symbol plinthCloseUp() {
    const Shot s = plinthShot();
    const View view = closeUpView(s);
    Symbol stages(cleaned);
    stages.label("a1", 1).label("a2", cracked).label("a3", cleaned);
    stages.add(
        view.backdrop({courtBehind(s, 5), enlarged(Node{basinBack(), plinthBody()}, s)}, enlarged(air(), s)));
    stages.add(view.sprite(faceSeen(Crust::Whole))).frame(1);
    // The maul comes down, strikes, and the cracks run out through the lime.
    stages.flipbook(2, strike - 1, 4, [&](double share) {
        return view.sprite(faceSeen(Crust::Whole, maul(1 - smooth(share))));
    });
    stages.flipbook(strike, falls - 1, 8, [&](double share) {
        // It bounces back off the lime and is lifted away, clearing the view of the cracks.
        const Node swung = share < .3 ? maul(smooth(share / .3) * 1.6) : Node{};
        return view.sprite(faceSeen(
            Crust::Whole, {cracks(std::min(1.0, share * 2)), dust(std::min(1.0, share * 3)), swung}));
    });
    stages.flipbook(falls, cracked - 1, 5, [&](double share) {
        Node slabs;
        for (int i = 0; i < 3; ++i)
            slabs += fallingSlab(i, share);
        return view.sprite(faceSeen(Crust::Cracked, {slabs, dust(share)}));
    });
    stages.add(view.sprite(faceSeen(Crust::Cracked))).frame(cracked);
    // Back and forth over the corners; the lime goes a little more at each stroke.
    stages.flipbook(cracked + 1, cleaned - 1, 14, [&](double share) {
        const double stroke = sine(share * 360 * 4), height = .3 + .35 * share;
        return view.sprite(
            Node{enlargedAll(plinthFace(Crust::Clean)), hollows(share),
                 Node{enlargedAll(plinthFace(Crust::Cracked)), crustEdges()}.opacity(1 - share), modelling(),
                 enlargedAll(scrubbing(stroke, height))});
    });
    stages.add(view.sprite(faceSeen(Crust::Clean))).frame(cleaned);
    for (int slot = 0; slot < 5; ++slot)
        stages.add("r" + std::to_string(slot + 1), view.sprite(enlargedAll(medallionInSocket(slot))))
            .frame(cleaned)
            .hidden();
    stages.add(view.sprite(enlarged(basinFront(), s))).passive();

    const Rect f = field();
    const Point a = enlarged(f.point(0, 0), s), b = enlarged(f.point(1, 1), s);
    const Rect face{a.x, a.y, b.x - a.x, b.y - a.y};
    level_kit::addLockedSpot(stages, 1, face, face.centre());
    level_kit::addLockedSpot(stages, cracked, face, enlarged(f.point(.2, .3), s));

    Symbol panel;
    panel.add("mc17", stages);
    return panel;
}

const Export a17("VRN_2", "a17", plinthCloseUp);

} // namespace
} // namespace level2::art::court
