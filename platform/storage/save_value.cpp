// Conversions and container operations of save values.
#include "platform/storage/save_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// Converts, reads and changes a variant that holds either a plain value or a shared pointer to an
// array or object. Scalar conversions meet in `toReal`, which `toInt` and part of `toBool` build
// on. Container calls go through `asArray` and `asObject`, whose null result for the wrong kind
// turns reads into absent values and writes into no-ops. Setters can be const because they change
// the shared container, not the handle.
constexpr double lowestInt = std::numeric_limits<int>::min();
constexpr double highestInt = std::numeric_limits<int>::max();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

double numberIn(const std::string& text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be a number: "12" converts, while "12px", "" and the out-of-range
    // "1e999" give NaN, which `toReal` turns into its fallback.
    return error == std::errc() && stop == end ? number : notANumber;
}

std::string shortestText(double number) {
    char digits[32];
    return {digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr};
}

} // namespace

SaveValue SaveValue::array(Elements elements) {
    SaveValue made;
    made.value_ = std::make_shared<Elements>(std::move(elements));
    return made;
}

SaveValue SaveValue::object(Members members) {
    // `set` never stores an absent member either, so `size` and `==` see only real ones.
    std::erase_if(members, [](const auto& member) { return member.second.kind() == Kind::Absent; });
    SaveValue made;
    made.value_ = std::make_shared<Members>(std::move(members));
    return made;
}

SaveValue SaveValue::number(double number) {
    // Both limits are exact as doubles, so the cast cannot overflow. NaN and the infinities fail
    // the range test and stay real.
    const bool whole = number >= lowestInt && number <= highestInt && std::trunc(number) == number;
    return whole ? SaveValue(static_cast<int>(number)) : SaveValue(number);
}

bool SaveValue::toBool(bool fallback) const {
    if (!present())
        return fallback;
    // Only emptiness counts here, so the text "0" is true although its number is 0.
    if (isText())
        return !std::get<std::string>(value_).empty();
    // An array or object is true even when empty, since its pointer is not null.
    return identity() || toReal() != 0;
}

double SaveValue::toReal(double fallback) const {
    double number = notANumber;
    if (const auto* flag = std::get_if<bool>(&value_))
        number = *flag;
    else if (const auto* integer = std::get_if<int>(&value_))
        number = *integer;
    else if (const auto* real = std::get_if<double>(&value_))
        number = *real;
    else if (const auto* text = std::get_if<std::string>(&value_))
        number = numberIn(*text);
    // Also catches a stored infinity, and the texts "inf" and "nan", which `from_chars` accepts.
    return std::isfinite(number) ? number : fallback;
}

int SaveValue::toInt(int fallback) const {
    // Truncating before the range test lets 2147483647.9 through as 2147483647; -2.7 becomes -2.
    const double number = std::trunc(toReal(fallback));
    return number >= lowestInt && number <= highestInt ? static_cast<int>(number) : fallback;
}

std::string SaveValue::toText(std::string_view fallback) const {
    switch (kind()) {
    case Kind::Boolean:
        return toBool() ? "true" : "false";
    case Kind::Integer:
        return std::to_string(toInt());
    case Kind::Real: {
        const double real = std::get<double>(value_);
        // A real 3.0 prints as "3", like the integer; 0.5 stays real and takes the shortest digits
        // that read back the same.
        const SaveValue plain = number(real);
        return plain.kind() == Kind::Integer ? plain.toText() : shortestText(real);
    }
    case Kind::Text:
        return std::get<std::string>(value_);
    default:
        return std::string(fallback);
    }
}

SaveValue SaveValue::operator[](std::string_view key) const {
    const auto found = members().find(key);
    return found == members().end() ? SaveValue() : found->second;
}

void SaveValue::set(std::string_view key, SaveValue value) const {
    Members* object = asObject();
    if (!object)
        return;
    if (value.kind() == Kind::Absent)
        object->erase(std::string(key));
    else
        object->insert_or_assign(std::string(key), std::move(value));
}

const SaveValue::Members& SaveValue::members() const {
    // Static, so that the returned reference outlives the call and repeated calls yield iterators
    // of one map.
    static const Members none;
    return asObject() ? *asObject() : none;
}

SaveValue SaveValue::operator[](int index) const {
    return index >= 0 && index < std::ssize(elements()) ? elements()[index] : SaveValue();
}

void SaveValue::set(int index, SaveValue value) const {
    Elements* array = asArray();
    // The last index accepted is 65535, so `push` on a full array does nothing.
    if (!array || index < 0 || index >= maxLength)
        return;
    if (index >= size())
        array->resize(index + 1);
    (*array)[index] = std::move(value);
}

void SaveValue::removeAt(int index) const {
    if (Elements* array = asArray(); array && index >= 0 && index < size())
        array->erase(array->begin() + index);
}

int SaveValue::indexOf(const SaveValue& value) const {
    const auto found = std::ranges::find(elements(), value);
    return found == elements().end() ? -1 : static_cast<int>(found - elements().begin());
}

const SaveValue::Elements& SaveValue::elements() const {
    static const Elements none;
    return asArray() ? *asArray() : none;
}

int SaveValue::size() const {
    // At least one of the two is empty, as a value has a single kind; scalars give 0.
    return static_cast<int>(elements().size() + members().size());
}

const void* SaveValue::identity() const {
    return isArray() ? static_cast<const void*>(asArray()) : asObject();
}

SaveValue SaveValue::clone() const {
    if (!identity())
        return *this;
    const SaveValue copy = isArray() ? array() : object();
    // Holes are pushed as absent values, so later elements keep their indices.
    for (const SaveValue& element : elements())
        copy.push(element.clone());
    for (const auto& [key, member] : members())
        copy.set(key, member.clone());
    return copy;
}

bool SaveValue::operator==(const SaveValue& other) const {
    // For containers this compares pointers, a shortcut for two handles of one array.
    if (value_ == other.value_)
        return true;
    if (isNumber() && other.isNumber())
        return toReal(notANumber) == other.toReal(notANumber);
    return identity() && kind() == other.kind() && elements() == other.elements() &&
           members() == other.members();
}

SaveValue::Elements* SaveValue::asArray() const {
    return isArray() ? std::get<std::shared_ptr<Elements>>(value_).get() : nullptr;
}

SaveValue::Members* SaveValue::asObject() const {
    return isObject() ? std::get<std::shared_ptr<Members>>(value_).get() : nullptr;
}

} // namespace platform
