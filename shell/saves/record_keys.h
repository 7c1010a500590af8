// The kinds of key that the record holds. Each has a live value, and puts it into the record when told to.
#pragma once

#include "platform/storage/save_value.h"

#include <limits>

namespace shell {

class RecordKey;

/// Longer than any text that the record needs. A server's answer may be any length, and the record is
/// written whole at every change.
constexpr std::size_t longestText = 256;

/// The text cut to `longestText` bytes, never inside a letter.
std::string capped(std::string text);
inline bool capped(bool flag) {
    return flag;
}
inline int capped(int number) {
    return number;
}

/// The record's one object, and the keys that are restored from it. Unknown keys stay in it untouched.
struct RecordData {
    platform::SaveValue object = platform::SaveValue::object();
    std::vector<RecordKey*> keys;
};

enum class Restore {
    WhenPresent,
    Always, ///< An absent key gives the start value.
    Gated,  ///< Language and sound, which must not change in the middle of start-up.
    Never,
};

class RecordKey {
public:
    RecordKey(RecordData& record, std::string name, platform::SaveValue start, Restore rule);
    RecordKey(const RecordKey&) = delete;
    virtual ~RecordKey() = default;

    bool inRecord() const { return record_.object.has(name_); }
    /// Puts the live value into the record. It reaches the file with the next write.
    void put() const { record_.object.set(name_, value_); }

    void reset() { value_ = start_.clone(); }
    /// Takes the record's value. One that is out of range gives way to the start value, in the record too.
    void restore(bool gatedToo);

protected:
    /// The stored value as this key's type, or an absent one when it will not do.
    virtual platform::SaveValue accepted(const platform::SaveValue& stored) const = 0;

    platform::SaveValue value_;

private:
    RecordData& record_;
    std::string name_;
    platform::SaveValue start_;
    Restore rule_;
};

template <class Type> class ScalarKey : public RecordKey {
public:
    using RecordKey::put;
    using RecordKey::RecordKey;

    void put(Type value) {
        setForThisRun(std::move(value));
        put();
    }
    /// Leaves the record as it is.
    void setForThisRun(Type value) { value_ = platform::SaveValue(capped(std::move(value))); }
};

class FlagKey final : public ScalarKey<bool> {
public:
    FlagKey(RecordData& record, std::string name, bool start = false, Restore rule = Restore::WhenPresent)
        : ScalarKey(record, std::move(name), start, rule) {}

    bool operator()() const { return value_.toBool(); }

private:
    platform::SaveValue accepted(const platform::SaveValue& stored) const override;
};

struct Range {
    /// Leaves room to add to any count.
    int least = 0, most = std::numeric_limits<int>::max() / 2;
};

class NumberKey final : public ScalarKey<int> {
public:
    NumberKey(RecordData& record, std::string name, int start = 0, Range range = {},
              Restore rule = Restore::WhenPresent)
        : ScalarKey(record, std::move(name), start, rule), range_(range) {}

    int operator()() const { return value_.toInt(); }
    void add(int amount) { put(value_.toInt() + amount); }

private:
    platform::SaveValue accepted(const platform::SaveValue& stored) const override;

    Range range_;
};

class TextKey final : public ScalarKey<std::string> {
public:
    using Test = bool (*)(std::string_view);

    TextKey(RecordData& record, std::string name, std::string start = {}, Test valid = nullptr,
            Restore rule = Restore::WhenPresent)
        : ScalarKey(record, std::move(name), std::move(start), rule), valid_(valid) {}

    std::string operator()() const { return value_.toText(); }

private:
    platform::SaveValue accepted(const platform::SaveValue& stored) const override;

    Test valid_;
};

/// Every change also puts the list.
class ListKey final : public RecordKey {
public:
    ListKey(RecordData& record, std::string name, platform::SaveValue start = platform::SaveValue::array())
        : RecordKey(record, std::move(name), std::move(start), Restore::WhenPresent) {}

    bool contains(const platform::SaveValue& element) const { return value_.contains(element); }
    void append(platform::SaveValue element);
    void appendIfAbsent(platform::SaveValue element);

    /// For the lists of counts by level. What is missing or out of range reads 0.
    int at(int level) const;
    void set(int level, int count);

private:
    platform::SaveValue accepted(const platform::SaveValue& stored) const override;
};

/// A set of names. Once it has been put or restored, the record sees every later change.
class MarksKey final : public RecordKey {
public:
    MarksKey(RecordData& record, std::string name)
        : RecordKey(record, std::move(name), platform::SaveValue::object(), Restore::WhenPresent) {}

    bool marked(std::string_view name) const { return value_[name].toBool(); }
    void mark(std::string_view name) { value_.set(name, true); }

private:
    platform::SaveValue accepted(const platform::SaveValue& stored) const override;
};

} // namespace shell
