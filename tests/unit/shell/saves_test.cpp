// The record and the group files: what is restored, and that no failure loses anything.
#include "platform/storage/amf3.h"
#include "shell/saves/group_saves.h"
#include "tests/support/memory_disk.h"
#include "tests/support/test_data.h"
#include "tools/play/player.h"

namespace shell {
namespace {

using platform::SaveValue;
using support::json;

// Puts files on an in-memory disk, starts the record and the groups from them, and compares what
// was restored or written back. Started loads the record and then the groups, and a second Started
// on the same storage plays the next start of the game. Levels are stored by tens in group files,
// while the record can hold a copy of a group, which is used when the group's file is damaged.
constexpr int startingCoins = 50;
constexpr const char *recordFile = "tamsivorn.conf", *firstGroupFile = "File1to10.conf";

// Members are constructed in the order of their declaration, so record has to stay above groups,
// which is built from it.
struct Started {
    explicit Started(platform::Storage& storage) : record(storage, startingCoins), groups(storage, record) {
        record.load();
        groups.load();
    }

    StateRecord record;
    GroupSaves groups;
};

struct Saves : testing::Test {
    void write(const char* file, std::string_view value) {
        storage.replace(file, *platform::encodeAmf3(json(value)));
    }
    SaveValue read(const char* file) { return platform::decodeAmf3(*storage.read(file)).valueOr({}); }

    // Has to stay above storage, which is built on it and destroyed before it.
    support::MemoryDisk disk;
    platform::Storage storage{"/saves", disk};
};

TEST_F(Saves, RestoreConvertsValuesAndKeepsUnknownKeys) {
    write(recordFile, R"({"tcoin": 40, "LearderValue": "12", "TotalHintCount": 7.9, "L37": 3, "lpanx": -500,
                          "ssst": null, "PlayingLevel": [3, 2], "LevelOpenedArr": [1], "later": {"a": 1}})");
    Started game(storage);
    StateRecord& record = game.record;
    EXPECT_EQ(record.LearderValue(), 12);
    EXPECT_EQ(record.TotalHintCount(), 7);
    EXPECT_EQ(record.packageVersion(37)(), 3);
    EXPECT_EQ(record.lpanx(), 0);
    EXPECT_EQ(record.ssst(), 1);

    record.MainStorage();
    const SaveValue file = read(recordFile);
    EXPECT_EQ(file["later"], json(R"({"a": 1})"));
    // Levels 3 and 2 stood only in PlayingLevel, yet they come out as opened too, in ascending
    // order.
    EXPECT_EQ(file["LevelOpenedArr"], json("[1, 2, 3]"));
    EXPECT_EQ(file["arrRewInstEnabled"].size(), 51);
}

TEST_F(Saves, AValueOutOfRangeTakesItsDefault) {
    // Pairs around a limit show where it lies: ssst takes 50 but not 51, lastEntryNo takes 51 but
    // not 0. 1e30 does not fit an int, so it has to be caught as out of range and not cut down to
    // some level.
    const struct {
        const char *key, *stored, *restored;
    } cases[] = {{"ssst", "51", "1"},
                 {"ssst", "50", "50"},
                 {"lastEntryNo", "0", "1"},
                 {"lastEntryNo", "51", "51"},
                 {"lastEntryNo", "1e30", "1"},
                 {"TotalHintCount", "-5", "50"},
                 {"TotalHintCount", R"("plenty")", "50"},
                 {"swftotal", "[4]", "5"},
                 {"Language", R"("klingon")", R"("english")"},
                 {"str3", "27", "1"},
                 {"fpromo1", "13", "1"},
                 {"server", "3", R"("local")"},
                 {"bgsoundon", "{}", "true"},
                 {"PlayingLevel", "7", "[]"},
                 {"completed", "[true]", "{}"}};
    for (const auto& [key, stored, restored] : cases) {
        // A new record for each case, so that nothing set by an earlier one can pass for a
        // default.
        StateRecord record(storage, startingCoins);
        record.replace(SaveValue::object({{key, json(stored)}}), true);
        EXPECT_EQ(record.sharedobj3()[key], json(restored)) << key << " = " << stored;
    }
}

TEST_F(Saves, ARecordWithoutItsMarkIsKeptAsideAndNotRestored) {
    // One flipped bit turns the mark into another key.
    std::string bytes = *platform::encodeAmf3(json(R"({"tcoin": 40, "TotalHintCount": 7})"));
    // The last letter n (0x6E) becomes o (0x6F). The key keeps its length, so the file still
    // decodes and only the missing mark tells that it is damaged.
    bytes[bytes.find("tcoin") + 4] ^= 1;
    // An empty file is a record whose write a power cut tore.
    for (const std::string& stored : {bytes, *platform::encodeAmf3(json("{}")), std::string()}) {
        // The copy set aside in the previous round would otherwise still hold the name that is
        // checked below.
        storage.remove("tamsivorn.conf.damaged");
        storage.replace(recordFile, stored);
        Started first(storage);
        EXPECT_TRUE(first.record.lostAtStart());
        first.record.MainStorage();
        EXPECT_EQ(*storage.read("tamsivorn.conf.damaged"), stored);
        EXPECT_EQ(Started(storage).record.TotalHintCount(), startingCoins);
    }
}

TEST_F(Saves, AnotherRecordLeavesWhatItLacksExceptMostDontAskChoices) {
    StateRecord record(storage, startingCoins);
    record.dontshow_hintvar2.put(true);
    record.dontshow_puzzlevideovar.put(true);
    record.replace(json(R"({"Language": "greek"})"), false);
    EXPECT_FALSE(record.dontshow_hintvar2());
    EXPECT_TRUE(record.dontshow_puzzlevideovar());
    EXPECT_EQ(record.Language(), "english");
}

TEST_F(Saves, EachLevelGoesToItsGroupAndOnlyUnfinishedOnesToTheRecord) {
    write(firstGroupFile, R"({"Game3": {"puzzle1": 2}, "Game4": 17})");
    Started game(storage);
    EXPECT_EQ(*storage.size("File21to30.conf"), 0u);
    // A level stored as something other than an object reads as empty, but its 17 stays in the
    // file, as the comparison below shows.
    EXPECT_EQ(game.groups.CreateStoreFun(4), json("{}"));

    game.record.completed.mark("Game11");
    // The levels at the edges of their groups: 10 is the last of the first ten, 11 the first of
    // the second and 50 the last of the fifth.
    for (int level : {10, 11, 50}) {
        game.record.LevelOpenedArr.append(level);
        game.groups.storeData1(level, SaveValue::object({{"n", level}}));
    }
    EXPECT_EQ(read(firstGroupFile), json(R"({"Game3": {"puzzle1": 2}, "Game4": 17, "Game10": {"n": 10}})"));
    EXPECT_EQ(read("File11to20.conf"), json(R"({"Game11": {"n": 11}})"));
    EXPECT_EQ(read("File41to50.conf"), json(R"({"Game50": {"n": 50}})"));
    EXPECT_EQ(game.record.sharedobj3()["Object1to10"], read(firstGroupFile));
    // Level 11 is marked as completed and is the only one stored in its group, so the record gets
    // no copy of that group.
    EXPECT_FALSE(game.record.sharedobj3().has("Object11to20"));
}

TEST_F(Saves, UnreadableFilesAreSetAsideNeverWrittenOver) {
    storage.replace(recordFile, "torn");
    write(firstGroupFile, "[1]");
    Started game(storage);
    const auto writeBoth = [&] {
        game.record.MainStorage();
        game.groups.storeData1(1, json("{}"));
    };

    // While the disk fails, the torn record cannot be set aside, and then it must not be replaced
    // either.
    disk.failFrom(0, 1);
    game.record.MainStorage();
    EXPECT_EQ(*storage.read(recordFile), "torn");

    // The second round meets files that the first has already replaced with sound ones; setting
    // those aside as well would create a damaged2.
    writeBoth();
    writeBoth();
    EXPECT_EQ(*storage.read("tamsivorn.conf.damaged"), "torn");
    EXPECT_EQ(read("File1to10.conf.damaged"), json("[1]"));
    EXPECT_FALSE(storage.exists("tamsivorn.conf.damaged2"));
    EXPECT_EQ(read(recordFile), json(R"({"data": {}, "tcoin": 40})"));
}

TEST_F(Saves, ADamagedGroupTakesItsLevelsFromTheRecordsCopy) {
    write(recordFile, R"({"tcoin": 40, "Object1to10": {"Game1": {"puzzle1": 2}, "Game2": {"puzzle1": 3}}})");
    const struct {
        std::string damaged;
        bool torn;
    } cases[] = {{"torn", true},
                 {"", true},
                 {*platform::encodeAmf3(json(R"({"Game1": [1], "Game3": {"puzzle1": 4}})")), false}};
    // A torn or empty file gives way to the record's copy as a whole, so Game2 is 3 and Game3 is
    // empty. In a file that decodes, only the level that is no object is replaced: Game1 comes
    // from the copy, Game3 keeps its 4, and Game2, which the file lacks, stays empty.
    for (const auto& [damaged, torn] : cases) {
        storage.remove("File1to10.conf.damaged");
        storage.replace(firstGroupFile, damaged);
        Started game(storage);
        EXPECT_EQ(game.groups.CreateStoreFun(1), json(R"({"puzzle1": 2})"));
        EXPECT_EQ(game.groups.CreateStoreFun(2), json(torn ? R"({"puzzle1": 3})" : "{}"));
        EXPECT_EQ(game.groups.CreateStoreFun(3), json(torn ? "{}" : R"({"puzzle1": 4})"));

        // Saving the record before the group must not drop the copy, which is then the only sound
        // source of these levels. Later rounds depend on it too, since the record is written by
        // hand only once, before the loop.
        game.record.MainStorage();
        EXPECT_EQ(read(recordFile)["Object1to10"]["Game1"], json(R"({"puzzle1": 2})"));
        game.groups.storeData1(4, json("{}"));
        EXPECT_EQ(*storage.read("File1to10.conf.damaged"), damaged);
        EXPECT_EQ(read(firstGroupFile)["Game1"], json(R"({"puzzle1": 2})"));
    }
}

// An empty group file counted as damaged above, where the record held a copy of the group. After a
// first run there is none, so the final list must show no file set aside.
TEST_F(Saves, TheEmptyGroupFilesOfAFirstRunAreNotDamaged) {
    Started(storage).record.MainStorage();
    Started second(storage);
    EXPECT_FALSE(second.record.lostAtStart());
    second.record.LevelOpenedArr.append(11);
    for (int level : {1, 11})
        second.groups.storeData1(level, json(R"({"puzzle1": 1})"));
    second.record.MainStorage();
    Started third(storage);
    EXPECT_EQ(third.groups.CreateStoreFun(11), json(R"({"puzzle1": 1})"));
    third.groups.storeData1(21, json("{}"));
    EXPECT_EQ(*storage.list(),
              (std::vector<std::string>{"File11to20.conf", "File1to10.conf", "File21to30.conf",
                                        "File31to40.conf", "File41to50.conf", recordFile}));
}

TEST_F(Saves, ALevelOfADamagedGroupResumesWhereItWas) {
    write(recordFile, R"({"tcoin": 40, "Object1to10": {"Game1": {"saved": "saved", "puzzle27": 4, "task1": 1,
                          "labelname": "main2", "invFrameHint": [7]}}})");
    storage.replace(firstGroupFile, "torn");
    // The level has to resume from the record's copy, and going to the background has to leave the
    // progress in both the group and the record.
    play::Player(storage).run(R"(tap start_mc
                                 until mcGamePlayUI shown
                                 expect gameMc at "main2"
                                 expect items = [7]
                                 background
                                 expect group.Game1.puzzle27 = 4
                                 expect record.Object1to10.Game1.puzzle27 = 4)");
    EXPECT_EQ(*storage.read("File1to10.conf.damaged"), "torn");
}

TEST_F(Saves, APowerCutAtAnyStepLeavesTheOldFileOrTheNew) {
    // Each round lets the disk fail one step later, until a round passes without a failure;
    // failures starts at 1 only to enter the loop.
    for (int step = 0, failures = 1; failures > 0; ++step) {
        write(recordFile, R"({"tcoin": 40, "TotalHintCount": 1})");
        write(firstGroupFile, R"({"Game1": {"puzzle1": 1}})");
        Started game(storage);
        disk.failFrom(step);
        game.record.TotalHintCount.put(2);
        game.record.MainStorage();
        game.groups.storeData1(1, json(R"({"puzzle1": 2})"));
        failures = disk.failures();
        disk.cutPower();

        Started next(storage);
        // The two files are judged apart, so one may be new and the other old. The old value 1 is
        // accepted only if a step failed; a round without failures must yield 2 twice.
        for (int kept : {next.record.TotalHintCount(), next.groups.CreateStoreFun(1)["puzzle1"].toInt()})
            EXPECT_TRUE(kept == 2 || (kept == 1 && failures > 0)) << kept << " after step " << step;
    }
}

} // namespace
} // namespace shell
