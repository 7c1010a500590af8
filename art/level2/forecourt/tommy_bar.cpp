// The tommy bar, close (a1): it lies across the joints in the weeds in front of the dry trough, where the
// keeper dropped it, its hammered blade towards the trough, the low sun throwing its shadow along the slabs.
#include "art/level2/forecourt/forecourt.h"
#include "art/level2/items/items.h"

#include <cmath>
#include <numbers>

namespace level2::art::forecourt {
namespace {

/// Its ends on the paving, in yard measures: the grip nearer the eye, the blade towards the trough.
constexpr Position grip{barFoot.x + 44, 2.6, barFoot.z + 34}, blade{barFoot.x - 52, 2.6, barFoot.z - 30};

Shot shot() {
    return {seen(barFoot.x - 40, 0, barFoot.z - 40), 2.7};
}

/// Where the bar has lain all summer: a rust stain on the slab and the weeds pressed flat under it.
Node imprint() {
    const Path course = Path(seen(grip.x, 0, grip.z)).lineTo(seen(blade.x, 0, blade.z));
    return {line(course, "#7a3a1e", 5).opacity(.35).filtered(blur(1.6, .3)),
            line(course, "#5a2a14", 2).opacity(.3).filtered(blur(.6, .3)),
            line(course, "#8a8a50", 8).opacity(.25).filtered(blur(3, .3))};
}

/// The item's own drawing, laid between its two ends as the eye sees them.
Node bar() {
    const Point a = seen(blade.x, blade.y, blade.z), b = seen(grip.x, grip.y, grip.z);
    const Point middle = between(a, b);
    const double degrees = std::atan2(a.y - b.y, a.x - b.x) * 180 / std::numbers::pi;
    const double length = distance(a, b) / 100;
    // The sun is low on the left: the shadow runs off to the right and in along the slabs.
    const Path fallen = Path(shadowOnGround(blade)).lineTo(shadowOnGround(grip));
    return {line(fallen, "#1e1830", 6).opacity(.5).filtered(blur(1.4, .3)),
            line(Path(a).lineTo(b), "#1e1830", 4).opacity(.6).filtered(blur(.5, .3)),
            items::tommyBar().scaled(length * 1.05, length * .55).rotated(degrees).at(middle),
            // The low sun catches its upper flank along the whole length.
            line(Path(a + Point{0, -1.1}).lineTo(b + Point{0, -1.3}), sunGlow, .7).opacity(.45).screened()};
}

/// Last autumn's leaves, blown into the lee of the trough, and grit shed by the bar's rust.
Node litter() {
    Random random("bar litter");
    Node leaves;
    for (int i = 0; i < 26; ++i) {
        const Position at{barFoot.x + random.between(-130, 110), 0, barFoot.z + random.between(-70, 50)};
        const Point foot = seen(at.x, 0, at.z);
        const double size = random.between(3, 6) * 660 / yard(at.x, 0, at.z).z;
        const Colour brown = mix("#8a5a2a", "#c89050", random.between(0, 1));
        const Node leaf{fill(Path(Point{-size, 0})
                                 .curveTo({-size * .3, -size * .5}, {size, 0})
                                 .curveTo({size * .3, size * .4}, {-size, 0}),
                             brown),
                        line(Path(Point{-size, 0}).lineTo({size, 0}), tone(brown, -.4), .25)};
        leaves += {oval(foot + Point{size * .4, size * .15}, {size * .8, size * .2}, "#1e1830").opacity(.18),
                   leaf.scaled(1, .6).rotated(random.spread(20)).at(foot)};
    }
    Node grit;
    for (int i = 0; i < 40; ++i) {
        const double t = random.between(0, 1);
        const Position at{blade.x + (grip.x - blade.x) * t + random.spread(4), 0,
                          blade.z + (grip.z - blade.z) * t + random.spread(5)};
        grit +=
            dot(seen(at.x, 0, at.z), random.between(.2, .5), random.chance(.6) ? rust : Colour("#5a3018"));
    }
    return {leaves, Node{grit}.opacity(.8)};
}

Node groundAbout(const Shot& view) {
    const Point near = seen(barFoot.x - 120, 0, barFoot.z + 40),
                far = seen(barFoot.x + 120, 0, barFoot.z - 40);
    const Rect patch{near.x, far.y, far.x - near.x, near.y - far.y};
    return {roomBehind(view, 2.6), enlarged(Node{paving(), troughAndClutter(), imprint(), litter(),
                                                 weeds(Random("bar weeds"), patch, 46, 1.4)},
                                            view)};
}

/// Blades that grow up in front of the bar, so that it lies in the weeds and not on them.
Node weedsOver(const Shot& view) {
    const Point a = seen(grip.x - 40, 0, grip.z + 6), b = seen(grip.x + 20, 0, grip.z - 4);
    const Point c = seen(blade.x - 10, 0, blade.z + 8), d = seen(blade.x + 40, 0, blade.z + 2);
    return enlarged(Node{weeds(Random("over the grip"), {a.x, b.y, b.x - a.x, a.y - b.y + 4}, 5, 1.1),
                         weeds(Random("over the blade"), {c.x, d.y, d.x - c.x, c.y - d.y + 4}, 4, 1.1)},
                    view);
}

Symbol closeUpOfBar() {
    const Shot view = shot();
    const View light = closeUpView(view);
    const Point a = enlarged(seen(blade.x, 0, blade.z), view), b = enlarged(seen(grip.x, 0, grip.z), view);
    const Rect reach{std::min(a.x, b.x) - 20, std::min(a.y, b.y) - 50, std::abs(b.x - a.x) + 40,
                     std::abs(b.y - a.y) + 100};
    Symbol panel;
    panel.addFill(closeUp, "#2a2030");
    panel.add(light.backdrop(groundAbout(view), enlarged(air(), view)));
    panel.add("obj1", light.thing(enlarged(bar(), view), reach));
    panel.add(light.sprite(weedsOver(view))).passive();
    return panel;
}

const Export a1("VRN_2", "a1", closeUpOfBar);

} // namespace
} // namespace level2::art::forecourt
