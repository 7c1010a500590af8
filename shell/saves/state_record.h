// Everything that survives a restart, apart from the levels' own saves.
#pragma once

#include "platform/languages.h"
#include "shell/level_numbers.h"
#include "shell/saves/record_keys.h"
#include "shell/saves/save_file.h"

#include <deque>

namespace shell {

/// `record.ssst()` reads a key, `record.ssst.put(2)` changes it, and `record.MainStorage()` writes the file.
class StateRecord {
public:
    /// Of the two tiles that promote other games on the congratulation panel.
    static constexpr int firstTileFrames = 12, secondTileFrames = 10;
    /// Of the news panel's two bars. The first bar's last frame says that its list is used up.
    static constexpr int firstBarFrames = 24, secondBarFrames = 11;

    /// What the key `server` may hold, in the order of the frames of the developers' switch.
    static constexpr std::string_view servers[] = {"local", "main", "local_above70", "main_above70"};

    StateRecord(platform::Storage& storage, int startingCoins);

    /// Whether this is a whole record, as every write makes one.
    static bool isRecord(const platform::SaveValue& value);
    /// Reads the file, once at start-up. True when it held a record, which has then been restored.
    bool load();
    /// Reads only `effctsound`, for the logo, which sounds before `load`.
    void loadEffectsSwitch();
    /// Makes another object the whole record and restores from it.
    void replace(platform::SaveValue object, bool languageAndSoundToo);
    /// The file held a record that could not be read, and no other has taken its place yet. The player's
    /// progress may still be in the cloud, which must then not be written over.
    bool lostAtStart() const { return lostAtStart_; }
    /// Writes the file. It does nothing before `load`, when it would write over the player's progress.
    void MainStorage();
    /// Writes the file if the last attempt failed.
    void catchUp();

    /// The whole record, as it is written.
    const platform::SaveValue& sharedobj3() const { return data_.object; }
    /// The version of a level's cached package.
    NumberKey& packageVersion(int level) { return packageVersions_.at(level - 1); }
    bool levelCompleted(int level) const { return completed.marked(levelKey(level)); }

private:
    static constexpr Range levelNumbers{1, totalLevels};
    static constexpr int languageCount = platform::languages.size();

    static bool isLanguage(std::string_view key) { return platform::languageNumber(key) != 0; }
    static bool isServer(std::string_view name);
    /// A list indexed by level, whose slot 0 is only there to be skipped.
    static platform::SaveValue zeros(platform::SaveValue slot0, int count);

    /// Gives every key its value from the record.
    void retriveDatas1(bool gatedToo);
    void migrate();

    SaveFile file_;
    RecordData data_;
    std::deque<NumberKey> packageVersions_;
    int startingCoins_;
    bool loaded_ = false;
    bool lostAtStart_ = false;

public:
    FlagKey GameEnterOnce{data_, "GameEnterOnce", false, Restore::Never};

    // ---- Levels and progress

    /// The current level.
    NumberKey ssst{data_, "ssst", 1, levelNumbers};
    /// The level that the title's play button opens.
    NumberKey lastEntryNo{data_, "lastEntryNo", 1, {1, totalLevels + 1}};
    /// The level last left or completed.
    NumberKey LastEntryLevel{data_, "LastEntryLevel", 1, levelNumbers};
    /// How many levels can be opened; the rest are coming soon.
    NumberKey swftotal{data_, "swftotal", 5};
    ListKey LevelOpenedArr{data_, "LevelOpenedArr"};
    /// The levels started from the level map.
    ListKey PlayingLevel{data_, "PlayingLevel"};
    /// The levels that have been handed over.
    ListKey RarrWaitingRemove{data_, "RarrWaitingRemove"};
    /// The started levels have been added to the opened ones.
    FlagKey ArrayChecked1{data_, "ArrayChecked1"};
    MarksKey completed{data_, "completed"};
    /// The number of completed levels, which is the leaderboard's score.
    NumberKey LearderValue{data_, "LearderValue", 0, {0, totalLevels}};
    /// The current level was ended by a paid skip.
    FlagKey levelComplete{data_, "levelComplete"};
    ListKey StarArray1{data_, "StarArray1", zeros(0, totalLevels)};
    ListKey PROGRESS_COUNT{data_, "PROGRESS_COUNT", zeros("", totalLevels)};
    NumberKey chapterNum{data_, "chapterNum", 1};

    // ---- The level map

    NumberKey catlevlId1{data_, "catlevlId1", 1};
    NumberKey catlevlId2{data_, "catlevlId2", 1};
    NumberKey catlevlId3{data_, "catlevlId3", 1};
    /// The page last painted, and the panel's x after the last drag.
    NumberKey TLevelSelectNO{data_, "TLevelSelectNO", 1, {}, Restore::Never};
    NumberKey lpanx{data_, "lpanx", 0, {}, Restore::Never};

    // ---- Coins and paid help

    /// The coin balance.
    NumberKey TotalHintCount{data_, "TotalHintCount", startingCoins_};
    NumberKey TotalEnergyCount{data_, "TotalEnergyCount", 125};
    /// The coins spent in each level since it was last completed.
    ListKey SpentCount{data_, "SpentCount", zeros("", 101)};
    /// What has been paid for: hints (in two lists), special hints, puzzle skips, videos and walkthroughs.
    ListKey ZSarrShownHint{data_, "ZSarrShownHint"};
    ListKey SarrShownHint{data_, "SarrShownHint"};
    ListKey ZnewSarrShownHint{data_, "ZnewSarrShownHint"};
    ListKey SSKarrShownHint{data_, "SSKarrShownHint"};
    ListKey arrpuzzvideoEnabled{data_, "arrpuzzvideoEnabled"};
    ListKey arrWalkthroughEnabled{data_, "arrWalkthroughEnabled"};
    /// The don't-ask-again boxes of the confirm panels.
    FlagKey dontshow_hintvar{data_, "dontshow_hintvar", false, Restore::Always};
    FlagKey dontshow_hintvar1{data_, "dontshow_hintvar1", false, Restore::Always};
    FlagKey dontshow_hintvar2{data_, "dontshow_hintvar2", false, Restore::Always};
    FlagKey dontshow_skipvar{data_, "dontshow_skipvar", false, Restore::Always};
    FlagKey dontshow_videovar{data_, "dontshow_videovar", false, Restore::Always};
    FlagKey dontshow_puzzlevideovar{data_, "dontshow_puzzlevideovar"};
    NumberKey levelSkipCount{data_, "levelSkipCount"};
    /// Slot n holds n once level n has offered an advert for an empty purse.
    ListKey arrRewInstEnabled{data_, "arrRewInstEnabled", zeros(0, totalLevels)};
    /// The rate-us panel has been answered, and how often with a low rating.
    FlagKey ULrateusstar{data_, "ULrateusstar"};
    NumberKey ULrateusstar11{data_, "ULrateusstar11"};

    // ---- Language and sound

    TextKey Language{data_, "Language", "english", isLanguage, Restore::Gated};
    /// Both hold the number of the chosen language's button. The first is 0 until the player has chosen.
    NumberKey Langstr{data_, "Langstr", 0, {0, languageCount}, Restore::Gated};
    NumberKey str3{data_, "str3", 1, {1, languageCount}, Restore::Gated};
    FlagKey LangPanelSaw{data_, "LangPanelSaw"};
    FlagKey effctsound{data_, "effctsound", true, Restore::Gated};
    FlagKey bgsoundon{data_, "bgsoundon", true, Restore::Gated};

    // ---- The remote configuration

    NumberKey upcoming1{data_, "upcoming1", 5};
    NumberKey upcoming2{data_, "upcoming2"};
    TextKey cate2{data_, "cate2", "YES"};
    TextKey cate3{data_, "cate3", "YES"};
    /// An update has been offered, and its reward not yet claimed.
    FlagKey IsUpdateClicked{data_, "IsUpdateClicked"};

    // ---- Services and side panels

    /// How often the title has been entered.
    NumberKey SessionNumber{data_, "SessionNumber"};
    /// The cloud copy has been checked since the title was last entered.
    FlagKey CloudCheck1{data_, "CloudCheck1"};
    /// No gift is ever due, so only a record from elsewhere can have this set. It hides the title's parcel.
    FlagKey isGiftBoxAvaiable{data_, "isGiftBoxAvaiable"};
    FlagKey isNotificationDenied{data_, "isNotificationDenied"};
    TextKey server{data_, "server", "local", isServer};
    /// The player's answers to the new-game promotion.
    FlagKey dont_showN{data_, "dont_showN"};
    FlagKey get_now{data_, "get_now"};
    FlagKey remindLater{data_, "remindLater"};
    NumberKey remind_me{data_, "remind_me"};
    NumberKey SessionCheckFull{data_, "SessionCheckFull"};
    /// The promotion's change marker, as last seen.
    TextKey ChangeIdNewCheck{data_, "ChangeIdNewCheck"};
    TextKey NewgameNameIdChange{data_, "NewgameNameIdChange", "", nullptr, Restore::Never};
    /// The frames that the news panel's two bars and the congratulation panel's two tiles show next.
    NumberKey fpromonews1{data_, "fpromonews1", 1, {1, firstBarFrames}};
    NumberKey fpromonews2{data_, "fpromonews2", 1, {1, secondBarFrames}};
    NumberKey fpromo1{data_, "fpromo1", 1, {1, firstTileFrames}};
    NumberKey fpromo2{data_, "fpromo2", 2, {1, secondTileFrames}};
};

} // namespace shell
