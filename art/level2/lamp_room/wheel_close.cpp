// Close-up a34: the great sluice wheel, its spokes chained to the floor, with the night valley through the
// glazing beyond and the beam lighting it. The locking pin is driven down through the hub and knocks the
// chain's shackle bolt out; the chain falls, the wheel turns, and far below the water bursts from the sluice
// and runs down the dry bed. At rest it goes on turning slowly in the spray.
#include "art/level2/items/draw.h"
#include "art/level2/lamp_room/lamp_room.h"
#include "art/level_kit/movement.h"

#include <cmath>

namespace level2::art::lamp_room {
namespace {

/// Standing over the wheel with the glazing ahead; the moon is up to the left.
constexpr Camera near{.vanishingPoint = {630, 200}, .focalLength = 1000, .eyeHeight = 160};
constexpr Position hub{0, 104, 260};
constexpr double rimRadius = 74, hubTop = 116, glassAt = 760, sill = 80;
constexpr Position floorEye{-110, 0, 360};
constexpr int pinFrom = 2, pinHome = 8, chainFrom = 9, chainDown = 14, turnFrom = 12, waterFrom = 19,
              settled = 40;
/// Degrees that the wheel has turned by the time it rests at a2, and its drawn steps.
constexpr double turnedBy = 120, angleStep = 3;

constexpr Colour wheelIron = "#6a7488";

Point onLevel(double radius, double degrees, double height) {
    return near({hub.x + radius * cosine(degrees), height, hub.z + radius * sine(degrees)});
}

// ---- The valley through the glass

double horizon() {
    return near.vanishingPoint.y;
}

double sillTop() {
    return near({0, sill, glassAt}).y;
}

/// The river's course from the dam's foot to the sluice house, at a share of its way.
Point course(double t) {
    const Point a{600, 302}, b{690, 266}, c{800, 232}, d{905, 214};
    const double u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

double widthAt(double t) {
    return 30 * (1 - t) + 3;
}

/// The river's bed or its water, as far as a share of the way, a band narrowing into the distance.
Path ribbon(double share, double widen) {
    std::vector<Point> left, right;
    for (double t = 0; t <= share + 1e-6; t += share / 16) {
        const Point at = course(t), ahead = course(std::min(t + .01, 1.0)),
                    back = course(std::max(t - .01, 0.0));
        const Point along = (ahead - back) * (1 / distance(ahead, back));
        const Point across{-along.y * .35, along.x * .35};
        left.push_back(at + across * (widthAt(t) * widen));
        right.insert(right.begin(), at - across * (widthAt(t) * widen));
    }
    left.insert(left.end(), right.begin(), right.end());
    return polygon(left);
}

Path riverLine(double share) {
    std::vector<Point> points;
    for (double t = 0; t <= share + 1e-6; t += share / 16)
        points.push_back(course(t));
    return polyline(points);
}

Node valleyView() {
    Random random("wheel valley");
    const double h = horizon(), low = sillTop();
    std::vector<Point> far{{-10, h + 4}}, nearer{{-10, h + 10}};
    for (double x = -10; x <= 1290; x += 36) {
        far.push_back({x, h - 12 - random.between(0, 34)});
        nearer.push_back({x, h - random.between(0, 16)});
    }
    far.push_back({1290, h + 4});
    nearer.push_back({1290, h + 10});
    return {rect(closeUp, linear({{0, "#060a1c"}, {.35, "#17265a"}, {.5, "#3a4c80"}})),
            motes(random, {170, 84, 920, 90}, {.count = 80, .colour = "#dce6ff", .radius = .9}),
            fill(polygon(far), "#2c3a66"), fill(polygon(nearer), "#1c2848"),
            rect({170, h + 4, 920, low - h + 40}, linear({{0, "#243258"}, {1, "#0e1428"}})),
            fill(ribbon(1, 1.5), "#3a4664"), line(riverLine(1), "#4a5674", 1).opacity(.6),
            // The sluice house far down, where the beam comes to rest.
            Node{fill(Path("M-10 0 V-12 L0 -19 L10 -12 V0Z"), "#283044"),
                 fill(Path("M-3 0 V-6 H3 V0Z"), "#141a28")}
                .at(910, 212)};
}

/// The water out of the sluice: foam at the dam's foot and a bright run down the bed, as far as a share of
/// its way; `phase` moves the foam on while it runs.
Node runningWater(double share, double phase) {
    Random random("sluice water");
    Node water;
    if (share <= 0)
        return water;
    water += fill(ribbon(share, 1.3), linear({{0, "#b8c8ee"}, {1, "#5a70a8"}}, {1, -.4})).opacity(.8);
    water += line(riverLine(share), white, 1.2).opacity(.35);
    // Glints of the moon on the running water, carried down the river by the phase.
    for (int i = 0; i < 24; ++i) {
        const double t = std::fmod(random.between(0, 1) + phase * .2, 1.0) * share;
        water += dot(course(t) + Point{random.spread(widthAt(t) * .25), 0}, 1.2, white).opacity(.8);
    }
    // The foam boiling at the dam's foot, in streaks that the phase carries outwards.
    const Point foot = course(0);
    for (int i = 0; i < 40; ++i) {
        const double a = random.between(-180, 0),
                     r = (random.between(4, 46) + 10 * std::fmod(phase + i * .17, 1.0));
        water += dot(foot + polar({r * 1.5 * share, r * .5 * share}, a), random.between(2, 5) * share, white)
                     .opacity(random.between(.4, .9));
    }
    return Node{water}.filtered(blur(.7));
}

/// The spray rising past the glass, thicker the more water runs.
Node spray(double share, double phase) {
    Random random("wheel spray");
    Node mist{glow({590, sillTop() - 10}, {220 * share, 70 * share}, "#d0e0ff", .55 * share)};
    for (int i = 0; i < 30; ++i) {
        const double x = random.between(420, 780), rise = std::fmod(random.between(0, 1) + phase, 1.0);
        mist += dot({x + 10 * std::sin(rise * 5), sillTop() - 80 * rise}, random.between(1, 2.4), "#e8f0ff")
                    .opacity(.7 * share * (1 - rise));
    }
    return mist.screened();
}

// ---- The room between

Node glazingBars() {
    Node bars;
    for (double x = -400; x <= 400; x += mullionStep) {
        const Point low = near({x, sill, glassAt}), high = near({x, 400, glassAt});
        bars += bar(low, Point{high.x, 60}, 16, "#1e2029");
        bars += line(segment(low + Point{4, 0}, Point{high.x + 4, 60}), copper, 2);
    }
    bars += line(segment(near({-500, 230, glassAt}), near({500, 230, glassAt})), "#2a2c38", 10);
    // A few panes gone green with age, and one cracked across.
    Node panes;
    for (double x : {-400 + mullionStep, 400 - 2 * mullionStep}) {
        const Point a = near({x, 230, glassAt}), b = near({x + mullionStep, sill, glassAt});
        panes += rect({a.x, a.y, b.x - a.x, b.y - a.y}, glassGreen).opacity(.16);
    }
    const Point crack = near({-120, 160, glassAt});
    panes += line(polyline({crack, crack + Point{18, -26}, crack + Point{12, -58}, crack + Point{32, -80}}),
                  "#c8e0f0", 1)
                 .opacity(.7);
    bars += panes;
    // The iron upstand under the glass, in riveted plates.
    Node upstand;
    for (double x = -500; x < 500; x += 100)
        upstand += ironSheet({x, -sill, 100, sill}, tone(plateIron, -.1 + (int(x) / 100 % 2) * .04),
                             "wheel sill " + std::to_string(int(x)));
    return {upstand.at(near.at({0, 0, glassAt})), bars,
            line(segment(near({-500, sill, glassAt}), near({500, sill, glassAt})), "#8a94aa", 2)};
}

Node floorPlates() {
    const Plane ground = near.level(0);
    Random random("wheel plates");
    Node plates, rings;
    constexpr double size = 96;
    for (double z = 250; z < glassAt; z += size)
        for (double x = -576; x < 576; x += size) {
            const Colour colour = tone(plateIron, random.spread(.1));
            plates += fill(ground(Path(Rect{x + 1, z + 1, size - 2, size - 2})), face(colour))
                          .stroked("#14161e", 1);
            for (double r : {12.0, 24.0, 36.0})
                rings += line(ground(ring({x + size / 2, z + size / 2}, {r})), tone(colour, .25), 1.2);
        }
    return {Node{plates}.filtered(grain({.frequency = {.04, .06}, .strength = .35, .octaves = 3})), rings};
}

/// The shaft going down out of sight under the wheel, and the chain's eye in the plates.
Node shaftAndEye() {
    const Point top = near({0, hub.y - 10, hub.z}), eye = near(floorEye);
    return {bar(top, {top.x, 720}, 90, "#343c4c"),
            line(segment(top + Point{-30, 0}, {top.x - 30, 720}), "#8a9ab8", 3).opacity(.4),
            rect({top.x - 50, 600, 100, 16}, metal(copper, downwards), 3),
            ovalLine(eye, {16, 6}, metal("#8a8a90"), 5), dot(eye + Point{0, 3}, 5, "#0a0c12").opacity(.5)};
}

Node roomPaint() {
    return {floorPlates(), glazingBars(), shaftAndEye()};
}

// ---- The wheel

/// Where the pin goes down through the hub into the shaft, locking the one to the other.
Point socket() {
    return near({hub.x, hubTop, hub.z});
}

Node rim(double height, double width, Colour colour) {
    return line(near.level(height)(ring({hub.x, hub.z}, {rimRadius})), colour, width);
}

/// A band of the rim's upright face between two angles: the far half's inside, the near half's outside.
Node rimFace(double from, double to, double radius, Colour colour) {
    constexpr double depth = 7;
    std::vector<Point> band;
    for (double t = from; t <= to + .1; t += 6)
        band.push_back(onLevel(radius, t, hub.y));
    for (double t = to; t >= from - .1; t -= 6)
        band.push_back(onLevel(radius, t, hub.y - depth));
    Random random("rim face " + std::to_string(int(from)));
    Node face{fill(polygon(band),
                   linear({{0, tone(colour, .25)}, {.5, colour}, {1, tone(colour, -.4)}}, rightwards))};
    // Rivets round the face where its segments are joined.
    for (double t = from + 11; t < to; t += 22.5)
        face += dot(onLevel(radius, t, hub.y - depth / 2), 3, ball("#7a8496"));
    for (int i = 0; i < 10; ++i) {
        const double t = random.between(from, to);
        face += fill(polygon({onLevel(radius, t, hub.y - 2), onLevel(radius, t + 2, hub.y - 2),
                              onLevel(radius, t + 1, hub.y - depth)}),
                     items::rustRed)
                    .opacity(.4);
    }
    return face;
}

/// The wheel turned by some degrees: its rim, eight spokes, the keeper's handles and the hub with its socket.
Node wheelAt(double degrees) {
    // The rim is a deep cast band: its dark outer face in stacked courses, its lit top over them.
    Node wheel{rimFace(0, 180, rimRadius - 4, "#1e222c")};
    const Point middle = near(hub);
    for (double t = degrees; t < degrees + 360; t += 45) {
        const Point end = onLevel(rimRadius - 5, t, hub.y);
        wheel += bar(middle, end, 20, "#3e4656");
        wheel += line(segment(middle + Point{0, -5}, end + Point{0, -4}), "#7a8498", 3).opacity(.7);
        wheel += dot(onLevel(rimRadius - 12, t, hub.y + 1), 3.2, ball("#9aa4b8"));
    }
    wheel += rimFace(180, 360, rimRadius + 2, "#3a4252");
    wheel += rim(hub.y, 14, wheelIron);
    wheel += rim(hub.y + 1, 2.4, "#c8d4f0");
    wheel += rim(hub.y - 2, 2, "#2a2e3a");
    Random random("wheel rust");
    for (int i = 0; i < 14; ++i) {
        const double t = degrees + random.between(0, 360);
        wheel +=
            dot(onLevel(rimRadius + random.spread(3), t, hub.y - 4), random.between(2, 5), items::rustRed)
                .opacity(.5);
    }
    for (double t = degrees + 22.5; t < degrees + 382.5; t += 45) {
        const Point foot = onLevel(rimRadius, t, hub.y), top = onLevel(rimRadius, t, hub.y + 16);
        wheel += {bar(foot, top, 11, "#6a4a32"), dot(top, 7, ball(copper))};
    }
    // The hub: a boss with a copper band, its socket for the pin on the near side.
    const Point boss = near({hub.x, hubTop, hub.z});
    wheel +=
        {bar(middle + Point{0, 10}, boss, 70, "#5a6478"), oval(boss, {35, 12}, metal("#8a94a8", downwards)),
         ovalLine(boss, {35, 12}, copper, 2.4), ovalLine(boss, {20, 7}, "#4a5262", 1.2)};
    for (double r : {8.0, 14.0})
        wheel += ovalLine(boss, {r * 1.4, r * .5}, "#aab4c8", .7).opacity(.6);
    wheel += oval(socket(), {8, 3.4}, "#05060a");
    return wheel;
}

/// The chain's shackle on the hub's lug, its bolt through the socket; `out` knocks the bolt free.
Node shackle(double out) {
    const Point lug = socket() + Point{0, 12};
    Node drawn{line(Path("M-12 0 C-12 18 12 18 12 0"), metal("#a8aeb8", downwards), 5).at(lug)};
    drawn += rect({lug.x - 16 + 40 * out, lug.y - 4 + 30 * out * out, 32, 7}, metal("#8a909c", downwards), 3);
    return drawn;
}

/// The chain from the shackle on the hub to its eye in the plates, its top end fallen by a share.
Node chain(double fallen) {
    const Point eye = near(floorEye);
    const Point hung = socket() + Point{0, 28};
    const Point lying = eye + Point{90, -6};
    const Point top = between(hung, lying, smooth(fallen));
    Node links;
    constexpr int count = 18;
    for (int i = 0; i < count; ++i) {
        const double t = (i + .5) / count;
        // Hung, it runs straight; fallen, it heaps along the plates in loose loops.
        const Point straight = between(top, eye, t);
        const Point heaped = between(lying, eye, t) + Point{0, 10 * std::sin(t * 9)};
        const Point at = between(straight, heaped, fallen * fallen);
        const Point next = between(between(top, eye, t + .05), between(lying, eye, t + .05), fallen * fallen);
        const double degrees = std::atan2(next.y - at.y, next.x - at.x) * 57.2958;
        const Node link = i % 2 ? Node{rect(Rect{-11, -2.5, 22, 5}, metal("#8a909c", downwards), 2.5)}
                                : Node{ovalLine({0, 0}, {12, 6.4}, metal("#a8aeb8"), 4)};
        links += link.rotated(degrees).at(at);
    }
    return links;
}

/// The locking pin point down over the socket, driven in by a share; what is in the hub is hidden.
Node pin(double driven) {
    const double scale = near.focalLength / hub.z * .42;
    const Point at = socket() + Point{0, -150 + 120 * driven};
    const Node upright = items::lockingPin().rotated(90).scaled(scale).at(at + Point{0, -16 * scale});
    return upright.clipped(Path(Rect{0, 0, 1280, socket().y}));
}

Node lightMap() {
    return {closeUpLight({.from = {240, 150}, .slant = 20, .firstBar = 160, .pitch = 320, .barWidth = 50}),
            // The beam's white spill from the left, on the wheel.
            glow(near(hub) + Point{-120, -30}, {260, 120}, "#c8d4f8", .35).screened()};
}

/// The beam going out over the valley to the sluice house.
Node beam() {
    return Node{fill(polygon({{170, 120}, {170, 190}, {912, 212}, {908, 200}}),
                     linear({{0, "#ffffff", .3}, {1, "#dfe8ff", .05}}, rightwards))
                    .filtered(blur(3)),
                glow({910, 206}, {26, 14}, "#e8f0ff", .8)}
        .screened();
}

double turned(int frame) {
    const double t = std::clamp((frame - turnFrom) / double(settled - turnFrom), 0.0, 1.0);
    return turnedBy * t * t;
}

/// The wheel seen at an angle, drawn to the nearest step so that the same pose is baked once.
Picture wheelPicture(const View& view, double degrees) {
    const double step = std::round(std::fmod(degrees, 45.0) / angleStep) * angleStep;
    return view.sprite(wheelAt(step));
}

void addWater(Symbol& clip) {
    clip.flipbook(waterFrom, settled - 1, 7, [&](double share) {
        return Picture(Node{runningWater(share, share * 3), spray(share, share * 2)}, closeUp);
    });
}

/// At rest: the wheel turning on slowly and the water running, round and round.
Symbol stillTurning(const View& view) {
    constexpr int frames = 30;
    Symbol loop(frames);
    loop.playing();
    for (int frame = 1; frame <= frames; frame += 2) {
        const double share = (frame - 1) / double(frames);
        loop.add(Picture(Node{runningWater(1, share), spray(1, share)}, closeUp)).frames(frame, frame + 1);
        loop.add(wheelPicture(view, turnedBy + 45 * share)).frames(frame, frame + 1);
    }
    return loop;
}

Symbol stages(const View& view) {
    Symbol clip(settled);
    clip.label("a1", 1).label("a2", settled);
    clip.add(Picture(valleyView(), closeUp));
    addWater(clip);
    clip.add(Picture(beam(), closeUp)).passive();
    clip.add(view.sprite(roomPaint()));
    clip.add(view.sprite(chain(0))).until(chainFrom - 1);
    clip.flipbook(chainFrom, chainDown, 4, [&](double share) { return view.sprite(chain(share)); });
    clip.add(view.sprite(chain(1))).frames(chainDown + 1, settled);
    clip.add(wheelPicture(view, 0)).until(turnFrom - 1);
    for (int frame = turnFrom; frame < settled; ++frame)
        clip.add(wheelPicture(view, turned(frame))).frame(frame);
    clip.add(stillTurning(view)).frame(settled);
    clip.add(view.sprite(shackle(0))).until(pinHome);
    clip.flipbook(pinHome + 1, pinHome + 3, 3, [&](double share) { return view.sprite(shackle(share)); });
    clip.flipbook(pinFrom, pinHome, 5, [&](double share) { return view.sprite(pin(smooth(share))); });
    clip.add(view.sprite(pin(1))).from(pinHome + 1);
    const Point spot = socket();
    addLockedSpot(clip, 1, {spot.x - 90, spot.y - 70, 180, 140}, spot);
    return clip;
}

Symbol closeUpOfWheel() {
    const View view{lightMap()};
    Symbol panel;
    panel.add("mc34", stages(view));
    panel.add(Picture(nightMotes({170, 300, 600, 380}, "wheel motes", 50), closeUp)).passive();
    return panel;
}

const Export a34("VRN_2", "a34", closeUpOfWheel);

} // namespace
} // namespace level2::art::lamp_room
