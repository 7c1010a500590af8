// The guardians' hall (main2): its backdrop, what the player changes in it, and where it can be pressed.
#include "art/level3/hall/hall.h"
#include "art/level_kit/movement.h"
#include "art/level_kit/widgets.h"

namespace level3::art::hall {
namespace {

// The door's timeline: the bar rises and swings up, the slab grinds aside, the wall of beasts sinks.
constexpr int barRisen = 12, barUp = 28, doorOpen = 54, wallSunk = 76;

// Later nodes paint over earlier ones, so the shell comes first and the rubble last, where it can
// overlap the wall feet and plinths.
Node farPaint(const Sight& s) {
    return {hallShell(s), dais(s), doorFrame(s), plinth(s, -plinthX), plinth(s, plinthX), rubble(s)};
}

// One clip of 77 frames holds the whole door. Frame 1 is shut, 2 to 12 raise the bar, 13 to 28
// swing it up, 29 to 53 slide the slab, 54 is open, 55 to 75 sink the wall, and 76 and 77 differ
// only in the chamber behind. Each range starts one past the previous end, so a changed constant
// moves its neighbours and the labels along with it.
Symbol door(const View& view) {
    const Sight& s = room;
    Symbol clip(wallSunk + 1);
    clip.label("a1", 1).label("a2", doorOpen).label("a3", wallSunk).label("a4", wallSunk + 1);
    clip.add(view.sprite(stoneDoor(s, 0, 0, 0))).frame(1);
    clip.flipbook(2, barRisen, 4, [&](double t) { return view.sprite(stoneDoor(s, smooth(t), 0, 0)); });
    clip.flipbook(barRisen + 1, barUp, 6,
                  [&](double t) { return view.sprite(stoneDoor(s, 1, smooth(t), 0)); });
    // The slide is linear, unlike the eased bar and wall, and starts at .02 rather than 0, so even
    // t = 0 differs from the raised-bar drawing before it.
    clip.flipbook(barUp + 1, doorOpen - 1, 9,
                  [&](double t) { return view.sprite(stoneDoor(s, 1, 1, .02 + .98 * t)); });
    clip.add(view.sprite(stoneDoor(s, 1, 1, 1))).frame(doorOpen);
    clip.add("zoom51", touchArea(around(wallOfBeastsOnStage(s), 100))).frame(doorOpen);
    clip.flipbook(doorOpen + 1, wallSunk - 1, 8,
                  [&](double t) { return view.sprite(stoneDoor(s, 1, 1, 1, Chamber::Casket, smooth(t))); });
    clip.add(view.sprite(stoneDoor(s, 1, 1, 1, Chamber::Casket))).frame(wallSunk);
    clip.add(view.sprite(stoneDoor(s, 1, 1, 1, Chamber::Empty))).frame(wallSunk + 1);
    return clip;
}

// Wraps a picture in a symbol of its own, so that it can be added under a name.
Symbol still(const Picture& picture) {
    Symbol clip;
    clip.add(picture);
    return clip;
}

// Values in paintOrder index the three-name arrays, so they must stay within 0 to 2. They set the
// painting order while name and weapon stay paired: i = 2 gives s3 with weapon 3, or a6 with
// weapon 6. All the weapons start hidden.
Symbol guardian(const View& view, bool warriorSide) {
    Symbol clip;
    clip.add(view.sprite(warriorSide ? warrior(room) : huntress(room)));
    static constexpr const char* warriorHands[] = {"s1", "s2", "s3"};
    static constexpr const char* huntressHands[] = {"a4", "a5", "a6"};
    for (int i : paintOrder)
        clip.add(warriorSide ? warriorHands[i] : huntressHands[i],
                 still(view.sprite(weaponInPlace(room, warriorSide ? i + 1 : i + 4))))
            .hidden();
    return clip;
}

// The corners may come in either order, since min and abs sort them after projection. Both should
// share one depth, as they do in the calls below, because perspective scales each depth
// differently.
Rect onStage(Position a, Position b) {
    const Point p = room(a), q = room(b);
    return {std::min(p.x, q.x), std::min(p.y, q.y), std::abs(q.x - p.x), std::abs(q.y - p.y)};
}

Symbol guardiansHall() {
    const Sight& s = room;
    // The near floor and the fallen arch stones lie out of the pool's reach.
    const View view{Node{hallLight(s), rect(stage, linear({{0, black, 0}, {.7, black, 0}, {1, black, .45}}))},
                    stage};
    Symbol scene;
    // The sky stays outside lit(), so the hall's umber light map does not darken it.
    scene.add(Picture({sky(s), lit(view.lightMap, farPaint(s))}, stage));
    scene.add("mc14", door(view));
    // The barrier covers the door down to where the altar hides its foot.
    const Rect doorway = onStage({-frameHalf - 10, lintelTop, backZ}, {frameHalf + 10, daisHeight, backZ});
    const double altarTop = s({0, altarHeight, altarFront - 6}).y;
    scene.add("tq", touchArea({doorway.x, doorway.y, doorway.width, altarTop - doorway.y}));
    scene.add("mc12", guardian(view, true));
    scene.add("mc13", guardian(view, false));
    scene.add("mc8", still(view.sprite(spadeBlade(s))));
    scene.add(view.sprite(bladeRubble(s))).passive();
    // The altar's second frame is face 2, not face 1, and the cloth is placed on that same frame.
    Symbol altar = stagesOf(view, {altarFace(s, 0), altarFace(s, 2)});
    altar.add("cloth", still(view.sprite(cloth(s)))).frame(2);
    scene.add("mc10", altar);
    scene.add(view.sprite(altarBody(s))).passive();
    scene.add("mc9", still(view.sprite(tablet(s))));
    Symbol bush = stagesOf(view, {thornBush(s, 0), thornBush(s, 1)});
    bush.add("fruit", still(view.sprite(thornFruit(s)))).frame(2);
    scene.add("mc11", bush);
    scene.add(view.sprite(Node{fallenBeam(s), hangingVines(s)})).passive();
    scene.add("mc7", still(view.sprite(vineCoil(s))));
    scene.add(view.sprite(foreground(s))).passive();
    scene.add(Picture(air(s, "hall air"), stage)).passive();

    const Point coil = s(beamEnd) + Point{-4, 40};
    const Rect hotspots[] = {
        around(coil + Point{6, 0}, 100),
        around(s(bladeAt) + Point{-8, -4}, 100),
        around(s(tabletAt()) + Point{-6, -4}, 100),
        around(onStage({looseStone.x - 6, looseStone.bottom() + 10, altarFront},
                       {looseStone.right() + 6, 0, altarFront}),
               110),
        around(s({fruitAt.x + 10, 90, bushRoot.z}), 150),
        around(onStage({-plinthX - 44, 350, plinthZ}, {-plinthX + 44, plinthTop + 40, plinthZ}), 100),
        around(onStage({plinthX - 44, 350, plinthZ}, {plinthX + 44, plinthTop + 40, plinthZ}), 100),
        around(s(casketAt()) + Point{0, -8}, 100),
    };
    // Names come from position in the list: mov7 is the coil and mov14 the casket. The numbers run
    // parallel to mc7 to mc14 above, so reordering or inserting an area would break that pairing.
    for (int number = 7; const Rect& area : hotspots)
        scene.add("mov" + std::to_string(number++), touchArea(area));
    Symbol way = touchArea({560, 622, 160, 96});
    way.add(wayOut(Direction::Down)).at(640, 668);
    scene.add("main1", way);
    return scene;
}

const Export main2("VRN_3", "main2", guardiansHall);

} // namespace
} // namespace level3::art::hall
