// How symbols are spelt in a package: JSON objects that leave out whatever has its default value.
#pragma once

#include "platform/package/library.h"

#include <nlohmann/json.hpp>

namespace platform {

// Stays null for a type without a STORE line, which is how Stored tells the two kinds apart.
template <class Record> constexpr auto members = nullptr;

// Works only inside STORE, whose lambda supplies Record. The member's name becomes the JSON key,
// so renaming a member changes the package format.
#define MEMBER(name) std::pair(#name, &Record::name)
// Makes a tuple of pairs, each a key and a pointer to member. The null pointer serves only to let
// the lambda deduce Record and is not followed.
#define STORE(Type, ...)                                                                                     \
    template <>                                                                                              \
    inline constexpr auto members<Type> =                                                                    \
        []<class Record>(Record*) { return std::tuple(__VA_ARGS__); }(static_cast<Type*>(nullptr))

STORE(Point, MEMBER(x), MEMBER(y));
STORE(Rect, MEMBER(x), MEMBER(y), MEMBER(width), MEMBER(height));
STORE(Pose, MEMBER(x), MEMBER(y), MEMBER(scaleX), MEMBER(scaleY), MEMBER(rotation), MEMBER(alpha));
STORE(TextStyle, MEMBER(size), MEMBER(colour), MEMBER(face), MEMBER(bold), MEMBER(italic), MEMBER(align),
      MEMBER(atTop), MEMBER(outline), MEMBER(outlineColour), MEMBER(shadow));
STORE(TextBox, MEMBER(box), MEMBER(style), MEMBER(stringId), MEMBER(text), MEMBER(language), MEMBER(shows));
STORE(Fill, MEMBER(area), MEMBER(colour));
STORE(Keyframe, MEMBER(frame), MEMBER(pose), MEMBER(ease));
STORE(Layer, MEMBER(name), MEMBER(first), MEMBER(last), MEMBER(symbol), MEMBER(picture), MEMBER(text),
      MEMBER(fill), MEMBER(touch), MEMBER(pivot), MEMBER(keys), MEMBER(hidden), MEMBER(passive),
      MEMBER(additive), MEMBER(mask));
STORE(Label, MEMBER(name), MEMBER(frame));
STORE(Symbol, MEMBER(name), MEMBER(frames), MEMBER(framesPerSecond), MEMBER(plays), MEMBER(labels),
      MEMBER(stops), MEMBER(layers));
// The bands and the solid part are not listed, because they travel as files of their own beside
// the JSON.
STORE(Picture, MEMBER(area), MEMBER(opaque), MEMBER(width), MEMBER(height));

#undef STORE
#undef MEMBER

// Limits the two conversions below to the listed types, leaving numbers, strings and containers to
// the JSON library.
template <class Record>
concept Stored = !std::is_null_pointer_v<decltype(members<Record>)>;

template <class Value> const Value& present(const Value& value) {
    return value;
}
// Reached only for a member that differs from its default. A layer's optionals are empty by
// default, so one that differs holds a value.
template <class Value> const Value& present(const std::optional<Value>& value) {
    return *value;
}

template <class Value> void readInto(const nlohmann::json& json, Value& value) {
    json.get_to(value);
}
template <class Value> void readInto(const nlohmann::json& json, std::optional<Value>& value) {
    // Starts from a fresh value, so a fill equal to Fill{}, written as {}, comes back present and
    // not as an empty optional.
    json.get_to(value.emplace());
}

// A layer whose only change is a last frame of 20 becomes {"last":20}, and one with no change
// becomes {}, not null.
template <Stored Record> void to_json(nlohmann::json& json, const Record& record) {
    static const Record defaults{};
    json = nlohmann::json::object();
    const auto write = [&](const char* name, auto member) {
        if (record.*member != defaults.*member)
            json[name] = present(record.*member);
    };
    std::apply([&](auto... each) { (write(each.first, each.second), ...); }, members<Record>);
}

// An absent key leaves the member as it was, so the reader's defaults must equal the writer's:
// changing a default changes what packages already written mean.
template <Stored Record> void from_json(const nlohmann::json& json, Record& record) {
    const auto read = [&](const char* name, auto member) {
        if (const auto found = json.find(name); found != json.end())
            readInto(*found, record.*member);
    };
    std::apply([&](auto... each) { (read(each.first, each.second), ...); }, members<Record>);
}

} // namespace platform
