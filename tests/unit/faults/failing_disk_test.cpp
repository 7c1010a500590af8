// The whole game on a disk that fails, or loses its power, at every moment of a run.
#include "platform/storage/amf3.h"
#include "tests/support/memory_disk.h"
#include "tests/support/test_data.h"
#include "tools/play/player.h"

#include <set>

namespace {

using namespace support;
using platform::SaveValue;
using platform::Storage;

// Plays one fixed run through level 5 on a disk in memory and checks what is left on it when an
// operation fails or the power is cut. The disk's hook hands a copy, as a power cut would leave
// it, to atEveryMoment, which a test sets before it calls playThrough. The copies are then judged
// by expectWholeFiles, which reads the saves, and expectToStart, which also starts the game on
// them. The last test instead plays on a disk that takes no writes from the beginning, and then
// lets it recover.
constexpr const char *folder = "/saves", *groupFile = "File1to10.conf", *levelFile = AssetServer::levelFile;
constexpr int coins = 50, hintPrice = 5;

struct FailingDisk : testing::Test {
    /// Caches a download, buys a hint, pauses and completes the level, on top of earlier progress.
    void playThrough(MemoryDisk& disk, int failingOperation, int failures) {
        Storage storage(folder, disk);
        // The earlier progress is written before the failures and the hook are set, so that it is
        // there in every case and its loss can only come from the run.
        storage.replace(groupFile, *encodeAmf3(json(R"({"Game2": {"puzzle1": 3}})")));
        play::Player player(storage);
        player.settings() = settings;
        player.run("seed lastEntryNo = 5\nseed completed.Game1 = true\nseed TotalHintCount = " +
                   std::to_string(coins));
        disk.failFrom(failingOperation, failures);
        disk.beforeOperation = [&] { atEveryMoment(disk.afterPowerCut()); };

        player.run("tap start_mc");
        // A failed operation may spoil the download, so either the level or the button to try
        // again can appear. Waiting for the level alone might never end.
        while (!player.holds("gameMc shown") && !player.holds("refresBtn shown"))
            player.run("wait 100");
        player.run(player.holds("refresBtn shown") ? "tap refresBtn" : "");
        player.run(R"(tap mcGamePlayUI.hint_btn
                      tap btnConfirm
                      until hintGlow shown
                      tap pause_btn
                      tap continu
                      tap mov1
                      tap panell.obj1
                      until gameMc at "cong")");
    }

    void expectWholeFiles(MemoryDisk disk) const {
        const Storage storage(folder, disk);
        const SaveValue record = play::storedValue(storage, play::recordFile);
        const SaveValue group = play::storedValue(storage, groupFile);
        ASSERT_EQ(record["completed"]["Game1"], true);
        ASSERT_EQ(group["Game2"]["puzzle1"], 3);
        ASSERT_TRUE(!storage.exists(levelFile) || *storage.read(levelFile) == download);

        // The list of hints and the coins are in one file and must agree at any moment: with one
        // hint bought, 50 - 1 * 5 = 45 coins are left.
        const int hints = record["ZSarrShownHint"].size();
        ASSERT_EQ(record["TotalHintCount"], coins - hints * hintPrice);
        // The group file may lag behind the record, but it must not show a hint that the record
        // has not paid for.
        ASSERT_LE(group["Game5"]["arrShownHint"].size(), hints);
    }

    void expectToStart(MemoryDisk disk) {
        const Storage storage(folder, disk);
        std::string state;
        // Saves count with their contents and other files by name only. Moments that leave the
        // same state are started just once.
        for (const std::string& name : *disk.list(folder))
            state += name + (name.ends_with(".conf") ? storage.read(name).valueOr("") : "");
        if (!started.insert(state).second)
            return;
        play::Player(storage).run("until start_mc reachable");
        // Checked again after the start, which may itself have written to the disk.
        expectWholeFiles(disk);
        // The disk lists all its files and the storage those it knows as its own, so a leftover
        // shows up as a difference.
        EXPECT_EQ(*disk.list(folder), *storage.list()) << "a temporary file is left";
    }

    // The order of these members matters: the server is given the settings, and the download is
    // made by the server.
    platform::Settings settings{platform::dataFolder()};
    AssetServer server{settings};
    const std::string download = server.withSignature();
    std::function<void(MemoryDisk)> atEveryMoment = [](MemoryDisk) {};
    std::set<std::string> started;
};

TEST_F(FailingDisk, APowerCutAtAnyMomentLeavesWholeFilesThatTheGameStartsFrom) {
    std::vector<MemoryDisk> moments;
    atEveryMoment = [&](MemoryDisk left) { moments.push_back(std::move(left)); };
    MemoryDisk disk;
    playThrough(disk, 0, 0);
    // The hook runs before an operation, so the state after the last one has to be added by hand.
    moments.push_back(disk.afterPowerCut());
    for (int operation = 0; const MemoryDisk& left : moments) {
        SCOPED_TRACE(operation++);
        expectWholeFiles(left);
        expectToStart(left);
    }
    // Without this, a run that never saved the finished level would pass, as the checks above only
    // ask for the earlier progress.
    EXPECT_TRUE(
        play::storedValue(Storage(folder, moments.back()), play::recordFile)["completed"].has("Game5"));
}

/// The operations are dealt out to a few tests, which can run side by side.
struct OneFailure : FailingDisk, testing::WithParamInterface<int> {
    // With four shares, the test with parameter 1 tries operations 1, 5, 9 and so on. Together the
    // four leave no operation out.
    static constexpr int shares = 4;
};

TEST_P(OneFailure, OfAnyOperationCostsNothingEvenBeforeAPowerCut) {
    atEveryMoment = [this](MemoryDisk left) { expectWholeFiles(std::move(left)); };
    for (int operation = GetParam(); !HasFailure(); operation += shares) {
        SCOPED_TRACE(operation);
        MemoryDisk disk;
        playThrough(disk, operation, 1);
        // Nothing failed, so the run has fewer operations than this number and all of this share
        // have been tried.
        if (disk.failures() == 0)
            break;
        expectToStart(disk.afterPowerCut());
    }
}

INSTANTIATE_TEST_SUITE_P(FailingDisk, OneFailure, testing::Range(0, OneFailure::shares));

TEST(UnwritableDisk, LeavesTheGamePlayableAndIsCaughtUpWithLater) {
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "full" : "read-only");
        MemoryDisk disk;
        disk.full = full;
        // A full disk has no failing operations beyond what the flag above causes, while the
        // read-only one fails them from the first on, without end.
        disk.failFrom(0, full ? 0 : std::numeric_limits<int>::max());
        play::Player player(Storage(folder, disk));
        // Leaves the level for the home screen and comes back, so item 1 has to be remembered
        // without help from the disk.
        player.run(R"(tap start_mc
                      tap cutsc.t1
                      tap cutsc.t2
                      tap mov1
                      tap panell.obj1
                      tap panell.but
                      tap Menu
                      tap gHome_btn
                      tap start_mc
                      until holds 1)");
        disk.full = false;
        disk.failFrom(0, 0);
        // Now the disk works. After the restart item 1 can only come from a save, so what was kept
        // in memory must have been written by then.
        player.run("background\nrestart\ntap start_mc\nuntil holds 1");
    }
}

} // namespace
