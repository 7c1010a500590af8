// A level's code leaves the process with the level, whatever the level was in the middle of.
#include "tests/support/memory_disk.h"
#include "tests/support/test_data.h"
#include "tools/play/player.h"

#include <filesystem>

namespace {

/// Mapped, or still open.
bool isInProcess(const std::string& package) {
    std::string traces = *platform::realFileSystem().read("/proc/self/maps", platform::largestFile);
    for (const auto& descriptor : std::filesystem::directory_iterator("/proc/self/fd"))
        traces += read_symlink(descriptor);
    return traces.find("memfd:" + package) != traces.npos;
}

TEST(Unloading, TakesALevelsCodeOutOfTheProcess) {
    const struct {
        const char *package, *level, *busy, *leave;
    } visits[] = {{"VRN_5", "L5", R"(tap mov3
                           tap obj3
                           tap panell.but
                           tap item:2
                           tap panell>mc
                           expect played "parcel_5"
                           tap closeBtn)",
                   "tap Menu\ntap gLevel_btn"},
                  {"VRN_1", "L1", "tap cutsc.t1\ntap cutsc.t2\ntap mov1\ntap panell.obj1\ntap panell.but",
                   "tap Menu\ntap gLevel_btn"},
                  {"VRN_5", "L5", "tap mov1\ntap panell.obj1\nuntil gameMc at \"cong\"", "tap Home_btn"}};

    support::MemoryDisk disk;
    play::Player player(platform::Storage("/saves", disk));
    player.run("serve\nseed ULrateusstar = true\nseed LevelOpenedArr = [1, 5]\ntap levelbtn");
    for (const auto& [package, level, busy, leave] : visits) {
        player.run(std::string("tap ") + level + '\n' + busy);
        EXPECT_TRUE(isInProcess(package)) << busy;
        player.run(leave);
        EXPECT_FALSE(isInProcess(package)) << busy;
        // A timer, tween or sound that it left behind would now call into nothing.
        player.run("wait 20000\nbackground\nforeground\ntap popupMc");
    }
}

} // namespace
