// The beam projector on its post, close (a20): the silvered mirror clips into the bracket behind the lamp,
// the lens screws into its ring, and the shutter lever drops. The lamp throws its slide across the court, and
// the eye draws back to the back wall, where the green valley shines in the dusk: the beam head's answer.
#include "art/level2/court/court.h"
#include "art/level2/items/items.h"
#include "art/level_kit/movement.h"

#include <algorithm>

namespace level2::art::court {
namespace {

// Frames 15 (the lens bites) and 28 (the lamp strikes) carry sounds, so no label sits on them.
constexpr int mirrorTo = 10, mirrorIn = 12, lensTo = 22, lensIn = 24, leverTo = 27, lampOn = 28, beamTo = 32,
              panTo = 50, shining = 52;
constexpr double headZoom = 4, wallZoom = 2.45;
constexpr double headScale = 675 / projectorFoot.z;
/// The slide's picture on the back wall, in centimetres: between the left niche and the middle one.
constexpr double pictureLeft = -245, pictureRight = 35, pictureLow = 62, pictureHigh = 322;

/// The lamp head's drawing is in centimetres from the top of the post; this is where a point of it shows.
Point headPoint(Point cm) {
    return camera({projectorFoot.x, postHeight, projectorFoot.z}) + cm * headScale;
}

Shot headShot() {
    return {headPoint({0, -47}), headZoom};
}

Rect pictureOnStage() {
    const Point a = camera({pictureLeft, pictureHigh, backWallZ}),
                b = camera({pictureRight, pictureLow, backWallZ});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

/// The eye walks up to the back wall, so that the picture fills the window and nothing stands before it.
Shot wallShot() {
    return {pictureOnStage().centre() + Point{10, 8}, wallZoom};
}

Point onHead(Point cm, const Shot& s) {
    return enlarged(headPoint(cm), s);
}

double perCentimetre(const Shot& s) {
    return headScale * s.zoom;
}

/// Close to, the lamp's iron shows its years: pitting, flakes of green paint lifted to bare metal, and fine
/// runs of rust under the seams.
Node ironWear(const Shot& s) {
    Random random("projector wear");
    const double unit = perCentimetre(s);
    const Point a = onHead({-15, -50}, s), b = onHead({15, -14}, s);
    const Rect drum{a.x, a.y, b.x - a.x, b.y - a.y};
    Node wear;
    for (int i = 0; i < 220; ++i)
        wear += dot(random.within(drum), random.between(.5, 1.6),
                    random.chance(.7) ? Colour("#1e1a1c") : Colour("#9a8a80"));
    for (int i = 0; i < 16; ++i) {
        const Point at = random.within(drum);
        const double w = random.between(1.5, 4) * unit, h = random.between(1, 2.5) * unit;
        wear += fill(ragged(random,
                            {at, at + Point{w, -h * .3}, at + Point{w * .8, h}, at + Point{-w * .2, h * .7}}),
                     linear({{0, "#a89a8c"}, {1, "#6a5e56"}}))
                    .opacity(.85);
    }
    for (int i = 0; i < 10; ++i) {
        const Point at{random.between(drum.x, drum.right()),
                       random.pick<double, 2>({a.y + 8 * unit, a.y + 28 * unit})};
        wear += rect({at.x, at.y, random.between(.6, 1.4) * unit, random.between(4, 10) * unit},
                     linear({{0, "#8a3a1a", .8}, {1, "#8a3a1a", 0}}));
    }
    return Node{wear}.clipped(Path(drum));
}

/// The lamp's drum is round: the low sun from the west glints down its left flank, its right turns into the
/// shade, and the chimney's cap throws a band of shadow round its top.
Node ironModelling(const Shot& s) {
    const Point a = onHead({-15, -50}, s), b = onHead({15, -14}, s);
    const Rect drum{a.x, a.y, b.x - a.x, b.y - a.y};
    return Node{
        rect(drum, linear({{.04, "#ffb070", 0}, {.18, "#ffb070", .5}, {.36, "#ffb070", 0}}, rightwards))
            .screened(),
        rect(drum, linear({{.5, "#0c0a08", 0}, {1, "#0c0a08", .6}}, rightwards)),
        rect({drum.x, drum.y, drum.width, drum.height * .12},
             linear({{0, "#0c0a08", .5}, {1, "#0c0a08", 0}})),
        rect({drum.x, drum.bottom() - drum.height * .15, drum.width, drum.height * .15},
             linear({{0, "#0c0a08", 0}, {1, "#0c0a08", .4}}))}
        .clipped(Path(drum));
}

/// Where the lamp's legs stand on the post, and the post's top darkened under the drum.
Node footShadow(const Shot& s) {
    const double unit = perCentimetre(s);
    return glow(onHead({4, 0}, s), {22 * unit, 3 * unit}, "#0c0a08", .7);
}

/// The lamp as the room draws it, enlarged, with the close-up's texture over its iron.
Node lampHead(const Shot& s, Projector state) {
    return {enlarged(projector(state), s)
                .filtered(grain({.frequency = {.05, .05}, .strength = .22, .octaves = 2})),
            footShadow(s), ironModelling(s), ironWear(s)};
}

/// The round mirror on its clip, coming down from the upper right and snapping into the bracket.
Node mirrorComing(const Shot& s, double share) {
    const double k = perCentimetre(s) * 6.4 / 36;
    const Point home = onHead({22, -76}, s);
    const double left = 1 - smooth(share);
    return items::silverMirror()
        .rotated(28 * left)
        .scaled(k)
        .at(home + Point{150 * left, -170 * left + 4 * sine(share * 540) * (1 - left)})
        .filtered(castShadow({.offset = {5, 8}, .softness = 4, .strength = .6}));
}

/// The lens in its brass ring, seen as the hood's ring is, nearly edge-on: it comes in from the left and
/// turns on its thread, the knurls on the ring running round as it goes home.
Node lensComing(const Shot& s, double share) {
    const double unit = perCentimetre(s);
    const double out = 1 - smooth(std::min(1.0, share * 1.6));
    const Point home = onHead({-25 - 12 * out, -32}, s);
    const Radii ring{5.2 * unit, 19.4 * unit};
    Node knurls;
    for (int i = 0; i < 18; ++i) {
        const double a = i * 20 + share * 900;
        if (cosine(a) > 0)
            knurls += line(segment(home + Point{-ring.x * cosine(a), ring.y * sine(a)},
                                   home + Point{-ring.x * cosine(a) - unit * 1.6, ring.y * sine(a)}),
                           "#5a3a14", unit * .5);
    }
    const Node glass =
        oval(home, {ring.x * .7, ring.y * .82}, radial({{0, "#f4f8ff"}, {.6, "#9ab0d0"}, {1, "#4a5a80"}}));
    const Point glintAt = home + Point{0, -ring.y * .5 * cosine(share * 900)};
    return Node{oval(home, ring, metal(brass, downwards)), glass, knurls,
                line(segment(glintAt, glintAt + Point{0, ring.y * .2}), white, unit * .8).opacity(.8)}
        .filtered(castShadow({.offset = {4, 6}, .softness = 3, .strength = .6}));
}

/// The shutter lever on the hood's side: up and shut, then thrown down through its arc.
Node shutterLever(const Shot& s, double thrown) {
    const double unit = perCentimetre(s);
    const Point pivot = onHead({-19, -22}, s);
    const Point grip = pivot + polar({15 * unit}, -70 + 125 * thrown);
    return Node{line(segment(pivot, grip), metal("#4a4240"), 2.2 * unit),
                dot(grip, 2.2 * unit, ball("#8a2a20")), dot(pivot, 1.6 * unit, ball(brass))}
        .filtered(castShadow({.offset = {3, 5}, .softness = 2, .strength = .6}));
}

/// The lamp's light: a glare in the lens and the beam widening towards the back wall, drawn unlit.
Node beam(const Shot& s, double strength) {
    if (strength <= 0)
        return {};
    const Point lens = onHead({-26, -32}, s);
    const Rect picture = pictureOnStage();
    const Point a = enlarged(picture.point(0, 0), s), b = enlarged(picture.point(0, 1), s);
    const Point c = enlarged(picture.point(1, 1), s), d = enlarged(picture.point(1, 0), s);
    const Point far1 = kit::between(lens, a, strength), far2 = kit::between(lens, b, strength);
    const Point far3 = kit::between(lens, c, strength), far4 = kit::between(lens, d, strength);
    const double unit = perCentimetre(s);
    return Node{fill(polygon({lens + Point{0, -8 * unit}, far1, far2, far3, far4, lens + Point{0, 8 * unit}}),
                     linear({{0, "#fff4d8", .45}, {1, "#fff4d8", .08}}, {-1, 0}))
                    .filtered(blur(6)),
                glow(lens, {12 * unit, 22 * unit}, "#fff8e8", .9 * strength),
                oval(lens, {3 * unit, 14 * unit}, radial({{0, white}, {1, "#ffe8b0"}}))};
}

/// The slide as the beam throws it on the stone: a halo of spilt light, the picture with its corners
/// rounded by the lens, and the wall's joints and pits showing through the light.
Node thrownPicture(const Shot& s, double strength) {
    const Point a = enlarged(pictureOnStage().point(0, 0), s), b = enlarged(pictureOnStage().point(1, 1), s);
    const Rect area{a.x, a.y, b.x - a.x, b.y - a.y};
    const double r = area.width * .08;
    const Path lensShape = Path(Point{area.x + r, area.y})
                               .lineTo({area.right() - r, area.y})
                               .curveTo({area.right(), area.y}, {area.right(), area.y + r})
                               .lineTo({area.right(), area.bottom() - r})
                               .curveTo({area.right(), area.bottom()}, {area.right() - r, area.bottom()})
                               .lineTo({area.x + r, area.bottom()})
                               .curveTo({area.x, area.bottom()}, {area.x, area.bottom() - r})
                               .lineTo({area.x, area.y + r})
                               .curveTo({area.x, area.y}, {area.x + r, area.y})
                               .close();
    const Node stone = enlarged(backWall(), s).opacity(.22);
    return Node{
        glow(area.centre(), {area.width * .72, area.height * .72}, "#fff0c8", .4).screened(),
        valleyPicture(area.inset(-6)).filtered(blur(5)).opacity(.5),
        Node{valleyPicture(area), stone, glow(area.centre(), {area.width * .6, area.height * .6}, white, .18)}
            .clipped(lensShape)}
        .opacity(strength);
}

/// The court round the lamp, softened.
Picture headView(const Shot& s, double light) {
    return closeUpView(s).backdrop({courtBehind(s, 5), lampHead(s, Projector::Lens), shutterLever(s, 1)},
                                   {beam(s, light), closeAir("projector air")});
}

/// The beam coming in over the eye's shoulder from the lamp on the right, as a shaft in the dusty air.
Node shaftFromLamp(const Shot& s) {
    const Rect c = closeUp;
    const Point a = enlarged(pictureOnStage().point(0, 0), s), b = enlarged(pictureOnStage().point(1, 1), s);
    return fill(polygon({{c.right(), c.y + c.height * .3}, a, {a.x, b.y}, {c.right(), c.y + c.height * .62}}),
                linear({{0, "#fff0d0", 0}, {1, "#fff0d0", .18}}, rightwards))
        .filtered(blur(8));
}

/// Only the wall and what stands against it: the fountain and the statue are behind the eye now.
Picture wallView(const Shot& s) {
    return closeUpView(s).backdrop(enlarged(Node{sky(), backWall(), sideWalls(), terrace(), lanterns()}, s),
                                   {thrownPicture(s, 1), shaftFromLamp(s), closeAir("wall air")});
}

/// The eye turns from the lamp along its beam, and the wall with the picture comes up to meet it.
Picture turningToWall(double share) {
    const Shot head = headShot(), wall = wallShot();
    const double turn = smooth(std::min(1.0, share * 1.5)),
                 arrive = smooth(std::clamp(share * 1.6 - .6, 0.0, 1.0));
    const Shot fromHead{head.middle + Point{-90 * turn, 0}, head.zoom - .8 * turn};
    const Shot toWall{wall.middle + Point{70 * (1 - arrive), 0}, wall.zoom * (.85 + .15 * arrive)};
    return Picture{Node{headView(fromHead, 1).drawing, wallView(toWall).drawing.opacity(arrive)}, closeUp};
}

Rect around(Point middle, Radii half) {
    return {middle.x - half.x, middle.y - half.y, 2 * half.x, 2 * half.y};
}

void addFittings(Symbol& stages, const View& view, const Shot& s) {
    stages.add(view.sprite(lampHead(s, Projector::Bare))).frames(1, mirrorTo);
    stages.flipbook(2, mirrorTo, 5, [&](double share) { return view.sprite(mirrorComing(s, share)); });
    stages.add(view.sprite(lampHead(s, Projector::Mirror))).frames(mirrorTo + 1, lensTo);
    stages.flipbook(mirrorIn + 1, lensTo, 6, [&](double share) { return view.sprite(lensComing(s, share)); });
    stages.add(view.sprite(lampHead(s, Projector::Lens))).frames(lensTo + 1, beamTo);
    stages.add(view.sprite(shutterLever(s, 0))).frames(1, lensIn);
    stages.flipbook(lensIn + 1, leverTo, 3,
                    [&](double share) { return view.sprite(shutterLever(s, smooth(share))); });
    stages.add(view.sprite(shutterLever(s, 1))).frames(leverTo + 1, beamTo);
}

Symbol projectorCloseUp() {
    const Shot s = headShot();
    const View view = closeUpView(s);
    Symbol stages(shining);
    stages.label("a1", 1).label("a2", mirrorIn).label("a3", lensIn).label("a4", shining);
    stages.add(view.backdrop(courtBehind(s, 5), closeAir("projector air"))).frames(1, beamTo);
    addFittings(stages, view, s);
    // The lamp strikes and its beam reaches out across the court.
    stages.flipbook(lampOn, beamTo, 4, [&](double share) {
        return Picture(beam(s, .35 + .65 * smooth(share)).clipped(Path(closeUp)));
    });
    // Then the eye follows the beam to the wall, where the picture stands.
    stages.flipbook(beamTo + 1, panTo, 8, turningToWall);
    stages.add(wallView(wallShot())).frames(panTo + 1, shining);

    const Radii touch{70, 70};
    level_kit::addLockedSpot(stages, 1, around(onHead({22, -74}, s), touch), onHead({22, -76}, s));
    level_kit::addLockedSpot(stages, mirrorIn, around(onHead({-25, -32}, s), {70, 130}),
                             onHead({-25, -32}, s));

    Symbol panel;
    panel.add("mc20", stages);
    return panel;
}

const Export a20("VRN_2", "a20", projectorCloseUp);

} // namespace
} // namespace level2::art::court
