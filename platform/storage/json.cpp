// Converts between save values and JSON text.
#include "platform/storage/json.h"

#include "platform/storage/value_budget.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Json = nlohmann::json;
using Kind = SaveValue::Kind;

// Turns a save value into JSON through a tree, and JSON into a save value without one. For
// writing, treeOf() copies the value recursively and toJson() prints the copy. For reading, the
// parser calls Builder for each token, and add() puts the value into the innermost open container
// or makes it the root. Limits and malformed text stop the parse by a BadValue, which parseJson()
// turns into a Failure.
Json treeOf(const SaveValue& value) {
    switch (value.kind()) {
    case Kind::Boolean:
        return value.toBool();
    case Kind::Integer:
        return value.toInt();
    case Kind::Real:
        return value.toReal(std::numeric_limits<double>::quiet_NaN());
    case Kind::Text:
        return value.toText();
    case Kind::Array: {
        Json array = Json::array();
        for (const SaveValue& element : value.elements())
            array.push_back(treeOf(element));
        return array;
    }
    case Kind::Object: {
        Json object = Json::object();
        for (const auto& [key, member] : value.members())
            object[key] = treeOf(member);
        return object;
    }
    // Absent elements end here as well as null, so the ones after a hole keep their index.
    default:
        return nullptr;
    }
}

/// Builds the value while the text is parsed, so that the limits hold before the memory is taken.
class Builder final : public nlohmann::json_sax<Json> {
public:
    SaveValue root;

    bool null() override { return add(nullptr); }
    bool boolean(bool flag) override { return add(flag); }
    // The three number callbacks meet in addNumber(), so 5 and 5.0 give the same value. Integers
    // beyond 2^53 may be rounded.
    bool number_integer(number_integer_t number) override { return addNumber(static_cast<double>(number)); }
    bool number_unsigned(number_unsigned_t number) override { return addNumber(static_cast<double>(number)); }
    bool number_float(double number, const std::string&) override { return addNumber(number); }
    bool binary(binary_t&) override { return false; }
    bool string(std::string& text) override {
        budget_.spend(text.size());
        return add(text);
    }
    bool key(std::string& key) override {
        budget_.spend(key.size());
        // One key is enough: in {"a":{"b":1}} the inner object is stored under "a" before "b"
        // replaces it.
        key_ = key;
        return true;
    }
    bool start_object(std::size_t) override { return open(SaveValue::object()); }
    bool start_array(std::size_t) override { return open(SaveValue::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t position, const std::string&, const Json::exception&) override {
        // Throwing, instead of returning false, carries the position out to parseJson().
        throw BadValue("the text is malformed at byte " + std::to_string(position));
    }

private:
    bool add(SaveValue value) {
        budget_.spend(ValueBudget::bytesPerValue);
        if (open_.empty()) {
            root = std::move(value);
        } else if (open_.back().isObject()) {
            open_.back().set(key_, std::move(value));
        } else {
            // The present size is the index that the new element will get.
            ValueBudget::checkIndex(open_.back().elements().size());
            open_.back().push(std::move(value));
        }
        return true;
    }

    bool addNumber(double number) { return add(SaveValue::number(number)); }

    bool open(const SaveValue& container) {
        // Attached to its parent while still empty. `open_` holds a handle to the same container,
        // so what is added later shows up there too.
        add(container);
        open_.push_back(container);
        // Checked after the push, so the outermost container has depth 1, as in the AMF 3 reader.
        ValueBudget::checkDepth(open_.size());
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    ValueBudget budget_;
    std::vector<SaveValue> open_;
    std::string key_;
};

} // namespace

std::string toJson(const SaveValue& value) {
    // An indent of -1 gives a single line. Bytes that are not valid UTF-8 become the replacement
    // character; by default dump() would throw.
    return treeOf(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

Result<SaveValue> parseJson(std::string_view text) {
    Builder builder;
    try {
        Json::sax_parse(text, &builder);
    } catch (const BadValue& error) {
        return Failure{std::string("JSON: ") + error.what()};
    }
    return builder.root;
}

} // namespace platform
