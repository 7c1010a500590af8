// The rooms behind the item close-ups, their light and their movements.
#include "art/level3/item_views/staging.h"

#include "art/level_kit/movement.h"

namespace level3::art::item_views {
namespace {

/// Courses of squared blocks across an area, each a little different in tone.
Node masonry(Random& random, Rect area, double course, double block, Colour colour) {
    Node wall{rect(area, colour)};
    for (double y = area.y; y < area.bottom(); y += course) {
        const double offset = random.between(0, block);
        for (double x = area.x - offset; x < area.right(); x += block * random.between(.8, 1.2)) {
            const Rect stone{x + 2, y + 2, block - 4, course - 4};
            wall += rect(stone, tone(colour, random.between(-.18, .14)), 4);
            wall += line(segment(stone.point(0, 0), stone.point(1, 0)), tone(colour, .3), 2).opacity(.6);
        }
    }
    return wall;
}

/// Blobs of fern and moss, many small leaves bunched.
Node foliage(Random& random, Rect area, int count, Colour colour) {
    Node leaves;
    for (int leaf = 0; leaf < count; ++leaf) {
        const Point at = random.within(area);
        const Radii size{random.between(10, 26), random.between(5, 12)};
        const double shade = random.between(-.3, .25);
        leaves += oval(at, size, tone(colour, shade)).rotated(random.between(-40, 40));
    }
    return leaves;
}

Picture blurredRoom(const View& view, const Node& room, Colour ground, const Node& air = {}) {
    return view.backdrop({level_kit::outOfFocus(room, ground, 9), rect(window, "#0c1012").opacity(.18)}, air);
}

} // namespace

Picture courtBehind(const View& view) {
    Random random("court behind");
    constexpr Colour basalt = "#5e6a60", moss = "#5a7a3a", mist = "#c8d4d0";
    const Node room{
        masonry(random, {150, 60, 980, 330}, 70, 150, basalt),
        // The niche in the back wall and the fig's roots over the wall top.
        fill("M300 380 V200 C300 150 400 150 400 200 V380Z", "#1c2420"),
        line("M820 60 C840 140 800 220 860 330 M880 60 C900 160 940 220 920 340", "#4a3a2a", 18),
        foliage(random, {150, 60, 980, 90}, 40, moss),
        // The paving, and the basin's scaled rim sweeping across behind the item.
        rect({150, 390, 980, 320}, "#6a7468"),
        masonry(random, {150, 400, 980, 320}, 60, 190, "#6a7468").opacity(.7),
        fill("M180 520 C360 430 920 430 1100 520 V600 C920 520 360 520 180 600Z", "#7a8678"),
        line("M180 520 C360 430 920 430 1100 520", "#a4b0a0", 6),
        foliage(random, {150, 330, 200, 90}, 24, moss),
        foliage(random, {960, 320, 170, 110}, 26, moss),
        glow({1000, 100}, {320, 220}, "#e8e0a0", .5),
        glow({560, 300}, {500, 160}, mist, .45),
    };
    // Broken patches of sun through the canopy, on the wall and the paving.
    Node patches;
    for (int patch = 0; patch < 9; ++patch) {
        const Point at = random.within({500, 120, 600, 560});
        const Radii size{random.between(30, 80), random.between(14, 34)};
        patches += glow(at, size, "#f0e8a8", random.between(.35, .6));
    }
    Node air{glow({700, 260}, {560, 200}, mist, .22), glow({980, 140}, {200, 260}, "#f0eab0", .18)};
    return blurredRoom(view, Node{room, patches}, "#4a544c", air);
}

Node courtLight() {
    return {rect(stage, "#262e34"), glow({760, 120}, {760, 520}, "#d8d8a0", .95).screened(),
            glow({520, 420}, {480, 300}, "#7a8a8c", .8).screened(),
            glow({1040, 640}, {300, 240}, "#0c1014", .5), level_kit::vignette(window, .65)};
}

Picture gardenBehind(const View& view) {
    Random random("garden behind");
    constexpr Colour slate = "#6a7480", leaves = "#9aaa96";
    Node rays;
    for (int ray = 0; ray < 18; ++ray) {
        const double degrees = 180 + ray * 10;
        rays += line(segment(Point{480, 300} + polar({50}, degrees), Point{480, 300} + polar({230}, degrees)),
                     tone(slate, -.3), 6);
    }
    const Node room{
        rect({150, 60, 980, 140}, linear({{0, "#dfe4e8"}, {1, "#b8c0c8"}})),
        masonry(random, {150, 130, 980, 270}, 60, 130, slate),
        // The gate's two stone leaves with the rays across them, round the empty socket.
        rect({260, 90, 440, 310}, tone(slate, .1)),
        line("M480 90 V400", "#3a424c", 3),
        rays,
        dot({480, 300}, 46, tone(slate, .25)),
        dot({480, 300}, 34, "#3a424c"),
        line("M1000 60 C960 140 940 200 900 260", "#3a3430", 16),
        foliage(random, {860, 50, 280, 150}, 60, leaves),
        foliage(random, {150, 300, 180, 110}, 30, "#6a7a60"),
        // Wet flagstones, shining, with puddles holding the pale sky.
        rect({150, 400, 980, 310}, "#4a525c"),
        masonry(random, {150, 410, 980, 300}, 70, 210, "#525a66").opacity(.8),
        oval({340, 560}, {150, 26}, "#c4ccd4").opacity(.7),
        oval({900, 620}, {190, 30}, "#b8c2cc").opacity(.6),
        oval({700, 470}, {90, 14}, "#ccd4dc").opacity(.5),
    };
    Node air{glow({640, 120}, {700, 160}, white, .18)};
    return blurredRoom(view, room, "#525a64", air);
}

Node gardenLight() {
    return {rect(stage, "#2e343c"), glow({520, 100}, {900, 560}, "#c8ccd0", .95).screened(),
            glow({640, 460}, {520, 300}, "#7a8088", .7).screened(), level_kit::vignette(window, .6)};
}

Picture hallBehind(const View& view) {
    Random random("hall behind");
    constexpr Colour redStone = "#8a4a34", umber = "#3a2218";
    Node eyes;
    for (double x = 480; x <= 800; x += 40)
        eyes += Node{oval({x, 118}, {15, 7}, tone(redStone, -.5)), dot({x, 118}, 4, tone(redStone, .2))};
    const Node room{
        masonry(random, {150, 60, 980, 420}, 80, 170, tone(redStone, -.25)),
        // The sealed door under its lintel of eyes, between the two tall guardians.
        rect({460, 100, 360, 40}, tone(redStone, .05)),
        eyes,
        rect({490, 140, 300, 300}, umber),
        fill("M360 450 V210 C360 170 420 160 430 200 L440 450Z", tone(redStone, -.4)),
        fill("M850 450 L860 200 C870 160 930 170 930 210 V450Z", tone(redStone, -.4)),
        rect({150, 440, 980, 270}, "#5a3424"),
        rect({560, 470, 180, 110}, tone(redStone, -.1)),
        foliage(random, {980, 260, 150, 200}, 24, "#3a4a2a"),
        // Where the shaft of sun lands on the floor before the altar.
        oval({560, 640}, {220, 60}, "#f0e0c8").opacity(.85),
    };
    const Node shaft{fill("M360 60 L480 60 L720 700 L480 700Z", linear({{0, white, .5}, {1, white, .12}}))
                         .filtered(blur(14)),
                     glow({560, 640}, {240, 70}, "#fff4e0", .4)};
    return blurredRoom(view, room, "#3a2218", shaft);
}

Node hallLight() {
    return {rect(stage, "#241a1c"), glow({480, 420}, {620, 420}, "#d8a27a", .85).screened(),
            glow({300, 160}, {420, 300}, "#a07050", .6).screened(),
            glow({1040, 600}, {320, 260}, "#0a0608", .6), level_kit::vignette(window, .75)};
}

Picture litAt(const View& view, const Node& drawing, Point at) {
    return Picture(kit::lit(view.lightMap, drawing.at(at)).at(at * -1));
}

void addMovement(Symbol& clip, const View& view, int before, int after,
                 const std::function<Node(double share)>& draw) {
    for (int frame = before + 1; frame < after; ++frame)
        clip.add(view.sprite(draw(level_kit::smooth(double(frame - before) / (after - before)))))
            .frame(frame);
}

Node restingShadow(Point at, Radii footprint, double strength) {
    return Node{
        glow(at + Point{footprint.x * .12, 0}, {footprint.x * 1.3, footprint.y * 1.6}, black, strength * .6),
        glow(at, {footprint.x, footprint.y}, black, strength)};
}

} // namespace level3::art::item_views
