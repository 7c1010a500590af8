// After the shower: one even silver-grey light from the cloud overhead. Tops of things are brightest, the
// wall's foot and the armoury's recess darkest, and under the tree the leaves take a little of the sky.
#include "art/level3/gate/gate.h"

namespace level3::art::gate {

Node roomLight() {
    const Point gateFoot = camera({0, 0, wallZ});
    return {rect(stage, linear({{0, "#8e96a2"}, {.45, "#767e8a"}, {1, "#666c76"}})),
            // The cloud is brightest straight above the garden.
            glow({620, 120}, {700, 240}, "#a2aab4", .3).screened(),
            // Under the leaning tree the light is green and dim.
            glow({220, 170}, {320, 180}, "#2e3a30", .5),
            // The foot of the wall and the gate's threshold lie in the wall's own shade.
            rect({0, gateFoot.y - 40, 1280, 50}, linear({{0, "#3a4048", 0}, {1, "#3a4048", .4}})),
            glow({1040, 420}, {140, 130}, "#2c323c", .35),
            // The eye goes to the gate: the cloud is brightest over it, the near flags fall darker.
            glow({600, 300}, {260, 220}, "#9aa2ac", .2).screened(),
            rect({0, 560, 1280, 160}, linear({{0, "#20242c", 0}, {1, "#20242c", .45}})), vignette(stage, .6)};
}

Node air() {
    Random random("gate drops");
    Node drops;
    // A few drops still falling from the leaves, and a low mist over the wet stone.
    for (int i = 0; i < 40; ++i) {
        const Point at{random.between(40, 620), random.between(140, 640)};
        const double length = random.between(6, 12);
        drops += line(segment(at, at + Point{0, length}), "#eef2f6", 1.1).opacity(random.between(.25, .55));
    }
    return {Node{drops}, glow({600, 470}, {760, 60}, "#d8dee4", .22)};
}

} // namespace level3::art::gate
