// Reading the string tables and comparing them with English.
#include "tools/bake/texts.h"

#include "art/kit/symbol.h"
#include "platform/languages.h"

#include <filesystem>
#include <fmt/core.h>
#include <set>
#include <toml++/toml.h>

namespace bake {
namespace {

using Strings = platform::ByName<std::string>;

// Gathers a library's strings by language and checks that the languages agree. addTexts() merges
// the files of several folders into one table for each language, through read(), which takes only
// texts at the top level of a file and refuses an id that the table already has, even from another
// folder. checkTexts() needs the symbols and the texts in place, since it compares the ids that
// shownIds() finds in the layers with the English table, and then the other tables with English.
void read(const std::string& file, Strings& strings) {
    try {
        for (const auto& [id, value] : toml::parse_file(file))
            if (!value.is_string() || !strings.emplace(id.str(), *value.value<std::string>()).second)
                throw toml::parse_error("expected a text under a new id", value.source());
    } catch (const toml::parse_error& error) {
        // Syntax errors and the error thrown above both end here, so each message starts with file
        // and line.
        throw std::runtime_error(
            fmt::format("{}:{}: {}", file, error.source().begin.line, error.description()));
    }
}

std::set<std::string> shownIds(const platform::Library& library) {
    std::set<std::string> ids;
    for (const platform::Symbol& symbol : library.symbols)
        for (const platform::Layer& layer : symbol.layers)
            if (layer.text) {
                ids.insert(layer.text->stringId);
                ids.insert(layer.text->shows.begin(), layer.text->shows.end());
            }
    // These two are taken out so that checkTexts() does not ask English for them.
    ids.erase("");
    ids.erase(kit::itemNames);
    return ids;
}

} // namespace

// A language without a file in a folder is passed over here. The gap shows up in checkTexts().
void addTexts(platform::Library& library, const std::vector<std::string>& folders) {
    for (const std::string& folder : folders)
        for (const platform::LanguageInfo& language : platform::languages)
            if (const auto file = fmt::format("{}/{}.toml", folder, language.key);
                std::filesystem::exists(file))
                read(file, library.texts[std::string(language.key)]);
}

void addOwnTexts(platform::Library& library) {
    // Two steps up from the program: /src/build/bake gives /src. The program must therefore stay
    // directly in a folder of the source tree.
    const std::string root = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    addTexts(library, {root + "/text/" + library.name, root + "/tests/fixtures/" + library.name + "/text"});
    if (library.name.starts_with("VRN_"))
        addTexts(library, {root + "/text/level_kit"});
}

void checkTexts(const platform::Library& library, bool draft) {
    // A copy, because [] below adds an empty table for a language that has no file, and then all
    // of English's ids count as lacking.
    auto texts = library.texts;
    const Strings& english = texts["english"];
    std::string problems;
    for (const std::string& id : shownIds(library))
        if (!english.contains(id))
            problems += fmt::format("\n  english lacks {}", id);
    for (const platform::LanguageInfo& language : platform::languages) {
        if (draft)
            break;
        const Strings& strings = texts[std::string(language.key)];
        for (const auto& [id, text] : english)
            if (!strings.contains(id))
                problems += fmt::format("\n  {} lacks {}", language.key, id);
        // With a and b in English and a and c here, b is reported above and c by this loop.
        for (const auto& [id, text] : strings)
            if (!english.contains(id))
                problems += fmt::format("\n  {} has {}, which english lacks", language.key, id);
    }
    if (!problems.empty())
        throw std::runtime_error(
            "the texts of " + library.name + " do not match:" + problems +
            "\nTo build while translations are unfinished, configure with -DTAMSIVORN_DRAFT_TEXT=ON.");
}

} // namespace bake
