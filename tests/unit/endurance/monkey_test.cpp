// 100,000 random actions over the shell and each level. For other ones, give --gtest_random_seed=N.
#include "tests/support/monkey.h"

#include <gtest/gtest.h>

namespace support {
namespace {

constexpr int runsPerShard = 10, actionsPerRun = 770;

/// Whatever the way there, each step of level 1 has counted once and each item has been spent when the box
/// is found.
void checkAccounts(RecordedGame& game) {
    if (!game.player.holds("holds 26"))
        return;
    for (const std::string fact : {"items = [26]", "save.procount = 100"})
        if (const play::Finding finding = examine(game.player.game(), play::Words(fact)); !finding.holds)
            throw play::ScriptError("expected " + fact + ", found " + finding.found);
}

/// A shard starts after so many pieces of a level's walkthrough. Those of the later levels begin after their
/// first, which opens the level on the map.
struct Start {
    const LevelPlan* plan;
    int pieces;
    /// Of all the shards, for the seeds.
    int shard;
};

std::vector<Start> starts() {
    std::vector<Start> all;
    for (const LevelPlan* plan : {&level1Plan, &level2Plan, &level3Plan, &level4Plan})
        for (int pieces = plan == &level1Plan ? 0 : 1; pieces < std::ssize(plan->pieces); ++pieces)
            all.push_back({plan, pieces, int(all.size())});
    return all;
}

using Monkeys = testing::TestWithParam<Start>;

TEST_P(Monkeys, BreakNothingAndLeaveALevelThatCanBeFinished) {
    const auto [plan, pieces, shard] = GetParam();
    for (int run = 0; run < runsPerShard; ++run) {
        const unsigned seed =
            (GTEST_FLAG_GET(random_seed) * int(starts().size()) + shard) * runsPerShard + run;
        RecordedGame game;
        if (plan == &level1Plan)
            game.player.afterLine = [&](const std::string&) { checkAccounts(game); };
        try {
            for (const std::string& piece : std::span(plan->pieces).first(pieces))
                game.include(piece);
            Monkey monkey(game, *plan, seed);
            for (int action = 0; action < actionsPerRun; ++action)
                monkey.act();
            HintFollower(game, *plan).finishLevel();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "seed " << seed << ": " << error.what() << '\n'
                          << game.transcript("monkey-" + std::to_string(seed));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AfterPiece, Monkeys, testing::ValuesIn(starts()), [](const auto& info) {
    return "level" + std::to_string(info.param.plan->number) + "_" + std::to_string(info.param.pieces);
});

} // namespace
} // namespace support
