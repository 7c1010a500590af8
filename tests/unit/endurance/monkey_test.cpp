// 100,000 random actions over the shell and level 1. For other ones, give --gtest_random_seed=N.
#include "tests/support/monkey.h"

#include <gtest/gtest.h>

namespace support {
namespace {

constexpr int shards = 13, runsPerShard = 10, actionsPerRun = 770;

/// Whatever the way there, each step has counted once and each item has been spent when the box is found.
void checkAccounts(RecordedGame& game) {
    if (!game.player.holds("holds 26"))
        return;
    for (const std::string fact : {"items = [26]", "save.procount = 100"})
        if (const play::Finding finding = examine(game.player.game(), play::Words(fact)); !finding.holds)
            throw play::ScriptError("expected " + fact + ", found " + finding.found);
}

using Monkeys = testing::TestWithParam<int>;

TEST_P(Monkeys, BreakNothingAndLeaveALevelThatCanBeFinished) {
    for (int run = 0; run < runsPerShard; ++run) {
        const unsigned seed = (GTEST_FLAG_GET(random_seed) * shards + GetParam()) * runsPerShard + run;
        RecordedGame game;
        game.player.afterLine = [&](const std::string&) { checkAccounts(game); };
        try {
            for (const std::string& piece : std::span(level1Plan.pieces).first(GetParam()))
                game.include(piece);
            Monkey monkey(game, level1Plan, seed);
            for (int action = 0; action < actionsPerRun; ++action)
                monkey.act();
            HintFollower(game, level1Plan).finishLevel();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "seed " << seed << ": " << error.what() << '\n'
                          << game.transcript("monkey-" + std::to_string(seed));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AfterPiece, Monkeys, testing::Range(0, shards));

} // namespace
} // namespace support
