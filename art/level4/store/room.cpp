// The store room (main2): its backdrop, the things the player takes or changes, and where it is pressed.
#include "art/level4/store/store.h"
#include "art/level_kit/widgets.h"

namespace level4::art::store {
namespace {

/// A clip of one frame holding things to take, each pressable where it lies.
Symbol holding(const View& view, std::initializer_list<std::pair<const char*, Node>> things, Rect touch) {
    Symbol clip;
    // Every thing in the list shares the one touch area, so two things in one list could not be
    // told apart by where they are pressed; each call below passes a single thing.
    for (const auto& [name, drawing] : things)
        clip.add(name, view.thing(drawing, touch));
    return clip;
}

Symbol basketClip(const View& view) {
    Symbol clip;
    // The first gem's touch area is shifted 20 to the left and the second's 20 to the right, which
    // leaves less overlap where the gems lie close together.
    clip.add("obj17", view.thing(basketGem(0), around(basketGemOnStage(0) + Point{-20, 0}, 60, 60)));
    clip.add("obj17a", view.thing(basketGem(1), around(basketGemOnStage(1) + Point{20, 0}, 60, 60)));
    return clip;
}

Symbol rockClip(const View& view) {
    Symbol clip = stagesOf(view, {rock(0), rock(1)});
    // The gem exists only on the second frame, beside the parted halves, so it cannot be taken
    // while the rock is whole.
    clip.add("obj17e", view.thing(rockGem(), around(rockGemOnStage(), 80, 80))).frame(2);
    return clip;
}

Symbol cabinetClip(const View& view) {
    return stagesOf(view, {spiceCabinet(0, 0), spiceCabinet(1, 1)});
}

/// A slot mark: the socket bare, then with its gem seated.
Symbol socketMark(const View& view, int index) {
    // The empty face is enough for a bare socket, because the brass cup is already painted by the
    // stand.
    return faces({view.sprite(Node{}), view.sprite(socketGem(index, 0))});
}

Symbol orbClip(const View& view) {
    Symbol clip(2);
    // The labels and the slot names i1 to i6 match those in the orb's close-up clip.
    clip.label("a1", 1).label("a2", 2);
    clip.add(view.sprite(orbStand(0))).frame(1);
    for (int k = 0; k < 6; ++k)
        clip.add("i" + std::to_string(k + 1), socketMark(view, k)).frame(1);
    // The foot is drawn apart from obj24 so that it stays on the barrel when the orb, its cradle
    // and its gems are taken.
    clip.add(view.sprite(orbFoot())).frame(2);
    Node lit;
    // The i slots end with frame 1, so the lit gems are painted into the orb itself.
    for (int k = 0; k < 6; ++k)
        lit += socketGem(k, 1);
    Symbol orb = view.thing(Node{orbInCradle(1), lit}, around(orbOnStage() + Point{0, 8}, 110, 110));
    // Whole, the orb lights the room about it, most of all the shelves on the left; taken, its light goes
    // with it.
    orb.add(Picture(orbLightMap(.5), stage)).additive().passive();
    clip.add("obj24", orb).frame(2);
    return clip;
}

Node backdropPaint() {
    // Painted back to front: the shelf uprights come after the goods and the bean basket so that
    // they stand before them.
    return {ceiling(), walls(),      floorBoards(), doorway(),       window(),
            shelves(), shelfGoods(), beanBasket(),  shelfUprights(), clutter()};
}

Symbol storeRoom() {
    const View view{roomLight(), stage};
    Symbol room;
    room.add(view.backdrop(backdropPaint(), shaft()));
    room.add("mc15", cabinetClip(view));
    room.add("mc9", holding(view, {{"obj14", starBox()}},
                            around(camera({boxFoot.x, boxFoot.y + 6, boxFoot.z}), 100, 90)));
    room.add("mc14", holding(view, {{"obj18", paperRoll()}},
                             around(camera({rollFoot.x - 5, rollFoot.y + 26, rollFoot.z}), 90, 100)));
    room.add(view.sprite(tallJar())).passive();
    room.add("mc13", basketClip(view));
    room.add(view.sprite(barrel())).passive();
    // Added after the barrel, which would otherwise cover the stand.
    room.add("mc16", orbClip(view));
    room.add("mc11",
             holding(view, {{"obj15", chisel(0)}}, around(aboveBarrelHead(chiselOnHead, 12), 90, 100)));
    room.add(view.sprite(sacks())).passive();
    room.add("mc10", holding(view, {{"obj23", tinCase()}},
                             around(camera({caseFoot.x, caseFoot.y + 9, caseFoot.z}), 100, 90)));
    room.add("mc12", rockClip(view));
    room.add(view.sprite(foreground())).passive();
    room.add(Node{shaft(), air()}).passive();

    // The order fixes the names: counting from 9, the box gets mov9 and the orb mov16, each
    // matching its mc clip's number. Add new areas at the end, or the later ones are renumbered.
    const Rect hotspots[] = {
        around(camera({boxFoot.x, boxFoot.y + 6, boxFoot.z}), 110, 100),
        around(camera({caseFoot.x, caseFoot.y + 9, caseFoot.z}), 130, 110),
        around(aboveBarrelHead(chiselOnHead + Point{3, 0}, 12), 96, 120),
        around(camera({rockFoot.x, 14, rockFoot.z}), 160, 110),
        around(camera({basketFoot.x, basketFoot.y + 6, basketFoot.z}), 114, 96),
        around(camera({rollFoot.x - 5, rollFoot.y + 26, rollFoot.z}), 96, 110),
        around(cabinetOnStage(), 190, 136),
        around(orbOnStage() + Point{0, 14}, 100, 130),
    };
    for (int number = 9; const Rect& area : hotspots)
        room.add("mov" + std::to_string(number++), touchArea(area));

    const Point door = camera({-halfWidth, 80, (doorNear + doorFar) / 2});
    Symbol way = touchArea({door.x - 60, door.y - 150, 120, 300});
    way.add(wayOut(Direction::Left)).at(door + Point{0, 40});
    room.add("main1", way);
    return room;
}

const Export main2("VRN_4", "main2", storeRoom);

} // namespace
} // namespace level4::art::store
