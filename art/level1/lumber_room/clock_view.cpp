// The cuckoo clock from the top of the steps (a18): unbar it, open it, set its dials, and the bird brings the
// key.
#include "art/level1/clues.h"
#include "art/level1/lumber_room/cuckoo_clock.h"
#include "art/level_kit/widgets.h"
#include "levels/level1/answers.h"

namespace level1::art::attic {
namespace {

// Assembles the clock's close-up as one timeline of 72 frames: the bar lifts off and falls, the
// shutters open, the dials are set, and the cuckoo comes out with the key. Dials, shutters and
// bird are added in that order, so the shutters cover the dials until they swing away. The parts
// meet at shared frame constants, so moving one constant shifts both the part that ends there and
// the part that begins.
constexpr double scale = 6.4, ajar = 24;
constexpr Sight sight = closeOn({.subject = clockFoot,
                                 .onStage = {640, 612},
                                 .scale = scale,
                                 .aside = -14,
                                 .above = 14,
                                 .distance = 240});
constexpr Lighting lighting{
    .lantern = {260, 460}, .lanternStrength = .7, .moon = {200, 120}, .moonStrength = 1, .focus = {660, 400}};
// These must stay in rising order, since several ranges below end one frame before the next
// constant.
constexpr int lifted = 8, parting = 15, unbarred = 20, dialling = 42, sung = 72;

const Sight clock = sight.from(clockFoot);

Node placed(const Node& drawing) {
    return drawing.at(clock.at({}));
}

// Gives only the spot, not the size: pictures put here, such as the bezels, must be multiplied by
// scale first, while the overload for drawings brings the scale with it.
Point placed(Point point) {
    return clock.front(0)(point);
}

void addDials(Symbol& stages) {
    const Picture bezel = dialBezel().scaled(scale);
    const auto faceOf = [](int number) { return Picture(dialFace(number).scaled(scale)); };
    for (int dial = 0; dial < int(dialAnswer.size()); ++dial) {
        const Point centre = placed(dialCentre(dial));
        std::vector<Picture> numerals;
        for (int number = 1; number <= dialFaces[dial]; ++number)
            numerals.push_back(faceOf(number));
        const std::string place = std::to_string(dial + 1);
        stages.add(bezel).at(centre).from(parting);
        // The dials start at 1, 2, 3 and so on, as in the room view. The fixed face lasts to frame
        // 41, the changeable one holds frame 42 and the answer takes over from 43, so one reading
        // shows at a time.
        stages.add(faceOf(dial + 1)).at(centre).frames(parting, dialling - 1);
        stages.add("n" + place, pressable(bezel, Rect{}.inset(-dialRadius * scale)))
            .at(centre)
            .frame(dialling);
        stages.add("s" + place, faces(numerals)).at(centre).frame(dialling).passive();
        stages.add(faceOf(dialAnswer[dial])).at(centre).from(dialling + 1);
    }
}

void addShutters(Symbol& stages, const View& view) {
    stages.add(view.sprite(shutters(clock, 0))).until(parting - 1);
    stages.flipbook(parting, unbarred, 3,
                    [&](double share) { return view.sprite(shutters(clock, ajar * (.4 + .6 * share))); });
    stages.flipbook(unbarred + 1, dialling - 1, 9, [&](double share) {
        return view.sprite(shutters(clock, ajar + (shuttersOpen - ajar) * smooth(.1 + .8 * share)))
            .withDetail(.8);
    });
    stages.add(view.sprite(shutters(clock, shuttersOpen))).from(dialling).passive();
    stages.add(view.sprite(placed(shutterBar())))
        .until(unbarred - 1)
        .pivot(placed(barPlace))
        .key(1, {})
        .key(lifted, {.y = -34, .rotation = -4})
        .key(unbarred - 1, {.x = 30, .y = 220, .rotation = 12, .ease = Ease::QuadIn});
    // This copy lies over the bar until the bar is lifted clear at frame 8, then goes, so that the
    // bar falls in front of the rests that clockCase draws in the backdrop.
    stages.add(view.sprite(placed(barRests()))).until(lifted);
}

void addCuckoo(Symbol& stages, const View& view) {
    constexpr int wakes = dialling + 9;
    stages.add(view.sprite(hatchDoors(clock, 0))).until(dialling);
    stages.flipbook(dialling + 1, wakes, 5,
                    [&](double share) { return view.sprite(hatchDoors(clock, 24 + 84 * share)); });
    stages.add(view.sprite(hatchDoors(clock, shuttersOpen))).from(wakes + 1);
    // Key and bird take the same keyframes about the same pivot, so the key stays in the beak. The
    // last keyframe, at 72, is the rest pose, so obj18 can replace the moving key without a jump.
    const auto bowing = [](const Layer& layer) {
        layer.pivot(placed(cuckooHatch))
            .key(wakes, {.y = -10, .scale = .3, .alpha = .2})
            .key(wakes + 7, {.scale = 1.12, .ease = Ease::QuadOut})
            .key(wakes + 11, {.rotation = -14})
            .key(wakes + 14, {.rotation = 4})
            .key(wakes + 17, {.rotation = -10})
            .key(sung, {});
    };
    const Node key = placed(hangingKey());
    bowing(stages.add(view.sprite(key)).frames(wakes, sung - 1));
    const Point grip = placed(keyInBeak);
    // The area reaches 140 to the left of the beak but only 30 to the right, because the shaft
    // hangs leftwards.
    stages.add("obj18", view.thing(key, {grip.x - 140, grip.y - 50, 170, 120})).frame(sung);
    bowing(stages.add(view.sprite(placed(cuckoo()))).from(wakes).passive());
}

Symbol clockCloseUp() {
    const View view = closeUpView(lighting);
    const Rect bayOnStage = clock.onStage(dialBay, 0);
    Symbol stages(sung);
    stages.label("a1", 1).label("a2", unbarred).label("a3", dialling).label("a4", sung);
    addDials(stages);
    addShutters(stages, view);
    addCuckoo(stages, view);
    stages.touch(bayOnStage.inset(-30)).until(unbarred);
    addCoveredSpot(stages, dialling, bayOnStage);

    Random random("clock webs");
    const Node webs = cobweb(random).scaled(-2.3, 2.3).at(closeUp.point(1, 0));
    Symbol panel;
    panel.add(view.backdrop({surroundings(sight, 1.2), clockCase(clock), webs},
                            {nightSky(sight), closeUpAir(lighting)}));
    panel.add("mc18", stages);
    panel.add("cle3", level_kit::clueMark(dialsClue())).at(296, 182).hidden();
    return panel;
}

const Export a18("VRN_1", "a18", clockCloseUp);

} // namespace
} // namespace level1::art::attic
