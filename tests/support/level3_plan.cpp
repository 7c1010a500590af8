// Level 3 for the hint follower, the monkey and the restart sweep.
#include "levels/level3/answers.h"
#include "tests/support/known_answers.h"
#include "tools/play/finder.h"

#include <fmt/core.h>

namespace support {
namespace {

/// The armoury's wall: in each row, every place that shows the wrong weapon trades with the tile that shows
/// the right one. Columns already open have no tiles left to move.
void matchColumns(RecordedGame& game) {
    constexpr int columns = level3::weaponCount;
    const auto tile = [](int number) { return fmt::format("panell.pic.q{}", number); };
    const auto face = [&](int number) {
        const platform::Clip clip = play::matches(game.player.game(), tile(number)).at(0);
        return clip.visible() ? clip.currentFrame() : 0;
    };
    for (int row = 0; row < 2; ++row)
        for (int column = 1; column <= columns; ++column) {
            const int place = row * columns + column;
            if (face(place) == 0 || face(place) == level3::weaponWallOrder[column - 1])
                continue;
            for (int other = place + 1; other <= (row + 1) * columns; ++other)
                if (face(other) == level3::weaponWallOrder[column - 1]) {
                    game.run("tap " + tile(place));
                    game.run("tap " + tile(other));
                    // Once the tiles have landed, the columns that they match are open.
                    game.run("until gameMc.tp hidden");
                    break;
                }
        }
}

} // namespace

// The wall of beasts and the block lock are replayed from their starts; the tiles are sorted as they lie.
const LevelPlan level3Plan{
    .number = 3,
    .walkthrough = "level3.play",
    .pieces = {"level3/intro.inc", "level3/court.inc", "level3/hall.inc", "level3/niche.inc",
               "level3/garden.inc", "level3/key_tiles.inc", "level3/armoury.inc", "level3/guardians.inc",
               "level3/beasts.inc", "level3/casket.inc", "level3/gate.inc", "level3/blocks.inc",
               "level3/ending.inc"},
    .answers =
        {
            {"a17", [](RecordedGame& game) { sortTiles(game, "panell.XXX", level3::keyTilesOrder, 0, "q"); }},
            {"a18", matchColumns},
            {"zoom51", [](RecordedGame& game) { resetAndPlay(game, "level3/pairs.inc"); }},
            {"zoom52", [](RecordedGame& game) { resetAndPlay(game, "level3/blocks.inc"); }},
        },
};

} // namespace support
