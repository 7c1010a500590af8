// What every forecourt close-up shares: the room enlarged about a fitting, under the room's own light.
#include "art/level2/forecourt/forecourt.h"

#include <algorithm>

namespace level2::art::forecourt {

View closeUpView(const Shot& shot) {
    const Rect c = closeUp;
    return {Node{enlarged(roomLight(), shot),
                 // The low sun rakes in from the left; the right falls off towards the sky's cool fill.
                 glow({c.x, c.y + c.height * .35}, {c.width * .9, c.height * .8}, "#b07040", .6).screened(),
                 rect(c, linear({{0, "#30385c", 0}, {.5, "#30385c", .1}, {1, "#30385c", .5}}, {.8, .6})),
                 vignette(c, .6)}};
}

Node roomBehind(const Shot& shot, double softness) {
    return outOfFocus(enlarged({gatehouse(), paving(), troughAndClutter(), keepersThings()}, shot), limestone,
                      softness);
}

namespace {

/// What the eye only sees close: grit, frost pits with their sunlit far lips, hairline cracks, lichen. A
/// nearer look sees them no larger.
Node closeStone(Rect area, double zoom) {
    const double k = std::min(1.0, 4.5 / zoom);
    Random random("close stone");
    const Plane face = frontFace();
    const auto anywhere = [&] {
        return Point{random.between(area.x, area.right()), -random.between(area.y, area.bottom())};
    };
    Node grit, pits, lichen;
    for (int i = 0; i < int(area.width * area.height / 6); ++i)
        grit += dot(face(anywhere()), random.between(.12, .35) * k,
                    random.chance(.55) ? Colour("#6a4a34") : Colour("#fff0c8"));
    for (int i = 0; i < int(area.width * area.height / 260); ++i) {
        const Point at = anywhere();
        const double r = random.between(.5, 1.6) * k;
        pits += {dot(face(at + Point{.35, -.25} * k), r, "#fff2d0").opacity(.55),
                 dot(face(at), r, "#5a3e30").opacity(.6)};
    }
    Path cracks;
    for (int i = 0; i < 5; ++i) {
        Point p = anywhere();
        Path crack(face(p));
        for (int step = 0; step < 5; ++step)
            crack.lineTo(face(p = p + Point{random.spread(5), random.between(2, 5)}));
        cracks += crack;
    }
    for (int i = 0; i < 14; ++i)
        lichen += oval(face(anywhere()), {random.between(.8, 2.6) * k, random.between(.6, 1.8) * k},
                       random.chance(.6) ? Colour("#b8b470") : Colour("#d8d8b0"));
    return {Node{grit}.opacity(.5), pits, line(cracks, "#4a3428", .22 * k).opacity(.7),
            Node{lichen}.opacity(.55)};
}

} // namespace

Node wallBehind(const Shot& shot, Rect stone, double softness) {
    const Rect spread = closeUp.inset(-3 * softness);
    return {rect(spread, limestone),
            enlarged(Node{gatehouse(), closeStone(stone, shot.zoom), keepersThings()}, shot),
            enlarged(Node{paving(), troughAndClutter()}, shot).clipped(spread).filtered(blur(softness, .02))};
}

} // namespace level2::art::forecourt
