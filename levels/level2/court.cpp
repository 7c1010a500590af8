// The statue court: the crusted plinth and its five creatures, the turning statue, the beam projector and
// the almanac box.
#include "level_engine/level.h"
#include "levels/level2/level2.h"

namespace level2 {
namespace {

const View wireBrush{puzzle16, {{offers("obj16", WireBrush)}}};

const View plinth{
    .variable = puzzle17,
    .stages = {{lockedSpot(LimeHard), accepts(Maul)},
               {lockedSpot(CrustLeft), accepts(WireBrush)},
               {theEnd(), leadsTo(18)}},
    .cues = {atFrame(10, "hammer"), atFrame(54, "breaks"), atFrame(81, "clean"), atFrame(95, "hammer"),
             atFrame(99, "clean"), atFrame(107, "clean")},
};

const std::vector<Place> sockets{
    {Carp, puzzle18a, "r1"},      {Frog, puzzle18b, "r2"},  {Otter, puzzle18c, "r3"},
    {Dragonfly, puzzle18d, "r4"}, {Heron, puzzle18e, "r5"},
};

// The last medallion sets the plinth's gears turning, and the statue with them.
const View plinthSockets{
    .variable = puzzle18,
    .stages = {{lockedSpot(FiveSockets), collects(sockets)}, {theEnd(), leadsTo(19)}},
    .cues = {atFrame(3, "gear")},
};

/// The room's plinth shows the medallions that have been set.
Script showMarks(std::string_view clip, std::vector<Place> places) {
    return [=](Level& level) {
        for (const Place& place : places)
            level.gameMc[clip][place.mark].setVisible(level.state[place.variable] >= 1);
    };
}

const Condition statueTurned = puzzle18 >= 1;

const View statueBase{
    .variable = puzzle19,
    .stages = {{coveredUntil(statueTurned, StatueFacesCourt), opensWhen(statueTurned, "stone")},
               {offers("obj19", SelectorKey), offers("obj19a", SilverMirror, puzzle19a)}},
};

// Lit, it throws the valley picture on the wall: the beam head's answer.
const View projector{
    .variable = puzzle20,
    .stages = {{lockedSpot(NeedsTool), accepts(SilverMirror)},
               {lockedSpot(NeedsTool), accepts(Lens)},
               {tap("fix")},
               {theEnd()}},
    .cues = {atFrame(15, "metal"), atFrame(28, "laser")},
};

constexpr int moonFaces[] = {moonPhases, moonPhases, moonPhases, moonPhases, moonPhases};
const Condition cardRead = ipuzzle5 >= 1;

const ButtonDials moons{
    .buttons = "n",
    .faces = "n",
    .faceCounts = moonFaces,
    .start = {1, 1, 1, 1, 1},
    .answer = almanacDials,
    .pressSound = "fix",
    .solvedMilliseconds = 500,
    .sound = "cub",
};

const View almanacBox{
    .variable = puzzle21,
    .stages = {{tap("fix")},
               {coveredUntil(cardRead, NeedsClue), buttonDials(moons)},
               {runs(useUp(AlmanacCard)), offers("obj21", Heron)}},
    .clueMark = {{cle4, 2, AlmanacPage}},
};

// It turns on its base as the plinth's gears run, without a sound of its own.
const View statue{puzzle43, {{passesWhen(statueTurned)}, {theEnd()}}};

const std::vector<Rule> refresh{
    {always, showOnly("mov18", puzzle17 >= 2)},
    {puzzle16 >= 1, hide({"obj16", "mov16"})},
    {puzzle17 >= 1, moveTo("mc17", "a2")},
    {puzzle17 >= 2, moveTo("mc17", "a3")},
    // A game left as the crust fell away finishes the plinth here.
    {puzzle17 == 2, store(puzzle17, 3)},
    {puzzle17 >= 2, showMarks("mc17", sockets)},
    {puzzle17 >= 2, hide({"mov17"})},
    {puzzle18 >= 2, hide({"mov17", "mov18"})},
    {puzzle19 >= 2, hide({"statue.obj19"})},
    {puzzle19a >= 1, hide({"statue.obj19a"})},
    {puzzle19 >= 2 && puzzle19a >= 1, hide({"mov19"})},
    {puzzle20 >= 1, moveTo("mc20", "a2")},
    {puzzle20 >= 2, moveTo("mc20", "a3")},
    {puzzle31 >= 3, hide({"mov20"})},
    {puzzle21 >= 1, moveTo("mc21", "a1")},
    {puzzle21 >= 2, moveTo("mc21", "a3")},
    {puzzle21 >= 3, hide({"mc21.obj21", "mov21"})},
};

} // namespace

Scene court() {
    return {
        .label = "main3",
        .closeUps = {{16, wireBrush},
                     {17, plinth},
                     {18, plinthSockets},
                     {19, statueBase},
                     {20, projector},
                     {21, almanacBox}},
        .clips = {{"statue", statue}},
        .refresh = refresh,
        .specialHint = CourtGlows,
    };
}

} // namespace level2
