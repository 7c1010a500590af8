// The whole game on damaged saves, cloud copies, packages and server documents. Each case has its own seed.
#include "platform/package/zip.h"
#include "platform/storage/amf3.h"
#include "tests/support/memory_disk.h"
#include "tests/support/mutator.h"
#include "tests/support/test_data.h"
#include "tools/play/player.h"

#include <regex>

namespace {

using namespace support;
using platform::SaveValue;
using platform::Storage;
using play::recordFile;
using play::storedValue;

// Plays a good set of saves once per test, then damages one kind of input for each of 50 seeds and
// tours the game with it. SetUp fills the good disk, and tryCases gives each seed a copy of it
// with a mutator, a storage and a player of its own. The test puts the damaged input in place and
// calls tour, which taps whatever is within reach. Afterwards the saves that were not damaged must
// still hold the progress from SetUp. The settings and the server are shared by all seeds of a
// test.
constexpr const char *folder = "/saves", *groupFile = "File1to10.conf", *levelFile = AssetServer::levelFile;
constexpr const char* cloudFile = "tamsivornSaveFile.save";
constexpr unsigned cases = 50;

/// Presses what it can of the menus and of whichever level opens. Damage may put any of it out of reach.
void tour(play::Player& player) {
    player.run("until shell at \"Title\"\nwait 500");
    // The order is a way through the game, from the panels over the title to the map, into a level
    // and home again. A clip that is out of reach is skipped, so the tour itself does not fail
    // over it.
    for (const std::string clip : {"updatePanel.closeBtn",
                                   "dont_mc",
                                   "newsbtn",
                                   "Newspanel.close_btn",
                                   "levelbtn",
                                   "shell>home",
                                   "start_mc",
                                   "btnContinue",
                                   "mcGamePlayUI.hint_btn",
                                   "btnConfirm",
                                   "mov3",
                                   "panell.obj3",
                                   "panell.but",
                                   "pause_btn",
                                   "continu",
                                   "mov1",
                                   "panell.obj1",
                                   "Menu",
                                   "gLevel_btn",
                                   "Home_btn"})
        if (player.holds(clip + " reachable"))
            player.run("tap " + clip + "\nwait 2500");
    // The tests read the saves from the disk after this, so the game is sent to the background
    // first.
    player.run("background\nexpect not ended");
}

struct Mutated : testing::Test {
    /// Progress in levels 1 and 5, a bought hint, a cached level and a cloud copy.
    void SetUp() override {
        play::Player player(Storage(folder, good));
        player.settings() = settings;
        // The checks below rely on these lines: expectRecordKept looks for Game2, and
        // expectGroupKept for obj7 of level 1 and obj4 of level 5, as puzzle7 and puzzle4. Change
        // them together.
        player.run(R"(seed LevelOpenedArr = [1, 5]
                      seed completed.Game2 = true
                      seed LearderValue = 3
                      seed ULrateusstar = true
                      tap start_mc
                      tap cutsc.t1
                      tap cutsc.t2
                      tap mcGamePlayUI.hint_btn
                      tap btnConfirm
                      tap mov7
                      tap panell.obj7
                      tap panell.but
                      tap Menu
                      tap gLevel_btn
                      tap L5
                      tap heap.obj4
                      until holds 4
                      background)");
    }

    void tryCases(const std::function<void(Storage&, Mutator&, play::Player&)>& play) {
        unsigned hinted = 0;
        // Stops after the first seed that fails. The trace names it, and the same seed gives the
        // same damage again.
        for (unsigned seed = 0; seed < cases && !HasFailure(); ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            // A copy, so that the damage of one seed does not reach the next.
            MemoryDisk disk = good;
            Storage storage(folder, disk);
            Mutator mutator(seed);
            play::Player player(storage);
            player.settings() = settings;
            player.afterLine = [&](const std::string& line) {
                // The tour taps this button only when it is within reach, so the line shows that a
                // level was open.
                hinted += line == "tap mcGamePlayUI.hint_btn";
            };
            // A script line that fails throws, which counts here as a failure of this seed.
            EXPECT_NO_THROW(play(storage, mutator, player));
        }
        // As the tour skips what it cannot reach, it would also pass if no level ever opened. With
        // 50 cases, 50 / 4 is 12, so at least 13 tours must get to the hint button.
        EXPECT_TRUE(HasFailure() || hinted > cases / 4) << "few tours got as far as a level";
    }

    // The server is given the settings, so they have to be declared first.
    platform::Settings settings{platform::dataFolder()};
    AssetServer server{settings};
    MemoryDisk good;
};

SaveValue confused(const SaveValue& value, Mutator& mutator) {
    // At least one change is made, and in place: the caller's value is altered too, although it is
    // passed as const.
    for (std::size_t count = 1 + mutator.below(12); count > 0; --count)
        mutator.confuse(value);
    return value;
}

/// Long lists would otherwise take nearly all the damage.
SaveValue confusedRecord(const SaveValue& record, Mutator& mutator) {
    // Walks over a copy of the members, because set changes the record while the loop runs.
    for (const auto& [key, value] : SaveValue::Members(record.members()))
        if (mutator.below(6) == 0)
            record.set(key, mutator.oddity());
    return confused(record, mutator);
}

/// What the game could not read lies beside the new file, byte for byte.
void tourWith(const std::string& file, const std::string& bytes, Storage& storage, play::Player& player) {
    storage.replace(file, bytes);
    tour(player);
    // Bytes that decode to an object may be used and overwritten. Others must be found in the
    // .damaged file or, if there is none, still in the file itself. An empty file holds nothing to
    // keep.
    if (!bytes.empty() && !platform::decodeAmf3(bytes).valueOr({}).isObject()) {
        EXPECT_EQ(storage.read(file + ".damaged").valueOr(*storage.read(file)), bytes);
    }
}

void expectRecordKept(const Storage& storage) {
    EXPECT_EQ(storedValue(storage, recordFile)["completed"]["Game2"], true);
}

void expectGroupKept(const Storage& storage) {
    EXPECT_EQ(storedValue(storage, groupFile)["Game1"]["puzzle7"], 1);
    // A damaged record may claim that level 5 is completed, and then its puzzle4 need not be
    // there.
    EXPECT_TRUE(storedValue(storage, groupFile)["Game5"]["puzzle4"] == 1 ||
                storedValue(storage, recordFile)["completed"].has("Game5"));
}

TEST_F(Mutated, Records) {
    tryCases([](Storage& storage, Mutator& mutator, play::Player& player) {
        // Some cases damage the encoded bytes, which often cannot be decoded then. The others
        // damage the values and encode them again, so that the file is well formed and its odd
        // contents reach the game.
        tourWith(recordFile,
                 mutator.below(4) == 0
                     ? mutator.damaged(*storage.read(recordFile))
                     : *encodeAmf3(confusedRecord(storedValue(storage, recordFile), mutator)),
                 storage, player);
        expectGroupKept(storage);
        // Whatever became of the old record, the one on the disk after the tour must have its
        // coins.
        EXPECT_TRUE(storedValue(storage, recordFile).has("tcoin"));
    });
}

TEST_F(Mutated, GroupFiles) {
    tryCases([](Storage& storage, Mutator& mutator, play::Player& player) {
        // SetUp ends in level 5, so some cases set the last entry to level 1. The empty line
        // leaves it as it was.
        player.run(mutator.below(2) ? "seed lastEntryNo = 1" : "");
        tourWith(groupFile,
                 mutator.below(4) == 0 ? mutator.damaged(*storage.read(groupFile))
                                       : *encodeAmf3(confused(storedValue(storage, groupFile), mutator)),
                 storage, player);
        expectRecordKept(storage);
    });
}

TEST_F(Mutated, CloudCopies) {
    tryCases([](Storage& storage, Mutator& mutator, play::Player& player) {
        const SaveValue copy = confusedRecord(storedValue(storage, recordFile), mutator);
        // SetUp seeded 3, so 4 is ahead. It is set after the damage, which could otherwise
        // overwrite it.
        copy.set("LearderValue", 4); // A copy that is ahead is taken at the sign-in.
        const std::string text = mutator.below(4) == 0 ? mutator.damaged(toJson(copy)) : toJson(copy);
        Storage cloud = storage.subfolder("cloud").subfolder("Player 1");
        // The copy from SetUp must already be there. If the game kept it under another name, this
        // would write a file that is never read, and the test would prove nothing.
        ASSERT_TRUE(cloud.exists(cloudFile) && cloud.replace(cloudFile, text));
        tour(player);
        EXPECT_TRUE(storedValue(storage, recordFile).has("tcoin") &&
                    storedValue(storage, groupFile).isObject());
        // A copy that cannot be parsed must change nothing. One that can may rightly replace the
        // progress, so nothing is asked of it here.
        if (!platform::parseJson(text)) {
            expectRecordKept(storage);
            expectGroupKept(storage);
        }
    });
}

TEST_F(Mutated, PackagesEvenWithASoundSignature) {
    // Unpacked once, and copied for each seed before it is damaged.
    const platform::Archive baked = platform::unzipped(AssetServer::baked());
    tryCases([&](Storage& storage, Mutator& mutator, play::Player& player) {
        platform::Archive files = baked;
        // The symbols are listed twice to be picked more often than the manifest.
        std::string& text = files[mutator.oneOf(std::array{"manifest.json", "symbols.json", "symbols.json"})];
        const SaveValue value = json(text);
        mutator.confuse(value);
        text = toJson(value);
        // Signed after the damage, so that the signature fits and the odd contents get past it to
        // the code that reads them.
        const std::string package = server.withSignature(platform::zipped(files));
        // A few packages are damaged after the signing as well, so that the bytes no longer match
        // what was signed.
        storage.replace(levelFile, mutator.below(8) == 0 ? mutator.damaged(package) : package);
        player.forgivesMismatches = true;
        tour(player);
        expectRecordKept(storage);
        expectGroupKept(storage);
    });
}

/// Odd values take the place of some attributes and texts.
std::string confusedXml(const std::string& document, Mutator& mutator) {
    // Matches a value with the mark before it: in id="5" the match is ="5 and the group is ="
    // alone. Between tags, as in <L1>1</L1>, the match is >1 and the group is the bracket. A value
    // ends at the first space.
    static const std::regex value(R"((="|>)[^"<>\s]+)");
    std::string result, rest = document;
    // The match points into rest, so it has to be used up in the body before rest is replaced by
    // what follows it.
    for (std::smatch match; std::regex_search(rest, match, value); rest = match.suffix())
        result += match.prefix().str() +
                  (mutator.below(3) ? match.str() : match.str(1) + mutator.oddity().toText());
    // What is left in rest after the last match, such as the closing tags, still has to be added.
    return mutator.below(4) == 0 ? mutator.damaged(result + rest) : result + rest;
}

TEST_F(Mutated, ServerDocuments) {
    const std::pair<const char*, const char*> documents[] = {
        {"LevelVersionCheck.xml", "<levels><L1>1</L1><L5>1</L5><L50>2</L50></levels>"},
        {"tamsivorn.xml", R"(<tamsivorn><brackenmoorv7 id="1.1"/><UpdatePanel id="YES"/><swfcount id="5"/>
            <NewGame var1="Game2" available="YES"/><Categorycount id1="5"/><cate2 id="NO"/></tamsivorn>)"},
        {"externaloffers/multipleoffers/newGamePromotion.xml", R"(<promotion><NewGameLaunch id="YES"/>
            <PromoID id="other"/><NewGamelink id="https://example.com"/><ChangeId id="2"/></promotion>)"}};
    tryCases([&](Storage& storage, Mutator& mutator, play::Player& player) {
        // The server outlives the cases, so each seed replaces the documents of the one before.
        for (const auto& [name, document] : documents)
            server.serve(name, {confusedXml(document, mutator)});
        tour(player);
        expectRecordKept(storage);
        expectGroupKept(storage);
    });
}

} // namespace
