// The study's bookcase, drawn from the middle of its foot.
#include "art/level1/study/study.h"

namespace level1::art::study {
namespace {

// Half the outer width, and half the width between the posts. The difference of 10 is the width of
// a post.
constexpr double halfWidth = 68, inner = 58;

// The blocks come last to hide the ends of the posts, which run from 0 to -27 while the upper
// block covers -29 to -26.
Node hourglass() {
    const Node glass = turned({{6, 2}, {7, 10}, {-.5, 14}, {7, 18}, {6, 26}}, tube("#9ab0b0"));
    const Node sand = fill("M-5.5 -2 Q0 -14 5.5 -2Z", "#e8c070");
    const Node posts = mirrored(line("M8 0 v-27", brass, 1.3));
    return {glass, sand, posts, block({-10, -3, 20, 3}, oak, .3), block({-10, -29, 20, 3}, oak, .3)};
}

// The two rows leave a gap from -4 to 38. Leaning by 19 degrees carries the top of a book 31 high
// about 10 to the left, from 6 to the end of the first row. The hourglass fills 15 to 35.
Node topRow(Random& random) {
    const Book leaning{.thickness = 6, .height = 31, .colour = bookColour(random)};
    return {rowOfBooks(random, {-inner, -4}), bookSpine(random, leaning).rotated(-19).at(6, 0),
            hourglass().at(25, 0), rowOfBooks(random, {38, inner})};
}

// The books stand on 0, the upper face of the plank, so height is measured from the foot to that
// face. The shade goes over the books, darkest at the top.
Node shelf(Random& random, double height, const Node& books) {
    const Node shade = rect({-inner, -40, 2 * inner, 18}, linear({{0, black, .7}, {1, black, 0}}));
    return Node{books, shade, plank(random, {-inner, 0, 2 * inner, 4.5}, walnut)}.at(0, -height);
}

// Only the right-hand post is drawn; carcass mirrors it. Each flute runs from dark to light, which
// makes it look hollow.
Node post(Random& random) {
    Node wood = plank(random, {inner, -250, 10, 172}, walnut);
    for (double x : {1.6, 4.1, 6.6})
        wood += rect({inner + x, -240, 1.7, 152},
                     linear({{0, tone(walnut, -.8)}, {1, tone(walnut, .2)}}, rightwards), .85);
    return wood;
}

Node carcass(Random& random) {
    const Node base{plank(random, {-halfWidth, -76, 2 * halfWidth, 76}, walnut),
                    panel({-57, -68, 54, 54}, walnut), panel({3, -68, 54, 54}, walnut),
                    rect({-halfWidth, -76, 2 * halfWidth, 76}, ink).opacity(.45)};
    // The pieces overlap to hide joints: the post ends at -78 and the base begins at -76, a gap
    // that the lower moulding covers from -80.
    return {
        base,
        mirrored(post(random)),
        plank(random, {-halfWidth, -264, 2 * halfWidth, 19}, walnut),
        moulding({-halfWidth, -276}, 2 * halfWidth, {{4, 7}, {5, 4}, {3, 2}}, walnut),
        moulding({-halfWidth, -80}, 2 * halfWidth, {{4, 3}, {2, 1}}, walnut),
        embossed([](Colour colour) { return acanthusScroll(colour).scaled(.75).at(0, -254); }, brass, .5),
    };
}

} // namespace

Node bookcaseFront() {
    Random random("study bookcase");
    // The plank is 4.5 thick, so the last shelf is raised by that much for its underside to meet
    // the top of secretBay. The bay itself stays empty. The carcass comes last and covers the ends
    // of the shelves.
    return {
        rect({-halfWidth, -262, 2 * halfWidth, 262}, "#24150f"),
        shelf(random, 80, rowOfBooks(random, {-inner, inner}).scaled(1, 1.06)),
        shelf(random, -secretBay.bottom(), {}),
        shelf(random, 4.5 - secretBay.y, topRow(random)),
        carcass(random),
    };
}

Node bookcase() {
    const Box body{
        bookcaseFoot.x - halfWidth, bookcaseFoot.x + halfWidth, 0, 272, bookcaseFoot.z, room.backWall};
    return {glow({470, 330}, {50, 260}, black, .7), room.camera.recedingFaces(body, walnut),
            bookcaseFront().at(room.camera.at(bookcaseFoot))};
}

} // namespace level1::art::study
