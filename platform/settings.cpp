// Reads settings from TOML and checks overrides against the defaults.
#include "platform/settings.h"

#include "platform/fault.h"
#include "platform/net/url.h"
#include "platform/storage/file_system.h"

#include <limits>
#include <optional>
#include <sstream>
#include <toml++/toml.h>

namespace platform {
namespace {

using TextList = std::vector<std::string>;

constexpr std::string_view dataMark = "{data}";

// Needs a source that was parsed with a path. Values from parseValue() have none, which is why
// set() names its own place instead.
std::string placeOf(const toml::source_region& source) {
    return *source.path + ":" + std::to_string(source.begin.line);
}

/// Counted from 1.
std::string lineOf(const std::string& text, std::size_t number) {
    std::istringstream lines(text);
    std::string line;
    while (number > 0 && std::getline(lines, line))
        --number;
    return line;
}

std::string parseErrorOf(const std::string& path, const std::string& text, const toml::parse_error& error) {
    const std::size_t line = error.source().begin.line;
    return path + ":" + std::to_string(line) + ": " + lineOf(text, line) + ": " +
           std::string(error.description());
}

// The strict reader, for the defaults: an unreadable file or a single bad line throws, whereas
// parseLeniently() notes it and carries on.
toml::table parseFile(const std::string& path) {
    const auto text = realFileSystem().read(path, largestFile);
    if (!text)
        throw SettingsError(text.error());
    try {
        return toml::parse(*text, path);
    } catch (const toml::parse_error& error) {
        throw SettingsError(parseErrorOf(path, *text, error));
    }
}

/// Blanks each line that does not parse, and parses the rest.
toml::table parseLeniently(const std::string& path, std::vector<std::string>& ignored) {
    const auto read = realFileSystem().read(path, largestFile);
    if (!read) {
        ignored.push_back(read.error());
        return {};
    }
    std::vector<std::string> lines;
    std::istringstream in(*read);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    for (std::size_t tries = 0; tries <= lines.size(); ++tries) {
        std::string text;
        for (const std::string& line : lines)
            text += line + '\n';
        try {
            return toml::parse(text, path);
        } catch (const toml::parse_error& error) {
            ignored.push_back(parseErrorOf(path, text, error));
            const std::size_t line = error.source().begin.line;
            // Blanking this line would change nothing or is impossible, so the same error would
            // come back; the whole file is given up.
            if (line == 0 || line > lines.size() || lines[line - 1].empty())
                break;
            // Emptied and not removed, so that later errors and places still carry the file's own
            // line numbers.
            lines[line - 1].clear();
        }
    }
    return {};
}

/// Holds the value under "value", or nothing when the text is not one TOML value.
toml::table parseValue(const std::string& text) {
    try {
        toml::table parsed = toml::parse("value = " + text);
        // A text with a line break could smuggle in a second key, as "1\nother = 2" does; such a
        // text counts as no value.
        return parsed.size() == 1 ? parsed : toml::table();
    } catch (const toml::parse_error&) {
        return {};
    }
}

/// Visits every value under its dotted key.
template <class Visit> void forEachValue(const toml::table& table, const std::string& prefix, Visit visit) {
    // A value c in the table [a.b] is visited as "a.b.c". Arrays are handed over whole.
    for (const auto& [name, node] : table) {
        const std::string key = prefix + std::string(name.str());
        if (node.is_table())
            forEachValue(*node.as_table(), key + ".", visit);
        else
            visit(key, node);
    }
}

} // namespace

/// Puts TOML values into the settings.
struct Settings::Reader {
    Settings& settings;

    void define(const std::string& key, const toml::node& node) const {
        const auto value = valueOf(node);
        if (!value)
            throw SettingsError(placeOf(node.source()) + ": " + key +
                                " has a value that no setting can have");
        // The default fixes the setting's type for good. Written as 5 it takes only whole numbers
        // from then on; written as 5.0 it takes fractions too.
        settings.entries_[key] = {*value, node.is_integer()};
    }

    void change(const std::string& place, const std::string& key, const toml::node* node) const {
        Entry& entry = find(place, key);
        const auto value = node ? valueOf(*node) : std::nullopt;
        // The value must be of the default's kind. A whole setting refuses even 2.0, while a
        // fractional one accepts 2. Nothing is stored until all the checks have passed, so a
        // refused change leaves the old value.
        if (!value || value->index() != entry.value.index() || (entry.whole && !node->is_integer()))
            throw SettingsError(place + ": " + key + " must be " + typeOf(entry));
        entry.value = *value;
    }

    Entry& find(const std::string& place, const std::string& key) const {
        const auto found = settings.entries_.find(key);
        if (found == settings.entries_.end())
            throw SettingsError(place + ": there is no setting called " + key);
        return found->second;
    }

    static std::string typeOf(const Entry& entry) {
        // In the order of the alternatives in Value, since the index picks the name.
        constexpr const char* names[] = {"true or false", "a number, 0 or more", "a text", "a list of texts"};
        return entry.whole ? "a whole number, 0 or more" : names[entry.value.index()];
    }

    std::optional<Value> valueOf(const toml::node& node) const {
        if (const auto* flag = node.as_boolean())
            return flag->get();
        if (const auto* text = node.as_string())
            return expanded(text->get());
        if (const auto* array = node.as_array())
            return listOf(*array);
        // Whatever is not a number, such as a date, becomes -1 and is refused along with the
        // negative ones. The upper bound lets a caller turn any setting into an int without
        // overflow.
        const double number = node.value_or(-1.0);
        if (number >= 0 && number <= std::numeric_limits<int>::max())
            return number;
        return std::nullopt;
    }

    std::optional<Value> listOf(const toml::array& array) const {
        TextList texts;
        // One element that is not a text spoils the whole list, but an empty array is a valid
        // empty list.
        for (const toml::node& element : array) {
            if (!element.is_string())
                return std::nullopt;
            texts.push_back(expanded(element.as_string()->get()));
        }
        return texts;
    }

    std::string expanded(std::string text) const {
        // Only the first mark is replaced, by the URL of the data folder.
        const std::size_t mark = text.find(dataMark);
        return mark == text.npos ? text : text.replace(mark, dataMark.size(), settings.dataUrl_);
    }
};

Settings::Settings(const std::string& dataFolder) : dataUrl_(fileUrl(dataFolder)) {
    forEachValue(parseFile(dataFolder + "/defaults.toml"), "",
                 [this](const std::string& key, const toml::node& node) { Reader{*this}.define(key, node); });
}

std::vector<std::string> Settings::overrideFromFile(const std::string& path) {
    std::vector<std::string> ignored;
    // Having no such file is normal and reports nothing.
    if (!realFileSystem().exists(path))
        return ignored;
    forEachValue(parseLeniently(path, ignored), "", [&](const std::string& key, const toml::node& node) {
        // Caught for each value, so one bad setting is noted and the others still take effect.
        try {
            Reader{*this}.change(placeOf(node.source()), key, &node);
        } catch (const SettingsError& error) {
            ignored.push_back(error.what());
        }
    });
    return ignored;
}

void Settings::set(std::string_view assignment) {
    const std::string place = "--set " + std::string(assignment);
    // Split at the first sign, so the value itself may contain more of them.
    const std::size_t equals = assignment.find('=');
    if (equals == assignment.npos)
        throw SettingsError(place + ": expected KEY=VALUE");
    const std::string key(assignment.substr(0, equals)), text(assignment.substr(equals + 1));

    const Reader reader{*this};
    toml::table parsed = parseValue(text);
    // Spares the quotes around a text: for a text setting, 42 parses as a number and hello not at
    // all, so both are taken literally, while "42" in quotes is already a text and loses them. For
    // other types a value that did not parse stays absent, and change() refuses it.
    if (std::holds_alternative<std::string>(reader.find(place, key).value) && !parsed["value"].is_string())
        parsed.insert_or_assign("value", text);
    reader.change(place, key, parsed.get("value"));
}

template <class Type> Type Settings::read(std::string_view key) const {
    const auto found = entries_.find(key);
    // The type must match exactly. Otherwise the fault is reported and, if that returns, the
    // caller gets false, 0 or something empty.
    if (found != entries_.end() && std::holds_alternative<Type>(found->second.value))
        return std::get<Type>(found->second.value);
    reportFault("defaults.toml has no setting " + std::string(key) + " of the type asked for");
    return {};
}

bool Settings::flag(std::string_view key) const {
    return read<bool>(key);
}

double Settings::number(std::string_view key) const {
    return read<double>(key);
}

std::string Settings::text(std::string_view key) const {
    return read<std::string>(key);
}

TextList Settings::list(std::string_view key) const {
    return read<TextList>(key);
}

} // namespace platform
