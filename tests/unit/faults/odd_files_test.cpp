// Save files that are no save files at all: a pipe, a huge hole, a device. The game starts and sets them
// aside.
#include "tests/support/temporary_folder.h"
#include "tools/play/player.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Puts a pipe, a huge sparse file or a link to an endless device in place of every save, then
// plays into level 1. The saves that this run uses must be regular files again, with the odd ones
// kept beside them under .damaged.
constexpr const char* saveFiles[] = {"tamsivorn.conf",  "File1to10.conf",  "File11to20.conf",
                                     "File21to30.conf", "File31to40.conf", "File41to50.conf"};

void makePipe(const std::string& path) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
}

/// Three gigabytes that take no room on the disk.
void makeHole(const std::string& path) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(file, 0);
    // The cast comes before the shift because 3 << 30 is too large for an int.
    EXPECT_EQ(::ftruncate(file, off_t{3} << 30), 0);
    ::close(file);
}

void makeEndlessLink(const std::string& path) {
    // Reading this to its end would never finish.
    ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0);
}

bool isRegular(const std::string& path) {
    struct stat status {};
    // lstat looks at the link itself, so a link left in place is not taken for a new save.
    return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

TEST(OddFiles, InPlaceOfEverySaveAreSetAsideAndTheGamePlays) {
    const std::pair<const char*, void (*)(const std::string&)> kinds[] = {
        {"pipe", makePipe}, {"sparse file", makeHole}, {"link to an endless device", makeEndlessLink}};
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        // Each kind gets a new folder, as mkfifo and symlink fail on a name that exists.
        const support::TemporaryFolder folder;
        for (const char* name : saveFiles)
            make(folder.path() + "/" + name);
        play::Player player(folder.storage());
        player.run(R"(until shell at "Title"
                      tap start_mc
                      until gameMc at "zoom1"
                      background)");
        for (const char* name : {"tamsivorn.conf", "File1to10.conf"}) {
            EXPECT_TRUE(isRegular(folder.path() + "/" + name)) << name;
            EXPECT_TRUE(folder.storage().exists(std::string(name) + ".damaged")) << name;
        }
        EXPECT_TRUE(player.holds("record.tcoin = 40"));
    }
}

} // namespace
