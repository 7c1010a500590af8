// The test level resumed from saves that its play scripts reach only slowly, or that a mismatch of art
// leaves.
#include "platform/storage/amf3.h"
#include "tests/support/memory_disk.h"
#include "tests/support/test_data.h"
#include "tools/play/player.h"

#include <fmt/format.h>

namespace level_engine {
namespace {

struct TestLevel : testing::Test {
    /// Plays a script on a save of the test level, in its room, that has these keys besides.
    void play(const std::string& keys, const std::string& script, bool forgivesMismatches = false) {
        const std::string save = R"({"Game5": {"saved": "saved", "labelname": "main1", )" + keys + "}}";
        support::MemoryDisk disk;
        platform::Storage storage{"/saves", disk};
        storage.replace("File1to10.conf", *platform::encodeAmf3(support::json(save)));
        play::Player player{storage};
        player.forgivesMismatches = forgivesMismatches;
        player.run(settings + "serve\nseed lastEntryNo = 5\ntap start_mc\nuntil mcGamePlayUI shown\n" +
                   script);
    }

    /// Lines that set the game's settings, before it starts.
    std::string settings;
};

// The level's test holds once its key is taken, but the bar waits for the first step.
TEST_F(TestLevel, TheProgressBarIsFullOnlyOnceAStepHasBeenCounted) {
    const struct {
        const char* keys;
        int frame;
        const char* shown;
    } cases[] = {
        {R"("puzzle1": 1, "procount": 0)", 1, "0"},
        {R"("puzzle1": 1, "procount": 5)", 100, "100"},
        {R"("procount": 0)", 1, "0"},
        {R"("procount": 37)", 37, "37"},
        {R"("procount": 250)", 100, "100"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.keys);
        play(each.keys, fmt::format("expect progressbar at {}\nexpect progressbar.Txt text \"{}\"",
                                    each.frame, each.shown));
    }
}

// The last page has no voice: its buttons do not wait for one.
TEST_F(TestLevel, APageWhoseVoiceCannotPlayShowsItsButtonsAtOnce) {
    play(R"("puzzle6": 1, "panel1": 1)", R"(
        until stxt at "3"
        until nextbtn shown
        tap nextbtn
        expect stxt at "4"
        expect nextbtn shown
        tap nextbtn
        expect stxt at "4"
        tap closetextbtn
        expect stxt hidden
        expect save.panel3 = 1
        until gameMc at "cong")",
         true);
}

// The crate goes once the task is done, whether or not the panel has ticked it yet.
TEST_F(TestLevel, ARuleReadsWhetherATaskIsDone) {
    const struct {
        int progress;
        const char* crate;
    } cases[] = {{0, "shown"}, {1, "hidden"}, {2, "hidden"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.progress);
        play(fmt::format(R"("tasvar1": {})", each.progress),
             fmt::format("expect gameMc at \"main1\"\nexpect mov6 {}", each.crate));
    }
}

// The level starts beneath an advert, which cuts the voice of the page that opens with it.
TEST_F(TestLevel, AVoiceCutByAnAdvertStillShowsThePageButtons) {
    settings = "set videoads=between-levels\n";
    play(R"("puzzle6": 1)", R"(
        expect logged "INTERSTITIAL_AD-SUCCESS"
        expect advertCard shown
        until stxt at "1"
        expect played "text1"
        until advertCard hidden
        expect stxt at "1"
        expect nextbtn shown)");
}

} // namespace
} // namespace level_engine
