// Reading the words of a script's line.
#include "tools/play/words.h"

#include "platform/storage/json.h"

#include <charconv>
#include <cmath>

namespace play {
namespace {

// Splits a script line into words. The constructor removes the comment and outer white space, and
// each reader takes its part off the front of rest_ and trims again, so rest_ starts at a word or
// is empty. Failed expectations throw a ScriptError, to which the player adds the place.
constexpr const char* spaces = " \t\r";

// Also removes the carriage return that getline can leave at the end of a line.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(spaces);
    return first == text.npos ? ""
                              : std::string(text.substr(first, text.find_last_not_of(spaces) - first + 1));
}

// A # inside quotes is kept, and a backslash there skips the next character, so \" does not close
// the text. In "a\"#b" # note, only the second # cuts.
std::string_view withoutComment(std::string_view line) {
    bool quoted = false;
    for (std::size_t index = 0; index < line.size(); ++index) {
        if (line[index] == '#' && !quoted)
            return line.substr(0, index);
        quoted ^= line[index] == '"';
        index += quoted && line[index] == '\\';
    }
    return line;
}

} // namespace

// from_chars takes no leading plus, so it is skipped first. The whole word must be used up, so
// 12px fails. The negated comparison rejects NaN as well as values of 1e9 and beyond.
double numberIn(std::string_view word) {
    double value = 0;
    const auto [end, error] =
        std::from_chars(word.data() + word.starts_with('+'), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !(std::abs(value) < 1e9))
        throw ScriptError("expected a number, found " + std::string(word));
    return value;
}

Words::Words(std::string_view line) : rest_(trimmed(withoutComment(line))) {}

std::string Words::peek() const {
    return rest_.substr(0, rest_.find_first_of(spaces));
}

std::string Words::word() {
    if (empty())
        throw ScriptError("the line ends too early");
    const std::string next = peek();
    rest_ = trimmed(rest_.substr(next.size()));
    return next;
}

double Words::number() {
    return numberIn(word());
}

// word() runs only after a match, so a mismatch takes nothing and require() can still show the
// word found.
bool Words::accept(std::string_view expected) {
    return peek() == expected && !word().empty();
}

void Words::require(std::string_view expected) {
    if (!accept(expected))
        throw ScriptError("expected " + std::string(expected) + ", found " + (empty() ? "nothing" : peek()));
}

platform::SaveValue Words::json() {
    // Empties rest_ even if parsing fails; source keeps the text for the message.
    const std::string source = std::exchange(rest_, {});
    auto value = platform::parseJson(source);
    if (!value)
        throw ScriptError("expected JSON, found " + source);
    return *value;
}

std::string Words::text() {
    const platform::SaveValue value = json();
    if (!value.isText())
        throw ScriptError("expected a text in quotes");
    return value.toText();
}

void Words::requireEnd() const {
    if (!empty())
        throw ScriptError("expected the end of the line, found " + rest_);
}

} // namespace play
