// Level 2 for the hint follower, the monkey and the restart sweep.
#include "levels/level2/answers.h"
#include "tests/support/known_answers.h"

#include <fmt/core.h>

namespace support {
namespace {

/// The lid has no reset: only the blocks still loose are fitted.
void fitBlocks(RecordedGame& game) {
    const platform::Clip lid = game.player.game().level()->gameMc()["zm53"];
    for (int block = 1; block <= 6; ++block)
        if (lid.currentLabel() == "a1" && lid.child("h", block).visible())
            game.run(fmt::format("drag zm53.h{0} zm53.hit{0}", block));
}

} // namespace

// The chest's lid and the control board's tiles are the puzzles' own pieces.
const LevelPlan level2Plan{
    .number = 2,
    .walkthrough = "level2.play",
    .pieces = {"level2/intro.inc", "level2/forecourt.inc", "level2/store.inc", "level2/office_door.inc",
               "level2/junction_box.inc", "level2/office.inc", "level2/inner_door.inc",
               "level2/to_the_chest.inc", "level2/chest_lid.inc", "level2/court.inc", "level2/workshop.inc",
               "level2/to_the_board.inc", "level2/tile_boards.inc", "level2/workshop_after_board.inc",
               "level2/lamp_room.inc", "level2/beam_tiles.inc", "level2/sluice.inc"},
    .answers =
        {
            {"a5", [](RecordedGame& game) { turnDials(game, "n", level2::officeDoorCode, "panell.mc5"); }},
            {"a8", [](RecordedGame& game) { turnDials(game, "n", level2::innerDoorCode, "panell.mc8"); }},
            {"a13", [](RecordedGame& game) { turnDials(game, "n", level2::strongboxCode, "panell.mc13"); }},
            {"a15", [](RecordedGame& game) { sortTiles(game, "panell.mc15.puz", level2::drumOrder); }},
            {"a21", [](RecordedGame& game) { turnDials(game, "n", level2::almanacDials, "panell.mc21"); }},
            {"a31", [](RecordedGame& game) { sortTiles(game, "panell.mc31.puz", level2::beamTiles, 3); }},
            {"zoom1", fitBlocks},
            {"zoom51", [](RecordedGame& game) { resetAndPlay(game, "level2/ring_solution.inc"); }},
            {"zoom52", [](RecordedGame& game) { resetAndPlay(game, "level2/tile_boards.inc"); }},
        },
    .unhinted = {"zoom1"}};

} // namespace support
