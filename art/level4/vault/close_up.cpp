// What every vault close-up shares: the room enlarged about a thing, under the lantern from the left.
#include "art/level4/vault/vault.h"

namespace level4::art::vault {

View closeUpView(const Shot& shot) {
    const Rect c = closeUp;
    const Point lamp = enlarged(lanternAt, shot);
    // Close to, the lantern's warmth still falls from the left, and the right side sinks into the blue.
    return {Node{enlarged(roomLight(), shot),
                 glow({std::min(lamp.x, c.x + 40), c.y + c.height * .4}, {c.width * .7, c.height * .8},
                      lanternWarm, .3)
                     .screened(),
                 // The wall and iron keep a grey of their own in the dark.
                 rect(c, "#3a3c48").opacity(.35).screened(),
                 rect(c, linear({{0, black, 0}, {.6, black, .05}, {1, black, .35}}, rightwards)),
                 vignette(c, .6)}};
}

Node vaultBehind(const Shot& shot, double softness) {
    const Node room{backWall(), ceiling(), floorStones(), seepage(), shelves(), stair(), portal({})};
    return {outOfFocus(enlarged(room, shot), wetGranite, softness),
            rect(closeUp, linear({{0, "#0a0c18", .15}, {1, "#0a0c18", .5}}, rightwards))};
}

Symbol pickUpCloseUp(int panel, const Shot& shot, const Node& setting,
                     const std::vector<std::pair<std::string, std::pair<Node, Rect>>>& objects) {
    const View view = closeUpView(shot);
    Symbol stages;
    stages.label("a1", 1);
    stages.add(view.backdrop({vaultBehind(shot), enlarged(setting, shot)},
                             air("close air " + std::to_string(panel), closeUp)));
    for (const auto& [name, thing] : objects)
        stages.add(name, view.thing(thing.first, thing.second));
    Symbol content;
    content.add("mc" + std::to_string(panel), stages);
    return content;
}

} // namespace level4::art::vault
