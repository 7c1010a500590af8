// The study ("main1"): its backdrop, what the player changes in it, and where it can be pressed.
#include "art/level1/paintings.h"
#include "art/level1/study/secret.h"
#include "art/level_kit/widgets.h"

namespace level1::art::study {
namespace {

constexpr const Camera& camera = room.camera;
// The painted easel and the book in addThingsToTake both stand here, so one change moves both.
constexpr Position easelFoot{.x = -36, .y = 84, .z = 474};
constexpr Position mouseFoot{.x = 2, .z = 322};

/// The hotspots `mov1` to `mov9`.
constexpr Rect hotspots[] = {
    {662, 372, 76, 168},  // cane
    {770, 380, 132, 150}, // fire
    {520, 402, 138, 118}, // cupboard
    {256, 440, 156, 80},  // drawer
    {540, 312, 98, 86},   // moon book
    {276, 222, 170, 130}, // bookcase
    {610, 570, 160, 90},  // winding key
    {912, 410, 86, 110},  // candlestick
    {1002, 210, 126, 280} // door
};

/// In daylight colours, back to front. The window's glass goes between the two.
Node farPaint() {
    return {shell(), stairway(), rug(camera.level(0)),
            Node{windowSurround(), curtains()}.at(camera.at(windowFoot))};
}

// The names "stand" and "foreground" are what roomBehind uses to leave those parts out; rename
// them in both places. The doorway is filled with ink here, and the door itself is laid over it
// later.
Node nearPaint() {
    return {
        bookcase(),
        Node{rect(doorOpening, ink), doorFrame()}
            .filtered(castShadow({.softness = 4}))
            .at(camera.at(doorFoot)),
        glow({836, 520}, {190, 26}, black, .9),
        fireplace(camera, fireplaceFoot),
        portrait(),
        furnishings(),
        overgrowth(),
        cupboardCarcass(camera, cupboardFoot),
        bookEasel().at(camera.at(easelFoot)),
        standing(caneStand(.25), standFoot, 13).named("stand"),
        standing(tinMouse().scaled(1.1), mouseFoot, 9),
        foreground().named("foreground"),
    };
}

// The night view, fire and sconce shade are left out of the light map because they shine by
// themselves. The near layer is a parameter so that the playable room, the blurred background and
// the still painting can each pass their own selection.
Node litRoom(const Node& near) {
    const Node light = roomLight();
    return {lit(light, farPaint()), nightView().at(camera.at(windowFoot)), lit(light, near),
            fire(camera, fireplaceFoot), sconceShade()};
}

// The order of the faces must match the labels: shut, both things inside, empty, scroll left after
// the candle is taken, candle left after the scroll is taken. The open doors come last in each
// face so that they overlap the contents.
Symbol cupboard(const View& view) {
    const Node open = cupboardDoors(camera, cupboardFoot, 110);
    const Node candle = candleOnShelf(camera, cupboardFoot), scroll = scrollOnShelf(camera, cupboardFoot);
    return faces({view.sprite(cupboardDoors(camera, cupboardFoot, 0)), view.sprite({candle, scroll, open}),
                  view.sprite(open), view.sprite({scroll, open}), view.sprite({candle, open})})
        .label("a1", 1)
        .label("open", 2)
        .label("done", 3)
        .label("candleTaken", 4)
        .label("scrollTaken", 5);
}

// Shut, pulled out with the puzzle box, and pulled out empty. The box is passed into deskDrawer
// rather than laid on top, so that the drawer can be drawn around it.
Symbol drawer(const View& view) {
    constexpr double pulled = 24;
    const Node box = prop(PuzzleBox).scaled(.17).at(camera.at({deskFoot.x, 70, deskFoot.z - 8}));
    return faces({view.sprite(deskDrawer(camera, deskFoot, 0)),
                  view.sprite(deskDrawer(camera, deskFoot, pulled, box)),
                  view.sprite(deskDrawer(camera, deskFoot, pulled))})
        .label("a1", 1)
        .label("open", 2)
        .label("done", 3);
}

Symbol secret(const View& view) {
    constexpr const char* labels[] = {"a1", "open", "filled", "mended", "unlocked", "done"};
    Symbol clip(std::size(labels));
    // Frames count from 1 and Secret's values from 0, so "a1" on frame 1 shows Secret(0) and
    // "done" on frame 6 shows Secret(5). The labels must keep the order of those values. The count
    // goes up in the label call, after the sprite has used the same frame.
    for (int frame = 1; const char* label : labels) {
        clip.add(view.sprite(secretFromAfar(Secret(frame - 1)).at(camera.at(bookcaseFoot)))).frame(frame);
        clip.label(label, frame++);
    }
    return clip;
}

/// Among the coals, and then `open` on the hearthstone.
Symbol keyInFire() {
    // Depth is measured from the fireplace's foot: 12 lies further in, among the coals, and -20
    // lies in front, on the hearthstone.
    const auto lying = [](double depth) {
        const Node key =
            prop(BrassKey).scaled(.4).rotated(-10).filtered(castShadow({.offset = {0, 1}, .strength = 1}));
        return key.at(camera({fireplaceFoot.x, fireplaceFoot.y + 2, fireplaceFoot.z + depth}));
    };
    return faces({lying(12), lying(-20)}).label("a1", 1).label("open", 2);
}

// The frames build up: nothing on the first, the candle from the second, and the flame added from
// the third. The flame is not passed through view.sprite, since it is a light of its own.
Symbol candle(const View& view) {
    const Placement foot = camera.at(candlestickFoot);
    const Node burning{glow({0, -4}, {44}, lampGlow, .5), flame().scaled(.42)};
    Symbol clip(3);
    clip.label("a1", 1).label("a2", 2).label("a3", 3);
    clip.add(view.sprite(candleInStick().at(foot))).from(2);
    clip.add(burning.at(0, -wickHeight).at(foot)).from(3);
    return clip;
}

Node chainedDoor() {
    const Node locked =
        Node{mirrored(chain()), padlock(false)}.filtered(castShadow({.offset = {1.5, 2.5}, .softness = 1}));
    return {doorLeaf(camera, doorFoot, 0), locked.at(camera.at(doorFoot))};
}

Symbol door(const View& view) {
    // Moving the staple to the origin before turning, and back afterwards, makes the chain swing
    // about the staple that still holds it. Turning it directly would pull it off its fixing.
    const Node loose = mirrored(chain().at(staple * -1).rotated(-58).at(staple));
    const Placement foot = camera.at(doorFoot);
    // The lumber room is kept out of this light map because it has its own moonlight; the open
    // leaf and the loose chains are lit with the study.
    return faces({view.sprite(chainedDoor()),
                  Node{lumberGlimpse().at(foot),
                       lit(view.lightMap, {doorLeaf(camera, doorFoot, 114), loose.at(foot)})}})
        .label("a1", 1)
        .label("a2", 2);
}

/// Back to front. The desk and the side table stand before things that change, so they are sprites too.
void addFurniture(Symbol& scene, const View& view) {
    scene.add("door", door(view));
    scene.add("mc6", secret(view));
    scene.add("mc2", keyInFire());
    scene.add("mc3", cupboard(view));
    scene.add(view.sprite(desk())).passive();
    scene.add(view.sprite(sideTable())).passive();
    scene.add(lampShade()).passive();
    scene.add("mc4", drawer(view));
    scene.add("mc8", candle(view));
}

/// Left in their daylight colours and edged with shadow, so that the eye finds them.
void addThingsToTake(Symbol& scene) {
    const Filter edge = castShadow({.offset = {.5, 1}, .softness = 1.4, .strength = .9});
    const Node windingKey = prop(WindingKey).scaled(.5).rotated(-18).scaled(1, .7);
    // The .25 must match the one given to caneStand in nearPaint, and the foot is the same, so
    // that the cane sits in the painted stand.
    scene.add("obj1", caneInStand(.25).filtered(edge).at(camera.at(standFoot)));
    scene.add("obj5", bookOnEasel().filtered(edge).at(camera.at(easelFoot)));
    // The offset is added after projection, so it is in stage units and does not shrink or grow
    // with the mouse's depth.
    scene.add("obj7", windingKey.filtered(edge).at(camera(mouseFoot) + Point{76, 4}));
}

void addWayOut(Symbol& scene, const std::string& name, Rect opening, Point arrow) {
    Symbol way = touchArea(opening);
    way.add(level_kit::wayOut(level_kit::Direction::Up)).at(arrow);
    scene.add(name, way);
}

Symbol study() {
    Symbol scene;
    // Everything fixed is painted once, at the back. The changing furniture goes over it, then the
    // dust, then the things to take, so the dust does not veil them. The touch areas come last.
    scene.add(Picture({litRoom(nearPaint()), halos()}, stage));
    addFurniture(scene, {roomLight(), stage});
    scene.add(air()).passive();
    addThingsToTake(scene);

    // Names follow the order of the array, so inserting or moving an entry renames those after it.
    // It would also shift hotspots[8], the door, which is reused below as the opening for main3.
    for (int number = 1; const Rect& area : hotspots)
        scene.add("mov" + std::to_string(number++), touchArea(area));
    addWayOut(scene, "main2", {142, 190, 108, 230}, {184, 368});
    addWayOut(scene, "main3", hotspots[8], {1058, 446});
    return scene;
}

const Export main1("VRN_1", "main1", study);

} // namespace

Node standing(const Node& drawing, Position foot, double shadowRadius) {
    return Node{contactShadow(shadowRadius), drawing}.at(camera.at(foot));
}

Node lumberGlimpse() {
    constexpr Point threshold{612, 716};
    // Moves the painting's threshold to the origin, then shrinks it so that the 716 units above
    // the threshold fill exactly the height of the door opening.
    const double scale = doorOpening.height / threshold.y;
    return Node{lumberRoomPainting().at(threshold * -1).scaled(scale),
                rect(doorOpening, "#101830").opacity(.15),
                line(doorOpening, "#080a18", 12).opacity(.7).filtered(blur(4, .2))}
        .clipped(doorOpening);
}

Node roomBehind(Point middle, double zoom, double softness, Rect area) {
    // Brings middle to the origin before enlarging, then to the centre of the close-up, so the
    // chosen point of the room ends up there at any zoom.
    const Node enlarged = litRoom(without(nearPaint(), {"stand", "foreground"})).at(middle * -1).scaled(zoom);
    return outOfFocus(enlarged.at(closeUp.centre()), "#1a1420", softness, area);
}

} // namespace level1::art::study

kit::Node level1::art::studyPainting() {
    using namespace study;
    // The room in its opening state as a single still: door chained, cupboard and drawer shut, and
    // Secret{} matching the first frame of secret(). The things to take are not in it.
    const Node furniture{nearPaint(),
                         chainedDoor(),
                         secretFromAfar(Secret{}).at(camera.at(bookcaseFoot)),
                         cupboardDoors(camera, cupboardFoot, 0),
                         desk(),
                         deskDrawer(camera, deskFoot, 0),
                         sideTable()};
    return {litRoom(furniture), halos(), lampShade()};
}
