// Two lights and no daylight: the cold green of the glass lamps along the walls, and the furnace's orange
// mouth low in the middle, which warms the still, the floor's inlay and the underside of everything near.
#include "art/level4/laboratory/laboratory.h"

namespace level4::art::laboratory {

Node roomLight() {
    const Point mouth = camera({stillFoot.x, 24, stillFoot.z - furnaceHalf});
    Node map{rect(stage, "#1c2426"), glow({640, 300}, {700, 360}, "#3a4a48", .8)};
    for (const Position& p :
         {Position{-272, 230, backWallZ}, Position{-120, 250, backWallZ}, Position{200, 250, backWallZ},
          Position{366, 230, backWallZ}, Position{-sideX, 220, 600}, Position{sideX, 220, 600}})
        map += glow(camera(p), {180, 200}, "#5aa080", .8).screened();
    map +=
        Node{glow(mouth, {420, 200}, "#c06020", .95), glow(mouth + Point{0, 90}, {520, 120}, "#a05020", .8),
             glow(camera({0, 120, stillFoot.z}), {200, 140}, "#804a30", .6)}
            .screened();
    // The lamps' green carried up the ribs of the vault, so that its barrel shows above them.
    map += glow({640, 110}, {640, 170}, "#2e5448", .7).screened();
    // The furnace's warm pool spread forward over the near flags, and under each side lamp a gold-green
    // pool on the floor against the cold stone between them.
    map += Node{glow(camera({0, 0, 300}), {560, 150}, "#7a4420", .7),
                glow(camera({-sideX + 60, 0, 600}), {150, 46}, "#6a8a4a", .55),
                glow(camera({sideX - 60, 0, 600}), {150, 46}, "#6a8a4a", .55)}
               .screened();
    // The still's and the bench's shadows thrown back and away from the furnace's low glow.
    map += glow(camera({0, 300, backWallZ}), {120, 90}, "#101010", .6);
    map += glow(camera({benchFoot.x + 60, 0, benchFoot.z + 60}), {180, 40}, "#0a0a0a", .7);
    map += glow(camera({shelfFoot.x + 40, 0, shelfFoot.z + 40}), {110, 30}, "#0a0a0a", .7);
    map += vignette(stage, .85);
    return map;
}

Node furnaceFire(double flicker) {
    const Point mouth = camera({stillFoot.x, 24, stillFoot.z - furnaceHalf});
    const double s = camera.focalLength / (stillFoot.z - furnaceHalf);
    Node fire{rect(
        {mouth.x - 22 * s, mouth.y - 14 * s, 44 * s, 22 * s},
        radial({{0, "#fff0a0"}, {.4, fireOrange}, {1, "#6a1a08"}}, {.centre = {.5, .8}, .radius = .7}), 4)};
    for (int i = 0; i < 5; ++i) {
        const double x = -16 + i * 8, h = 8 + 4 * sine(i * 70 + flicker * 360);
        fire +=
            fill(Path(Point{mouth.x + (x - 4) * s, mouth.y + 6 * s})
                     .curveTo({mouth.x + x * s, mouth.y - h * s}, {mouth.x + (x + 4) * s, mouth.y + 6 * s})
                     .close(),
                 "#ffd060")
                .opacity(.8);
    }
    return {glow(mouth, {50 * s, 30 * s}, fireOrange, .6).screened(), fire};
}

Node air() {
    Random random("laboratory air");
    return {glow({640, 520}, {300, 90}, "#ff9040", .12).screened(), lamps(true),
            // Steam curling from the still's dome and a haze of green under the vault.
            glow(camera({0, 200, stillFoot.z}), {60, 90}, "#c8d8d0", .15),
            glow({640, 120}, {600, 120}, "#4a8a6a", .12).screened(),
            motes(random, {300, 200, 700, 300}, {.count = 60, .colour = "#a0e0b0", .radius = 1})};
}

} // namespace level4::art::laboratory
