// bench: measures the game's speed and memory in real windows, and prints the figures beside their targets.
#include "tests/window/desktop.h"
#include "tools/bench/bench.h"

#include <algorithm>
#include <fmt/core.h>
#include <fmt/ranges.h>

namespace bench {
namespace {

// Prints tables of measured figures beside their targets. run() reads the words of the command
// line, prints the start's table first and then one table with a column for each chosen level.
// Each of those columns comes from measureApart(), in a fresh process, where printRowsOf() serves
// as the other end and prints plain rows. This array links the words to the functions, and its
// order is the order of the output, whatever the order of the words.
const std::pair<std::string_view, Rows (*)(const Level&)> ofLevels[] = {{"walkthrough", measureWalkthrough},
                                                                        {"still", measureStillScene},
                                                                        {"idle", measureRealStillScene},
                                                                        {"reloads", measureReloads},
                                                                        {"runner", measureRunner}};

constexpr std::string_view usage =
    "usage: bench [--level N]... [start] [walkthrough] [still] [idle] [reloads] [runner]";

// Compares text, so "2" is found but "02" is not. The result refers to the lasting array of
// levels, so run() may keep its address.
const Level& levelNumbered(std::string_view number) {
    for (const Level& level : levels)
        if (std::to_string(level.number) == number)
            return level;
    throw std::runtime_error(fmt::format("there is no level {}", number));
}

// Null for an unknown name, which run() also uses to test a word. "start" is not among them, as it
// takes no level.
Rows (*measurementNamed(std::string_view name))(const Level&) {
    for (const auto& [each, measure] : ofLevels)
        if (each == name)
            return measure;
    return nullptr;
}

// Flushed at once, so that finished rows can be read while a long measurement goes on, even
// through a pipe.
void print(const std::vector<std::string>& cells) {
    fmt::print("| {} |\n", fmt::join(cells, " | "));
    std::fflush(stdout);
}

/// One row for each figure, with a column for each level.
void printLevels(std::string_view measurement, const std::vector<const Level*>& chosen) {
    std::vector<Rows> columns;
    // One level after another, so that the measurements do not compete for the processor.
    for (const Level* level : chosen)
        columns.push_back(measureApart(measurement, *level));
    // Rows are matched by position, and the first level gives the figures' names and targets. A
    // level with fewer rows shows "?". There must be at least one level, which run() sees to.
    for (std::size_t row = 0; row < columns.front().size(); ++row) {
        std::vector<std::string> cells{columns.front()[row].figure};
        for (const Rows& column : columns)
            cells.push_back(row < column.size() ? column[row].measured : "?");
        cells.push_back(columns.front()[row].target);
        print(cells);
    }
}

/// Run in a process of its own, so that each level starts afresh and its peak of memory is its own.
void printRowsOf(std::string_view measurement, std::string_view number) {
    const auto measure = measurementNamed(measurement);
    if (!measure)
        throw std::runtime_error(std::string(usage));
    // Tabs part the three cells and a newline ends the row, so no cell may contain either.
    for (const Row& row : measure(levelNumbered(number)))
        fmt::print("{}\t{}\t{}\n", row.figure, row.measured, row.target);
}

void run(std::vector<std::string_view> words) {
    std::vector<const Level*> chosenLevels;
    std::vector<std::string_view> chosen;
    // The number after --level is consumed together with it. A --level at the very end has no
    // number and falls through to the usage error.
    for (auto word = words.begin(); word != words.end(); ++word)
        if (*word == "--level" && word + 1 != words.end())
            chosenLevels.push_back(&levelNumbered(*++word));
        else if (*word == "start" || measurementNamed(*word))
            chosen.push_back(*word);
        else
            throw std::runtime_error(std::string(usage));
    if (chosenLevels.empty())
        for (const Level& level : levels)
            chosenLevels.push_back(&level);
    // With no measurement named, all are wanted.
    const auto wanted = [&](std::string_view name) {
        return chosen.empty() || std::ranges::count(chosen, name);
    };
    if (wanted("start")) {
        print({"figure", "measured", "target"});
        print({"---", "---", "---"});
        for (const Row& row : measureStart())
            print({row.figure, row.measured, row.target});
        fmt::print("\n");
    }
    bool headed = false;
    for (const auto& [name, measure] : ofLevels) {
        if (!wanted(name))
            continue;
        // The heading waits for the first wanted measurement, so "start" alone prints no empty
        // second table.
        if (!std::exchange(headed, true)) {
            std::vector<std::string> heading{"figure"}, rule{"---"};
            for (const Level* level : chosenLevels) {
                heading.push_back(fmt::format("level {}", level->number));
                rule.push_back("---");
            }
            heading.push_back("target");
            rule.push_back("---");
            print(heading);
            print(rule);
        }
        printLevels(name, chosenLevels);
    }
}

} // namespace

// Takes a copy, so sorting leaves the caller's order alone. The position is rounded down: of nine
// values, .5 gives index 4, the median, and .99 gives index 7, not the largest. The list must not
// be empty, and share goes from 0 to 1.
double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(std::size_t(share * double(values.size() - 1)));
}

} // namespace bench

int main(int argc, char** argv) {
    using namespace bench;
    // Waiting for the screen's refresh is no work.
    setenv("SDL_RENDER_VSYNC", "0", 1);
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    try {
        // A screen of its own, with room for the largest window, unless one is given.
        std::optional<window_test::Desktop> screen;
        // The largest window is 2560 by 1440, which leaves 64 pixels over each way. The screen is
        // declared outside this block to last through the measurements.
        if (!getenv("DISPLAY")) {
            screen.emplace("2624x1504x24");
            putenv(const_cast<char*>(screen->variable().c_str()));
        }
        // The two forms for the benchmark's own processes are tried first, since run() would
        // answer them with the usage error.
        if (words == std::vector<std::string_view>{"--start-and-report"})
            startAndReport();
        else if (words.size() == 3 && words[0] == "--rows-of")
            printRowsOf(words[1], words[2]);
        else
            run(words);
    } catch (const std::exception& error) {
        // Kept off the standard output, which carries the rows.
        fmt::print(stderr, "bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
