// A value of the record or of a level's save.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// Arrays and objects are handles: a copy is the same array or object, and sees every later change.
/// Reading never fails. What is not there, or is asked of the wrong kind, is absent.
class SaveValue {
public:
    enum class Kind { Absent, Null, Boolean, Integer, Real, Text, Array, Object };
    using Elements = std::vector<SaveValue>;
    using Members = std::map<std::string, SaveValue, std::less<>>;

    /// Arrays end here, so that a wild index cannot exhaust the memory.
    static constexpr int maxLength = 1 << 16;

    SaveValue() = default;
    SaveValue(std::nullptr_t) : value_(nullptr) {}
    SaveValue(bool flag) : value_(flag) {}
    SaveValue(int integer) : value_(integer) {}
    SaveValue(double real) : value_(real) {}
    SaveValue(std::string text) : value_(std::move(text)) {}
    SaveValue(std::string_view text) : value_(std::string(text)) {}
    SaveValue(const char* text) : value_(std::string(text)) {}
    static SaveValue array(Elements elements = {});
    static SaveValue object(Members members = {});
    /// An integer when the number is a whole one that fits, else a real.
    static SaveValue number(double number);
    template <class Range> static SaveValue arrayOf(const Range& range) {
        return array(Elements(std::begin(range), std::end(range)));
    }

    SaveValue(const SaveValue&) = default;
    SaveValue(SaveValue&&) = default;
    /// Only variables can be assigned to: `save["key"] = 1` would change a copy. Use `set`.
    SaveValue& operator=(SaveValue other) & noexcept {
        value_ = std::move(other.value_);
        return *this;
    }

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    /// Neither absent nor null.
    bool present() const { return kind() > Kind::Null; }
    bool isNumber() const { return kind() == Kind::Integer || kind() == Kind::Real; }
    bool isText() const { return kind() == Kind::Text; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }

    // ---- Conversions. The fallback stands for what is not present or does not convert.

    /// False for 0 and the empty text.
    bool toBool(bool fallback = false) const;
    /// Takes a text's numeric value, and a Boolean as 0 or 1. Always finite.
    double toReal(double fallback = 0) const;
    /// Drops the fraction.
    int toInt(int fallback = 0) const;
    /// Takes a number as its decimal text.
    std::string toText(std::string_view fallback = {}) const;

    // ---- Objects. Changing anything else does nothing.

    SaveValue operator[](std::string_view key) const;
    bool has(std::string_view key) const { return (*this)[key].present(); }
    /// Setting a key to the absent value removes it.
    void set(std::string_view key, SaveValue value) const;
    void erase(std::string_view key) const { set(key, {}); }
    const Members& members() const;

    // ---- Arrays. Changing anything else does nothing.

    SaveValue operator[](int index) const;
    /// Leaves holes between the old end and the index.
    void set(int index, SaveValue value) const;
    void push(SaveValue value) const { set(size(), std::move(value)); }
    /// Later elements move up.
    void removeAt(int index) const;
    /// -1 when no element equals the value.
    int indexOf(const SaveValue& value) const;
    bool contains(const SaveValue& value) const { return indexOf(value) >= 0; }
    const Elements& elements() const;

    /// The number of elements, holes included, or of members.
    int size() const;
    /// The same for all handles of one array or object; null for other kinds.
    const void* identity() const;
    /// A deep copy that shares nothing with this value.
    SaveValue clone() const;
    /// Compares contents. An integer equals the same real.
    bool operator==(const SaveValue& other) const;

private:
    Elements* asArray() const;
    Members* asObject() const;

    std::variant<std::monostate, std::nullptr_t, bool, int, double, std::string, std::shared_ptr<Elements>,
                 std::shared_ptr<Members>>
        value_;
};

} // namespace platform
