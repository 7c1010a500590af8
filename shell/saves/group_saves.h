// The levels' saves, kept in five files of ten levels each.
#pragma once

#include "shell/saves/state_record.h"

namespace shell {

class GroupSaves {
public:
    GroupSaves(platform::Storage& storage, StateRecord& record);

    /// Reads the files, and creates the missing ones empty.
    void load();
    /// The level's save itself, not a copy; a new empty one for a level that has none.
    platform::SaveValue CreateStoreFun(int level) const;
    /// Makes this the level's save and rewrites its group's file.
    void storeData1(int level, const platform::SaveValue& save);
    /// Takes and writes the groups that a restored record carries. A level in hand (0 for none) keeps its
    /// save.
    void restoreFromRecord(int levelInHand, const platform::SaveValue& save);

private:
    struct Group {
        SaveFile file;
        std::string recordKey;
        platform::SaveValue saves = platform::SaveValue::object();
    };

    /// Takes each save that a damaged file has lost from the copy that the record carries, if it has one.
    void rescue(Group& group, int first);
    /// Lets the record carry the group of a level in progress, for the sake of the cloud copy.
    void WriteGameData(int level, const Group& group) const;

    StateRecord& record_;
    std::vector<Group> groups_;
};

} // namespace shell
