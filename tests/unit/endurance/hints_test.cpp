// Hints alone lead through each level, from its start and from wherever a game may have been left.
#include "platform/storage/json.h"
#include "tests/support/hint_follower.h"
#include "tools/play/finder.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <span>

namespace support {
namespace {

using platform::Clip;
using platform::SaveValue;

const LevelPlan* const plans[] = {&level1Plan, &level2Plan, &level3Plan, &level4Plan};

using Hints = testing::TestWithParam<const LevelPlan*>;

// The levels before it are played first, as a new player must, which also opens the way to it on the map.
TEST_P(Hints, LeadFromAFirstStartToTheEnd) {
    const LevelPlan& plan = *GetParam();
    RecordedGame game;
    try {
        for (const LevelPlan* earlier : plans)
            if (earlier->number < plan.number)
                HintFollower(game, *earlier).finishLevel();
        HintFollower(game, plan).finishLevel();
        game.run("expect record.completed.Game" + std::to_string(plan.number) + " = true");
    } catch (const std::exception& error) {
        FAIL() << error.what() << '\n' << game.transcript("hints-" + std::to_string(plan.number));
    }
}

INSTANTIATE_TEST_SUITE_P(Every, Hints, testing::ValuesIn(plans),
                         [](const auto& info) { return "level" + std::to_string(info.param->number); });

/// Where a player may have wandered from level 2 before handing it to the hints.
struct Detour {
    std::string name;
    /// Of level 2's walkthrough, played first.
    int pieces;
    std::vector<std::string> lines;
};

const Detour detours[] = {
    // The back key only opens and closes the exit panel, which has to be used.
    {"IntoLevel1", 1, {"back", "tap exit_btn", "tap levelbtn", "tap L1", "until mcGamePlayUI shown"}},
    // Panels over the lid's blocks, which the follower fits without a hint.
    {"PausedOverTheChestLid", 8, {"background", "wait 500", "foreground", "until popupMc shown"}},
    {"ExitPanelOverTheChestLid", 8, {"back", "until exit_panel shown"}},
};

using Detours = testing::TestWithParam<Detour>;

TEST_P(Detours, LeadBackToTheEnd) {
    const Detour& detour = GetParam();
    RecordedGame game;
    try {
        for (const std::string& piece : std::span(level2Plan.pieces).first(detour.pieces))
            game.include(piece);
        for (const std::string& line : detour.lines)
            game.run(line);
        HintFollower(game, level2Plan).finishLevel();
    } catch (const std::exception& error) {
        FAIL() << error.what() << '\n' << game.transcript("detour-" + detour.name);
    }
}

INSTANTIATE_TEST_SUITE_P(Level2, Detours, testing::ValuesIn(detours),
                         [](const auto& info) { return info.param.name; });

/// The level's save without the time played, which changes by itself.
std::string progressIn(const SaveValue& save) {
    const SaveValue copy = *platform::parseJson(toJson(save));
    if (copy.isObject())
        copy.set("timeCount", 0);
    return toJson(copy);
}

/// Plays the walkthrough and, in each frame in which its save has changed, goes to the background and back.
/// Gives the disk as it was each time.
std::vector<MemoryDisk> disksOfTheWalkthrough(const LevelPlan& plan) {
    RecordedGame walkthrough;
    std::vector<MemoryDisk> disks;
    std::string latest;
    walkthrough.player.afterFrame = [&] {
        play::Game& game = walkthrough.player.game();
        const std::string progress = progressIn(game.shell->levelSave());
        if (!game.level() || !game.level()->inPlay() || progress == std::exchange(latest, progress))
            return;
        game.stage.announce(platform::Trigger::Deactivate);
        EXPECT_EQ(progressIn(play::storedValue(game.storage, plan.saveFile())[plan.saveKey()]), progress);
        disks.push_back(walkthrough.disk);
        game.stage.announce(platform::Trigger::Activate);
        for (const Clip& popUp : play::matches(game, "popupMc"))
            if (const auto point = play::reach(popUp)) {
                game.stage.press(*point);
                game.stage.release(*point);
            }
    };
    walkthrough.include(plan.walkthrough);
    return disks;
}

constexpr int shards = 8;
using Restarted = testing::TestWithParam<std::tuple<const LevelPlan*, int>>;

TEST_P(Restarted, AfterAnyStepTheLevelCanBeFinished) {
    const auto [plan, shard] = GetParam();
    const std::vector<MemoryDisk> disks = disksOfTheWalkthrough(*plan);
    ASSERT_GT(disks.size(), 60u);
    for (std::size_t step = shard; step < disks.size(); step += shards) {
        RecordedGame game(disks[step]);
        const std::string save = toJson(play::storedValue(game.storage, plan->saveFile()));
        try {
            HintFollower(game, *plan).finishLevel();
        } catch (const std::exception& error) {
            FAIL() << error.what() << "\nfrom " << save << '\n'
                   << game.transcript(fmt::format("restart-{}-{}", plan->number, step));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shard, Restarted,
                         testing::Combine(testing::ValuesIn(plans), testing::Range(0, shards)),
                         [](const auto& info) {
                             return fmt::format("level{}_{}", std::get<0>(info.param)->number,
                                                std::get<1>(info.param));
                         });

} // namespace
} // namespace support
