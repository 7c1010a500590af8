// Storage on the real disk, and on one that fails at every step in turn.
#include "platform/storage/storage.h"

#include "tests/support/memory_disk.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_data.h"

namespace platform {
namespace {

using namespace support;
using Names = std::vector<std::string>;

TEST(Storage, KeepsFilesInAFolderThatItMakes) {
    const TemporaryFolder folder;
    // Neither folder exists yet; listing them gives an empty list instead of an error.
    Storage storage = folder.storage().subfolder("cloud").subfolder("ann");
    EXPECT_EQ(*storage.list(), Names());
    EXPECT_TRUE(says(storage.read("save").error(), "ann/save"));

    // 300,000 bytes with zeros and line feeds among them, which would be cut or altered if handled
    // as text.
    const std::string large = repeated(hexBytes("00 ff 0a"), 100'000);
    EXPECT_TRUE(storage.replace("save", large));
    EXPECT_EQ(*storage.read("save"), large);
    EXPECT_TRUE(storage.replace("save", ""));
    EXPECT_EQ(*storage.size("save"), 0u);
    EXPECT_TRUE(storage.append("log", "a") && storage.append("log", "b"));
    EXPECT_EQ(*storage.read("log"), "ab");
    EXPECT_EQ(*storage.list(), Names({"log", "save"}));
    // Removing a file that is already gone counts as success.
    EXPECT_TRUE(storage.remove("log") && storage.remove("log"));
    EXPECT_FALSE(storage.exists("log"));
    // Here save is a file, so no folder can be made in its place and the write has to fail.
    EXPECT_FALSE(storage.subfolder("save").replace("below a file", "x"));
}

TEST(Storage, KeepsEveryFileThatWasSetAside) {
    const TemporaryFolder folder;
    Storage storage = folder.storage();
    // Both rounds set aside the same name; the second copy gets a number instead of overwriting
    // the first.
    for (const char* bytes : {"first", "second"})
        EXPECT_TRUE(storage.replace("save", bytes) && storage.renameAside("save"));
    EXPECT_EQ(*storage.list(), Names({"save.damaged", "save.damaged2"}));
    EXPECT_EQ(*storage.read("save.damaged"), "first");
}

TEST(Storage, NamesCannotLeaveTheFolder) {
    const TemporaryFolder folder;
    Storage outer = folder.storage(), inner = outer.subfolder("inner");
    ASSERT_TRUE(outer.replace("secret", "x") && inner.replace("own", "y"));
    // The length 5 keeps the zero byte inside the last name. Cut off at that byte it would read
    // "own", a file that does exist.
    for (const std::string& name : Names{"../secret", "..", "", folder.path() + "/secret", {"own\0x", 5}}) {
        // One success is enough to make the whole condition true, so every operation has to refuse
        // the name.
        EXPECT_FALSE(inner.exists(name) || inner.read(name) || inner.replace(name, "z") ||
                     inner.append(name, "z") || inner.rename("own", name) || inner.remove(name))
            << name;
        EXPECT_FALSE(inner.subfolder(name).exists("secret")) << name;
    }
    EXPECT_EQ(*outer.read("secret"), "x");
}

TEST(Storage, ClearsAwayOnlyTheTemporaryFilesOfGamesThatAreGone) {
    MemoryDisk disk;
    // Process 1 is always there, and none has a number so high.
    for (const char* name : {".profile.99999999", ".unfinished-1-save", ".unfinished-99999999-level"})
        disk.write(std::string("/saves/") + name, "half");
    // The replace does the clearing. Only the file marked unfinished by a process that no longer
    // runs goes; .profile.99999999 ends in the same number but lacks the prefix, so it stays.
    EXPECT_TRUE(Storage("/saves", disk).replace("save", "whole"));
    EXPECT_EQ(*disk.list("/saves"), Names({".profile.99999999", ".unfinished-1-save", "save"}));
}

TEST(Storage, AFailureOrPowerCutAtAnyStepLeavesAWholeFile) {
    // A single failure lets the clean-up afterwards succeed; a hundred in a row make that fail
    // too.
    for (const int failuresInARow : {1, 100}) {
        // Each round starts with a new disk and fails one step later. The loop ends with the first
        // round that meets no failure, when every step of a replace has had its turn.
        for (int step = 0;; ++step) {
            MemoryDisk disk;
            Storage storage("/saves", disk);
            ASSERT_TRUE(storage.replace("record", "old progress"));
            disk.failFrom(step, failuresInARow);
            const bool replaced = bool(storage.replace("record", "new progress"));
            // The power goes after success as well, so replace may report success only once the
            // new bytes would survive a cut.
            disk.cutPower();
            EXPECT_EQ(*storage.read("record"), replaced ? "new progress" : "old progress") << step;
            // No unfinished file may show up in the list, even when removing it failed.
            EXPECT_EQ(*storage.list(), Names({"record"}));
            if (disk.failures() == 0)
                break;
        }
    }
}

} // namespace
} // namespace platform
