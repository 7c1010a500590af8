// The study's light: the moon in the window, a lamp on the desk, the fire, and a sconce by the chained door.
#include "art/level1/study/study.h"

namespace level1::art::study {
namespace {

Point lampFlame() {
    return room.camera({lampFoot.x, lampFoot.y + 48, lampFoot.z});
}

Node coolLight() {
    return {
        glow({640, 370}, {820, 470}, "#3e4f66", .9), // the whole room
        glow({832, 190}, {120, 170}, "#847872", .8), // painting
        glow({832, 300}, {170, 60}, "#807c80", .6),  // mantelpiece
        glow({690, 430}, {110, 150}, "#7488a4", .8), // cane stand
        glow({590, 450}, {130, 110}, "#806c60", .8), // cupboard
        glow({590, 350}, {70, 60}, "#a0a0a8", .9),   // sill
        glow({720, 590}, {380, 130}, "#465e80", .7), // rug
        moonlitPatch(),
    };
}

Node warmLight() {
    const Path deskTop = room.camera.level(deskHeight)(Rect{deskFoot.x - 78, deskFoot.z - 4, 156, 78});
    const Paint lampPool = radial({{0, "#b08040"}, {1, "#201810"}}, {.centre = {.2, .5}, .radius = .8});
    return {
        glow(lampFlame() + Point{50, 0}, {360, 330}, "#b87030", .8).screened(),
        fill(deskTop, lampPool).screened(),
        glow({335, 478}, {130, 50}, "#606070", .7).screened(),                    // drawer
        glow(sconceGlobe + Point{70, 70}, {230, 300}, "#b07030", .75).screened(), // door
        glow({836, 490}, {210, 130}, "#d8601c", .8).screened(),                   // fire
        glow({950, 470}, {80, 80}, "#806850", .7).screened(),                     // candlestick
    };
}

/// Just enough to keep things at the edge of the frame out of the vignette.
Node rimLight() {
    return {
        glow({1190, 500}, {110, 170}, "#50403c", .5).screened(), // armchair
        glow({690, 40}, {150, 80}, "#5a7090", .7).screened(),    // chandelier
        glow({70, 440}, {90, 110}, "#604830", .6).screened(),    // globe
        glow({205, 270}, {70, 130}, "#806058", .7).screened(),   // stairs
    };
}

} // namespace

Node roomLight() {
    return {rect(stage, "#222940"), coolLight(), warmLight(), vignette(stage), rimLight()};
}

Node halos() {
    return {
        glow({565, 220}, {150, 190}, moonGlow, .14), glow(lampFlame(), {130, 120}, lampGlow, .32),
        glow(sconceGlobe, {66, 72}, lampGlow, .4),   glow({830, 470}, {110, 80}, "#ff7a28", .2),
        glow({760, 545}, {420, 40}, "#8fb0d8", .08), // mist on the floor
    };
}

Node air() {
    Random random("study dust");
    Node specks;
    for (double step : steps(0, 8, 1))
        specks +=
            motes(random, {540 + step * 12, 250 + step * 38, 140, 50}, {.count = 9, .colour = "#dff0ff"});
    specks +=
        motes(random, {lampFlame().x - 70, lampFlame().y - 70, 160, 130}, {.count = 18, .colour = "#ffdca0"});
    return {moonbeams(), specks};
}

Node dust(Rect area, Colour colour, int count) {
    Random random("close-up dust" + colour.hex());
    return motes(random, area, {.count = count, .colour = tone(colour, .6), .radius = 1.9});
}

} // namespace level1::art::study
