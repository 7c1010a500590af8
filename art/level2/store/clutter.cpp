// What the keeper left about his store: jars and tins on the shelves, a broom, rags, and the weeds and
// leaves that the rain has washed down through the grating.
#include "art/level2/store/store.h"

namespace level2::art::store {
namespace {

Node jar(Colour contents, double height) {
    return Node{
        turned({{5, 0}, {6, height * .2}, {6, height * .8}, {4, height}}, tube("#8aa8a0")),
        rect({-5.5, -height * .7, 11, height * .65}, linear({{0, contents, .8}, {1, tone(contents, -.3)}})),
        rect({-4.5, -height - 2, 9, 2.5}, metal(coldGrey, downwards))}
        .opacity(.92);
}

Node tin(Colour colour, double height) {
    return turned({{6, 0}, {6, height}}, metal(colour));
}

Node onShelf(const Node& thing, double x, int board, double z = shelfFront + 14) {
    return thing.at(camera.at({x, shelfBoards[board], z}));
}

Node broom() {
    return Node{line(segment({0, 0}, {-30, -150}), tube("#8a6a40"), 3),
                fill(Path("M-6 0 L6 0 L12 24 L-12 24 Z"), "#b89a60").at(0, -24)};
}

} // namespace

Node clutter() {
    Random random("store clutter");
    Node things{
        onShelf(jar("#6a7a3a", 22), -95, 2), onShelf(jar("#8a5a2a", 16), -20, 2),
        onShelf(tin(coldGrey, 12), 70, 2),   onShelf(jar("#4a5a4a", 18), 95, 2),
        onShelf(tin(brick, 10), -85, 1),     onShelf(tin(coldGrey, 16), -65, 1),
        onShelf(jar("#9a7a40", 20), 95, 1),  onShelf(tin("#6a6048", 9), 20, 0),
        onShelf(jar("#5a6a5a", 26), 80, 0),
    };
    things += broom().at(camera.at({halfWidth - 24, 0, 330}));
    // Dead leaves and a sprig of grass fallen through the grating, round the ladder's feet.
    for (int i = 0; i < 26; ++i) {
        const Position at{hatch.x + random.spread(70), 0, hatch.z + random.spread(50)};
        things += fill(ring(camera(at), {random.between(3, 6), random.between(1.5, 2.5)}),
                       random.chance(.5) ? "#8a6a30" : "#6a5a2a")
                      .rotated(random.spread(30));
    }
    // Cobwebs in the corners where the vault meets the end wall.
    for (const double side : {-1.0, 1.0}) {
        const Point corner = camera({side * halfWidth, springing + 40, backWallZ});
        Path web;
        for (int k = 1; k < 5; ++k)
            web += segment(corner, corner + Point{-side * 60, -k * 12.0});
        things += line(web, "#d8dcd0", .5).opacity(.35);
    }
    return things;
}

} // namespace level2::art::store
