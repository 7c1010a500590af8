// What the hint follower, the monkey and the restart sweep know of a level. Each level adds one plan.
#pragma once

#include "tests/support/recorded_game.h"

#include <map>
#include <set>

namespace support {

struct LevelPlan {
    int number;
    /// The script of tests/play that wins it from a first start.
    std::string walkthrough;
    /// The same in pieces, from tests/play, after each of which a monkey may take over.
    std::vector<std::string> pieces;
    /// One way of entering the answer of each puzzle, by the label of its view.
    std::map<std::string, void (*)(RecordedGame&)> answers;
    /// Full-screen views that give no hint until they are solved, so that a player works them out.
    std::set<std::string> unhinted{};

    /// The key of its save, and the file that holds it.
    std::string saveKey() const { return "Game" + std::to_string(number); }
    std::string saveFile() const;
    /// Its button on the level map.
    std::string mapButton() const { return "L" + std::to_string(number); }
};

extern const LevelPlan level1Plan, level2Plan, level3Plan, level4Plan;

} // namespace support
