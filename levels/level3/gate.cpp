// The gate garden: the ring in the puddle, the branch, the buried box by the gate's pillar, the armoury and
// its painted wall, and the sealed gate itself.
#include "level_engine/level.h"
#include "levels/level3/level3.h"

namespace level3 {
namespace {

const View doorRing{puzzle15, {{offers("obj15", DoorRing)}}};
const View branch{puzzle16, {{offers("obj16", Branch)}}};

const SwapTiles keyTiles{
    .board = "XXX",
    .tiles = "q",
    .start = {keyTilesStart.begin(), keyTilesStart.end()},
    .answer = keyTilesOrder,
    .neighbours = {{2}, {1, 3}, {2, 4}, {3}},
    .highlight = {.colour = 0xFFFFFF, .blur = 12},
    .seconds = .5,
    .pressSound = "click",
    .swapSound = "swap",
    .restMilliseconds = 200,
    .solvedMilliseconds = 300,
    .sound = "",
    .holdsInputOpening = true,
};

// The spade digs down to a stone box; its lid takes the beetle and the lizard, and then its tiles must show
// the whole key before it slides open.
const View buriedBox{
    .variable = puzzle17,
    .stages = {{locked(DugBefore), accepts(Spade)},
               {tap("fix")},
               {locked(EmptyHollow),
                collects({{StoneBeetle, ipuzzle2a, "q1"}, {StoneLizard, ipuzzle2b, "q2"}}, {.sound = "fix"})},
               {swapTiles(keyTiles)},
               {offers("obj17", ArmouryKey)}},
    .cues = {{"p1", "dig"}, {"p2", "metal"}, {"p3", "grass"}},
};

/// The weapon behind each column of the wall, left to right.
std::vector<ColumnItem> behindColumns() {
    constexpr std::string_view objects[] = {"", "obj19", "obj20", "obj21", "obj22", "obj23", "obj24"};
    constexpr Variable taken[] = {{}, puzzle22a, puzzle22b, puzzle22c, puzzle22d, puzzle22e, puzzle22f};
    std::vector<ColumnItem> items;
    for (int item : weaponBehindColumn)
        items.push_back({objects[item - Spear + 1], item, taken[item - Spear + 1]});
    return items;
}

/// Each row starts reversed.
std::vector<int> bothRows() {
    std::vector<int> faces(weaponWallStart.begin(), weaponWallStart.end());
    faces.insert(faces.end(), weaponWallStart.begin(), weaponWallStart.end());
    return faces;
}

const SwapColumns weaponWall{
    .start = bothRows(),
    .order = weaponWallOrder,
    .items = behindColumns(),
    .arrangement = {currentFrames1, currentFrames2, currentFrames3, currentFrames4, currentFrames5,
                    currentFrames6, currentFrames7, currentFrames8, currentFrames9, currentFrames10,
                    currentFrames11, currentFrames12},
    .clueKnown = ipuzzle2 >= 1,
    .highlight = {.colour = 0xFFFFFF, .blur = 12},
};

/// The tiles answer only once the tablet has been looked at. Until then the spot over them says so, as
/// long as the clue mark has not been earned.
StepAction wallCovered() {
    return [](Step& step) {
        const std::string_view cover = lockedPart(step);
        step.clip[cover].setVisible(step.level.state[ipuzzle2] < 1);
        lockedSpot({.remarks = {{cle2 < 1, PictureFirst}}, .hit = cover}).run(step);
    };
}

const View armouryDoor{
    .variable = puzzle18,
    .stages = {{locked(SomethingBelongs), accepts(DoorRing)},
               {locked(NeedsOwnKey), accepts(ArmouryKey)},
               {tap("fix")},
               {wallCovered(), skippable(3, ipuzzle2 >= 1, ""), swapColumns(weaponWall)},
               {runs(useUp(Tablet)), offers("obj19", Spear, puzzle22a), offers("obj20", Shield, puzzle22b),
                offers("obj21", Sword, puzzle22c), offers("obj22", Bow, puzzle22d),
                offers("obj23", Quiver, puzzle22e), offers("obj24", HandAxe, puzzle22f)}},
    .cues = {{"p1", "metal"}, {"p2", "hit"}},
    .clueMark = {{cle2, 4, WallPage}},
};

/// The block lock, solved or skipped, draws the gate's bolts.
StepAction unbolts() {
    return [](Step& step) {
        if (step.level.state[puzzle52] >= 1)
            step.finish();
    };
}

// The seal turns into its socket and opens on the block lock, whose solving unbolts the gate.
const View gateSocket{
    .variable = puzzle19,
    .stages = {{locked(EmptyHollow), accepts(Seal)}, {unbolts()}, {closesOverlay()}},
    .cues = {{"p1", "fix"}},
};

const Condition gateUnbolted = puzzle19 >= 2;

// The leaves swing in on the road home. The closing of the socket's view sets them going.
const View gateLeaves{ipuzzle4a, {{opensWhen(gateUnbolted, "door")}, {}}};

const Condition weaponsTaken =
    puzzle22a >= 1 && puzzle22b >= 1 && puzzle22c >= 1 && puzzle22d >= 1 && puzzle22e >= 1 && puzzle22f >= 1;

const std::vector<Rule> refresh{
    {always, stopped({"mc15", "mc16", "mc17", "mc18"})},
    {gateUnbolted, completeTask(OpenGate)},
    {puzzle15 >= 1, hide({"mc15", "mov15"})},
    {puzzle16 >= 1, hide({"mc16", "mov16"})},
    {puzzle17 >= 1, moveTo("mc17", "a2")},
    {puzzle17 >= 4, moveTo("mc17", "a3")},
    {puzzle17 >= 5, hide({"mov17"})},
    {puzzle18 >= 1, moveTo("mc18", "a2")},
    {puzzle18 >= 2, moveTo("mc18", "a3")},
    {weaponsTaken, hide({"mov18"})},
};

} // namespace

Scene gate() {
    return {
        .label = "main3",
        .closeUps = {{15, doorRing}, {16, branch}, {17, buriedBox}, {18, armouryDoor}, {19, gateSocket}},
        .clips = {{"mc19", gateLeaves}},
        .refresh = refresh,
        .specialHint = GateGlows,
        .specialGlows = gateGlowSlots(),
    };
}

} // namespace level3
