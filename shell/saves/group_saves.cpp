// Reading and storing the levels' saves.
#include "shell/saves/group_saves.h"

namespace shell {

using platform::SaveValue;

namespace {

constexpr int levelsInGroup = 10;

int groupOf(int level) {
    return (level - 1) / levelsInGroup;
}

} // namespace

GroupSaves::GroupSaves(platform::Storage& storage, StateRecord& record) : record_(record) {
    for (int first = 1; first <= totalLevels; first += levelsInGroup) {
        const std::string range = std::to_string(first) + "to" + std::to_string(first + levelsInGroup - 1);
        groups_.push_back({SaveFile(storage, "File" + range + ".conf"), "Object" + range});
    }
}

void GroupSaves::load() {
    for (int first = 1; Group & group : groups_) {
        group.saves = group.file.read().value_or(SaveValue::object());
        group.file.createIfMissing();
        rescue(group, first);
        first += levelsInGroup;
    }
}

void GroupSaves::rescue(Group& group, int first) {
    const SaveValue copy = record_.sharedobj3()[group.recordKey];
    // The game makes a group's file empty before any of its levels is played; once the record's copy holds
    // a save of the group, an empty file is one whose write a power cut tore.
    const bool unreadable =
        group.file.damaged() || (group.file.blank() && copy.isObject() && copy.size() > 0);
    for (int level = first; level < first + levelsInGroup; ++level) {
        const std::string key = levelKey(level);
        const SaveValue save = group.saves[key];
        if (!unreadable && (!save.present() || save.isObject()))
            continue;
        // One save of the wrong kind, and the whole file is suspect. What it held is kept aside.
        group.file.setAside();
        if (copy[key].isObject())
            group.saves.set(key, copy[key].clone());
    }
}

SaveValue GroupSaves::CreateStoreFun(int level) const {
    const SaveValue save = groups_.at(groupOf(level)).saves[levelKey(level)];
    return save.isObject() ? save : SaveValue::object();
}

void GroupSaves::storeData1(int level, const SaveValue& save) {
    Group& group = groups_.at(groupOf(level));
    group.saves.set(levelKey(level), save);
    // The save may hold help that was bought, so the charge goes to the disk first.
    record_.catchUp();
    group.file.write(group.saves);
    WriteGameData(level, group);
}

void GroupSaves::restoreFromRecord(int levelInHand, const SaveValue& save) {
    for (Group& group : groups_) {
        const SaveValue restored = record_.sharedobj3()[group.recordKey];
        if (!restored.isObject())
            continue;
        // A level that the copy knows nothing of keeps the progress made here.
        for (const auto& [level, own] : group.saves.members())
            if (!restored.has(level))
                restored.set(level, own);
        group.saves = restored;
        if (levelInHand && &group == &groups_.at(groupOf(levelInHand)))
            group.saves.set(levelKey(levelInHand), save);
        group.file.write(group.saves);
    }
}

void GroupSaves::WriteGameData(int level, const Group& group) const {
    const bool begun = record_.LevelOpenedArr.contains(level) || record_.RarrWaitingRemove.contains(level);
    if (begun && !record_.levelCompleted(level))
        record_.sharedobj3().set(group.recordKey, group.saves);
}

} // namespace shell
