// Paints the covers of the maker's other games.
#include "art/design_panel/covers.h"

#include "art/design_panel/landmarks.h"

namespace menu_art {
namespace {

// Paints a landmark among firs by moonlight in fixed units, 268 high, then scales the picture into
// the caller's area. The game number picks the landmark modulo 6 and the sky modulo 5, so a pair
// returns only after 30 games. The sky's hex code seeds the random draws.
constexpr Colour skies[] = {"#2f6c8c", "#6a4884", "#8c4c54", "#3c7c6c", "#94683c"};
constexpr Node (*landmarks[])() = {
    lighthouse,
    [] { return chapel().scaled(.9).at(-12, 0); },
    [] { return castle().scaled(.9); },
    windmill,
    portal,
    [] { return ship().scaled(1.8); },
};

/// The picture is painted between these heights, and as wide as it is wanted.
constexpr double top = -174, height = 268;

Node nightView(Rect area, const Node& landmark, Colour sky) {
    const Point moon{area.width * .3, -126};
    Random random("cover" + sky.hex());
    Path woods;
    // The firs gain height with the square of their distance from the middle and so frame the
    // landmark: at x = 124 in a picture 248 wide they gain 62.
    for (double x : steps(area.x, area.right(), 11))
        woods += fir(random, {x, 80}, random.between(30, 50) + x * x / area.width);
    const Node view{
        rect(area, linear({{0, mix(sky, nightfall, .7)}, {.55, sky}, {.9, mix(sky, moonlight, .45)}})),
        motes(random, area, {.count = 60, .colour = white}),
        glow(moon, {80}, moonlight, .6),
        dot(moon, 20, "#f3f8ee"),
        fill(woods, mix(sky, nightfall, .6)),
        landmark.at(0, 76),
        oval({0, 104}, {area.width * .8, 32}, "#0a1424"),
        fill(grass(random, {area.x, 80, area.width, 16}, 50, 16), nightfall)};
    // The lighthouse beam reaches 420 units sideways and would otherwise leave the picture.
    return view.clipped(area);
}

} // namespace

// The first shift brings the top edge to 0, where scaling leaves it; the last sets it on the
// area's top middle.
Node cover(int game, Rect area) {
    const double scale = area.height / height, width = area.width / scale;
    return nightView({-width / 2, top, width, height}, landmarks[(game - 1) % std::size(landmarks)](),
                     skies[(game - 1) % std::size(skies)])
        .at(0, -top)
        .scaled(scale)
        .at(area.point(.5, 0));
}

} // namespace menu_art
