// The ending (zoom3): the sluice wheel turns and the gates at the dam's foot lift; the water bursts out and
// pours down the spillway; at dawn the river runs down the valley, filling the bed and lifting the boat; and
// Edda stands small on the parapet in the first sun while her line is read.
#include "art/interface/interface.h"
#include "art/level2/cut_scenes/ending_nature.h"
#include "art/level_kit/movement.h"
#include "art/level_kit/widgets.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace level2::art::cut_scenes {
using namespace kit;
using namespace level_kit;
namespace {

// The film's frames: black at a1, four shots, and the last still, where it waits at a2.
constexpr int gatesFrom = 2, gatesFrames = 80, pourFrames = 66, riverFrames = 110, parapetFrames = 84;
constexpr int pourFrom = gatesFrom + gatesFrames, riverFrom = pourFrom + pourFrames,
              parapetFrom = riverFrom + riverFrames, lastFrame = parapetFrom + parapetFrames;
/// The water's roar, as the first of it breaks out under the gates.
constexpr int burst = pourFrom + 6;

constexpr Colour nightBlue = "#0c1430", damStone = "#6a6a74", gateIron = "#3a4250", dawnGold = "#ffc070",
                 water = "#cfe2ff";

double share(int frame, int first, int last) {
    return std::clamp(double(frame - first) / (last - first), 0., 1.);
}

/// What the film's camera looks at: the point of the set in the screen's middle, and how near.
struct Framing {
    Point centre = stage.centre();
    double zoom = 1;
};

Framing blend(Framing from, Framing to, double t) {
    const double s = smooth(std::clamp(t, 0.0, 1.0));
    return {between(from.centre, to.centre, s), from.zoom + (to.zoom - from.zoom) * s};
}

/// A layer drawn on the set where it stands, seen through the camera, moved by `offset` and turned about
/// `pivot` on the set.
Key seen(Framing framing, Point pivot, Point offset = {}, double rotation = 0, double alpha = 1) {
    // The camera never looks past the set's edges.
    const Point half = stage.centre() * (1 / framing.zoom);
    const Point centre{std::clamp(framing.centre.x, half.x, stage.width - half.x),
                       std::clamp(framing.centre.y, half.y, stage.height - half.y)};
    const Point place = stage.centre() + (pivot + offset - centre) * framing.zoom - pivot;
    return {.x = place.x,
            .y = place.y,
            .scale = framing.zoom,
            .rotation = rotation,
            .alpha = alpha,
            .ease = Ease::Linear};
}

/// One shot of the film, from its first frame for so many, under a moving camera.
struct Shot {
    Symbol& film;
    int first, length;
    std::function<Framing(int)> camera;

    int last() const { return first + length - 1; }

    /// Keys a layer at every frame of the shot; `pose` gives its own movement at a frame counted from 0.
    Layer follow(
        Layer layer, Point pivot, const std::function<Key(int)>& pose = [](int) { return Key{}; }) const {
        layer.frames(first, last()).pivot(pivot);
        for (int frame = 0; frame < length; ++frame) {
            const Key own = pose(frame);
            layer.key(first + frame, seen(camera(frame), pivot, {own.x, own.y}, own.rotation, own.alpha));
        }
        return layer;
    }
    Layer add(
        const Picture& picture, const std::function<Key(int)>& pose = [](int) { return Key{}; }) const {
        return follow(film.add(picture), stage.centre(), pose);
    }
    /// Pictures drawn afresh over the shot, each held for its share of the frames.
    void flipbook(int pictures, const std::function<Picture(double)>& draw) const {
        for (int i = 0; i < pictures; ++i) {
            const int from = first + length * i / pictures, to = first + length * (i + 1) / pictures - 1;
            Layer layer = film.add(draw(pictures > 1 ? double(i) / (pictures - 1) : 0))
                              .frames(from, to)
                              .pivot(stage.centre());
            for (int frame = from; frame <= to; ++frame)
                layer.key(frame, seen(camera(frame - first), stage.centre()));
        }
    }
    /// Out of black and into it, over so many frames.
    void fade(int in, int out) const {
        Layer veil = film.addFill(stage, black).frames(first, last());
        veil.key(first, {.alpha = 1}).key(first + in, {.alpha = 0, .ease = Ease::Linear});
        if (out > 0)
            veil.key(last() - out, {.alpha = 0}).key(last(), {.alpha = 1, .ease = Ease::Linear});
    }
};

// ---- Shot 1: the dam at night, the gates lifting

Node nightSky(Colour low) {
    Random random("ending stars");
    return {rect(stage, linear({{0, "#050818"}, {.6, nightBlue}, {1, low}})),
            motes(random, {0, 0, 1280, 300}, {.count = 140, .colour = "#dce6ff", .radius = .9}),
            glow({110, 60}, {120, 100}, "#8aa0e0", .5),
            dot({110, 60}, 16, radial({{0, white}, {1, "#c8d4f0"}}))};
}

std::vector<Point> ridgeLine(const std::string& seed, double base, double reach) {
    Random random(seed);
    std::vector<Point> ridge;
    for (double x = -20; x <= 1300; x += 48)
        ridge.push_back({x, base - random.between(0, reach)});
    return ridge;
}

Node hills(const std::string& seed, double base, double reach, Colour colour) {
    std::vector<Point> ridge = ridgeLine(seed, base, reach);
    ridge.insert(ridge.begin(), {-20, 760});
    ridge.push_back({1300, 760});
    return fill(polygon(ridge), colour);
}

/// Hills against a low sun at `sunX`: their ridges rimmed with its light, strongest nearest it, and their
/// feet paling into the haze; nearer ranges, with the sun behind the far ones, take less of it.
Node litHills(const std::string& seed, double base, double reach, Colour colour, double sunX,
              double rim = 1) {
    const std::vector<Point> ridge = ridgeLine(seed, base, reach);
    std::vector<Point> outline = ridge;
    outline.insert(outline.begin(), {-20, base + 40});
    outline.push_back({1300, base + 40});
    Node rims;
    for (std::size_t i = 1; i < ridge.size(); ++i) {
        const double near = std::clamp(1 - std::abs(ridge[i].x - sunX) / 700, 0.0, 1.0);
        rims +=
            line(segment(ridge[i - 1], ridge[i]), dawnGold, .8 + 1.1 * near).opacity((.1 + .6 * near) * rim);
    }
    return {fill(polygon(outline), linear({{0, colour}, {1, tone(colour, .25)}})),
            Node{rims}.filtered(blur(.8)).screened()};
}

/// The dam's battered face seen from its foot, narrowing up to the crest.
Path damOutline() {
    return polygon({{150, 150}, {1130, 150}, {1240, 660}, {40, 660}});
}

/// Dressed stone in courses: each block its own tone, its top arris caught by the moon, its joints dark.
Node masonry() {
    Random random("ending dam blocks");
    Node blocks;
    for (double y = 150; y < 660; y += 26) {
        const double share = (y - 150) / 510, left = 150 - 110 * share, right = 1130 + 110 * share;
        for (double x = left - random.between(0, 60); x < right; x += 0) {
            const double w = random.between(90, 170) * (1 + share * .2);
            const Colour stone = tone(damStone, random.spread(.08) - .15 * share);
            blocks += rect({x + 1.2, y + 1.2, w - 2.4, 23.6}, stone);
            blocks += line(segment({x + 2, y + 2}, {x + w - 3, y + 2}), tone(stone, .3), 1).opacity(.4);
            if (random.chance(.12)) // a chipped corner
                blocks += fill(polygon({{x + w - 12, y + 1}, {x + w - 2, y + 1}, {x + w - 2, y + 9}}),
                               tone(stone, -.3));
            x += w;
        }
    }
    return Node{rect({0, 140, 1280, 540}, "#3a3a42"),
                Node{blocks}.filtered(grain({.frequency = {.12, .2}, .strength = .14, .octaves = 2}))}
        .clipped(damOutline());
}

/// Damp run down from the crest's weep holes, and the old waterline's lime and moss at the foot.
Node weathering() {
    Random random("ending dam stains");
    Node stains;
    for (int i = 0; i < 14; ++i) {
        const double x = random.between(200, 1080), length = random.between(120, 380);
        stains += rect({x, 168, random.between(10, 26), length},
                       linear({{0, "#1a1a22", .55}, {1, "#1a1a22", 0}}, downwards));
        stains += dot({x + 6, 166}, 3, "#0a0a10");
    }
    for (int i = 0; i < 40; ++i) { // lime bloom where the seep dried, and dark lichen on the lower courses
        const Point at{random.between(160, 1120), random.between(180, 640)};
        stains += oval(at, {random.between(14, 60), random.between(6, 22)},
                       at.y < 460 ? Colour("#d8dce8") : Colour("#1a2a22"))
                      .opacity(random.between(.06, .16));
    }
    stains += rect({0, 560, 1280, 100}, linear({{0, "#4a6a4a", 0}, {1, "#3a5a3a", .5}}, downwards));
    stains += rect({0, 596, 1280, 6}, "#c8c8b8").opacity(.25);
    return Node{stains}.clipped(damOutline()).filtered(blur(2));
}

/// The crest's walkway and corbelled parapet, and the glazed lamp room on it, its copper dome greened.
Node crest() {
    Node parapet{rect({140, 132, 1000, 20}, face(tone(damStone, .12))), rect({140, 152, 1000, 6}, "#1a1a22")};
    for (double x = 160; x < 1130; x += 40)
        parapet += rect({x, 158, 16, 10}, face(tone(damStone, -.05)));
    const Node lantern{
        rect({548, 116, 184, 18}, face(tone(damStone, .05))),
        fill(polygon({{566, 116}, {590, 50}, {690, 50}, {714, 116}}), "#9ab8f0"),
        line(Path("M590 50 L566 116 M623 50 L620 116 M657 50 L660 116 M690 50 L714 116"), "#141a28", 4),
        line(segment({578, 84}, {702, 84}), "#141a28", 3),
        fill(Path("M580 52 C590 20 690 20 700 52Z"), metal("#4a8a7a", downwards)),
        line(Path("M580 52 C590 20 690 20 700 52"), "#b86a3a", 2),
        line(segment({640, 22}, {640, 6}), "#2a2a30", 3),
    };
    return {parapet, lantern};
}

/// The moon high on the left over the dam, the lamp room's glow at its crest, the night pooling at its foot.
Node damLight() {
    return {rect(stage, "#262c50"),
            glow({200, 60}, {900, 600}, "#a8b8f0", .8).screened(),
            glow({640, 90}, {260, 120}, "#d8e4ff", .6).screened(),
            rect(stage, linear({{0, "#04060e", 0}, {.7, "#04060e", .2}, {1, "#04060e", .65}}, downwards)),
            rect(stage, linear({{0, "#04060e", 0}, {1, "#04060e", .4}}, rightwards)),
            vignette(stage, .5)};
}

/// The gate bays at the dam's foot, their dark mouths with the moon on their left reveals.
Node gateBays() {
    Node bays;
    for (double x : {470.0, 690.0})
        bays +=
            {rect({x - 14, 436, 148, 284}, face(tone(damStone, -.15))), rect({x, 470, 120, 250}, "#06080e"),
             fill(polygon({{x - 14, 436}, {x, 470}, {x, 720}, {x - 14, 720}}), tone(damStone, .25)),
             fill(polygon({{x + 134, 436}, {x + 120, 470}, {x + 120, 720}, {x + 134, 720}}),
                  tone(damStone, -.5))};
    return bays;
}

/// The cogs and their racks, thrown by the moon onto the wall below and to the right of them.
Node cogShadows() {
    Node shadows;
    for (double x : {470.0, 690.0})
        shadows += {dot({x + 100, 336}, 40, "#04060e"), rect({x + 64, 300, 16, 160}, "#04060e")};
    return Node{shadows}.opacity(.4).filtered(blur(5));
}

/// One iron gate: riveted plates and a rack up its middle.
Node gate(double x) {
    Node plate{rect({x, 470, 120, 250}, face(gateIron)).stroked(ink, 2)};
    for (double y = 490; y < 720; y += 40) {
        plate += line(segment({x + 4, y}, {x + 116, y}), "#2a303a", 3);
        for (double rx = x + 10; rx < x + 116; rx += 14)
            plate += dot({rx, y - 4}, 2, ball("#6a7282"));
    }
    plate += rect({x + 54, 300, 12, 420}, metal("#5a6272"));
    for (double y = 304; y < 720; y += 10)
        plate += rect({x + 66, y, 6, 5}, "#4a5262");
    return plate;
}

/// The cog at a gate's head that climbs its rack; its layer turns.
Node cog() {
    Node wheel{dot({}, 34, metal("#6a7282")), dot({}, 10, ball("#9aa4b8"))};
    for (double t = 0; t < 360; t += 30)
        wheel += rect({-5, -42, 10, 12}, "#5a6272").rotated(t);
    for (double t = 15; t < 360; t += 60)
        wheel += line(segment(polar({12}, t), polar({30}, t)), "#3a4250", 5);
    return wheel;
}

/// The sluice wheel's dark shape seen through the lamp room's glass, turned by some degrees.
Node wheelSilhouette(double degrees) {
    constexpr Point hub{640, 100};
    constexpr Radii rim{44, 9};
    Node wheel{ovalLine(hub, rim, "#141a2c", 3.4)};
    for (double t = degrees; t < degrees + 360; t += 45)
        wheel += line(segment(hub, hub + polar(rim, t)), "#141a2c", 2);
    for (double t = degrees + 22.5; t < degrees + 382.5; t += 45) {
        const Point on = hub + polar(rim, t);
        wheel += line(segment(on, on + Point{0, -7}), "#141a2c", 2.4);
    }
    wheel += line(segment(hub, hub + Point{0, 16}), "#141a2c", 5);
    return wheel.opacity(.8);
}

void gatesLift(Symbol& film) {
    const Shot shot{film, gatesFrom, gatesFrames, [](int frame) {
                        return blend({{640, 250}, 1.3}, {{640, 470}, 1.5}, frame / double(gatesFrames - 1));
                    }};
    const View view{damLight(), stage};
    // The lamp burns warm against the moon's blue: it gilds the glass, the crest under it, and the top
    // courses of the wall, fading as they go down and out.
    const Node lanternGlow{glow({640, 80}, {110, 60}, "#ffe0a0", .8), glow({640, 84}, {30, 20}, white, .8),
                           glow({640, 150}, {420, 90}, "#ffc870", .35),
                           glow({640, 200}, {300, 160}, "#ffb860", .18)};
    shot.add(Picture(nightSky("#1a2450"), stage));
    shot.add(view.sprite(Node{
        hills("dam hills", 560, 60, "#141c38"), masonry(), weathering(), crest(), gateBays(), cogShadows(),
        // The moon is high on the left: the face falls off into the dark towards the lower right.
        rect(stage, linear({{0, "#04060e", 0}, {.5, "#04060e", .1}, {1, "#04060e", .4}}, Point{1, 1}))}));
    shot.add(Picture(lanternGlow.screened()));
    // Inside the lamp room, against its light, the great wheel turning.
    constexpr int poses = 6;
    for (int frame = 0; frame < gatesFrames; ++frame) {
        const double turned = 45.0 * (frame % poses) / poses;
        Layer layer =
            film.add(Picture(wheelSilhouette(turned))).frame(gatesFrom + frame).pivot(stage.centre());
        layer.key(gatesFrom + frame, seen(shot.camera(frame), stage.centre()));
    }
    for (double x : {470.0, 690.0}) {
        const auto lift = [](int frame) {
            return Key{.y = -150 * smooth(share(frame, 20, gatesFrames - 1))};
        };
        shot.add(view.sprite(gate(x).clipped(Path(Rect{x - 10, 0, 140, 720}))), lift);
        const Point head{x + 88, 320};
        shot.follow(film.add(view.sprite(cog().at(head))), head, [&](int frame) {
            return Key{.rotation = 300 * smooth(share(frame, 20, gatesFrames - 1))};
        });
    }
    // Under the rising gates, the first of the water stirs white in the dark.
    Node stirring;
    for (double x : {470.0, 690.0})
        stirring += glow({x + 60, 700}, {70, 40}, "#dce8ff", .8);
    shot.add(Picture(Node{stirring}.screened()),
             [](int frame) { return Key{.alpha = share(frame, 50, gatesFrames - 1)}; });
    // The gantry beam that carries the cogs, across both bays.
    shot.add(view.sprite(Node{fill(polygon({{430, 372}, {850, 372}, {880, 396}, {460, 396}}), "#04060e")
                                  .opacity(.45)
                                  .filtered(blur(3)),
                              rect({430, 356, 420, 16}, metal("#4a5262", downwards), 2)}));
    // Night mist creeping along the dam's foot, and dry reeds close to the eye, rimmed by the moon.
    shot.add(Picture(hazeBand("dam foot mist", {-200, 600, 1680, 140}, "#a8b8e0", .5).screened()),
             [](int frame) { return Key{.x = 90.0 * frame / gatesFrames}; });
    for (const auto& [seed, foot, tall] : {std::tuple{"dam reeds left", Point{330, 730}, 230.0},
                                           std::tuple{"dam reeds right", Point{960, 740}, 190.0}})
        shot.follow(film.add(Picture(nearReeds(seed, foot, tall, 22, "#b8c8f0", -1).filtered(blur(1.4)))),
                    foot, [](int frame) { return Key{.rotation = 1.5 * std::sin(frame * .07)}; });
    // The beam burning out from the lamp room over the valley.
    shot.add(Picture(
        Node{fill(polygon({{700, 70}, {1300, 20}, {1300, 120}}), linear({{0, white, .5}, {1, white, 0}}))
                 .filtered(blur(4))}
            .screened()));
    shot.fade(12, 0);
}

// ---- Shot 2: the water bursting out and down the spillway

/// The outlet at the dam's foot: the masonry round the open mouth, the lifted gate's edge in it, and the
/// stepped spillway falling away below, its steps wider as they come nearer.
Node outlet() {
    Random random("outlet blocks");
    Node wall{rect({0, 0, 1280, 420}, "#3a3a42")};
    for (double y = 0; y < 420; y += 40)
        for (double x = -random.between(0, 120); x < 1280;) {
            const double w = random.between(140, 230);
            const Colour stone = tone(damStone, random.spread(.08) - .1);
            wall += {rect({x + 1.5, y + 1.5, w - 3, 37}, stone),
                     line(segment({x + 2, y + 2.5}, {x + w - 3, y + 2.5}), tone(stone, .3), 1.2).opacity(.4)};
            x += w;
        }
    const Node mouth{rect({380, 200, 520, 220}, "#05060a"),
                     fill(polygon({{366, 186}, {380, 200}, {380, 420}, {366, 420}}), tone(damStone, .2)),
                     rect({380, 200, 520, 22}, metal(gateIron, downwards)),
                     line(segment({380, 222}, {900, 222}), "#8a94a8", 2)};
    Node steps;
    for (int i = 0; i < 7; ++i) {
        const double y = 420 + 30.0 * i + 3.0 * i * i, rise = 30 + 6.0 * i, spread = 60.0 * i;
        steps += {rect({300 - spread, y, 680 + 2 * spread, rise},
                       linear({{0, tone(damStone, -.05)}, {1, tone(damStone, -.4)}}, downwards)),
                  line(segment({300 - spread, y}, {980 + spread, y}), tone(damStone, .35), 2.4)};
    }
    // Below, the dark tail pool either side of the spillway, wet stone glinting round it.
    const Node pool{rect({0, 420, 1280, 300}, linear({{0, "#141a30"}, {1, "#0a0e1c"}}, downwards))};
    return {Node{wall}.filtered(grain({.frequency = {.03, .05}, .strength = .12, .octaves = 2})), pool, mouth,
            steps};
}

/// The tail pool's boulders near the eye, wet and black, the spray's light along their crowns.
Node boulders() {
    Random random("tail pool boulders");
    Node rocks;
    for (const auto& [centre, size] :
         {std::pair{Point{90, 720}, Radii{190, 80}}, std::pair{Point{270, 745}, Radii{120, 50}},
          std::pair{Point{1170, 712}, Radii{210, 90}}, std::pair{Point{1000, 750}, Radii{120, 44}}}) {
        std::vector<Point> corners;
        for (double t = 180; t <= 360; t += 30)
            corners.push_back(
                centre + polar({size.x * random.between(.85, 1.05), size.y * random.between(.8, 1.1)}, t));
        corners.push_back(centre + Point{size.x, size.y});
        corners.push_back(centre + Point{-size.x, size.y});
        const Path outline = ragged(random, corners);
        rocks += fill(outline, linear({{0, "#2a3244"}, {.35, "#10141e"}, {1, "#06080c"}}, downwards));
        rocks += Node{line(outline, "#c8d8ff", 2.4).opacity(.35)}.clipped(
            Path(Rect{centre.x - size.x, centre.y - size.y * 1.2, size.x * 2, size.y * .6}));
        for (int k = 0; k < 8; ++k) // beads of spray caught on the crown
            rocks += oval(centre + Point{random.spread(size.x * .6), -size.y * random.between(.75, .95)},
                          {random.between(2, 5), random.between(.8, 1.6)}, "#e8f0ff")
                         .opacity(random.between(.3, .7));
    }
    return Node{rocks}.filtered(blur(1.6));
}

Node outletLight() {
    return {rect(stage, "#262c50"),
            glow({160, 80}, {900, 520}, "#a8b8f0", .75).screened(),
            glow({640, 560}, {520, 220}, "#c8d8ff", .5).screened(),
            rect(stage, linear({{0, "#04060e", .55}, {.45, "#04060e", .1}, {1, "#04060e", 0}})),
            glow({640, 330}, {420, 200}, "#e0ecff", .35).screened(),
            vignette(stage, .6)};
}

/// The water at a phase of its running: the jet curving out of the mouth, the cascade down the steps and
/// the spray boiling up off them.
Node pouring(double phase) {
    Random random("spillway water");
    const Path jet(
        "M380 224 H900 C905 300 930 380 960 440 C900 452 380 452 320 440 C350 380 375 300 380 224Z");
    Node water{
        fill(jet, linear({{0, "#c8d8f8", .55}, {.5, "#5a78c0", .35}, {1, "#e8f0ff", .75}}, downwards))};
    // The jet's body in ropes of water that bow out as they fall, brightest at their crowns.
    for (int k = 0; k < 36; ++k) {
        const double u = (k + random.between(0, 1)) / 36, x = 384 + 512 * u, flare = (u - .5) * 130;
        water += line(Path(Point{x, 224}).curveTo({x + flare * .2, 320}, {x + flare, 440}), "#d8e4ff",
                      random.between(5, 11))
                     .opacity(random.between(.25, .5));
    }
    // Foam tumbling in the jet in soft masses, thickest where it strikes the apron.
    Node foam;
    for (int k = 0; k < 140; ++k) {
        const double u = random.between(0, 1), t = std::fmod(random.between(0, 1) + phase, 1.0);
        const Point at{390 + 500 * u + (u - .5) * 120 * t * t, 230 + 205 * t};
        foam += oval(at, {random.between(6, 16) * (.4 + t), random.between(4, 10) * (.4 + t)}, white)
                    .opacity(random.between(.25, .6));
    }
    // Streaks carried along the jet's curve.
    for (int k = 0; k < 70; ++k) {
        const double u = random.between(0, 1), x = 390 + 500 * u, flare = (u - .5) * 120;
        const double start = std::fmod(random.between(0, 1) + phase, 1.0);
        const Point a{x + flare * start * start, 226 + 210 * start},
            b{x + flare * (start + .2) * (start + .2), 226 + 210 * std::min(start + .2, 1.0)};
        water += line(segment(a, b), k % 3 ? white : "#5a78c0", random.between(1, 2.4))
                     .opacity(random.between(.25, .5));
    }
    // Each step's lip throws a white curl; the sheets between run blue and streaked.
    for (int i = 0; i < 7; ++i) {
        const double y = 420 + 30.0 * i + 3.0 * i * i, rise = 30 + 6.0 * i, spread = 60.0 * i;
        const Rect sheet{330 - spread * .9, y, 620 + 1.8 * spread, rise};
        water += rect(sheet, linear({{0, white, .85}, {.3, "#a8bcec", .7}, {1, "#6a86c8", .65}}, downwards));
        for (int k = 0; k < 24; ++k) {
            const double x = sheet.x + random.between(0, sheet.width);
            const double drop = std::fmod(random.between(0, 1) + phase * 1.4, 1.0) * rise;
            water += line(segment({x, y + drop}, {x + random.spread(3), y + drop + rise * .3}), white,
                          random.between(.8, 2))
                         .opacity(.4);
        }
        for (int k = 0; k < 34; ++k)
            foam += oval({sheet.x + random.between(0, sheet.width), y + random.between(-4, 8)},
                         {random.between(10, 26), random.between(5, 10)}, white)
                        .opacity(random.between(.35, .7));
    }
    // The spray: soft clouds rising off the apron, each carried up by the phase.
    Node spray;
    for (int k = 0; k < 22; ++k) {
        const double x = random.between(120, 1160), rise = std::fmod(random.between(0, 1) + phase * .8, 1.0);
        spray += glow({x, 700 - 340 * rise}, {random.between(40, 110), random.between(30, 60)}, "#e0ecff",
                      .5 * (1 - rise));
    }
    return {Node{water}.filtered(blur(.9)), Node{foam}.filtered(blur(3.5)), spray.screened(),
            glow({640, 450}, {380, 80}, white, .5).screened(),
            rect({0, 440, 1280, 280}, linear({{0, "#dce8ff", 0}, {1, "#dce8ff", .3}}, downwards))};
}

void waterPours(Symbol& film) {
    const Shot shot{film, pourFrom, pourFrames, [](int frame) {
                        return blend({{640, 300}, 1.3}, {{640, 400}, 1.05}, frame / double(pourFrames - 1));
                    }};
    const View view{outletLight(), stage};
    shot.add(view.backdrop(outlet()));
    // The first of it breaks out white from the dark mouth; then it runs on, carried down the steps.
    shot.add(Picture(Node{rect({380, 222, 520, 200}, white)}.filtered(blur(8))), [](int frame) {
        return Key{.alpha = std::clamp((frame - 4) / 4.0, 0.0, 1.0) * (1 - share(frame, 10, 24))};
    });
    Shot running{film, burst, pourFrames - (burst - pourFrom), shot.camera};
    running.camera = [&](int frame) { return shot.camera(frame + burst - pourFrom); };
    running.flipbook(12, [](double t) { return Picture(pouring(std::fmod(t * 3, 1.0)), stage); });
    // Spray rolling up past the eye, and the wet boulders of the tail pool, the moon and the spray's
    // whiteness on their crowns.
    running.add(
        Picture(hazeBand("spray near", {-200, 520, 1680, 220}, "#e0ecff", .7).screened()),
        [](int frame) { return Key{.x = -20.0 * frame / pourFrames, .y = -160.0 * frame / pourFrames}; });
    running.add(Picture(boulders()));
    shot.fade(6, 0);
}

// ---- Shot 3: the river running down the valley at dawn

constexpr Camera valleyCamera{.vanishingPoint = {640, 250}, .focalLength = 700, .eyeHeight = 900};

/// The bed's course on the valley floor, in metres across and away.
Point bedAt(double t) {
    return {180 * std::sin(t * 5.5) * (1 - t * .4), 300 + t * 5200};
}

/// From the parapet, high over the valley's head.
constexpr Camera parapetCamera{.vanishingPoint = {640, 376}, .focalLength = 700, .eyeHeight = 420};

Path bedBand(double upTo, double width, const Camera& camera = valleyCamera) {
    std::vector<Point> left, right;
    for (double t = 0; t <= upTo + 1e-6; t += std::max(upTo, .02) / 24) {
        const Point at = bedAt(t);
        left.push_back(camera.level(0)(at + Point{-width, 0}));
        right.insert(right.begin(), camera.level(0)(at + Point{width, 0}));
    }
    left.insert(left.end(), right.begin(), right.end());
    return polygon(left);
}

/// Bars of cloud low over the hills, their undersides caught by the sun still under the horizon.
Node dawnClouds(double light) {
    Random random("dawn clouds");
    Node clouds;
    for (int i = 0; i < 11; ++i) {
        const Point at{random.between(-100, 1300), random.between(70, 225)};
        const Radii size{random.between(160, 420), random.between(5, 13)};
        const double nearSun = std::clamp(1 - std::abs(at.x - 980) / 900, 0.0, 1.0);
        clouds += oval(at, size, tone("#3a2e58", .1 * light));
        clouds += oval(at + Point{0, size.y * .45}, {size.x * .85, size.y * .5}, tone(dawnGold, .1))
                      .opacity((.25 + .6 * light) * nearSun);
    }
    return Node{clouds}.filtered(blur(2.4));
}

Node dawnSky(double light) {
    return {rect(stage, linear({{0, "#1a2050"},
                                {.5, tone("#8a6a9a", light * .3)},
                                {1, tone(dawnGold, -.3 + .3 * light)}})),
            glow({980, 250}, {500, 160}, dawnGold, .4 + .4 * light), dawnClouds(light),
            glow({980, 262}, {120, 40}, "#fff0d0", .3 + .5 * light)};
}

/// The dry clay in plates, cracked in a net that grows coarser towards the eye.
Node clay(const Camera& camera) {
    Random random("ending clay");
    const Plane ground = camera.level(0);
    Node cracks;
    for (double z = 1350; z < 6000; z *= 1.12)
        for (double x = -1400; x < 1400; x += z * .08) {
            const Point at{x + random.spread(z * .03), z + random.spread(z * .04)};
            const double size = z * .05;
            cracks += line(ground(polyline({at, at + Point{size, random.spread(size * .4)},
                                            at + Point{size * 1.1, size + random.spread(size * .3)}})),
                           "#2a201c", std::clamp(2600 / z, .5, 2.2))
                          .opacity(.75);
        }
    return cracks;
}

/// Dead reeds along the banks and two dead willows, their long shadows thrown left by the low sun.
Node banks(const Camera& camera) {
    Random random("ending banks");
    const Plane ground = camera.level(0);
    Node reeds;
    for (int i = 0; i < 90; ++i) {
        const double t = random.between(.02, .9), side = random.chance(.5) ? -1 : 1;
        const Point at = ground(bedAt(t) + Point{side * random.between(110, 160), 0});
        const double tall = std::clamp(9000 / (300 + t * 5200), 3.0, 30.0);
        reeds += line(segment(at, at + Point{random.spread(tall * .3), -tall}), "#6a5a3a",
                      std::max(tall / 12, .6));
    }
    for (const Point place : {Point{-520, 2200}, Point{430, 3200}}) {
        const Point foot = ground(place);
        const double height = 180000 / place.y;
        reeds += fill(polygon({foot, foot + Point{-height * 1.6, height * .05},
                               foot + Point{-height * 1.6, height * .12}, foot + Point{0, 4}}),
                      "#1a1410")
                     .opacity(.45)
                     .filtered(blur(2));
        reeds += line(Path(foot).curveTo(foot + Point{-4, -height * .5}, foot + Point{6, -height}), "#2a2018",
                      height * .08);
        reeds += line(Path(foot + Point{4, -height * .7})
                          .curveTo(foot + Point{20, -height * .9}, foot + Point{34, -height}),
                      "#2a2018", height * .04);
    }
    return reeds;
}

Node valleyFloor() {
    return {
        litHills("valley far", 250, 50, "#5a4a6a", 980), litHills("valley mid", 262, 36, "#4a3e56", 980, .3),
        litHills("valley near", 272, 22, "#3a3446", 980, .15),
        rect({0, 268, 1280, 452}, linear({{0, "#6a5650"}, {.2, "#5a4840"}, {1, "#3a2e26"}}, downwards)),
        clay(valleyCamera),
        // The bed: sunk below the clay, its far bank lit and its near one in shade.
        fill(bedBand(1, 120), "#4a3a30"), fill(bedBand(1, 95), "#6a5444"),
        // The dawn low on the right, laying its warmth across the clay.
        glow({1000, 300}, {600, 140}, dawnGold, .35), banks(valleyCamera),
        // The far bridge over nothing.
        fill(Path("M560 262 H720 V266 H560Z M580 266 V276 H586 V266Z M694 266 V276 H700 V266Z"), "#2a2028"),
        // The clay falls off into shade away from the sun, and the morning haze lies along the horizon.
        rect({0, 268, 1280, 452},
             linear({{0, "#140c10", .55}, {.6, "#140c10", .1}, {1, "#140c10", 0}}, rightwards)),
        rect({0, 268, 1280, 452}, linear({{0, "#140c10", 0}, {1, "#140c10", .45}}, downwards)),
        hazeBand("valley haze", {-100, 220, 1480, 90}, "#f0c8a0", .7).screened()};
}

Node river(double upTo) {
    if (upTo <= 0)
        return {};
    Random random("river foam");
    Node foam;
    const Point edge = bedAt(upTo);
    for (int i = 0; i < 20; ++i)
        foam += oval(valleyCamera.level(0)(edge + Point{random.spread(80), random.spread(50)}),
                     {random.between(3, 8), random.between(1.5, 3)}, white)
                    .opacity(.7);
    // Ripples across the current catch the sky.
    Node ripples;
    for (double t = .02; t < upTo; t += .018) {
        const Point a = valleyCamera.level(0)(bedAt(t) + Point{-60, 0}),
                    b = valleyCamera.level(0)(bedAt(t) + Point{50, 20});
        ripples +=
            line(segment(between(a, b, .3), b), "#f8e8d0", std::clamp(2.4 - t * 2.4, .4, 1.6)).opacity(.18);
    }
    // The low sun glitters on the current, the glints smaller and closer set with distance.
    Random glitter("river glitter " + std::to_string(int(upTo * 1000)));
    Node glints;
    for (int i = 0; i < 90; ++i) {
        const double t = glitter.between(0, upTo);
        const Point at = valleyCamera.level(0)(bedAt(t) + Point{glitter.spread(80), 0});
        const double size = std::clamp(2.6 - t * 2.4, .5, 2.6);
        glints += oval(at, {size * 2.4, size * .6}, "#fff4e0").opacity(glitter.between(.3, .9));
    }
    // A low mist breathes off the cold water where it meets the warm clay.
    Node mist;
    for (double t = .05; t < upTo; t += .06)
        mist += glow(valleyCamera.level(0)(bedAt(t)) + Point{0, -6},
                     {std::clamp(120 - t * 110, 16.0, 120.0), 10}, "#f8e0d0", .35);
    return {fill(bedBand(upTo, 104), "#2a1c16"),
            fill(bedBand(upTo, 88), linear({{0, "#6a6a9a"}, {.5, "#a890b0"}, {1, "#f0c890"}}, Point{0, -1})),
            Node{ripples}.clipped(bedBand(upTo, 88)),
            Node{glints}.clipped(bedBand(upTo, 88)).screened(),
            Node{foam}.filtered(blur(1.2)),
            Node{mist}.screened()};
}

/// The rowing boat on its side in the bed, then lifted and righted by the water.
Node boat() {
    // Its hull from three quarters: the planked side, the dark inside over it, the transom at the right.
    return {fill(Path("M-40 0 C-30 12 26 12 40 -2 L36 -10 C16 -6 -16 -6 -36 -10Z"), face("#6a4028")),
            fill(Path("M-36 -10 C-16 -6 16 -6 36 -10 C20 -16 -20 -16 -36 -10Z"), "#2a1810"),
            line(Path("M-38 -4 C-20 2 20 2 38 -5 M-36 2 C-20 7 20 7 36 1"), "#4a2a18", .8),
            line(Path("M-36 -10 C-16 -6 16 -6 36 -10"), "#d8a870", 1.4),
            line(segment({-8, -9}, {-6, -14}), "#4a2a18", 1.4),
            line(segment({14, -9}, {16, -14}), "#4a2a18", 1.4)};
}

void riverRuns(Symbol& film) {
    const Shot shot{film, riverFrom, riverFrames, [](int frame) {
                        return blend({{640, 330}, 1.15}, {{640, 380}, 1.0}, frame / double(riverFrames - 1));
                    }};
    // The sky lightens as the water comes down: the dawn coming up.
    shot.flipbook(5, [](double t) { return Picture(dawnSky(t), stage); });
    shot.add(Picture(valleyFloor(), stage));
    shot.flipbook(10, [](double t) { return Picture(river(.15 + .85 * t), stage); });
    const Point boatAt = valleyCamera.level(0)(bedAt(.36) + Point{50, 0});
    shot.follow(film.add(Picture(boat().at(boatAt))), boatAt, [](int frame) {
        const double lifted = smooth(share(frame, 40, 80));
        return Key{.y = -10 * lifted, .rotation = 38 * (1 - lifted) + 3 * std::sin(frame * .3) * lifted};
    });
    // Dust hanging in the low sun over the clay, drifting on the air the water pushes ahead of it.
    Random dust("valley dust");
    shot.add(
        Picture(Node{motes(dust, {500, 200, 780, 260}, {.count = 80, .colour = "#ffe8c0", .radius = 1.2})}
                    .filtered(blur(.5))
                    .screened()),
        [](int frame) { return Key{.x = -60.0 * frame / riverFrames, .y = -10.0 * frame / riverFrames}; });
    // Birds flying up the valley towards the sound of the water.
    shot.flipbook(22, [](double t) {
        return Picture(birds("valley birds", {300 + 420 * t, 120 - 40 * t, 220, 60}, 6, t * 9, "#2a1e2c"),
                       stage);
    });
    // Dry reeds near the eye, black against the dawn, stirred by the air the water pushes ahead of it.
    for (const auto& [seed, foot, tall] : {std::tuple{"reeds left", Point{90, 740}, 330.0},
                                           std::tuple{"reeds right", Point{1210, 750}, 260.0}}) {
        shot.follow(film.add(Picture(nearReeds(seed, foot, tall, 26, dawnGold).filtered(blur(1.6)))), foot,
                    [](int frame) {
                        return Key{.x = -30.0 * frame / riverFrames, .rotation = 2 * std::sin(frame * .09)};
                    });
    }
    shot.fade(8, 0);
}

// ---- Shot 4: Edda on the parapet in the first sun

/// Edda from behind, small: coat, tied-back hair, her instrument case beside her.
Node edda() {
    return {fill(Path("M-5 0 V-10 H-2 V0Z M2 0 V-10 H5 V0Z"), "#1a1418"),
            fill(Path("M-8 -8 L-9 -32 C-9 -40 9 -40 9 -32 L8 -8Z"), "#2a2430"),
            line(Path("M-8 -34 L-10 -18 M8 -34 L11 -16"), "#2a2430", 3.4),
            line(segment({-8.5, -24}, {8.5, -24}), "#1a1418", 1.4),
            dot({0, -44}, 5.6, "#2a2028"),
            dot({1, -50}, 3, "#3a2a20"),
            rect({10, -16, 14, 12}, face("#5a3a24"), 2),
            line(Path("M8.6 -36 L8.2 -10 M5 -48 C6 -46 6 -42 5 -40"), dawnGold, .9).opacity(.85)};
}

/// The parapet's coping stones, their joints and chipped arrises, the sun's edge along their tops.
Node coping(double sun) {
    Random random("coping");
    Node stones;
    for (double x = -20; x < 1300; x += random.between(150, 210)) {
        const Colour stone = tone("#8a7a70", .1 + random.spread(.06));
        // The top catches the sun from the right; the face drops into shade below its rounded arris.
        stones += rect({x, 560, 200, 14},
                       linear({{0, tone(stone, .15)}, {1, tone(stone, .3 + .1 * sun)}}, rightwards));
        stones += rect({x, 574, 200, 30}, linear({{0, tone(stone, -.1)}, {1, tone(stone, -.35)}}, downwards));
        stones += line(segment({x, 574}, {x + 200, 574}), tone(stone, .45), 1.4).opacity(.6);
        stones += line(segment({x, 560}, {x, 604}), "#2a2220", 2);
        stones += line(segment({x + 2, 560}, {x + 2, 574}), "#fff0d0", 1).opacity(.35);
        stones += fill(polygon({{x + 30, 560}, {x + 44, 560}, {x + 36, 566}}), "#3a3036");
        for (int k = 0; k < 7; ++k) // lichen, gold and grey-green, in the stone's pits
            stones += oval({x + random.between(8, 190), random.between(562, 600)},
                           {random.between(2, 7), random.between(1.5, 4)},
                           random.chance(.5) ? "#b8a050" : "#6a7a5a")
                          .opacity(random.between(.3, .6));
        if (random.chance(.5)) // a hairline crack
            stones += line(polyline({{x + random.between(40, 160), 560},
                                     {x + random.between(40, 160), 580},
                                     {x + random.between(40, 160), 604}}),
                           "#2a2220", .9)
                          .opacity(.6);
    }
    // The walkway below the parapet, in the parapet's own shadow.
    stones += rect({0, 604, 1280, 116}, linear({{0, "#2a2228"}, {.3, "#4a4044"}, {1, "#3a3034"}}, downwards));
    for (double x = -40; x < 1300; x += random.between(110, 160))
        stones += line(segment({x, 604}, {x - 90, 720}), "#221c20", 1.6).opacity(.6);
    // A puddle of the night's spray on the walkway, holding the dawn sky and a spark of the sun.
    const Paint skyInWater = linear({{0, "#ffe8c0"}, {.5, "#b89ab0"}, {1, "#6a6a90"}}, downwards);
    stones += Node{oval({800, 664}, {110, 12}, skyInWater), oval({900, 660}, {80, 9}, skyInWater)}
                  .filtered(blur(1.5))
                  .opacity(.8);
    stones += oval({900, 656}, {26, 2.4}, "#fffaf0").opacity(.7 + .3 * sun);
    stones += line(segment({0, 560}, {1280, 560}), dawnGold, 2 + sun).opacity(.8);
    return Node{stones}.filtered(grain({.frequency = {.03, .09}, .strength = .12, .octaves = 2}));
}

Node parapet(double sun) {
    return {dawnSky(1), glow({900, 330 - 60 * sun}, {160, 120}, "#fff0c8", .6 + .3 * sun),
            dot({900, 330 - 60 * sun}, 26, radial({{0, white}, {1, "#ffe0a0"}})),
            litHills("parapet hills", 360, 40, "#5a4a6a", 900),
            rect({0, 376, 1280, 344}, linear({{0, "#7a6458"}, {1, "#4a3a30"}}, downwards)),
            clay(parapetCamera).opacity(.4), fill(bedBand(1, 130, parapetCamera), "#4a3a30"),
            // The full river far below, bright with the sky.
            fill(bedBand(1, 110, parapetCamera), "#4a3a30"),
            // Already a first green along the wet banks.
            fill(bedBand(1, 100, parapetCamera), "#5a7a3a").opacity(.35 + .25 * sun),
            fill(bedBand(1, 80, parapetCamera),
                 linear({{0, "#8a84b0"}, {.6, "#c8b0c0"}, {1, "#ffe0b0"}}, Point{0, -1})),
            glow({760, 470}, {40, 90}, "#fff0d8", .4), glow({900, 390}, {300, 40}, "#fff0c8", .3 + .3 * sun),
            hazeBand("parapet haze", {-100, 330, 1480, 110}, "#ffe0c0", .6 + .3 * sun).screened(),
            shafts({900, 330 - 60 * sun}, 640, 112, 168, 8, "#fff0c8", .09 + .06 * sun), coping(sun)};
}

void parapetAtDawn(Symbol& film) {
    const Shot shot{film, parapetFrom, parapetFrames + 1, [](int frame) {
                        return blend({{640, 380}, 1.0}, {{620, 420}, 1.2}, frame / double(parapetFrames - 1));
                    }};
    shot.flipbook(6, [](double t) { return Picture(parapet(t), stage); });
    const Point stands{560, 560};
    shot.follow(film.add(Picture(Node{edda().scaled(1.6).at(stands),
                                      fill(polygon({stands + Point{-10, 0}, stands + Point{10, 0},
                                                    stands + Point{-260, 30}, stands + Point{-280, 24}}),
                                           "#1a1418")
                                          .opacity(.4)
                                          .filtered(blur(3))})),
                stands);
    shot.flipbook(20, [](double t) {
        return Picture(birds("parapet birds", {820 - 380 * t, 250 + 30 * t, 260, 70}, 7, t * 8, "#3a2a34"),
                       stage);
    });
    // The crest's iron lamp post, near and out of focus on the right, its edge lit by the sun behind it.
    const Node post{rect({1150, 0, 46, 720}, metal("#2a2226")), rect({1150, 0, 3, 720}, "#ffd8a0", 0),
                    rect({1130, 520, 86, 40}, face("#2a2226"), 4)};
    shot.add(Picture(Node{post}.filtered(blur(5))),
             [](int frame) { return Key{.x = -40.0 * frame / parapetFrames}; });
    // Dust lifted off the drying banks, drifting bright through the low sun.
    Random dust("parapet dust");
    shot.add(
        Picture(Node{motes(dust, {500, 260, 780, 300}, {.count = 70, .colour = "#fff0c8", .radius = 1.3})}
                    .filtered(blur(.6))
                    .screened()),
        [](int frame) {
            return Key{.x = -50.0 * frame / parapetFrames, .y = -18.0 * frame / parapetFrames};
        });
    shot.fade(10, 0);
}

// ---- Her line and the way on

void addLine(Symbol& film) {
    constexpr Rect band{0, 550, 1280, 170}, words{240, 604, 800, 108};
    film.add(Picture(rect(band, linear({{0, black, 0}, {.4, black, .6}, {1, black, .85}}, downwards)), band))
        .frame(lastFrame)
        .passive();
    film.add("txt", Caption{"text1", words, ui::sceneText(30)}).frame(lastFrame).passive();
    film.add("t2", continueButton()).at(1130, 568).frame(lastFrame).hidden();
}

Symbol ending() {
    Symbol film(lastFrame);
    film.label("a1", 1).label("t1", burst).label("a2", lastFrame);
    film.addFill(stage, black).frame(1);
    gatesLift(film);
    waterPours(film);
    riverRuns(film);
    parapetAtDawn(film);
    addLine(film);
    Symbol screen;
    screen.add("cutsc1", film);
    return screen;
}

const Export endingExport("VRN_2", "zoom3", ending);

} // namespace
} // namespace level2::art::cut_scenes
