// The study's fireplace and the painting above it.
#include "art/level1/study/study.h"

namespace level1::art::study {
namespace {

// The opening, drawn from the middle of its foot with negative y upwards. The moulding, the soot
// and the firebox's clip share it. Its half width of 47 is written again in firebox and must
// change with it.
constexpr const char* mouth = "M-47 0 L-47 -68 Q-46 -88 0 -91 Q46 -88 47 -68 L47 0Z";
// The firebox narrows from 47 at the mouth to 33 at the back.
constexpr double fireboxDepth = 46, backHalfWidth = 33;
constexpr Colour marble = "#a8a096";

Node hearth(Random& random, const Camera& camera, Position foot) {
    const Box slab{foot.x - 84, foot.x + 84, 0, foot.y, foot.z - 34, foot.z + fireboxDepth};
    const Plane top = camera.plane(foot, {.x = 1}, {.z = 1});
    Node flags;
    // Six columns of 28 cover the 168 of the hearth, and two rows of 17 cover its depth in front
    // of the fireplace. The flags are .4 smaller than their places, so the ink laid beneath shows
    // as joints.
    for (double x : steps(-84, 56, 28))
        for (double z : {-34, -17})
            flags +=
                panel({x + .2, z + .2, 27.6, 16.6}, tone("#77706c", random.between(-.25, .05)), .25, top);
    const Node crack =
        line(top(polyline({{-40, -1}, {-37, -7}, {-41, -11}, {-36, -17}, {-38, -24}})), ink, 1);
    return {
        fill(top(Rect{-84, -34, 168, 34}), ink),
        flags.filtered(grain({.frequency = {.05, .14}, .strength = .3, .octaves = 4})),
        crack.opacity(.6),
        block({-84, -4, 168, 4}, tone(stone, -.4), .3).at(camera.at({.x = foot.x, .z = slab.front})),
    };
}

Node brickwork(Random& random, const Plane& wall, double length) {
    Node bricks = fill(wall(Rect{0, -100, length, 100}), "#1c1414");
    // Fifteen rows of 6.6 fill the height of 100. Bricks of 13.3 by 5.9 sit on a pitch of 14 by
    // 6.6, which leaves .7 of dark mortar between them. Odd rows shift by 7, half a brick;
    // starting at -7 leaves no hole on the left, and the clip trims what hangs over.
    for (int row = 0; row < 15; ++row)
        for (double x : steps(-7, length, 14))
            bricks += panel({x + row % 2 * 7, -6.4 - row * 6.6, 13.3, 5.9},
                            tone("#8a5038", random.between(-.62, -.05)), .3, wall);
    return bricks.clipped(wall(Rect{0, -100, length, 100}));
}

/// A cast plate that guards the bricks behind the fire.
Node fireback() {
    const Path plate = "M-25 0 V-42 H-19 C-17 -60 17 -60 19 -42 H25 V0Z";
    // Takes the colour as an argument because `embossed` is given the drawing itself, not a
    // finished picture, and decides what to colour it with.
    const auto casting = [&](Colour colour) {
        return Node{line(plate, colour, 1.2).scaled(.92, .95), rosette(colour).scaled(.8).at(0, -41),
                    acanthusScroll(colour).scaled(.42).at(0, -27)};
    };
    return {fill(plate, black).opacity(.6).scaled(1.04), shape(plate, face("#3d3638"), .3),
            embossed(casting, "#51474a", .35)};
}

Node firebox(Random& random, const Camera& camera, Position foot) {
    // Sideways travel for each unit of depth: 14 / 46, about .3. Over the full depth a cheek that
    // starts at 47 arrives at 33.
    const double back = foot.z + fireboxDepth, splay = (47 - backHalfWidth) / fireboxDepth;
    const Plane floor = camera.plane(foot, {.x = 1}, {.z = 1});
    Node inside = fill(floor(Rect{-60, 0, 120, fireboxDepth}), "#3a3436");
    // The back wall is drawn 120 wide, far more than is seen; the cheeks cover part of it and the
    // clip at the end removes the rest. The plane's second axis points down, so that negative y
    // means up, as in flat drawings.
    inside += brickwork(random, camera.plane({foot.x - 60, foot.y, back}, {.x = 1}, {.y = -1}), 120);
    inside += fireback().at(camera.at({foot.x, foot.y, back - 1}));
    for (double side : {-1, 1}) {
        const Position jamb{foot.x + side * 47, foot.y, foot.z};
        const Plane cheek = camera.plane(jamb, {.x = -side * splay, .z = 1}, {.y = -1});
        // A cheek is drawn only if its back end appears nearer the middle than its front end, that
        // is, if it faces the viewer. With a right cheek from 700 in front to 660 behind, the
        // result is 40 and it is drawn. A skipped cheek takes no random numbers.
        if (side * (cheek({0, 0}).x - cheek({fireboxDepth, 0}).x) > 0)
            inside += brickwork(random, cheek, fireboxDepth);
    }
    const Node soot{glow({0, -84}, {80, 62}, black),
                    line(mouth, black, 9).opacity(.55).filtered(blur(2, .2))};
    inside += soot.at(camera.at(foot));
    // The clip comes last, so bricks, floor, plate and soot all end at the edge of the opening in
    // the fireplace's front plane.
    return inside.filtered(grain({.frequency = {.16}, .strength = .4}))
        .clipped(camera.plane(foot, {.x = 1}, {.y = -1})(Path(mouth)));
}

Node pilaster() {
    Node flutes;
    // Only the right-hand pilaster is drawn, centred on 64.5, and chimneypiece mirrors it. The
    // flutes span 59 to 70 on a shaft that runs from 55 to 74.
    for (double x : {59., 63.2, 67.4})
        flutes += rect({x, -88, 2.6, 70},
                       linear({{0, tone(marble, -.65)}, {1, tone(marble, .15)}}, rightwards), 1.3);
    const Node capital{
        shape("M53 -116 H76 Q77 -103 72 -100 Q73 -93 64.5 -92 Q56 -93 57 -100 Q52 -103 53 -116Z",
              tube(marble), .4),
        scallop(tone(marble, -.45)).scaled(.5).rotated(180).at(64.5, -102),
    };
    const Node plinth{block({53, -11, 23, 11}, marble, .3),
                      rect({53.6, -14, 21.8, 3}, tube(marble, downwards), 1.5)};
    return {block({55, -112, 19, 112}, marble, .3), flutes, plinth, capital};
}

/// A vein wanders on from `at`, in short smooth bends.
Path vein(Random& random, Point at, double heading, int bends) {
    Path course(at);
    for (int bend = 0; bend < bends; ++bend) {
        // The heading used for the control point is jittered for this bend only, while the change
        // below it is kept, so the vein wanders without doubling back sharply. One bend advances
        // by at most 6.5, five by at most 32.5.
        const Point bow = at + polar({3, 3}, heading + random.spread(50));
        heading += random.spread(28);
        course.curveTo(bow, at = bow + polar({3.5, 3.5}, heading));
    }
    return course;
}

/// Soft grey veins with branches through the marble: a haze, a darker thread and a pale one beside it.
Node veins() {
    // A seed of its own, so the veins stay the same however many random numbers the hearth or the
    // bricks use.
    Random random("marble veins");
    Node haze, threads;
    // Adds one course to two separate layers. They are blurred by different amounts, and no haze
    // may cover a thread, so they are joined only at the end.
    const auto draw = [&](const Path& course, double weight) {
        haze += line(course, tone(marble, -.4), 3 * weight).opacity(.3);
        threads += line(course, tone(marble, -.42), .45 * weight).opacity(.5);
        threads += line(course, tone(marble, .4), .3 * weight).at(.45, .35).opacity(.5);
    };
    for (int main = 0; main < 22; ++main) {
        // The first eight veins start on the jambs, left and right in turn, so that these narrow
        // strips are not left bare. The others start anywhere on the front.
        const Point start =
            main < 8 ? Point{(main % 2 ? 1 : -1) * random.between(48, 62), random.between(-115, -30)}
                     : random.within({-76, -116, 152, 110});
        // Between 45 and 135 degrees, or the opposite way for about half of them, so the main
        // veins set out more upright than level.
        const double heading = random.between(45, 135) + (random.chance(.5) ? 180 : 0);
        draw(vein(random, start, heading, 5), random.between(.6, 1));
        for (int branch = 0; branch < 2; ++branch) {
            // A point 4 to 16 along the vein's first heading. The vein itself has wandered by
            // then, so a branch begins close to it rather than exactly on it.
            const Point fork = start + polar({random.between(4, 16), random.between(4, 16)}, heading);
            draw(vein(random, fork, heading + random.spread(70), 3), random.between(.3, .5));
        }
    }
    return Node{haze.filtered(blur(1.2, .2)), threads.filtered(blur(.18, .1))};
}

/// The polish on the jambs, warm where the fire shines on it.
Node sheen() {
    return mirrored({glow({52, -34}, {10, 40}, "#ffa060", .3), glow({64.5, -60}, {3, 40}, white, .18),
                     line("M52.5 -8 V-66", white, .8).opacity(.12).filtered(blur(.6, .2))})
        .screened();
}

Node chimneypiece() {
    // One path stroked five times, narrower each time and dark and light by turns, reads as a
    // rounded moulding. The strokes spread to both sides of the mouth's edge, but the firebox is
    // painted later and covers the inner half.
    const Node rim{line(mouth, tone(marble, -.55), 10), line(mouth, tone(marble, .2), 8.6),
                   line(mouth, tone(marble, -.3), 5.4), line(mouth, tone(marble, .3), 2.6),
                   line(mouth, tone(marble, -.5), 1.2)};
    const Node mantel = moulding({-74, -128}, 148, {{5, 9}, {4, 5}, {3, 2}}, marble);
    // The veins come after the pilasters so that they cross them too, and the mantel comes after
    // the veins and stays plain. The rim is clipped at the floor, which cuts its ends off flat.
    const Node masonry{
        shape(Rect{-74, -118, 148, 118}, face(marble), .3),
        rim.clipped(Rect{-60, -100, 120, 100}),
        mirrored(pilaster()),
        veins().clipped(Rect{-76, -118, 152, 118}),
        sheen(),
        embossed([](Colour colour) { return acanthusScroll(colour).scaled(.95).at(0, -104); },
                 tone(marble, .2), .7),
        mantel,
        line("M30 -115 l3 7 l-3 5 l5 9", ink, .6),
        glow({0, -90}, {46, 26}, ink, .55),
    };
    return masonry.filtered(grain({.frequency = {.14, .2}, .strength = .2, .octaves = 4}));
}

Node andiron(double tilt) {
    const Node feet = mirrored({line("M0 -7 C4 -9 6 -5 5.5 -.8", tone(brass, -.45), 1.7),
                                line("M0 -7.4 C4 -9.4 6 -5.4 5.4 -1", tone(brass, .1), .7),
                                dot({5.8, -.8}, 1.4, ball(brass))});
    // Pairs of radius and height, from the foot up. The last radius of 0 closes the top; the whole
    // shaft is then raised by 6 to stand on its feet.
    const Profile shaft = {{1, 0},     {3, 1.5},  {1, 3},    {2.8, 7}, {1.2, 15}, {1, 18}, {2.6, 19},
                           {.6, 20.5}, {3.6, 23}, {3.6, 26}, {.5, 28}, {1, 29},   {0, 30}};
    return {contactShadow(6), feet, lathed(shaft, tone(brass, -.1), tilt).at(0, -6)};
}

// ---- The painting

constexpr Rect canvas{-40, -52, 80, 104};

Node blackCat() {
    const Path body =
        "M-22 38 C-32 26 -25 6 -16 -4 C-13 -8 -14 -12 -17 -17 C-19 -22 -18 -26 -17 -28 L-18 -39 L-9 -32 "
        "Q-4 -33.5 1 -32 L9 -40 L9 -28 C12 -22 10 -16 6 -12 C10 -2 10 8 7 18 L7 34 Q11 35 10 38Z";
    const Node eye{fill("M1.6 -22 Q4 -26 8 -24.6 Q7 -20.4 1.6 -22Z", "#f0d060"),
                   oval({4.9, -23.2}, {.6, 1.7}, ink)};
    // The face is drawn round x 0 so that it can be mirrored, then moved 4 to the left, because
    // the head lies off the middle of the body.
    const Node features{mirrored({eye, line("M3 -17 l13 -1.5 M3 -16 l12 2", paper, .25).opacity(.7)}),
                        fill("M-1.3 -19 h2.6 l-1.3 1.7Z", "#8a5a54")};
    return {
        line("M-20 36 C-38 38 -36 20 -31 14", "#151216", 4.4),
        fill(body, linear({{0, "#38343e"}, {.5, "#17141a"}, {1, "#0d0b10"}}, rightwards)),
        line("M-1 14 V36 M-9 22 Q-8 32 -12 37", "#46424e", .5),
        line("M-13 -11 Q-4 -6 6 -11", wine, 2),
        dot({-3.6, -6.6}, 1.7, ball(brass)),
        features.at(-4, 0),
    };
}

Node giltFrame() {
    // The gilded parts are grouped so that one relief lights them together, over a single dark
    // band. They are measured from the canvas, and a negative inset lies outside it, so the frame
    // follows if the canvas changes size.
    const Node gilding{
        rectLine(canvas.inset(-5), brass, 3.4),
        rectLine(canvas.inset(3.5), brass, 2),
        rectLine(canvas.inset(-1), brass, 2.6).dotted(3.7),
        cornerMounts(canvas.inset(-8), brass, .6),
        acanthusScroll(brass).scaled(.8).at(0, -62),
    };
    return {rectLine(canvas.inset(-1), tone(brass, -.45), 11),
            gilding.filtered(relief({.softness = .8, .depth = 2}))};
}

} // namespace

Node fireplace(const Camera& camera, Position foot) {
    // Shared by the hearth and then the firebox, in the order of the list below. Another flagstone
    // would change the bricks.
    Random random("study fireplace");
    const Box breast{foot.x - 74, foot.x + 74, foot.y, 130, foot.z, foot.z + 32};
    // The order matters: the firebox must follow the chimneypiece, whose face is a solid slab with
    // no hole in it.
    Node whole{camera.recedingFaces(breast, marble), hearth(random, camera, foot),
               chimneypiece().at(camera.at(foot)), firebox(random, camera, foot)};
    // Added after the firebox and not clipped by its mouth, since the andirons stand only 3 inside
    // it and must show in front of the bricks.
    for (double x : {-38, 38})
        whole += andiron(.25).at(camera.at({foot.x + x, foot.y, foot.z + 3}));
    return whole;
}

/// The family's cat guarding the box, hung crooked under darkened varnish.
Node portrait() {
    const Paint backdrop = radial({{0, "#b09a5c"}, {1, "#3a3520"}}, {.centre = {.45, .35}});
    const Paint varnish =
        radial({{.4, "#2a1a08", .05}, {1, "#1a0f08", .65}}, {.centre = {.5, .42}, .radius = .68});
    const Node drape = fill("M40 -52 H8 C14 -30 26 -16 36 -8 L40 20Z", tube("#6e2a2a"));
    // The varnish is last, so it dulls the cat and the box along with the background and darkens
    // them towards the edges.
    const Node painting{
        rect(canvas, backdrop), drape, rect({-40, 32, 80, 20}, face("#6e2a2a")), blackCat().at(-1, 2),
        // Sunk into the varnish: a painted box, not one to look for.
        prop(AntiqueBox).scaled(.26).at(21, 32).filtered(hushed(1.2)).opacity(.6), rect(canvas, varnish)};
    // The shadow is cast before the picture is turned, so it tilts with the frame.
    return Node{painting, giltFrame()}
        .filtered(castShadow({.offset = {3, 5}, .softness = 3}))
        .rotated(-2.5)
        .at(room.camera.at({.x = fireplaceFoot.x + 6, .y = 232, .z = 496}));
}

} // namespace level1::art::study
