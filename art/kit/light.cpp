// The gradients and filters of light and shade.
#include "art/kit/light.h"

#include "art/kit/document.h"

#include <fmt/core.h>

namespace kit {

Node glow(Point centre, Radii radii, Colour colour, double strength) {
    // The alpha drops quickly near the middle and slowly towards the rim, so no edge shows. The
    // strength multiplies all stops: at .45 of the way out, a strength of .5 leaves .2.
    const Paint falloff =
        radial({{0, colour}, {.2, colour, .8}, {.45, colour, .4}, {.72, colour, .11}, {1, colour, 0}});
    return oval(centre, radii, falloff).opacity(strength);
}

// A broad, faint shadow, drawn out a little to the right, lies beneath a tight and nearly black
// one that ties the thing to its ground.
Node contactShadow(Radii footprint) {
    return {
        glow({footprint.x * .2, 0}, {footprint.x * 2, footprint.y * 2}, black, .6),
        glow({0, 0}, {footprint.x * 1.35, footprint.y}, black, .95),
    };
}

// Treats the base as a circle seen at a low angle: a radius of 50 gives a footprint of 50 by 11.
Node contactShadow(double radius) {
    return contactShadow({radius, radius * .22});
}

Filter castShadow(Shadow settings) {
    // The matrix drops the colour and scales the alpha by the strength; the last step lays the
    // drawing over the result. The wide margin of .3 makes room for the offset and the blur.
    return defineFilter(fmt::format(R"(<feGaussianBlur in="SourceAlpha" stdDeviation="{:g}"/>
        <feOffset dx="{:g}" dy="{:g}"/>
        <feColorMatrix values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 {:g} 0"/>
        <feComposite in="SourceGraphic"/>)",
                                    settings.softness, settings.offset.x, settings.offset.y,
                                    settings.strength),
                        .3);
}

Filter keyline() {
    // Multiplying the blurred alpha by 6 makes everything above a sixth opaque, which turns a soft
    // halo into a firm edge. That edge is then blurred and moved to make the shadow, and the merge
    // stacks shadow, edge and drawing from the bottom up.
    return defineFilter(R"(<feGaussianBlur in="SourceAlpha" stdDeviation=".8"/>
        <feColorMatrix values="0 0 0 0 .08  0 0 0 0 .04  0 0 0 0 .05  0 0 0 6 0" result="edge"/>
        <feGaussianBlur stdDeviation="2"/>
        <feOffset dx="1.5" dy="3"/>
        <feMerge><feMergeNode/><feMergeNode in="edge"/><feMergeNode in="SourceGraphic"/></feMerge>)",
                        .15);
}

Node flame() {
    return {
        fill("M0 0 C-5 -2 -4 -8 -1.5 -12 Q.5 -15 .6 -19 C5 -11 6 -2 0 0Z", "#ffab3c"),
        fill("M0 -1 C-3 -3 -2 -7 .4 -12 C3 -7 3 -2 0 -1Z", "#fffbe0"),
    };
}

Node motes(Random& random, Rect area, Motes settings) {
    Node specks;
    for (int index = 0; index < settings.count; ++index) {
        // Place, size and opacity are drawn from the generator in this order for each speck.
        // Changing the order or the number of draws changes these specks and whatever uses the
        // same generator afterwards.
        const Point centre = random.within(area);
        const double radius = random.between(.35, 1) * settings.radius;
        specks += dot(centre, radius, settings.colour).opacity(random.between(.15, .7));
    }
    return specks;
}

Node lit(const Node& lightMap, const Node& paint) {
    // Eleven outputs for inputs a tenth apart, with straight lines between: a product of .3
    // becomes .73, and from .7 upwards it is full brightness.
    constexpr const char* gain = R"(type="table" tableValues="0 .26 .52 .73 .87 .94 .98 1 1 1 1")";
    // The region is the whole stage and not a share of the part's own box, so the light map keeps
    // its place whichever part is being lit.
    const std::string region =
        fmt::format(R"(filterUnits="userSpaceOnUse" x="0" y="0" width="{:g}" height="{:g}" )"
                    R"(color-interpolation-filters="sRGB")",
                    stage.width, stage.height);
    // Using k1 alone multiplies the two images. The light map is registered as a definition of its
    // own, and its reference inside the filter is what brings it into the finished markup.
    const std::string primitives = fmt::format(R"(<feImage href="#{0}"/>
        <feComposite in2="SourceGraphic" operator="arithmetic" k1="1"/>
        <feComponentTransfer><feFuncR {1}/><feFuncG {1}/><feFuncB {1}/></feComponentTransfer>)",
                                               define("g", "", Document::markup(lightMap)), gain);
    return paint.filtered({define("filter", region, primitives)});
}

} // namespace kit
