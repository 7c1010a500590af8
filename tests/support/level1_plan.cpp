// Level 1 for the hint follower, the monkey and the restart sweep.
#include "levels/level1/answers.h"
#include "tests/support/known_answers.h"

#include <fmt/core.h>

namespace support {
namespace {

/// The grid goes back to its start when it is closed.
void pushGrid(RecordedGame& game) {
    for (const char* button : {"panell.but", "mov16"})
        game.run(fmt::format("tap {}", button));
    game.include("level1/grid.inc");
}

} // namespace

const LevelPlan level1Plan{
    .number = 1,
    .walkthrough = "level1.play",
    .pieces = {"level1/intro.inc", "level1/study.inc", "level1/bedroom.inc", "level1/caskets.inc",
               "level1/bookcase.inc", "level1/toggle_lock.inc", "level1/note.inc", "level1/cabinet.inc",
               "level1/grid.inc", "level1/door.inc", "level1/lumber_room.inc", "level1/lamp_dial.inc"},
    .answers = {
        {"a6", [](RecordedGame& game) { sortTiles(game, "panell.mc6", level1::bookcaseTiles); }},
        {"a14", [](RecordedGame& game) { turnDials(game, "n", level1::FinalArr14); }},
        {"a16", pushGrid},
        {"a18", [](RecordedGame& game) { turnDials(game, "s", level1::dialAnswer); }},
        {"a20", [](RecordedGame& game) { typeCode(game, level1::keypadCode); }},
        {"iner2", [](RecordedGame& game) { sortTiles(game, "panell.puz", level1::puz_final); }},
        {"iner4", [](RecordedGame& game) { turnDials(game, "n", level1::FinalArr15); }},
        {"zoom51", [](RecordedGame& game) { resetAndPlay(game, "level1/toggle_lock.inc"); }},
        {"zoom52", [](RecordedGame& game) { resetAndPlay(game, "level1/lamp_dial.inc"); }},
    }};

} // namespace support
