// Each level declares its saved variables once, and each of them is both stored and asked about. A name
// that is mistyped where it is declared, or that nothing ever stores, would leave a lock or a hint stuck.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>

namespace level_engine {
namespace {

namespace fs = std::filesystem;

/// The code of a level, without its comments.
std::string codeIn(const fs::path& folder) {
    std::string code;
    // The order of the files is unspecified, which does no harm: declarations and uses are matched
    // over the joined text of the whole folder.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h") {
            std::stringstream text;
            text << std::ifstream(entry.path()).rdbuf();
            // A name in a comment must not count as a use. The added newline keeps the last line
            // of one file apart from the first of the next.
            code += std::regex_replace(text.str(), std::regex("//[^\n]*"), "") + '\n';
        }
    return code;
}

std::vector<fs::path> levelFolders() {
    std::vector<fs::path> folders;
    // Every entry is taken as a level, so this folder must hold nothing but folders: codeIn()
    // cannot iterate over a plain file.
    for (const auto& level : fs::directory_iterator(fs::path(SOURCE_FOLDER) / "levels"))
        folders.push_back(level.path());
    for (const auto& fixture : fs::directory_iterator(fs::path(SOURCE_FOLDER) / "tests/fixtures"))
        if (fs::exists(fixture.path() / "code"))
            folders.push_back(fixture.path() / "code");
    return folders;
}

// The two are kept apart so that a declaration does not count as a use of its own name.
struct Declared {
    std::map<std::string, std::string> keyOf; ///< By the name in code.
    std::string rest;                         ///< The code outside the declarations.
};

Declared declarations(const std::string& code) {
    // From constexpr Variable a{"puzzle1"}, b{"puzzle2"}; the first pattern takes the list up to
    // the semicolon, over several lines if need be, and the second finds a with puzzle1, then b
    // with puzzle2.
    static const std::regex statement(R"(constexpr Variable ([^;]*);)"), one(R"re((\w+)\{"(\w+)"\})re");
    Declared declared;
    std::smatch found;
    std::string rest = code;
    while (std::regex_search(rest, found, statement)) {
        const std::string list = found[1];
        for (auto it = std::sregex_iterator(list.begin(), list.end(), one); it != std::sregex_iterator();
             ++it)
            EXPECT_TRUE(declared.keyOf.emplace((*it)[1], (*it)[2]).second) << (*it)[1] << " twice";
        // The match points into rest, so the text before it must be saved before rest is
        // overwritten with what follows.
        declared.rest += found.prefix();
        rest = found.suffix();
    }
    declared.rest += rest;
    return declared;
}

TEST(Variables, AreDeclaredOnceAndBothStoredAndRead) {
    // Matches a quoted key such as "puzzle17a": a family, its number and perhaps one small letter.
    static const std::regex familyName(R"re("((puzzle|ipuzzle|zpuzzle|panel|cle|tasvar|Gobj)\d+[a-z]?)")re");
    for (const fs::path& folder : levelFolders()) {
        SCOPED_TRACE(folder.string());
        const Declared declared = declarations(codeIn(folder));
        std::map<std::string, int> keys;
        for (const auto& [name, key] : declared.keyOf)
            EXPECT_EQ(++keys[key], 1) << key << " is declared under two names";
        const std::string& rest = declared.rest;
        for (auto it = std::sregex_iterator(rest.begin(), rest.end(), familyName);
             it != std::sregex_iterator(); ++it)
            ADD_FAILURE() << (*it)[1] << " is named outside the declarations";
        for (const auto& [name, key] : declared.keyOf) {
            // A read is the name followed by <, >= or ==; the last part of the pattern keeps <<
            // from passing for a comparison.
            const std::regex use("\\b" + name + "\\b"), read("\\b" + name + R"(\s*(<|>=|==)[^<])");
            const auto count = [&](const std::regex& pattern) {
                return std::distance(std::sregex_iterator(rest.begin(), rest.end(), pattern),
                                     std::sregex_iterator());
            };
            // Reads are among the uses. A name found three times and compared twice passes with 3
            // > 2; one found only in comparisons gives equal counts and fails.
            const auto uses = count(use), reads = count(read);
            EXPECT_GT(uses, 0) << name << " is declared and never used";
            EXPECT_GT(uses, reads) << name << " is read and never stored";
        }
    }
}

} // namespace
} // namespace level_engine
