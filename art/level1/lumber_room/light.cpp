// The attic's light: a lantern on the collar beam, and the moon in the gable.
#include "art/level1/lumber_room/attic.h"

namespace level1::art::attic {

// Builds light from soft coloured glows laid over a dark ground, for the whole room and for the
// close-ups. The cold moonlight goes down first, then the warm lamplight is screened over it,
// which can only brighten what is below. In the room, the last glows come after the vignette so
// that it doesn't darken the things they pick out. The close-up functions take a Lighting, so that
// the glow on the wall and the dust in the air can share the same sources.
Node roomLight() {
    // The light comes from 30 above the foot of the lantern and moves with it.
    const Point flame = roomSight(lanternFoot) - Point{0, 30};
    return {
        rect(stage, "#20263c"),
        glow({700, 380}, {800, 480}, "#3c4e70", .9),
        glow(roomSight(windowCentre), {270, 260}, "#5480b8", .85),
        glow({670, 510}, {170, 150}, "#78a4d4", .85), // rocking horse
        glow({830, 450}, {170, 190}, "#5c80ac", .7),  // chimney
        glow({1030, 420}, {200, 220}, "#6488b8", .8), // safe
        glow({1010, 130}, {200, 150}, "#5878a8", .8), // under the hole in the roof
        glow({690, 630}, {330, 110}, "#4c6890", .8),
        moonlitPatch(),
        glow(flame, {370, 350}, "#d07c30", .92).screened(),
        glow({290, 490}, {230, 150}, "#98642c", .8).screened(), // workbench
        glow({510, 460}, {130, 130}, "#805830", .7).screened(), // bureau
        glow({380, 630}, {260, 100}, "#80542c", .7).screened(), // rug
        vignette(stage),
        glow({812, 195}, {140, 130}, "#a07840", .9).screened(),  // clock
        glow({840, 430}, {150, 220}, "#805030", .8).screened(),  // steps
        glow({1020, 480}, {130, 130}, "#684828", .6).screened(), // the safe's brass
        glow({1090, 630}, {170, 170}, "#605048", .8).screened(), // gramophone
        glow({90, 640}, {130, 110}, "#684428", .7).screened(),   // stair rail
    };
}

Node lantern() {
    constexpr Colour tin = "#2c1a10";
    const Path panes = "M-9 -4 L-12.5 -30 H12.5 L9 -4Z";
    // The candle and its flame lie over the bright panes and under the tin bars, so they seem to
    // be inside. The outer bars follow the slanting sides of the panes and have to change with
    // them.
    return {
        fill(panes,
             radial({{0, "#fffbe0"}, {.4, "#ffd880"}, {1, "#e08428"}}, {.centre = {.5, .55}, .radius = .7})),
        rect({-1.8, -12, 3.6, 8}, tube("#fff0c8")),
        flame().scaled(.62).at(0, -12),
        line("M-9 -4 L-12.5 -30 M9 -4 L12.5 -30 M-5.4 -4 L-7.5 -30 M5.4 -4 L7.5 -30", tin, 1.1),
        line("M-7.3 -25 Q0 -33 7.3 -25", tin, .8),
        shape("M-15 -29 Q-6 -34 -4 -41 H4 Q6 -34 15 -29Z", metal("#4c2c14")),
        line("M-7 -32 H8", "#ffd880", 1).dotted(2.8),
        shape(Rect{-5.4, -43.4, 10.8, 2.6}, metal("#4c2c14")),
        shape("M-11 -4.6 H11 L9.4 -1 Q2 0 0 4 Q-2 0 -9.4 -1Z", metal("#4c2c14")),
        ovalLine({0, -47}, {3.8}, tin, 1.2),
    };
}

View closeUpView(Lighting lighting) {
    // Each source has its own strength, so a close-up can lean towards the moon or the lantern
    // without other colours.
    const Node moonlight = glow(lighting.moon, {640, 600}, "#5078a8", lighting.moonStrength);
    const Node lamplight = glow(lighting.lantern, {720, 620}, "#cc8438", lighting.lanternStrength);
    return {Node{rect(stage, "#242c3c"), moonlight, lamplight.screened(),
                 glow(lighting.focus, {500, 400}, "#80684c", .85).screened(), vignette(closeUp, .75)}};
}

Node closeUpAir(Lighting lighting) {
    Random random("attic air");
    Node air;
    // Both sources draw their dust from one Random, the lantern first, so changing its count would
    // also move the motes round the moon.
    for (const auto& [source, colour] : {std::pair{lighting.lantern, lanternGlow}, {lighting.moon, moonGlow}})
        air += {glow(source, {320}, colour, .13),
                motes(random, Rect{source.x, source.y}.inset(-210),
                      {.count = 30, .colour = tone(colour, .6), .radius = 1.8})};
    return air;
}

Node surroundings(const Sight& sight, double softness) {
    // The lumber is drawn again through the close-up's own Sight, behind a blur. The plum veil on
    // top dims it further, so that the object in front stands out.
    return {outOfFocus({shell(sight), windowSurround(sight), heaps(sight)}, plum, softness),
            rect(closeUp, plum).opacity(.25)};
}

} // namespace level1::art::attic
