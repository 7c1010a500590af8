// The lamp room at the top of the dam: the beam's aiming head and the sluice wheel that lets the water run.
#include "levels/level2/level2.h"

namespace level2 {
namespace {

const View crowbar{puzzle28, {{offers("obj28", Crowbar)}}};

// Puzzle29 counts through the stages: the crowbar takes it from 0 to 1, the tap to 2 and picking
// up the lens to 3, the values that the mc29 and mov29 rules in the refresh list test.
const View crate{
    .variable = puzzle29,
    .stages = {{lockedSpot(NailedShut), accepts(Crowbar)}, {tap("slide")}, {offers("obj29", Lens)}},
    .cues = {atFrame(30, "crowbar"), atFrame(62, "crowbar"), atFrame(113, "crowbar"),
             atFrame(165, "crowbar")},
};

// Two pick-ups share one stage, so the second mirror is remembered in puzzle30a. The hotspot mov30
// goes only when both are taken, puzzle30 at 2 and puzzle30a at 1.
const View pedestalCupboard{
    .variable = puzzle30,
    .stages = {{tap("fix")},
               {offers("obj30", StraightNotchMirror), offers("obj30a", VNotchMirror, puzzle30a)}},
};

// Each mirror has a variable of its own, so a partly filled head is remembered mount by mount.
const std::vector<Place> mounts{
    {StraightNotchMirror, puzzle31a, "s1"},
    {VNotchMirror, puzzle31b, "s2"},
    {NotchedMirror, puzzle31c, "s3"},
    {RoundNotchMirror, puzzle31d, "s4"},
};

const Condition pictureShown = puzzle20 >= 3;

// Entry N of the neighbours lists the places sharing an edge with place N in a three by three
// grid: 1 touches 2 and 4, the middle place 5 touches 4, 2, 6 and 8. Keep the lists mutual when
// changing them.
const SwapTiles mirrorTiles{
    .board = "puz",
    .tiles = "n",
    .start = {5, 9, 8, 7, 1, 4, 2, 6, 3},
    .answer = beamTiles,
    .neighbours = {{2, 4}, {1, 5, 3}, {2, 6}, {1, 7, 5}, {4, 2, 6, 8}, {5, 3, 9}, {4, 8}, {7, 9, 5}, {8, 6}},
    .highlight = {.colour = 0xFFFFFF, .blur = 20},
    .seconds = .7,
    .pressSound = "swap",
    .solvedMilliseconds = 300,
    .sound = "",
};

// Until the projector in the court has shown the picture, the tiles are covered and there is no skip.
const View beamHead{
    .variable = puzzle31,
    .stages = {{tap("fix")},
               {lockedSpot(EmptyMounts), collects(mounts, {.sound = "fix"})},
               {coveredUntil(pictureShown, NeedsClue), swapTiles(mirrorTiles),
                skippable(3, pictureShown, "")},
               {theEnd(), closesOverlay()}},
    .clueMark = {{cle5, 3, BeamPage}},
};

const View toolBox{
    .variable = puzzle32,
    .stages = {{tap("slide")}, {offers("obj32", CrossKey)}},
};

const View pinHousing{
    .variable = puzzle33,
    .stages = {{lockedSpot(Padlocked), accepts(CrossKey)}, {offers("obj33", LockingPin)}},
    .cues = {atFrame(4, "sound5"), atFrame(24, "cub")},
};

// The pin this takes comes from the housing, whose cross key lies in the tool box. Puzzle34
// reaching 1 also fills the level's progress bar.
const View sluiceWheel{
    .variable = puzzle34,
    .stages = {{lockedSpot(NeedsTool), accepts(LockingPin)}, {theEnd(), runs(completeTask(OpenSluice))}},
    .cues = {atFrame(19, "water")},
};

// Order matters, since several rules can hold at once: with puzzle29 at 2, mc29 is sent to a2 and
// then a3, and the later one must stand. Likewise mov34 is shown by the first rule once the beam
// is set, and hidden by the last.
const std::vector<Rule> refresh{
    {always, showOnly("mov34", puzzle31 >= 3)},
    {puzzle28 >= 1, hide({"obj28", "mov28"})},
    {puzzle29 >= 1, moveTo("mc29", "a2")},
    {puzzle29 >= 2, moveTo("mc29", "a3")},
    {puzzle29 >= 3, hide({"mc29.obj29", "mov29"})},
    {puzzle30 >= 2 && puzzle30a >= 1, hide({"mov30"})},
    {puzzle31 >= 3, moveTo("mc31", "a2")},
    {puzzle31 >= 3, hide({"mov31"})},
    {puzzle32 >= 1, moveTo("mc32", "a2")},
    {puzzle32 >= 2, hide({"mc32.obj32", "mov32"})},
    {puzzle33 >= 1, moveTo("mc33", "a2")},
    {puzzle33 >= 2, hide({"mc33.obj33", "mov33"})},
    {puzzle34 >= 2, hide({"mov34"})},
};

} // namespace

Scene lampRoom() {
    return {
        .label = "main5",
        .closeUps = {{28, crowbar},
                     {29, crate},
                     {30, pedestalCupboard},
                     {31, beamHead},
                     {32, toolBox},
                     {33, pinHousing},
                     {34, sluiceWheel}},
        .refresh = refresh,
        .specialHint = LampRoomGlows,
    };
}

} // namespace level2
