// What each kind of key accepts from a stored record.
#include "shell/saves/record_keys.h"

namespace shell {

using platform::SaveValue;

namespace {

// Decides for each kind of key which stored values will do, and in what form they are taken.
// RecordKey::restore looks the key up in the record and hands what it finds to the kind's own
// accepted; an absent result is a refusal and brings back the start value. Single numbers and the
// counts in lists share one range check.
SaveValue numberWithin(const SaveValue& stored, Range range) {
    // The default lies just below the range, so a value that is no number is refused.
    const double number = stored.toReal(range.least - 1.0);
    // Compared before the cut to int, which therefore always fits. With a most of 5, 5.9 is
    // accepted as 5 and 6 is refused.
    return number >= range.least && number < range.most + 1.0 ? SaveValue(int(number)) : SaveValue();
}

} // namespace

std::string capped(std::string text) {
    if (text.size() <= longestText)
        return text;
    // If a letter of three bytes begins at byte 255, byte 256 continues it, so the end moves back
    // to 255 and the whole letter is dropped.
    std::size_t end = longestText;
    // Bytes 10xxxxxx continue a letter.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
        --end;
    text.resize(end);
    return text;
}

// value_ is declared before start_, so the clone is made before start is moved from. Without a
// clone, a change to a live list could alter the start value too.
RecordKey::RecordKey(RecordData& record, std::string name, SaveValue start, Restore rule)
    : value_(start.clone()), record_(record), name_(std::move(name)), start_(std::move(start)), rule_(rule) {
    // The record keeps a plain pointer, so a key must stay where it is for as long as that list is
    // used.
    record.keys.push_back(this);
}

void RecordKey::restore(bool gatedToo) {
    if (rule_ == Restore::Never || (rule_ == Restore::Gated && !gatedToo))
        return;
    // An absent key keeps its live value, except under Always.
    if (!inRecord()) {
        if (rule_ == Restore::Always)
            reset();
        return;
    }
    value_ = accepted(record_.object[name_]);
    if (!value_.present()) {
        reset();
        put();
    }
}

SaveValue FlagKey::accepted(const SaveValue& stored) const {
    return stored.isArray() || stored.isObject() ? SaveValue() : SaveValue(stored.toBool());
}

SaveValue NumberKey::accepted(const SaveValue& stored) const {
    return numberWithin(stored, range_);
}

SaveValue TextKey::accepted(const SaveValue& stored) const {
    const bool readable = stored.isText() || stored.isNumber();
    // The test sees the whole text, and the cut comes after it. A stored number is taken as its
    // text.
    return readable && (!valid_ || valid_(stored.toText())) ? SaveValue(capped(stored.toText()))
                                                            : SaveValue();
}

SaveValue ListKey::accepted(const SaveValue& stored) const {
    return stored.isArray() ? stored : SaveValue();
}

void ListKey::append(SaveValue element) {
    value_.push(std::move(element));
    put();
}

void ListKey::appendIfAbsent(SaveValue element) {
    if (!contains(element))
        value_.push(std::move(element));
    // Put even when nothing was added, so that the record holds the list either way.
    put();
}

int ListKey::at(int level) const {
    return numberWithin(value_[level], {}).toInt();
}

void ListKey::set(int level, int count) {
    value_.set(level, count);
    put();
}

SaveValue MarksKey::accepted(const SaveValue& stored) const {
    return stored.isObject() ? stored : SaveValue();
}

} // namespace shell
