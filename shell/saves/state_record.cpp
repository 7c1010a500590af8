// Reading, restoring and writing the record.
#include "shell/saves/state_record.h"

#include <algorithm>

namespace shell {

using platform::SaveValue;

namespace {

/// Every write puts this key, always with the same value. It marks an object as a record.
constexpr std::string_view markKey = "tcoin";
constexpr int totalCoins = 40;

} // namespace

StateRecord::StateRecord(platform::Storage& storage, int startingCoins)
    : file_(storage, "tamsivorn.conf"), startingCoins_(startingCoins) {
    for (int level = 1; level <= totalLevels; ++level)
        packageVersions_.emplace_back(data_, "L" + std::to_string(level), 1);
}

bool StateRecord::isServer(std::string_view name) {
    return std::ranges::count(servers, name) > 0;
}

SaveValue StateRecord::zeros(SaveValue slot0, int count) {
    SaveValue::Elements elements(count + 1, 0);
    elements.front() = std::move(slot0);
    return SaveValue::array(std::move(elements));
}

bool StateRecord::isRecord(const SaveValue& value) {
    return value.has(markKey);
}

bool StateRecord::load() {
    for (RecordKey* key : data_.keys)
        key->reset();
    const std::optional<SaveValue> stored = file_.read();
    // Even one damaged letter in the mark: the rest may be just as wrong, so it is kept as it was. The game
    // never writes an empty record, so one of no bytes was torn and the cloud copy may still hold it.
    if ((stored && !isRecord(*stored)) || file_.blank())
        file_.setAside();
    lostAtStart_ = file_.damaged();
    loaded_ = true;
    if (!stored || lostAtStart_) {
        data_.object = SaveValue::object({{"data", SaveValue::object()}});
        return false;
    }
    data_.object = *stored;
    retriveDatas1(true);
    return true;
}

void StateRecord::loadEffectsSwitch() {
    data_.object = file_.read().value_or(SaveValue::object());
    effctsound.restore(true);
}

void StateRecord::replace(SaveValue object, bool languageAndSoundToo) {
    lostAtStart_ = false;
    data_.object = std::move(object);
    retriveDatas1(languageAndSoundToo);
}

void StateRecord::retriveDatas1(bool gatedToo) {
    for (RecordKey* key : data_.keys)
        key->restore(gatedToo);
    migrate();
}

void StateRecord::migrate() {
    if (!ArrayChecked1()) {
        for (int level = 1; level <= totalLevels; ++level)
            if (PlayingLevel.contains(level))
                LevelOpenedArr.append(level);
        LevelOpenedArr.put();
        ArrayChecked1.put(true);
    }
    if (!arrRewInstEnabled.inRecord()) {
        arrRewInstEnabled.reset();
        arrRewInstEnabled.put();
    }
}

void StateRecord::MainStorage() {
    if (!loaded_)
        return;
    data_.object.set(markKey, totalCoins);
    file_.write(data_.object);
}

void StateRecord::catchUp() {
    if (file_.behind())
        MainStorage();
}

} // namespace shell
