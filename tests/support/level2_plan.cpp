// Level 2 for the hint follower, the monkey and the restart sweep.
#include "art/level2/answers.h"
#include "tests/support/known_answers.h"

namespace support {

// The chest's lid and the control board's tiles are the puzzles' own pieces.
const LevelPlan level2Plan{
    .number = 2,
    .walkthrough = "level2.play",
    .pieces = {"level2/intro.inc", "level2/forecourt.inc", "level2/store.inc", "level2/office_door.inc",
               "level2/junction_box.inc", "level2/office.inc", "level2/inner_door.inc",
               "level2/to_the_chest.inc", "level2/chest_lid.inc", "level2/court.inc", "level2/workshop.inc",
               "level2/to_the_board.inc", "level2/tile_boards.inc", "level2/workshop_after_board.inc",
               "level2/lamp_room.inc", "level2/beam_tiles.inc", "level2/sluice.inc"},
    .answers = {
        {"a5", [](RecordedGame& game) { turnDials(game, "n", level2::officeDoorCode); }},
        {"a8", [](RecordedGame& game) { turnDials(game, "n", level2::innerDoorCode); }},
        {"a13", [](RecordedGame& game) { turnDials(game, "n", level2::strongboxCode); }},
        {"a15", [](RecordedGame& game) { sortTiles(game, "panell.mc15.puz", level2::drumOrder); }},
        {"a21", [](RecordedGame& game) { turnDials(game, "n", level2::almanacDials); }},
        {"a31", [](RecordedGame& game) { sortTiles(game, "panell.mc31.puz", level2::beamTiles, 3); }},
    }};

} // namespace support
