// The attic's light: a lantern on the collar beam, and the moon in the gable.
#include "art/level1/lumber_room/attic.h"

namespace level1::art::attic {

Node roomLight() {
    const Point flame = roomSight(lanternFoot) - Point{0, 30};
    return {
        rect(stage, "#222a3a"),
        glow({680, 360}, {780, 460}, "#40566a", .9),
        glow(roomSight(windowCentre), {260, 250}, "#5c8ca8", .8),
        glow({670, 490}, {170, 150}, "#78a8c4", .8),  // rocking horse
        glow({830, 450}, {170, 190}, "#6488a0", .7),  // chimney
        glow({1030, 480}, {190, 170}, "#6890a8", .8), // safe
        moonlitPatch(),
        glow(flame, {470, 430}, "#d08434", .95).screened(),
        glow({290, 490}, {230, 150}, "#90602c", .75).screened(), // workbench
        glow({510, 450}, {130, 130}, "#704c28", .6).screened(),  // bureau
        glow({400, 630}, {260, 90}, "#70482c", .55).screened(),  // floor
        vignette(stage),
        glow({812, 195}, {150, 140}, "#94703c", .85).screened(), // clock
        glow({830, 470}, {130, 150}, "#54402c", .6).screened(),  // steps
        glow({1020, 480}, {130, 130}, "#604828", .6).screened(), // the safe's brass
        glow({1060, 110}, {260, 130}, "#30404c", .6).screened(), // rafters
    };
}

Node lantern() {
    constexpr Colour tin = "#4a3420";
    const Path panes = "M-9 -4 L-12.5 -30 H12.5 L9 -4Z";
    return {
        fill(panes,
             radial({{0, "#fffbe0"}, {.4, "#ffd880"}, {1, "#e08428"}}, {.centre = {.5, .55}, .radius = .7})),
        rect({-1.8, -12, 3.6, 8}, tube("#fff0c8")),
        flame().scaled(.62).at(0, -12),
        line("M-9 -4 L-12.5 -30 M9 -4 L12.5 -30 M-5.4 -4 L-7.5 -30 M5.4 -4 L7.5 -30", tin, 1.1),
        line("M-7.3 -25 Q0 -33 7.3 -25", tin, .8),
        shape("M-15 -29 Q-6 -34 -4 -41 H4 Q6 -34 15 -29Z", metal("#8a5c28")),
        line("M-7 -32 H8", "#ffd880", 1).dotted(2.8),
        shape(Rect{-5.4, -43.4, 10.8, 2.6}, metal("#8a5c28")),
        shape("M-11 -4.6 H11 L9.4 -1 Q2 0 0 4 Q-2 0 -9.4 -1Z", metal("#8a5c28")),
        ovalLine({0, -47}, {3.8}, "#7a5428", 1.2),
    };
}

View closeUpView(Lighting lighting) {
    const Node moonlight = glow(lighting.moon, {640, 600}, "#5480a0", lighting.moonStrength);
    const Node lamplight = glow(lighting.lantern, {720, 620}, "#cc8438", lighting.lanternStrength);
    return {Node{rect(stage, "#242c3c"), moonlight, lamplight.screened(),
                 glow(lighting.focus, {500, 400}, "#80684c", .85).screened(), vignette(closeUp, .75)}};
}

Node closeUpAir(Lighting lighting) {
    Random random("attic air");
    Node air;
    for (const auto& [source, colour] : {std::pair{lighting.lantern, lanternGlow}, {lighting.moon, moonGlow}})
        air += {glow(source, {320}, colour, .13),
                motes(random, Rect{source.x, source.y}.inset(-210),
                      {.count = 30, .colour = tone(colour, .6), .radius = 1.8})};
    return air;
}

Node surroundings(const Sight& sight, double softness) {
    return outOfFocus({shell(sight), windowSurround(sight), heaps(sight)}, plum, softness);
}

} // namespace level1::art::attic
