// What the lamp room's close-ups share: the moon's cold light from the glazing on the upper left, the shadows
// of the glazing bars slanting across whatever it falls on, and the iron of the room's plates and walls.
#include "art/level2/items/draw.h"
#include "art/level2/lamp_room/lamp_room.h"

namespace level2::art::lamp_room {

Node closeUpLight(const Moonlight& moon) {
    const Rect c = closeUp;
    Node bars;
    // Each bar's shadow is a soft dark band leaning away from the moon.
    for (double x = moon.firstBar; x < c.right() + 200; x += moon.pitch) {
        const Point lean = polar({c.height + 200}, 90 - moon.slant);
        bars += fill(polygon({{x, c.y - 100},
                              {x + moon.barWidth, c.y - 100},
                              Point{x + moon.barWidth, c.y - 100} + lean,
                              Point{x, c.y - 100} + lean}),
                     "#060a1c");
    }
    return {rect(c, "#1c2450"),
            glow(moon.from, {c.width * .75, c.height * .8}, "#8ea2e2", .9).screened(),
            glow(moon.from, {c.width * .3, c.height * .35}, "#b8c8ff", .55).screened(),
            Node{bars}.filtered(blur(5)).opacity(.6),
            rect(c, linear({{0, "#0a0e24", 0}, {.6, "#0a0e24", .15}, {1, "#0a0e24", .55}}, {1, .4})),
            vignette(c, .6)};
}

Node ironSheet(Rect area, Colour paint, const std::string& seed) {
    Random random(seed);
    Node sheet{rect(area, face(paint)).stroked("#12141c", 1.2)};
    // Rivets in rows along the seams, each leaving a run of rust below it.
    for (double x = area.x + 6; x < area.right() - 2; x += 9)
        for (double y : {area.y + 5, area.bottom() - 5}) {
            sheet += line(segment({x, y + 2}, {x + random.spread(.8), y + random.between(6, 26)}),
                          items::rustRed, random.between(1, 2.2))
                         .opacity(random.between(.2, .5));
            sheet += {dot({x + .5, y + .6}, 1.5, "#0e1016").opacity(.6), dot({x, y}, 1.3, ball("#7a8292"))};
        }
    for (double y = area.y + 14; y < area.bottom() - 8; y += 9)
        for (double x : {area.x + 5, area.right() - 5})
            sheet += dot({x, y}, 1.2, ball("#737b8a"));
    // Flaking paint and the bare, darker iron under it.
    for (int i = 0; i < 4; ++i) {
        const Point at{random.between(area.x + 10, area.right() - 20),
                       random.between(area.y + 12, area.bottom() - 14)};
        const double w = random.between(4, 14), h = random.between(2, 7);
        const Path flake = ragged(random, {at, at + Point{w, 0}, at + Point{w, h}, at + Point{0, h}});
        sheet += {fill(flake, "#2a2a30").opacity(.4), line(flake, tone(paint, .3), .4).opacity(.5)};
    }
    sheet += scuffs(random, area.inset(4), {.count = 60, .length = 9, .width = .5});
    return Node{sheet}.filtered(grain({.frequency = {.08, .05}, .strength = .3, .octaves = 2}));
}

Node nightMotes(Rect area, const std::string& seed, int count) {
    Random random(seed);
    return motes(random, area, {.count = count, .colour = "#c8d8ff", .radius = 1.1});
}

} // namespace level2::art::lamp_room
