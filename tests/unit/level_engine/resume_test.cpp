// Level 1 resumed from saves that play alone would not leave behind, or only after a long while.
#include "platform/storage/amf3.h"
#include "tests/support/memory_disk.h"
#include "tests/support/test_data.h"
#include "tools/play/player.h"

namespace level_engine {
namespace {

// Starts Level 1 from handwritten saves and checks how the resumed game behaves. Each test hands
// play() some JSON members, which go into a finished-intro save; the save is encoded into storage
// and only then does the player start the game and run the test's script. The expect lines of that
// script do the checking. One storage serves all plays of a test, and each play replaces the save
// of the one before.
struct Resume : testing::Test {
    /// Plays a script on a save that has these keys besides those of a finished intro.
    void play(const std::string& keys, const std::string& script) {
        // The keys follow a comma, so they must hold at least one member and no comma at their
        // end.
        const std::string save = R"({"Game1": {"saved": "saved", "puzzle27": 4, "task1": 1, )" + keys + "}}";
        storage.replace("File1to10.conf", *platform::encodeAmf3(support::json(save)));
        play::Player(storage).run("tap start_mc\nuntil mcGamePlayUI shown\n" + script);
    }

    // Declared before the storage that is built on it, so that it exists first and is destroyed
    // last.
    support::MemoryDisk disk;
    platform::Storage storage{"/saves", disk};
};

TEST_F(Resume, ALabelThatIsNoResumePointLeadsToTheFirstRoom) {
    // Each label brings its own JSON quotes, so that 7 can be saved as a number instead of a
    // string.
    for (const char* label : {R"("cong")", R"("reset")", R"("start")", R"("nowhere")", "7"})
        play(std::string(R"("labelname": )") + label, R"(expect gameMc at "main1")");
}

TEST_F(Resume, UnknownItemsAreDropped) {
    play(R"("labelname": "main2", "invFrameHint": [7, 0, 35, -1, "x", null, 27, 12])",
         "expect items = [7, 12]");
}

TEST_F(Resume, WithTheStripFullAnObjectStaysWhereItIs) {
    std::string items = "5";
    // One 5 is there already and the loop adds the second to the fortieth, so the game starts with
    // forty items.
    for (int count = 2; count <= 40; ++count)
        items += ", 5";
    play(R"("labelname": "main1", "invFrameHint": [)" + items + "]", R"(
        tap mov1
        tap panell.obj1
        wait 3000
        expect lacks 1
        expect panell.obj1 reachable)");
}

TEST_F(Resume, TheLumberRoomRefusesWhatIsOutOfTurn) {
    // The save already has puzzle20 at 1. Tapping q7 and q10 shows "70", and entering that clears
    // the output and leaves puzzle20 at 1.
    play(R"("labelname": "main3", "puzzle33": 1, "puzzle20": 1, "invFrameHint": [21, 22, 25])", R"(
        drag item:21 box
        tap mov19
        drag item:22 box
        tap panell.but
        tap box.hit
        expect Mtxt at "6"
        expect box.spark1 shown
        expect items = [21, 22, 25]
        expect mov18 hidden

        tap mov20
        tap mc20.hit
        expect Mtxt at "2"
        tap item:25
        tap panell>mc
        tap closeBtn
        tap mov20
        tap puzz.q7
        tap puzz.q10
        expect output text "70"
        tap entr
        expect output text ""
        expect save.puzzle20 = 1)");
}

TEST_F(Resume, AHintMayLeaveACloseUpForTheRoom) {
    // The save lacks puzzle33, so the 1 at the end can only come from dragging item 23.
    play(R"("labelname": "main3", "puzzle17": 1, "puzzle17a": 1, "puzzle17b": 1, "puzzle17c": 1,
            "invFrameHint": [20, 21, 22, 23])",
         R"(
        tap mov19
        tap mcGamePlayUI.hint_btn
        expect panell hidden
        tap btnConfirm
        expect InvenHintpath_mc at 19
        drag item:23 box
        expect save.puzzle33 = 1)");
}

} // namespace
} // namespace level_engine
