// The store room's furniture and the things to find in it, each drawn where it stands: the shelves and their
// crocks, the barrel, the sacks, the rock on the floor.
#include "art/level4/store/store.h"

#include <algorithm>
#include <cmath>

namespace level4::art::store {
namespace {

Placement onFront(double z) {
    return camera.front(z).at({0, 0});
}

/// The faint rings the potter's fingers left round a thrown pot.
Node rings(double radius, double height, Colour glaze) {
    Node drawn;
    for (double t : {.42, .5, .58, .66, .76}) {
        const double r = radius * (t < .7 ? 1 : .9);
        drawn += line(Path(Point{-r, -height * t})
                          .curveTo({-r * .5, -height * t + 1}, {r * .5, -height * t + 1}, {r, -height * t}),
                      tone(glaze, t * 10 - int(t * 10) > .5 ? -.35 : .25), .3)
                     .opacity(.35);
    }
    return drawn;
}

/// A stoneware crock face-on, its glaze running short of the foot.
Node crock(double radius, double height, Colour glaze, Random& random) {
    const Node body = turned({{radius * .8, 0},
                              {radius, height * .3},
                              {radius * 1.02, height * .7},
                              {radius * .7, height * .92},
                              {radius * .74, height}},
                             tube(glaze));
    const Node bare = turned({{radius * .8, 0}, {radius * .96, height * .3}}, tube("#a8845c"));
    Node drips;
    for (int i = 0; i < 4; ++i) {
        const double run = height * random.between(.05, .14), wide = radius * random.between(.08, .14);
        drips +=
            fill(Path(Point{-wide, -height * .31})
                     .curveTo({-wide, -height * .3 + run}, {wide, -height * .3 + run}, {wide, -height * .31})
                     .close(),
                 linear({{0, tone(glaze, .05)}, {1, tone(glaze, -.2)}}, rightwards))
                .at(random.spread(radius * .7), 0);
    }
    return {contactShadow({radius * 1.1, 2}), body, bare, drips, rings(radius, height, glaze),
            oval({0, -height}, {radius * .72, 1.6}, radial({{0, "#140c08"}, {1, tone(glaze, -.5)}})),
            ovalLine({0, -height}, {radius * .74, 1.7}, tone(glaze, .3), radius * .09),
            // The window's light runs down the glaze on the right.
            line(segment({radius * .5, -height * .72}, {radius * .62, -height * .4}), white, radius * .08)
                .opacity(.3)};
}

/// A lidded basket, woven in the diamond twill.
Node lidBasket(double width, double height) {
    const Rect side{-width / 2, -height, width, height};
    return {contactShadow({width * .55, 2}),
            diamondWeave(side, straw, 3.4),
            rect(side, linear({{0, white, .1}, {.6, black, 0}, {1, black, .45}}, rightwards)),
            oval({0, -height}, {width / 2, 3}, tone(straw, -.15)),
            ovalLine({0, -height}, {width / 2, 3}, tone(straw, -.45), 1.2),
            line(Path(Point{-width * .2, -height - 1}).curveTo({0, -height - 10}, {width * .2, -height - 1}),
                 tone(straw, -.3), 1.6)};
}

/// A jar with a cloth tied over its mouth, the cloth's hem hanging in points.
Node clothJar(double radius, double height, Colour glaze, Colour cloth) {
    const Node body = turned(
        {{radius * .75, 0}, {radius, height * .35}, {radius * .95, height * .8}, {radius * .7, height * .9}},
        tube(glaze));
    const double top = height * .9;
    const Path hood =
        Path(Point{-radius * .85, -top + 2})
            .lineTo({-radius * .6, -top + 5})
            .lineTo({-radius * .3, -top + 2.5})
            .lineTo({0, -top + 5.4})
            .lineTo({radius * .3, -top + 2.5})
            .lineTo({radius * .6, -top + 5})
            .lineTo({radius * .85, -top + 2})
            .curveTo({radius * .8, -top - 3}, {-radius * .8, -top - 3}, {-radius * .85, -top + 2})
            .close();
    return {
        contactShadow({radius * 1.1, 2}), body,
        fill(hood, radial({{0, tone(cloth, .3)}, {1, tone(cloth, -.35)}}, {.centre = {.7, .2}})),
        line(segment({-radius * .78, -top + 1.4}, {radius * .78, -top + 1.4}), "#5a4022", .8),
        line(segment({-radius * .45, -height * .65}, {-radius * .3, -height * .3}), white, .9).opacity(.2)};
}

/// A tall glass bottle, stoppered, the window showing through it.
Node bottle(double radius, double height, Colour glass) {
    return {
        contactShadow({radius * 1.1, 1.4}),
        turned(
            {{radius * .9, 0}, {radius, height * .55}, {radius * .35, height * .75}, {radius * .3, height}},
            tube(glass)),
        rect({-radius * .32, -height - 2.4, radius * .64, 2.6}, tube("#a07850")),
        line(segment({radius * .45, -height * .5}, {radius * .5, -height * .1}), white, .7).opacity(.45)};
}

/// Bowls stacked rim on rim.
Node bowlStack(double radius, int count, Colour glaze) {
    Node stack{contactShadow({radius, 1.6})};
    for (int k = 0; k < count; ++k) {
        const double y = -k * 2.6;
        stack += fill(Path(Point{-radius, y - 3})
                          .curveTo({-radius * .9, y + .6}, {radius * .9, y + .6}, {radius, y - 3})
                          .close(),
                      tube(tone(glaze, k % 2 ? -.08 : .04)));
        stack += ovalLine({0, y - 3}, {radius, .9}, tone(glaze, .35), .5);
    }
    return stack;
}

/// A bundle of dried herbs hung head down from a nail, tied with red thread.
Node herbBundle(Random& random, double length, Colour dry) {
    Node bundle{line(segment({0, -6}, {0, 0}), "#4a3a26", .4)};
    for (int i = 0; i < 22; ++i) {
        const double lean = random.spread(length * .25), reach = length * random.between(.7, 1);
        const Colour c = mix(dry, "#8a7a40", random.between(0, .7));
        bundle += line(Path(Point{random.spread(.6), 1}).curveTo({lean * .3, reach * .4}, {lean, reach}), c,
                       length * .05);
        // Dry leaves along each stalk, and a seed head at its end.
        for (double t : {.45, .7})
            bundle += oval({}, {length * .05, length * .02}, tone(c, -.1 + t * .2))
                          .rotated(random.between(40, 80) * (random.chance(.5) ? 1 : -1))
                          .at(lean * t * t, reach * t);
        bundle += dot({lean, reach}, length * .03, tone(c, -.2));
    }
    bundle += rect({-length * .07, .2, length * .14, length * .08}, "#a0303a");
    return bundle;
}

/// A small round basket without a lid, its rim bound.
Node openBasket(double width, double height, Colour cane) {
    const Rect side{-width / 2, -height, width, height};
    return {contactShadow({width * .55, 2}), diamondWeave(side, cane, 3),
            rect(side, linear({{0, white, .08}, {.6, black, 0}, {1, black, .45}}, rightwards)),
            oval({0, -height}, {width / 2, 2.4}, "#3a2818"),
            ovalLine({0, -height}, {width / 2, 2.4}, tone(cane, -.25), 1.6)};
}

Node shelfBoard(double y) {
    const Box b{shelfLeft, shelfRight, y - 4, y, shelfFront, backWallZ};
    const Rect edge{shelfLeft, -y, shelfRight - shelfLeft, 4};
    return {// The shade of the board on the wall beneath it.
            fill(camera.front(backWallZ)(Path(Rect{-halfWidth, -(y - 4), shelfRight + halfWidth, 16})),
                 linear({{0, black, .5}, {1, black, 0}})),
            camera.recedingFaces(b, tone(board, .15)),
            fill(camera.level(y)(
                     Path(Rect{shelfLeft, shelfFront, shelfRight - shelfLeft, backWallZ - shelfFront})),
                 linear({{0, tone(board, .05)}, {1, tone(board, .35)}})),
            // The painted border along the edge: faded indigo and terracotta diamonds on straw.
            diamondBorder(edge, indigo, terracotta, tone(straw, -.1)).at(onFront(shelfFront)),
            rect(edge, linear({{0, white, .12}, {1, black, .35}})).at(onFront(shelfFront))};
}

} // namespace

Node shelves() {
    Node drawn;
    for (const double y : shelfBoards)
        drawn += shelfBoard(y);
    return Node{drawn}.filtered(grain({.frequency = {.03, .3}, .strength = .25, .octaves = 2}));
}

Node shelfUprights() {
    // Two uprights at the ends and one between, standing in front of the boards.
    Node drawn;
    for (const double x : {shelfLeft, -150.0, shelfRight - 6}) {
        const Box post{x, x + 6, 0, shelfBoards[3] + 14, shelfFront - 2, shelfFront + 4};
        drawn += Node{camera.recedingFaces(post, tone(board, -.1)),
                      rect({x, -(shelfBoards[3] + 14), 6, shelfBoards[3] + 14},
                           linear({{0, tone(board, .2)}, {1, tone(board, -.25)}}, rightwards))
                          .at(onFront(shelfFront - 2))};
    }
    return Node{drawn}.filtered(grain({.frequency = {.03, .3}, .strength = .25, .octaves = 2}));
}

Node shelfGoods() {
    Random random("shelf goods");
    const Colour glazes[] = {terracotta, "#8a5a3a", indigo, "#6a6048", tone(terracotta, -.2), "#a08a62"};
    const Colour cloths[] = {"#d8c8a0", tone(indigo, .25), "#b0684a", "#c8b078"};
    Node goods;
    const auto place = [&](const Node& thing, double x, int shelf, double z) {
        goods += thing.at(camera.at({x, shelfBoards[shelf], z}));
    };
    // Each board is stocked from end to end, the back row showing over the front.
    // Top board: crocks and cloth-tied jars either side of the star box, a lidded basket at the right end.
    place(crock(8, 22, glazes[3], random), -226, 3, backWallZ - 10);
    place(clothJar(6, 16, glazes[5], cloths[1]), -208, 3, backWallZ - 12);
    place(crock(9, 24, glazes[0], random), -218, 3, shelfFront + 16);
    place(crock(7, 18, glazes[2], random), -194, 3, shelfFront + 20);
    place(bottle(3.2, 22, "#5a7a6a"), -176, 3, shelfFront + 22);
    place(clothJar(6, 17, glazes[1], cloths[0]), -160, 3, shelfFront + 16);
    place(bowlStack(8, 4, glazes[5]), -142, 3, shelfFront + 18);
    place(clothJar(6, 15, glazes[4], cloths[2]), -94, 3, shelfFront + 16);
    place(lidBasket(26, 14), -70, 3, shelfFront + 14);
    // Second board: the tall jar that the list is tucked behind, and more.
    place(bowlStack(7, 3, glazes[0]), -226, 2, backWallZ - 10);
    place(crock(8, 20, glazes[3], random), -158, 2, backWallZ - 12);
    place(crock(8, 20, glazes[5], random), -140, 2, shelfFront + 14);
    place(clothJar(7, 19, glazes[2], cloths[3]), -120, 2, shelfFront + 16);
    place(crock(8, 22, glazes[4], random), -98, 2, shelfFront + 12);
    place(bottle(2.8, 18, "#8a6a3a"), -82, 2, shelfFront + 18);
    place(crock(6, 14, glazes[2], random), -66, 2, shelfFront + 18);
    // Third board: baskets of onions, a row of little pots, bowls.
    place(lidBasket(40, 22), -206, 1, shelfFront + 14);
    for (int i = 0; i < 4; ++i)
        place(crock(5, 11, glazes[(i + 2) % 6], random), -170 + i * 13, 1, shelfFront + 12);
    place(openBasket(24, 12, tone(straw, -.1)), -116, 1, shelfFront + 16);
    place(clothJar(7, 20, glazes[1], cloths[0]), -98, 1, shelfFront + 14);
    place(crock(10, 26, glazes[5], random), -74, 1, shelfFront + 12);
    // Bottom board: big crocks either side of the bean basket, a rolled sack behind.
    place(crock(13, 34, glazes[0], random), -214, 0, shelfFront + 12);
    place(clothJar(9, 26, glazes[3], cloths[2]), -180, 0, shelfFront + 14);
    place(crock(9, 22, glazes[1], random), -152, 0, shelfFront + 16);
    place(crock(9, 22, glazes[1], random), -70, 0, shelfFront + 12);
    // Herbs hung head down along the boards' edges, between the things to take.
    Random herbs("shelf herbs");
    for (const auto& [x, shelf] : std::initializer_list<std::pair<double, int>>{
             {-228, 3}, {-204, 3}, {-168, 3}, {-80, 3}, {-214, 2}, {-132, 2}, {-74, 2}, {-186, 1}, {-88, 1}})
        goods += herbBundle(herbs, 14 + herbs.between(0, 6), herbs.chance(.5) ? "#9a9050" : "#a87a4a")
                     .at(camera.at({x, shelfBoards[shelf] - 4, shelfFront - 1}));
    return goods;
}

Node starBox() {
    // A round box of turned walnut stood on its edge and leant back against the wall, so that its lid faces
    // the room: a bevelled rim turned with two fine grooves, the wood's figure running across it, and a
    // five-pointed star of pale holly let into the middle, its joint a hair of shadow.
    const double r = 11, lean = .9;
    const Point middle{0, -r * lean};
    Random random("star box grain");
    const auto disc = [&](double radius) { return ring(middle, {radius, radius * lean}); };
    // Its turned side shows as a band round the top and right of the lid, where it leans back from the eye.
    Node side{oval(middle + Point{1.6, -2.4}, {r, r * lean}, tube("#6a4226", {1, -1}))};
    side += ovalLine(middle + Point{.8, -1.2}, {r, r * lean}, "#2a160c", .12).opacity(.5);
    side += ovalLine(middle + Point{1.6, -2.4}, {r, r * lean}, "#1e100a", .3);
    // The lid's field, with the walnut's figure wandering across it.
    Node grainLines;
    for (int i = 0; i < 26; ++i) {
        const double y = -r + i * (2 * r / 26) + random.spread(.3);
        grainLines += line(Path(Point{-r, y})
                               .curveTo({-r * .3, y + random.spread(1.2)}, {r * .3, y + random.spread(1.2)},
                                        {r, y + random.spread(.8)}),
                           i % 3 ? Colour("#3a2212") : Colour("#8a5a34"), i % 3 ? .14 : .1);
    }
    const Node field{oval(middle, {r, r * lean},
                          radial({{0, "#bc8450"}, {.7, "#8e5a32"}, {1, "#5a341c"}}, {.centre = {.65, .3}})),
                     Node{grainLines}.scaled(1, lean).at(middle).clipped(disc(r)).opacity(.6)};
    // The bevel: a ring that catches the window high on the right and falls dark low on the left.
    const Node bevel{ovalLine(middle, {r * .93, r * .93 * lean},
                              linear({{0, "#2a160c"}, {.45, "#6a4024"}, {1, "#e0b080"}}, {1, -1}), r * .14),
                     ovalLine(middle, {r * .86, r * .86 * lean}, "#2a160c", .2),
                     ovalLine(middle, {r * .8, r * .8 * lean}, "#2a160c", .16),
                     ovalLine(middle, {r * .78, r * .78 * lean}, "#c08a5a", .1)};
    // The inlaid star in pale holly, its own faint grain, a shadow line on its lower left joints.
    const Path star = starburst(5, 3.1, 7.4);
    Node holly{fill(star, linear({{0, "#f4e6c8"}, {.6, "#e2cc9e"}, {1, "#c0a272"}}, {-.6, 1}))};
    for (int i = 0; i < 10; ++i) {
        const double y = -7.4 + i * 1.5;
        holly += line(
            Path(Point{-8, y})
                .curveTo({-3, y + random.spread(.7)}, {3, y + random.spread(.7)}, {8, y + random.spread(.4)}),
            "#b8966a", .07);
    }
    const Node inlay{
        Node{holly}.clipped(star), line(star, "#2a160c", .22),
        line(star, "#fff4dc", .1).at(.12, -.14).opacity(.7),
        // The five points meet in a fine mitre at the heart.
        line(Path("M0 0 L1.82 -2.51 M0 0 L2.95 .96 M0 0 L0 3.1 M0 0 L-2.95 .96 M0 0 L-1.82 -2.51"), "#b89668",
             .08)};
    return Node{contactShadow({r * .9, 1.6}), side, field, bevel, Node{inlay}.scaled(1, lean).at(middle),
                line(disc(r), "#1a0c06", .25),
                // A glint where the window finds the wax on the rim.
                oval({}, {1.6, .4}, "#fff0d8").rotated(32).at(middle + Point{r * .5, -r * .62}).opacity(.3)}
        .at(camera.at({boxFoot.x, boxFoot.y + 1.5, boxFoot.z}));
}

Node tallJar() {
    Random random("tall jar");
    return crock(11, 30, "#8a5a3a", random).at(camera.at({rollFoot.x + 20, shelfBoards[2], shelfFront + 10}));
}

Node paperRoll() {
    // Tucked upright behind the tall jar, leaning out to the left of it: a thick roll of cream paper tied
    // round the middle with red string, the outer sheet's edge spiralling down it and its corner curled
    // away from the top, showing the storekeeper's ink on its inside.
    const double r = 4.2, h = 38;
    Node ink;
    for (int k = 0; k < 6; ++k)
        ink += line(segment({-r * .7, -h + 6 + k * 2.6}, {r * (k % 2 ? .3 : .6), -h + 6.2 + k * 2.6}),
                    "#6a5a48", .22);
    return Node{
        contactShadow({r * 1.2, 1.4}), rect({-r, -h, 2 * r, h}, tube("#fbf2da")),
        line(segment({r * .55, -h + 1}, {r * .55, -1}), white, r * .12).opacity(.35),
        // Ink showing faintly through the outer sheet, and its edge running down it.
        Node{ink}.opacity(.25),
        line(Path(Point{r, -h + 2}).curveTo({0, -h + 12}, {-r * .4, -h + 20}, {-r, -h + 30}), "#b8a47a", .3),
        // The roll's end shows its turns of paper.
        oval({0, -h}, {r, 1.6}, "#f8f0dc"), ovalLine({0, -h}, {r * .7, 1.1}, "#b8a884", .3),
        ovalLine({0, -h}, {r * .42, .66}, "#b8a884", .3), ovalLine({0, -h}, {r * .16, .26}, "#b8a884", .3),
        ovalLine({0, -h}, {r, 1.6}, "#8a7a5a", .25),
        // The string: wound twice, knotted, its ends hanging.
        line(Path(Point{-r, -20}).curveTo({-1, -18.6}, {1, -18.8}, {r, -20.4}), "#a0302a", .7),
        line(Path(Point{-r, -18.8}).curveTo({-1, -17.4}, {1, -17.6}, {r, -19.2}), "#8a2622", .6),
        dot({.6, -18.6}, .8, "#a0302a"),
        line(Path(Point{.6, -18.4}).curveTo({1.6, -15}, {.8, -13}, {1.8, -10.4}), "#a0302a", .45),
        line(Path(Point{.4, -18.4}).curveTo({-.6, -15.6}, {.2, -14}, {-.8, -12}), "#8a2622", .45),
        // The outer sheet's corner, curled out from the top, its inked inside turned to the eye.
        fill(Path(Point{r, -h + .4})
                 .curveTo({r + 4, -h + 1}, {r + 5, -h + 6}, {r + 2.4, -h + 9})
                 .lineTo({r, -h + 8})
                 .close(),
             linear({{0, "#e8dcb8"}, {1, "#c8b890"}}, rightwards)),
        line(segment({r + .8, -h + 3}, {r + 3.4, -h + 3.6}), "#5a4a38", .2),
        line(segment({r + .8, -h + 5}, {r + 3.6, -h + 5.8}), "#5a4a38", .2)}
        .rotated(-12)
        .at(camera.at(rollFoot));
}

Node beanBasket() {
    // A shallow bowl of split cane, wider at its rolled rim than at its foot, heaped with dried beans:
    // red kidney beans, white ones and speckled ones, a mound of them rising over the rim.
    Random random("beans");
    const double w = 44, h = 9, rim = 3.2, foot = w * .38;
    const Path side = Path(Point{-w / 2, -h})
                          .curveTo({-w / 2, -h * .3}, {-foot - 2, 0}, {-foot, 0})
                          .curveTo({-foot * .5, 1.4}, {foot * .5, 1.4}, {foot, 0})
                          .curveTo({foot + 2, 0}, {w / 2, -h * .3}, {w / 2, -h})
                          .curveTo({w / 4, -h + rim * 1.3}, {-w / 4, -h + rim * 1.3}, {-w / 2, -h})
                          .close();
    struct Bean {
        Point at;
        double turn;
        int kind;
    };
    std::vector<Bean> heap;
    for (int i = 0; i < 170; ++i) {
        const double u = random.between(-1, 1), v = random.between(-1, 1);
        if (u * u + v * v > 1)
            continue;
        const double mound = 4.2 * (1 - u * u - v * v);
        heap.push_back(
            {{u * (w / 2 - 2.4), -h + v * (rim - .8) - mound}, random.spread(70), int(random.between(0, 3))});
    }
    // Back to front, so the nearer beans lie over the farther.
    std::sort(heap.begin(), heap.end(), [](const Bean& a, const Bean& b) { return a.at.y < b.at.y; });
    const Colour kinds[] = {"#8a2a22", "#e4d8bc", "#a8744a"};
    Node beans;
    for (const Bean& bean : heap) {
        const Colour c = kinds[bean.kind];
        const Path kidney = Path(Point{-1.7, 0})
                                .curveTo({-1.7, -1.1}, {-.4, -1.2}, {0, -.7})
                                .curveTo({.4, -1.2}, {1.7, -1.1}, {1.7, 0})
                                .curveTo({1.7, 1.1}, {-1.7, 1.1}, {-1.7, 0})
                                .close();
        Node drawn{
            fill(kidney, radial({{0, tone(c, .35)}, {.6, c}, {1, tone(c, -.5)}}, {.centre = {.65, .3}})),
            line(kidney, tone(c, -.65), .1)};
        if (bean.kind == 2)
            for (int k = 0; k < 3; ++k)
                drawn += dot({random.spread(1.1), random.spread(.5)}, .18, "#4a2a18");
        drawn += oval({.5, -.35}, {.45, .18}, white).opacity(.35);
        beans += Node{drawn}.rotated(bean.turn).at(bean.at);
    }
    // A few beans spilled on the board in front.
    Node spilled;
    for (int i = 0; i < 6; ++i) {
        const Colour c = kinds[i % 3];
        spilled += oval({}, {1.15, .72}, radial({{0, tone(c, .3)}, {1, tone(c, -.4)}}, {.centre = {.65, .3}}))
                       .rotated(random.spread(80))
                       .at(w * .22 + i * 3.6 + random.spread(1.2), 1.2 + random.spread(.8));
    }
    return Node{
        contactShadow({w * .5, 2.2}), spilled,
        // The inside: the far wall of the bowl in shadow under the rim.
        oval({0, -h}, {w / 2, rim}, linear({{0, "#2a1c10"}, {1, "#5a4024"}})), beans,
        Node{diamondWeave({-w / 2, -h - rim, w, h + rim + 2}, straw, 2.6)}.clipped(side),
        fill(side, linear({{0, white, .12}, {.5, black, .05}, {1, black, .55}}, rightwards)),
        fill(side, linear({{0, black, 0}, {.7, black, .1}, {1, black, .45}})),
        // The rolled rim, bound round with cane.
        line(
            Path(Point{-w / 2, -h}).curveTo({-w / 4, -h + rim * 1.33}, {w / 4, -h + rim * 1.33}, {w / 2, -h}),
            tube(tone(straw, -.05), downwards), 1.8),
        line(
            Path(Point{-w / 2, -h}).curveTo({-w / 4, -h + rim * 1.33}, {w / 4, -h + rim * 1.33}, {w / 2, -h}),
            tone(straw, -.45), .5)
            .dashed({.4, 1.4})}
        .at(camera.at(basketFoot));
}

Node cutGem(double r) {
    // Cut round: a table on top, facets running down to the girdle, the light coming through from the right.
    Path facets;
    for (int k = 0; k < 8; ++k)
        facets += segment(polar({r * .5, r * .34}, k * 45), polar({r, r * .8}, k * 45 + 22.5));
    return Node{
        dot({r * .2, r * .3}, r * 1.05, black).opacity(.4),
        oval({}, {r, r * .8},
             radial({{0, "#e8f8ff"}, {.45, tone(gemBlue, .25)}, {1, tone(gemBlue, -.45)}},
                    {.centre = {.62, .35}})),
        oval({}, {r * .5, r * .34}, linear({{0, tone(gemBlue, .5)}, {1, tone(gemBlue, .05)}}, {1, 1})),
        line(facets, "#1e4a8a", r * .05).opacity(.6),
        ovalLine({}, {r * .5, r * .34}, "#e8f8ff", r * .05).opacity(.7),
        dot({r * .25, -r * .2}, r * .16, white),
        glow({-r * .4, r * .3}, {r * .4, r * .3}, "#a8e0ff", .6)};
}

Point basketGemOnStage(int index) {
    return camera({basketFoot.x - 8 + index * 16, basketFoot.y + 12.4 - index * .6, basketFoot.z});
}

Node basketGem(int index) {
    return cutGem(2.4).scaled(camera.focalLength / basketFoot.z).at(basketGemOnStage(index));
}

Node barrel(double zoom) {
    const Point foot = camera(barrelFoot);
    const double s = camera.focalLength / barrelFoot.z, r = barrelRadius, h = barrelHeight;
    Random random("barrel");
    // Staves equal round the barrel, so narrower towards its edges; each its own shade of oak, with its
    // grain running up it and a dark joint to the next.
    Node staves;
    constexpr int count = 16;
    for (int k = 0; k < count; ++k) {
        const double from = -90 + 180.0 * k / count, to = from + 180.0 / count;
        const double x0 = r * sine(from), x1 = r * sine(to);
        const double turn = (from + to) / 2;
        const Colour c = tone(board, random.spread(.07) + .18 * cosine(turn - 40) - .08);
        const Path stave = Path(Point{x0, 0})
                               .curveTo({x0 * 1.08, -h / 2}, {x0, -h})
                               .lineTo({x1, -h})
                               .curveTo({x1 * 1.08, -h / 2}, {x1, 0})
                               .close();
        staves += fill(stave, face(c));
        Node grainLines;
        for (int g = 0; g < 3; ++g) {
            const double x = x0 + (x1 - x0) * random.between(.15, .85);
            grainLines +=
                line(Path(Point{x, -2}).curveTo({x * 1.08 + random.spread(.6), -h / 2}, {x, -h + 2}),
                     tone(c, -.25), .25);
        }
        staves += Node{grainLines}.clipped(stave).opacity(.7);
        staves += line(Path(Point{x0, 0}).curveTo({x0 * 1.08, -h / 2}, {x0, -h}), "#1a100a", .5);
    }
    Node body{contactShadow({r * 1.3, 6}), Node{staves}.clipped(Path(Point{-r, 0})
                                                                    .curveTo({-r * 1.08, -h / 2}, {-r, -h})
                                                                    .lineTo({r, -h})
                                                                    .curveTo({r * 1.08, -h / 2}, {r, 0})
                                                                    .close())};
    // Lit from the window on the right, falling off into the brown dark on the left.
    body += fill(Path(Point{-r, 0})
                     .curveTo({-r * 1.08, -h / 2}, {-r, -h})
                     .lineTo({r, -h})
                     .curveTo({r * 1.08, -h / 2}, {r, 0})
                     .close(),
                 linear({{0, black, .55}, {.55, black, .1}, {.85, white, .12}, {1, black, .2}}, rightwards));
    // The hoops wrap round the staves, following the curve of the head.
    for (double y : {6.0, 22.0, h - 22, h - 6}) {
        const double bow = r * headTilt * 1.33, wide = r * (y > 10 && y < h - 10 ? 1.05 : 1.01);
        body += line(Path(Point{-wide, -y}).curveTo({-wide, -y + bow}, {wide, -y + bow}, {wide, -y}),
                     metal("#5a4a3e", downwards), 2.6);
    }
    // The head: end grain, a wide ring, seen from above.
    const double headDepth = r * headTilt;
    body += oval({0, -h}, {r, headDepth}, linear({{0, "#a88a64"}, {1, "#6a5034"}}, rightwards));
    for (double x = -r + 9; x < r; x += 9)
        body += line(segment({x, -h - headDepth * std::sqrt(std::max(0.0, 1 - x * x / (r * r)))},
                             {x, -h + headDepth * std::sqrt(std::max(0.0, 1 - x * x / (r * r)))}),
                     "#4a3420", .5);
    // The head boards' long grain, running with each board from the back of the head to the front.
    Random rings("barrel head grain");
    Node endGrain;
    for (double x = -r + 1; x < r - 1; x += rings.between(1.4, 2.6)) {
        const double wobble = rings.spread(1.2);
        endGrain += line(Path(Point{x, -h - headDepth})
                             .curveTo({x + wobble, -h - headDepth * .3}, {x - wobble, -h + headDepth * .3},
                                      {x + rings.spread(.6), -h + headDepth}),
                         rings.chance(.5) ? Colour("#5a4028") : Colour("#c8a878"), .18);
    }
    body += Node{endGrain}.clipped(ring({0, -h}, {r - 1, headDepth - .6})).opacity(.4);
    body += ovalLine({0, -h}, {r, headDepth}, metal("#5a4e44"), 1.6);
    return Node{body}
        .filtered(grain({.frequency = {.15 * zoom, .02 * zoom}, .strength = .25, .octaves = 2}))
        .scaled(s)
        .at(foot);
}

Node chiselShape() {
    // A mason's chisel in centimetres, upright, the blade's edge on the origin: a six-sided steel shank, so
    // that three of its faces show, flaring to a flat blade ground to a bevel, and a struck head mushroomed
    // over by the mallet, its burr curling down round the shank and its crown bright from the blows.
    constexpr double half = 1.5, face = .65, top = -27;
    const Paint left = linear({{0, "#24262c"}, {1, "#3a3e46"}}, rightwards),
                middle = linear({{0, "#50565e"}, {.5, "#70767e"}, {1, "#5a6068"}}, rightwards),
                right = linear({{0, "#8a9098"}, {1, "#a8aeb6"}}, rightwards);
    const Node shank{
        fill(polygon({{-half, top}, {-half + face, top}, {-half + face, -7}, {-half, -7}}), left),
        fill(polygon({{-half + face, top}, {half - face, top}, {half - face, -7}, {-half + face, -7}}),
             middle),
        fill(polygon({{half - face, top}, {half, top}, {half, -7}, {half - face, -7}}), right),
        line(segment({-half, top}, {-half, -7}), "#14161a", .12),
        line(segment({half, top}, {half, -7}), "#3a3e44", .12)};
    // The blade flares from the shank and is ground to a bevel at its edge.
    const Path flare = polygon({{-half, -7}, {half, -7}, {2.8, -2.2}, {2.8, 0}, {-2.8, 0}, {-2.8, -2.2}});
    const Path bevel = polygon({{-2.8, -2.2}, {2.8, -2.2}, {2.7, 0}, {-2.7, 0}});
    const Node blade{
        fill(flare, linear({{0, "#2a2e34"}, {.35, "#5a6068"}, {.7, "#8a9098"}, {1, "#4a5058"}}, rightwards)),
        fill(bevel, linear({{0, "#9aa0a8"}, {1, "#d8dde4"}}, rightwards)),
        line(segment({-2.8, -2.2}, {2.8, -2.2}), "#4a4e56", .12),
        line(segment({-half + face, -7}, {-1.6, -2.2}), "#2e3238", .1),
        line(segment({half - face, -7}, {1.6, -2.2}), "#e4e8ee", .1),
        line(flare, "#14161a", .12)};
    // The head: a collar where the shank swells, then the mushroomed crown with its burr.
    const Path crown = Path(Point{-half - .1, top})
                           .curveTo({-2, top - .1}, {-2.4, top - .5}, {-2.3, top - 1.1})
                           .curveTo({-2.2, top - 1.8}, {-1.9, top - 2.3}, {-1.2, top - 2.5})
                           .curveTo({-.4, top - 2.7}, {.4, top - 2.7}, {1.2, top - 2.5})
                           .curveTo({1.9, top - 2.3}, {2.2, top - 1.8}, {2.3, top - 1.1})
                           .curveTo({2.4, top - .5}, {2, top - .1}, {half + .1, top})
                           .close();
    const Node head{
        fill(crown, radial({{0, "#c8ccd2"}, {.45, "#7a8088"}, {1, "#2a2e34"}}, {.centre = {.7, .25}})),
        line(crown, "#14161a", .14),
        // The burr's ragged lip curling down over the collar, and the worn flat where the mallet lands.
        line(Path("M-2.3 -28 L-2.6 -27.4 L-2.2 -27.6 M2.3 -28.1 L2.6 -27.5 M-1.4 -27.2 L-1.6 -26.7 M1 -27.2 "
                  "L1.2 -26.8"),
             "#3a3e44", .16),
        oval({.3, top - 2.35}, {1.3, .3}, "#e8ecf0").opacity(.75),
        rect({-half - .15, top - .1, 2 * half + .3, .9},
             linear({{0, "#3a3e46"}, {.7, "#9aa0a8"}, {1, "#5a6068"}}, rightwards)),
        // Bright scuffs on the shank where the hand grips it.
        line(segment({.2, -20}, {.25, -17}), white, .08).opacity(.6),
        line(segment({-.2, -15}, {-.15, -13}), white, .06).opacity(.5)};
    return Node{shank, blade, head}.at(0, -.2);
}

Placement onBarrelHead(Point point) {
    const double s = camera.focalLength / barrelFoot.z;
    const Point at = camera(barrelFoot) + Point{point.x, -barrelHeight + point.y * headTilt} * s;
    return {{s, 0}, {0, s}, at};
}

Point aboveBarrelHead(Point point, double height) {
    const Placement place = onBarrelHead(point);
    return place.origin + Point{0, -height * place.yAxis.y};
}

Node chisel(double pulled) {
    // Driven into the head by its blade, it has opened a split along the grain; pulled, it rises out.
    const double rise = pulled * 20;
    const Node standing = chiselShape().at(0, 1.6 - rise).clipped(Path(Rect{-12, -60, 24, 60.4}));
    const Node split{
        fill(polygon({{-.3, -1},
                      {.5, -.6},
                      {.35, 1},
                      {.7, 2.2},
                      {.5, 3.4},
                      {.75, 4.6},
                      {.45, 6},
                      {.3, 4.4},
                      {.05, 3.2},
                      {.2, 2},
                      {-.2, .8}}),
             "#140c06"),
        line(polyline({{.5, -.6}, {.35, 1}, {.7, 2.2}, {.5, 3.4}, {.75, 4.6}, {.45, 6}}), "#d8b888", .12)
            .at(.15, 0),
        line(Path(Point{.9, .4}).curveTo({1.4, 2}, {1.2, 3}, {1.6, 9 * headTilt}), "#e0c8a0", .15)
            .opacity(.6),
        // A splinter lifted beside the blade.
        fill(polygon({{-2.4, .2}, {-1.2, .1}, {-2.2, -1.2}}), "#b89868")};
    return Node{split.opacity(1 - pulled * .3).at(onBarrelHead(chiselOnHead)),
                Node{glow({1, 1}, {8, 2}, black, .7).opacity(1 - pulled),
                     line(segment({-3, .3}, {3, -.3}), "#1a100a", 1).opacity(1 - pulled), standing}
                    .rotated(8)
                    .at(onBarrelHead(chiselOnHead))};
}

Node sacks() {
    // Two sacks of meal: the one behind tied at the neck, the one in front folded over flat on top, where
    // the tin case lies. Their burlap catches the window's light on the right.
    const double s = camera.focalLength / sackFoot.z;
    Random random("sack weave");
    const auto burlap = [&](const Path& body, Rect span, Colour cloth) {
        Node threads;
        for (double y = span.y; y < span.bottom(); y += 1.6)
            threads +=
                line(segment({span.x, y}, {span.right(), y + random.spread(.6)}), tone(cloth, -.3), .35);
        for (double x = span.x; x < span.right(); x += 1.6)
            threads +=
                line(segment({x, span.y}, {x + random.spread(.6), span.bottom()}), tone(cloth, .2), .25);
        // A printed band across each sack: two indigo rules and a row of stencilled lozenges between them.
        Node stripes;
        for (double y : {span.y + span.height * .3, span.y + span.height * .42})
            stripes += line(segment({span.x, y}, {span.right(), y + 2}), tone(indigo, .1), 1.4);
        for (double x = span.x + 4; x < span.right(); x += 7) {
            const Point at{x, span.y + span.height * .36 + (x - span.x) / span.width * 2};
            stripes += fill(
                polygon({at + Point{0, -2.4}, at + Point{2.4, 0}, at + Point{0, 2.4}, at + Point{-2.4, 0}}),
                tone(terracotta, -.15));
        }
        return Node{fill(body, radial({{0, tone(cloth, .3)}, {.65, cloth}, {1, tone(cloth, -.5)}},
                                      {.centre = {.72, .3}, .radius = .85})),
                    Node{threads}.opacity(.3).clipped(body), Node{stripes}.opacity(.55).clipped(body),
                    line(body, tone(cloth, -.65), .3)};
    };
    const Colour back = "#a8905e", front = "#c4aa78";
    const Path tied = Path(Point{-26, 0})
                          .curveTo({-34, -30}, {-22, -58})
                          .curveTo({-10, -66}, {-5, -70})
                          .lineTo({5, -70})
                          .curveTo({10, -66}, {22, -58})
                          .curveTo({34, -30}, {26, 0})
                          .close();
    const Path neck = Path(Point{-5, -70})
                          .curveTo({-9, -80}, {-6, -84})
                          .lineTo({6, -84})
                          .curveTo({9, -80}, {5, -70})
                          .close();
    const Node behind{contactShadow({30, 4}), burlap(tied, {-36, -72, 72, 72}, back),
                      fill(neck, linear({{0, tone(back, .2)}, {1, tone(back, -.3)}}, rightwards)),
                      line(segment({-6, -71}, {6, -72}), "#5a4022", 2),
                      line(Path("M4 -72 C10 -70 12 -62 9 -56"), "#5a4022", 1)};
    const Path flat = Path(Point{-32, 0})
                          .curveTo({-40, -26}, {-32, -52})
                          .curveTo({-20, -60}, {20, -60})
                          .curveTo({34, -54}, {40, -26})
                          .curveTo({38, -10}, {32, 0})
                          .close();
    // The folded-over mouth lies flat across the top, its hem showing.
    const Path fold = Path(Point{-30, -52})
                          .curveTo({-18, -62}, {22, -62})
                          .curveTo({30, -58}, {32, -50})
                          .curveTo({10, -46}, {-12, -46})
                          .close();
    const Node before{contactShadow({36, 5}), burlap(flat, {-42, -62, 84, 62}, front),
                      fill(fold, linear({{0, tone(front, .3)}, {1, tone(front, -.1)}})),
                      line(fold, tone(front, -.5), .3),
                      // Meal dusted out of the seam onto the boards.
                      glow({18, 1}, {14, 2.4}, "#f0e4c8", .6)};
    return Node{behind.at(30, -8), before}.scaled(s).at(camera(sackFoot));
}

Node clutter() {
    Random random("store clutter");
    Node drawn;
    // Bundles of herbs hung head down from the tie beam and the rafters, and a string of onions.
    for (const Position at :
         {Position{-236, 186, backWallZ - 6}, Position{-180, 186, backWallZ - 6},
          Position{-70, 186, backWallZ - 6}, Position{-36, 268, 280}, Position{-96, 248, 300},
          Position{30, 186, backWallZ - 6}, Position{52, 270, 300}, Position{200, 186, backWallZ - 6},
          Position{226, 186, backWallZ - 6}, Position{-150, 238, 290}}) {
        const double s = camera.focalLength / at.z;
        Node bundle{
            line(segment({0, -(at.y > 200 ? 40.0 : 4.0)}, {0, 0}), "#5a4630", .5),
            herbBundle(random, 34 + random.between(0, 12), random.chance(.5) ? "#9a9a52" : "#a88050")};
        drawn += Node{bundle}.scaled(s).at(camera({at.x, at.y, at.z}));
    }
    {
        const Position at{-200, 238, 340};
        const double s = camera.focalLength / at.z;
        Node onions{line(segment({0, -20}, {0, 40}), "#7a6040", .6)};
        for (int i = 0; i < 8; ++i)
            onions += dot({(i % 2 ? 2.6 : -2.6), 4.0 + i * 4.4}, 2.8,
                          radial({{0, "#e8b070"}, {.7, "#b06a34"}, {1, "#5a3018"}}, {.centre = {.65, .35}}));
        drawn += Node{onions}.scaled(s).at(camera({at.x, at.y, at.z}));
    }
    // Round baskets hung from the rafters out of the mice's reach, each on a cord.
    for (const Position at : {Position{-70, 236, 318}, Position{186, 222, 330}}) {
        const double s = camera.focalLength / at.z, w = 34, h = 18;
        const Path bowl =
            Path(Point{-w / 2, 0}).curveTo({-w / 2, h * 1.2}, {w / 2, h * 1.2}, {w / 2, 0}).close();
        const Node basket{line(segment({0, -60}, {-w * .35, 0}), "#4a3a26", .6),
                          line(segment({0, -60}, {w * .35, 0}), "#4a3a26", .6),
                          diamondWeave({-w / 2, 0, w, h}, straw, 4).clipped(bowl),
                          fill(bowl, linear({{0, black, .1}, {.7, black, .5}}, rightwards)),
                          oval({0, 0}, {w / 2, 2.4}, tone(straw, -.5)),
                          ovalLine({0, 0}, {w / 2, 2.4}, tone(straw, -.1), 1.4)};
        drawn += Node{basket}.scaled(s).at(camera({at.x, at.y, at.z}));
    }
    // Two crates stacked in the far right corner, straw spilling from the upper one.
    for (int k = 0; k < 2; ++k) {
        const double bottom = k * 34, x0 = 150 + k * 8, z0 = backWallZ - 44;
        const Box crate{x0, x0 + 70, bottom, bottom + 34, z0, z0 + 40};
        drawn += camera.recedingFaces(crate, tone(board, .1));
        const Placement front = camera.front(z0).at({0, 0});
        Node face{rect({x0, -(bottom + 34), 70, 34}, linear({{0, tone(board, .25)}, {1, tone(board, -.2)}}))};
        for (double y : {bottom + 11.0, bottom + 22.0})
            face += line(segment({x0, -y}, {x0 + 70, -y}), "#1e140e", .4);
        face += line(segment({x0 + 2, -(bottom + 2)}, {x0 + 68, -(bottom + 32)}), tone(board, -.3), 4);
        face += rectLine({x0, -(bottom + 34), 70, 34}, "#1e140e", .4);
        drawn += Node{face}.at(front).filtered(lyingWood());
    }
    for (int i = 0; i < 24; ++i) {
        const Point foot = camera({random.between(160, 226), 68, backWallZ - random.between(10, 40)});
        drawn += line(segment(foot, foot + Point{random.spread(14), -random.between(4, 14)}), "#d8b860", .5);
    }
    // Front left, by the door: a heap of straw, a turnip basket and a big crock with a board over it.
    {
        const Plane ground = camera.level(0);
        Random heap("straw heap");
        Node pile{fill(ground(Path(Rect{-205, 220, 80, 40})), "#1a120c").opacity(.3).filtered(blur(6))};
        for (int i = 0; i < 320; ++i) {
            const double x = heap.between(-200, -130), z = heap.between(222, 256);
            const double rise = 20 * (1 - std::abs(x + 165) / 35) * (1 - std::abs(z - 239) / 17);
            const Point from = camera({x, std::max(0.0, rise * heap.between(.4, 1)), z});
            const Point to = from + polar({heap.between(5, 14)}, heap.between(180, 360));
            pile += line(segment(from, to), mix("#e8c878", "#7a5a28", heap.between(0, 1)), 1.4);
        }
        drawn += pile;
        drawn += openBasket(40, 22, tone(straw, -.2)).at(camera.at({-112, 0, 292}));
        Node turnips;
        for (int i = 0; i < 7; ++i) {
            const Point at{-14 + i * 4.6, -22 - (i % 2) * 2.5};
            turnips +=
                dot(at, 4, radial({{0, "#f0c080"}, {.6, "#b86a30"}, {1, "#4a2410"}}, {.centre = {.65, .3}}));
            turnips += line(Path(at + Point{0, -3.6}).curveTo(at + Point{.6, -5}, at + Point{1.4, -6}),
                            "#c89a58", .6);
            turnips += line(Path(at + Point{-2, -2}).curveTo(at + Point{-.6, 0}, at + Point{-1, 2.6}),
                            "#6a3a18", .25)
                           .opacity(.6);
        }
        drawn += Node{turnips}.at(camera.at({-112, 0, 292}));
        Random big("floor crock");
        drawn += crock(18, 46, "#6a5038", big).at(camera.at({-226, 0, 248}));
        drawn += block({-22, -49, 44, 4}, tone(board, .1)).at(camera.at({-226, 0, 244}));
    }
    // Big storage jars stood on the boards against the back wall under the cabinet, one with a cloth tied
    // over
    // it, and a flat basket of onions pushed under the lowest shelf.
    {
        Random jars("floor jars");
        drawn += crock(15, 48, tone(terracotta, -.1), jars).at(camera.at({52, 0, backWallZ - 16}));
        drawn += clothJar(13, 40, "#6a6048", tone(indigo, .2)).at(camera.at({86, 0, backWallZ - 14}));
        drawn += crock(12, 34, "#8a5a3a", jars).at(camera.at({116, 0, backWallZ - 12}));
        drawn += openBasket(44, 12, tone(straw, -.25)).at(camera.at({-180, 0, backWallZ - 8}));
        Node onions;
        for (int i = 0; i < 8; ++i)
            onions += dot({-18.0 + i * 5, -12.5 - (i % 2) * 1.5}, 3,
                          radial({{0, "#e8b070"}, {.7, "#b06a34"}, {1, "#5a3018"}}, {.centre = {.65, .35}}));
        drawn += Node{onions}.at(camera.at({-180, 0, backWallZ - 8}));
    }
    // A peg rail on the back wall between the shelves and the cabinet: a sieve, a wooden scoop and a hank of
    // cord hung from it.
    {
        const Placement wall = camera.front(backWallZ - 1).at({0, 0});
        Node rail{rect({-46, -152, 100, 4}, linear({{0, tone(board, .3)}, {1, tone(board, -.3)}})),
                  rect({-46, -148, 100, 3}, black).opacity(.3)};
        for (double x : {-30.0, 14.0, 38.0})
            rail += dot({x, -150}, 1.3, ball(tone(board, .2)));
        // The sieve: a bent hoop round a mesh of crossed wire.
        const Point hoop{-30, -132};
        rail += oval(hoop + Point{-2, 2.5}, {16, 16}, black).opacity(.3);
        rail += Node{rect({-16, -16, 32, 32}, "#2a1e16"), lattice({-16, -16, 32, 32}, 3.4, "#9a8a70", .4)}
                    .clipped(ring({}, {15}))
                    .at(hoop);
        rail += ovalLine(hoop, {15.5, 15.5}, tube(tone(board, .25), {1, -1}), 2.6);
        // The scoop, its bowl down, its handle up on the peg.
        rail += line(segment({14, -149}, {14, -126}), tube(tone(board, .35)), 2.6);
        rail += fill(Path("M5 -127 C5 -114 23 -114 23 -127 Z"), tube(tone(board, .1)));
        // A hank of cord.
        for (int k = 0; k < 5; ++k)
            rail += ovalLine({38 + k * .5, -134 + k * .4}, {5.6, 15},
                             k % 2 ? Colour("#a88a5a") : Colour("#8a6e44"), 1.1);
        drawn += Node{rail}.at(wall);
    }
    // A broom leaning in the far right corner.
    drawn += line(
        segment(camera({halfWidth - 8, 150, backWallZ - 12}), camera({halfWidth - 34, 16, backWallZ - 30})),
        tube("#8a6a3e"), 3.4);
    drawn += fill(
        polygon({camera({halfWidth - 30, 20, backWallZ - 28}), camera({halfWidth - 40, 20, backWallZ - 32}),
                 camera({halfWidth - 50, 0, backWallZ - 36}), camera({halfWidth - 20, 0, backWallZ - 24})}),
        linear({{0, "#c8a860"}, {1, "#8a6a38"}}));
    return drawn;
}

Node foreground() {
    // A coil of rope in the near dark at the lower right.
    const Point c{1150, 700};
    Node rope;
    for (int i = 0; i < 5; ++i) {
        const Point middle = c + Point{-150, -8.0 - i * 8};
        const Radii r{90.0 - i * 4, 22 - i * .6};
        rope += ovalLine(middle, r, "#2a1e14", 11);
        rope += ovalLine(middle + Point{0, -1.5}, r, linear({{0, "#b89a68"}, {1, "#6a5234"}}), 8);
        rope += ovalLine(middle + Point{0, -1.5}, r, "#4a3622", 8).dashed({2, 5});
    }
    return {glow(c + Point{-150, 10}, {130, 26}, black, .8), Node{rope}};
}

Node tinCase() {
    // Leant back against the tied sack, its foot on the folded top of the other: a flat case of tinned
    // sheet, its lid pressed with a raised border and a lozenge in the middle, a hasp over the staple at the
    // front, two dents and a bloom of rust. Face-on in centimetres, squashed by the lean.
    constexpr double w = 34, d = 22, lean = .72, thick = 3.6, h = d * lean;
    constexpr Colour tin = "#aab6be";
    Random random("tin case");
    const Rect lid{-w / 2, -h - thick, w, h};
    const Rect inner{lid.x + 3, lid.y + 2.4, lid.width - 6, lid.height - 4.8};
    const Path lozenge = polygon({{0, inner.y + 1.6},
                                  {inner.width * .3, inner.y + inner.height / 2},
                                  {0, inner.bottom() - 1.6},
                                  {-inner.width * .3, inner.y + inner.height / 2}});
    Node drawn{
        glow({1, 0}, {w * .6, 2.4}, black, .75),
        // The case's front side under the lid, its rolled seam and the shadow of the lid's lip.
        rect({-w / 2 + .4, -thick, w - .8, thick}, linear({{0, tone(tin, -.1)}, {1, tone(tin, -.55)}}), .8),
        line(segment({-w / 2 + .6, -thick + 1.4}, {w / 2 - .6, -thick + 1.4}), "#3a3e44", .2),
        // The lid: a flange, then the raised border, then the field.
        rect(lid, linear({{0, tone(tin, -.3)}, {.55, tin}, {1, tone(tin, .35)}}, {1, -.5}), 1.4),
        rectLine(lid, "#2a2e34", .25, 1.4),
        rectLine({lid.x + 1.5, lid.y + 1.2, lid.width - 3, lid.height - 2.4},
                 linear({{0, tone(tin, -.45)}, {1, tone(tin, .5)}}, {1, -1}), 1.1, 1),
        rect(inner, linear({{0, tone(tin, -.2)}, {.6, tone(tin, .05)}, {1, tone(tin, .25)}}, {1, -.6}), .6),
        // The pressed lozenge: lit on its upper right edges, dark on the lower left.
        fill(lozenge, linear({{0, tone(tin, -.15)}, {1, tone(tin, .3)}}, {1, -1})),
        line(polyline({{-inner.width * .3, inner.y + inner.height / 2},
                       {0, inner.bottom() - 1.6},
                       {inner.width * .3, inner.y + inner.height / 2}}),
             "#4a5058", .3),
        line(polyline({{-inner.width * .3, inner.y + inner.height / 2},
                       {0, inner.y + 1.6},
                       {inner.width * .3, inner.y + inner.height / 2}}),
             "#f0f4f6", .25),
        diamondBorder({inner.x + 1, inner.y + .6, inner.width - 2, 1}, tone(tin, -.3), tone(tin, .3), tin)
            .opacity(.6),
        diamondBorder({inner.x + 1, inner.bottom() - 1.6, inner.width - 2, 1}, tone(tin, -.3), tone(tin, .3),
                      tin)
            .opacity(.6)};
    // Dents: a soft hollow, dark on the side towards the light and bright on the other.
    for (const Point at : {Point{-9.5, lid.y + 5.5}, Point{10, lid.y + 10}}) {
        drawn += glow(at + Point{-.5, -.3}, {2.2, 1.2}, tone(tin, -.5), .5);
        drawn += glow(at + Point{.8, .6}, {1.6, .8}, white, .35);
    }
    // Rust in a corner and along the seam, and fine scratches across the lid.
    drawn += glow({lid.x + 2.6, lid.bottom() - 2}, {3, 1.6}, "#8a4a22", .6);
    drawn += glow({lid.right() - 4, lid.y + 1.6}, {2, .8}, "#9a5a2a", .5);
    for (int i = 0; i < 9; ++i) {
        const Point from{random.between(lid.x + 2, lid.right() - 4),
                         random.between(lid.y + 1, lid.bottom() - 1)};
        drawn += line(segment(from, from + Point{random.between(.6, 2.4), random.spread(.6)}), white, .06)
                     .opacity(.3);
    }
    // The window's light lies in a pale band across the lid, and catches the border's upper right edges.
    drawn += fill(polygon({{lid.x + w * .52, lid.y},
                           {lid.x + w * .66, lid.y},
                           {lid.x + w * .5, lid.bottom()},
                           {lid.x + w * .36, lid.bottom()}}),
                  white)
                 .opacity(.1);
    drawn += line(polyline({{lid.x + 1.5, lid.y + 1.2},
                            {lid.right() - 1.5, lid.y + 1.2},
                            {lid.right() - 1.5, lid.bottom() - 1.2}}),
                  white, .2)
                 .opacity(.55);
    // The hasp: a brass flap hinged on the lid's edge, closed over a staple on the front side.
    const Path hasp = Path(Point{-1.8, lid.bottom() - 2.2})
                          .lineTo({1.8, lid.bottom() - 2.2})
                          .lineTo({1.8, -1})
                          .curveTo({1.8, .2}, {-1.8, .2}, {-1.8, -1})
                          .close();
    drawn += Node{fill(hasp, metal(brass, {1, -1})), line(hasp, "#4a3010", .2),
                  rect({-2.4, lid.bottom() - 2.8, 4.8, 1.2}, tube(tone(brass, -.2))),
                  oval({0, -1.6}, {.8, .5}, "#2a1a0c"), dot({.7, lid.bottom() - 1.5}, .25, white)};
    return Node{drawn}.at(camera.at({caseFoot.x, caseFoot.y, caseFoot.z - d * .3}));
}

Point crackOnStage() {
    return camera({rockFoot.x, 13, rockFoot.z});
}

Point rockGemOnStage() {
    return camera({rockFoot.x, 3, rockFoot.z - 6});
}

namespace {

/// Specks of quartz in a fresh break, catching the window's light.
Node glitter(double sense) {
    Random random(sense < 0 ? "glitter left" : "glitter right");
    Node specks;
    for (int i = 0; i < 14; ++i)
        specks +=
            dot({sense * random.between(1, 7), -random.between(2, 27)}, random.between(.15, .35), white);
    return Node{specks}.opacity(.8);
}

} // namespace

Node rock(double split) {
    Random random("rock");
    const double s = camera.focalLength / rockFoot.z;
    const double gap = split * 11, tilt = split * 16;
    const auto half = [&](double sense) {
        const std::vector<Point> corners =
            sense < 0 ? std::vector<Point>{{0, 2},     {-14, 3},   {-24, -2}, {-29, -11},
                                           {-24, -24}, {-13, -32}, {0, -30}}
                      : std::vector<Point>{{0, 2},    {0, -30},  {6, -38}, {15, -36},
                                           {22, -27}, {28, -15}, {26, -4}, {16, 3}};
        Random shape(sense < 0 ? "rock left" : "rock right");
        const Path outline = ragged(shape, corners);
        // Faces: a ring of sloping faces round a broad top face, each lit by how squarely it turns to the
        // window on the upper right.
        Point centre{};
        for (const Point& p : corners)
            centre = centre + p * (1.0 / corners.size());
        centre = centre + Point{sense * 2, -4};
        std::vector<Point> top;
        for (const Point& p : corners)
            top.push_back(centre + (p - centre) * shape.between(.45, .6));
        Node faces{fill(outline, "#8a857a")};
        for (std::size_t k = 0; k < corners.size(); ++k) {
            const std::size_t n = (k + 1) % corners.size();
            const Point mid = (corners[k] + corners[n]) * .5, out = mid - centre;
            const double facing = (out.x - out.y) / (std::hypot(out.x, out.y) * 1.414 + .01);
            const Colour c = mix("#5e5950", "#d8d2c4", std::clamp(.5 + .45 * facing, 0.0, 1.0));
            faces += fill(polygon({top[k], corners[k], corners[n], top[n]}), c);
            faces += line(segment(top[k], corners[k]), "#3a3632", .2).opacity(.45);
        }
        faces += fill(polygon(top), linear({{0, "#d0cabc"}, {1, "#9a948a"}}, {-.5, 1}));
        faces += line(polygon(top), "#f0ece4", .2).opacity(.4);
        // Strata: bands of paler and darker stone sloping across it, and grit in them.
        Node strata;
        for (int i = 0; i < 7; ++i) {
            const double y = -30 + i * 4.6 + random.spread(.8);
            strata += line(Path(Point{-32, y + 3})
                               .curveTo({-12, y + random.spread(1.5)}, {10, y - 2 + random.spread(1.5)},
                                        {32, y - 4}),
                           i % 2 ? Colour("#d8d0c0") : Colour("#2e2a28"), random.between(.3, .9))
                          .opacity(.2);
        }
        Node grit;
        for (int i = 0; i < 70; ++i)
            grit += dot({sense * random.between(1, 27), -random.between(1, 31)}, random.between(.08, .22),
                        random.chance(.5) ? Colour("#2a2628") : Colour("#e8e4dc"));
        // Lichen in pale rosettes on the top, where the window light falls.
        Node lichen;
        for (int i = 0; i < 5; ++i)
            lichen += dot({sense * random.between(4, 20), -random.between(22, 30)}, random.between(.8, 2),
                          "#b8b890");
        // Split open, the inner face turns to the eye: paler, glittering, with the hollow where the gem lay.
        const Path broken = polygon({{0, 2}, {0, -30}, {sense * 8, -25}, {sense * 10, -12}, {sense * 7, 0}});
        const Node inner =
            split > 0
                ? Node{fill(broken, linear({{0, "#f0eadc"}, {.6, "#c8c0b2"}, {1, "#8a8478"}}, {sense, .3})),
                       Node{strata}.clipped(broken),
                       glow({sense * 3, -6}, {3.4, 4.2}, "#4a6a9a", .5),
                       line(Path(Point{sense * .5, -9}).curveTo({sense * 5, -8}, {sense * 5, -2}), "#f0ece4",
                            .3)
                           .opacity(.6),
                       line(broken, "#2a2628", .3),
                       glitter(sense)}
                : Node{};
        return Node{
            Node{faces, Node{strata}, Node{grit}.opacity(.5), Node{lichen}.opacity(.45)}.clipped(outline),
            fill(outline, radial({{0, white, 0}, {.75, black, 0}, {1, black, .3}}, {.centre = {.6, .3}})),
            line(outline, "#2a2624", .22), Node{inner}.clipped(outline)}
            .at(-sense * 2, 0)
            .rotated(sense * tilt)
            .at(sense * gap, 0);
    };
    // While whole, the crack gapes a little at its middle, and deep in it the gem catches the window.
    // The crack runs in short jagged steps, widest about the gem.
    const Path gape =
        polygon({{0, 2},      {-.5, -3},  {.3, -5},   {-1.4, -8}, {-2.4, -11}, {-2.2, -15}, {-1, -17},
                 {-1.5, -21}, {-.4, -24}, {-.6, -27}, {0, -30},   {.5, -27},   {.3, -24},   {1.2, -21},
                 {1.4, -17},  {2.6, -15}, {2.4, -11}, {1, -8},    {.9, -5},    {.2, -3}});
    const Node seam =
        split > 0 ? Node{}
                  : Node{fill(gape, "#0e0a0c"),
                         oval({0, -12.6}, {1.6, 2.6},
                              radial({{0, "#bfe4ff"}, {.5, gemBlue}, {1, "#0a1830"}}, {.centre = {.65, .3}})),
                         dot({.5, -13.8}, .45, white), glow({0, -12.6}, {4, 5}, "#6ab0ff", .35)};
    return Node{contactShadow({32 + gap, 5}), half(-1), half(1), seam}
        .filtered(grain({.frequency = {1.2, 1.2}, .strength = .18, .octaves = 2}))
        .scaled(s)
        .at(camera(rockFoot));
}

Node rockGem() {
    const double r = 3.4 * camera.focalLength / rockFoot.z;
    return Node{contactShadow({r, r * .3}), cutGem(r).at(0, -r * .8)}.at(rockGemOnStage());
}

} // namespace level4::art::store
