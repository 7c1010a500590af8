// bench: measures the game's speed and memory in a real window, and prints the figures beside their targets.
#include "tests/window/desktop.h"
#include "tools/bench/bench.h"

#include <algorithm>
#include <fmt/core.h>

namespace bench {

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(std::size_t(share * double(values.size() - 1)));
}

void printRow(std::string_view figure, const std::string& measured, std::string_view target) {
    fmt::print("| {} | {} | {} |\n", figure, measured, target);
    std::fflush(stdout);
}

} // namespace bench

int main(int argc, char** argv) {
    using namespace bench;
    // Waiting for the screen's refresh is no work.
    setenv("SDL_RENDER_VSYNC", "0", 1);
    const std::pair<std::string_view, void (*)()> measurements[] = {
        {"start", measureStart},         {"walkthrough", measureWalkthrough}, {"still", measureStillScene},
        {"idle", measureRealStillScene}, {"reloads", measureReloads},         {"runner", measureRunner}};
    const std::vector<std::string_view> chosen(argv + 1, argv + argc);
    try {
        // A screen of its own, with room for the largest window, unless one is given.
        std::optional<window_test::Desktop> screen;
        if (!getenv("DISPLAY")) {
            screen.emplace("2624x1504x24");
            putenv(const_cast<char*>(screen->variable().c_str()));
        }
        if (chosen == std::vector<std::string_view>{"--start-and-report"}) {
            startAndReport();
            return EXIT_SUCCESS;
        }
        for (std::string_view name : chosen)
            if (std::ranges::count(measurements, name, [](const auto& each) { return each.first; }) == 0)
                throw std::runtime_error(
                    "usage: bench [start] [walkthrough] [still] [idle] [reloads] [runner]");
        fmt::print("| figure | measured | target |\n|---|---|---|\n");
        for (const auto& [name, measure] : measurements)
            if (chosen.empty() || std::ranges::count(chosen, name))
                measure();
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
