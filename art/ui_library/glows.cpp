// Light that draws the eye: hint glows, the hand, sparkles and the shine behind an item just taken.
#include "art/interface/interface.h"

namespace ui_library::art {
using namespace kit;
namespace {

// Builds the small light effects and exports them by name through the table at the end. twinkle,
// halo and rays are still drawings around the origin, sized by a radius; the symbols place them
// and animate scale, rotation and opacity. The beacon and the sparkle start by themselves and are
// keyed so that their last frame leads into the first, whereas levelEnd runs to its end and stops
// there.
constexpr Colour warmLight = "#ffd070", coolLight = "#9fe8ff";

Node twinkle(double radius, Colour colour) {
    // The star is drawn with its points 10 from the centre, so radius / 10 brings them to the
    // radius. The turned copy is smaller: for a radius of 28 its points reach 12.7. The plum glow
    // underneath sets the star off from a light ground.
    const Node star = fill("M0 -10 Q1 -1 10 0 Q1 1 0 10 Q-1 1 -10 0 Q-1 -1 0 -10Z", "#fffdf0");
    return {glow({}, {radius * 1.2}, plum, .4), glow({}, {radius}, colour), star.scaled(radius / 10),
            star.scaled(radius / 22).rotated(45)};
}

/// A bright ring in a pool of shade, so that it shows on any ground.
Node halo(double radius, Colour colour) {
    // The stops are fractions of discs larger than the ring. The shade is darkest at .62 * 1.8 =
    // 1.12 radii, just outside the ring, and the band is brightest at .8 * 1.25 = 1 radius, right
    // on it. Changing a disc's size moves these peaks off the ring.
    const Paint shade = radial({{.45, plum, 0}, {.62, plum, .55}, {1, plum, 0}});
    const Paint band = radial({{0, colour, .12}, {.55, colour, .2}, {.8, colour, .85}, {1, colour, 0}});
    return {dot({}, radius * 1.8, shade), dot({}, radius * 1.25, band),
            ovalLine({}, {radius}, mix(colour, white, .75), radius * .1)};
}

Node rays(double radius) {
    Path beams;
    // Sixteen beams, 22.5 degrees apart, are by turns 6 and 10 degrees wide. Their paint is clear
    // from .95 of the radius, so the cut ends do not show.
    for (int ray = 0; ray < 16; ++ray)
        beams += polygon({{},
                          polar({radius}, ray * 22.5 - 3 - ray % 2 * 2),
                          polar({radius}, ray * 22.5 + 3 + ray % 2 * 2)});
    return {glow({}, {radius * .8}, warmLight, .9),
            fill(beams, radial({{.1, "#fff0c0", .75}, {.95, warmLight, 0}}))};
}

/// A breathing ring that sends out ripples, with four stars going round it.
Symbol beacon(double radius, Colour colour) {
    constexpr int frames = 40;
    Node stars;
    for (double angle : {0, 90, 180, 270})
        stars += twinkle(radius * .3, colour).at(polar({radius}, angle));
    Symbol clip(frames);
    clip.playing();
    // The ripple: it swells and fades to nothing, so its return to the small size on frame 1 is
    // not seen. The second halo stays and breathes, with equal first and last keys.
    clip.add(halo(radius, colour))
        .passive()
        .key(1, {.scale = .9, .alpha = .8})
        .key(frames, {.scale = 1.6, .alpha = 0, .ease = Ease::QuadOut});
    clip.add(halo(radius, colour))
        .passive()
        .key(1, {.scale = .9})
        .key(frames / 2, {})
        .key(frames, {.scale = .9});
    // Four equal stars look the same after a quarter turn, so 90 degrees are enough for a seamless
    // round. The last frame stops at 87.75, one step of 2.25 short, because frame 1 itself is the
    // next step.
    clip.add(stars).passive().key(1, {}).key(frames,
                                             {.rotation = 90. * (frames - 1) / frames, .ease = Ease::Linear});
    return clip;
}

/// A white glove whose fingertip is the origin.
Symbol hand() {
    const Path glove =
        "M-7 5 C-7 -5 7 -5 7 5 V27 C9 21 19 22 20 30 C23 25 32 27 32 35 C36 31 43 34 43 41 V58 "
        "C43 68 38 72 37 80 H2 C0 70 -12 62 -22 45 C-26 37 -17 32 -11 40 L-7 46Z";
    const Node drawing{
        fill(glove, linear({{0, "#fffdf4"}, {.55, "#f1e6d0"}, {1, "#b9a58c"}}, {1, .5}))
            .stroked("#3a2418", 2),
        line("M7 27 V39 M20 30 V41 M32 35 V43 M-7 46 L-5 53", "#3a2418", 1.6).opacity(.75),
        line("M11 53 L13 69 M21 53 V69 M31 53 L28 69", "#a08c74", 1.6),
        rect({-2, 78, 43, 15}, tube(ui::peacock), 3).stroked("#3a2418", 2),
        dot({31, 85.5}, 3.6, ball(ui::gold)),
    };
    Symbol clip;
    clip.add(halo(18, warmLight)).passive();
    // The tilt turns about the origin, so the fingertip stays on the spot it points at.
    clip.add(drawing.rotated(-22).filtered(castShadow({.offset = {3, 5}, .softness = 3}))).passive();
    return clip;
}

/// Stars that wink in turn round the spot that lacks something.
Symbol sparkle() {
    // A star needs 11 frames on either side of its brightest one. With 54 frames that one must lie
    // between 12 and 43, and the first and last stars in the list use these limits exactly.
    constexpr int frames = 54, wink = 11;
    struct Star {
        Point place;
        double size;
        int brightest;
    };
    constexpr Star stars[] = {{{0, 0}, 1, 12},
                              {{-24, -16}, .6, 20},
                              {{22, -22}, .75, 28},
                              {{18, 20}, .55, 35},
                              {{-17, 19}, .8, 43}};
    Symbol clip(frames);
    clip.playing();
    // A steady star that shrinks and recovers, so the spot is marked even while the others are
    // out.
    clip.add(twinkle(28, warmLight))
        .passive()
        .key(1, {.scale = .45})
        .key(frames / 2, {.scale = .25})
        .key(frames, {.scale = .45});
    for (const auto& [place, size, brightest] : stars)
        clip.add(twinkle(28, warmLight))
            .at(place)
            .passive()
            .key(brightest - wink, {.scale = .1, .rotation = -30, .alpha = 0})
            .key(brightest, {.scale = size})
            .key(brightest + wink, {.scale = .1, .rotation = 30, .alpha = 0});
    return clip;
}

Symbol pickUpFlash() {
    Symbol clip;
    clip.add(Node{rays(70), twinkle(44, warmLight)}).passive();
    return clip;
}

/// Lies behind the item just taken, with its name beneath.
Symbol pickUpCaption() {
    constexpr Rect strip = ui::centred(560, 62, {0, 160});
    // All three frames look alike, since no layer here has a frame range or a key.
    Symbol box(3);
    box.add(Picture(Node{glow({0, 30}, {400, 330}, black, .85), rays(210)}).withDetail(.5));
    box.add(ui::banner(strip));
    box.add(
        "txtObject1",
        Field{.box = ui::centred(420, 52, strip.centre()), .style = ui::labelText(30), .shows = {itemNames}});
    return box;
}

/// Empty on frame 1; played on, a burst of light and stars.
Symbol levelEnd() {
    constexpr int frames = 45, starCount = 14;
    Symbol clip(frames);
    // Both the rays and the stars are at zero opacity on this frame, so the clip stops with
    // nothing left to see.
    clip.stopAt(frames);
    clip.add(Picture(rays(210)).withDetail(.5))
        .at(stage.centre())
        .from(2)
        .key(2, {.scale = .2})
        .key(frames, {.scale = 3.5, .rotation = 40, .alpha = 0, .ease = Ease::QuadOut});
    for (int star = 0; star < starCount; ++star) {
        // An offset from the middle of the stage. The stars leave about 25.7 degrees apart and fly
        // 260, 350 or 440 in turn, which keeps them from forming a plain ring.
        const Point end = polar({260. + star % 3 * 90}, 360. * star / starCount);
        clip.add(twinkle(28, warmLight))
            .at(stage.centre())
            .from(2)
            .key(2, {.scale = 1.5})
            .key(frames, {.x = end.x, .y = end.y, .rotation = 120, .alpha = 0, .ease = Ease::QuadOut});
    }
    return clip;
}

// Pairs each exported name with the function that builds it. beacon takes a size and a colour, so
// its three variants are wrapped in lambdas without parameters.
const Export exports[] = {
    {"CL_UI", "MHintani_mc1", [] { return beacon(50, warmLight); }},
    {"CL_UI", "MHintani_mc2", [] { return beacon(32, warmLight); }},
    {"CL_UI", "MHintani_mc3", [] { return beacon(36, coolLight); }},
    {"CL_UI", "Hand_mc", hand},
    {"CL_UI", "hitspark", sparkle},
    {"CL_UI", "MGlow_mc", pickUpFlash},
    {"CL_UI", "invtweenbox", pickUpCaption},
    {"CL_UI", "level_comp1", levelEnd},
};

} // namespace
} // namespace ui_library::art
