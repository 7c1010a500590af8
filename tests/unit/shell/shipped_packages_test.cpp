// The whole game on its shipped packages, sound and damaged.
#include "tests/support/temporary_folder.h"
#include "tests/support/test_data.h"
#include "tools/play/player.h"

namespace shell {
namespace {

using namespace support;

// Runs scripts against the whole game, with saves in a temporary folder so that each player starts
// without earlier progress. To damage a package, a test puts a broken zip of the same name into a
// folder that it adds to the player before the first run.
TEST(ShippedLevel, ThatFailsIsTriedOnceMoreByItself) {
    const TemporaryFolder saves, packages;
    packages.storage().replace("VRN_1.zip", "not a package");
    play::Player player(saves.storage());
    player.packageFolders.push_back(packages.path());
    player.run("tap start_mc\nuntil txtInfo1 shown\nexpect refresBtn reachable\nexpect LHomebtn reachable");
    // Only the broken file goes, so the next try finds the shipped package. The script taps
    // nothing here: the level has to appear without the refresh button.
    packages.storage().remove("VRN_1.zip");
    player.run("until gameMc shown\nexpect refresBtn hidden");
}

TEST(ShippedLevel, TheFirstEndsOnABannerAndLeadsToTheSecond) {
    const TemporaryFolder saves;
    play::Player player(saves.storage());
    player.run("tap start_mc\nuntil gameMc shown");
    // Ends the level without solving it. So little time has passed that the rating is 5 stars.
    player.game().level()->finish();
    player.run(R"(expect winn shown
                  expect mcGameCong.star hidden
                  expect promo1 hidden
                  expect record.StarArray1.1 = 5
                  tap mcNext
                  expect shell at "game page"
                  expect record.ssst = 2)");
}

TEST(StartUp, EndsWithAMessageWhenAPackageIsDamaged) {
    for (const std::string name : {"Shell", "CL_UI", "DesignPanel"}) {
        const TemporaryFolder saves, packages;
        packages.storage().replace(name + ".zip", "not a package");
        play::Player player(saves.storage());
        player.packageFolders.push_back(packages.path());
        player.run("until ended");
        EXPECT_NE(player.game().system.exitCode, 0);
        EXPECT_TRUE(says(player.game().system.lastWords, name));
    }
}

} // namespace
} // namespace shell
