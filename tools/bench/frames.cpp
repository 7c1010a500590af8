// What is measured inside the running game: frame times, idling and memory.
#include "tools/bench/bench.h"

#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <thread>

namespace bench {
namespace {

using platform::DisplayList;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr std::size_t busyCandidates = 100;

/// A line of the process's status, such as "VmRSS:", in MiB.
double memory(const std::string& line) {
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;)
        if (word == line)
            status >> kibibytes;
    return kibibytes / 1024;
}

double timeToPresent(platform::Window& window, const DisplayList& list) {
    std::vector<double> times;
    for (int round = 0; round < 9; ++round) {
        window.present({}); // Or there would be nothing to repaint.
        times.push_back(millisecondsOf([&] { window.present(list); }));
    }
    return percentile(times, .5);
}

/// Draws every frame of a script, at the pace of the real game whenever something moves.
struct FrameLog {
    void record(WindowedGame& game) {
        play::Game& running = game.player.game();
        DisplayList list;
        const double own = Milliseconds(std::exchange(running.worked, {})).count();
        work.push_back(own + millisecondsOf([&] { list = displayListOf(running.stage.root()); }));
        bool drawn = false;
        const double whole = own + millisecondsOf([&] { drawn = game.window().draw(); });
        if (drawn)
            animated.push_back(whole);
        if (whole > sinceLine.whole)
            sinceLine = {whole, own};
        slowest.emplace(whole - own, list);
        if (slowest.size() > busyCandidates)
            slowest.erase(slowest.begin());
        if (!list.empty() && list.front().image && list.front().image->area == platform::stageArea)
            onePicture = {{.image = list.front().image, .area = platform::stageArea}};
        std::this_thread::sleep_for(Milliseconds(drawn ? play::Game::frameTime - whole : 5));
    }

    std::vector<double> work;
    /// Each frame that changed the picture, the game's own work included.
    std::vector<double> animated;
    /// A frame's time, and the game's own work in it.
    struct Slowest {
        double whole = 0, own = 0;
    } sinceLine;
    /// The longest frame of each line of the script, and that line with the frame's own work.
    std::multimap<double, std::pair<std::string, double>, std::greater<>> longest;
    /// The views that took longest to draw, first decoding included.
    std::multimap<double, DisplayList> slowest;
    DisplayList onePicture;
};

/// Forgets the peak of the process's memory, so that a measurement's own is read.
void forgetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace

Rows measureWalkthrough(const Level& level) {
    constexpr int width = 2560;
    WindowedGame game(width);
    forgetPeakMemory();
    FrameLog log;
    game.player.afterFrame = [&] { log.record(game); };
    game.player.afterLine = [&](const std::string& line) {
        const auto [whole, own] = std::exchange(log.sinceLine, {});
        log.longest.emplace(whole, std::pair(line, own));
    };
    game.player.runFile(level.script(level.walkthrough));
    const double peak = memory("VmHWM:");

    Rows rows{{"the game's own work per frame",
               fmt::format("{:.2f} ms at the 99th percentile", percentile(log.work, .99)), "1 ms"}};
    double busiest = 0;
    for (const auto& [time, list] : log.slowest)
        busiest = std::max(busiest, timeToPresent(game.window(), list));
    const double plain = timeToPresent(game.window(), log.onePicture);
    rows.push_back(
        {"the busiest view, drawn",
         fmt::format("{:.1f} ms, {:.1f} times one picture's {:.1f} ms", busiest, busiest / plain, plain),
         "4 times"});
    rows.push_back({fmt::format("a frame that changes the picture, {}", sizeOf(width)),
                    fmt::format("{:.1f} ms at the median, {:.1f} ms at the 99th percentile",
                                percentile(log.animated, .5), percentile(log.animated, .99)),
                    "16.7 ms, 33 ms"});
    const auto& [longest, line] = *log.longest.begin();
    rows.push_back({"longest frame of the walkthrough",
                    fmt::format("{:.0f} ms, in `{}`", longest, line.first), "50 ms"});
    rows.push_back({fmt::format("peak memory of the walkthrough, {}", sizeOf(width)),
                    fmt::format("{:.0f} MiB", peak), "250 MiB"});
    for (auto slow = log.longest.begin(); slow != log.longest.end() && slow->first > 50; ++slow)
        fmt::print(stderr, "slow in level {}: {:.0f} ms, the game's own work {:.0f} ms of it, in {}\n",
                   level.number, slow->first, slow->second.second, slow->second.first);
    return rows;
}

Rows measureStillScene(const Level& level) {
    constexpr double seconds = 6;
    Rows rows;
    std::vector<double> medians;
    for (const int width : windowWidths) {
        WindowedGame game(width);
        game.enter(level);
        platform::Stage& stage = game.player.game().stage;
        // As the game's own loop does, until the scene has settled.
        const auto idle = [&](double milliseconds) {
            int woken = 0, drawn = 0;
            for (const double end = stage.now() + milliseconds; stage.now() < end; ++woken)
                drawn += game.window().frame();
            return std::pair(woken, drawn);
        };
        idle(3000);
        const auto [woken, drawn] = idle(seconds * 1000);
        // The clock on the screen changes every second.
        std::vector<double> redraws;
        while (redraws.size() < 9) {
            stage.advance(1000);
            bool changed = false;
            const double time = millisecondsOf([&] { changed = game.window().draw(); });
            if (changed)
                redraws.push_back(time);
        }
        medians.push_back(percentile(redraws, .5));
        rows.push_back({fmt::format("a still scene, {}", sizeOf(width)),
                        fmt::format("redrawn in {:.2f} ms, {:.1f} frames and {:.1f} wake-ups a second",
                                    medians.back(), drawn / seconds, woken / seconds),
                        "2 frames, 5 wake-ups"});
    }
    rows.push_back({"a still scene's redraw, largest window against smallest",
                    fmt::format("{:.2f} times", medians.back() / medians.front()), "2 times"});
    return rows;
}

Rows measureReloads(const Level& level) {
    WindowedGame game;
    game.enter(level);
    game.player.afterFrame = [&] { game.window().draw(); };
    const auto memoryAfter = [&](int loads) {
        while (loads-- > 0)
            game.player.run("tap Menu\ntap gHome_btn\n" + level.reentryScript());
        return memory("VmRSS:");
    };
    const double settled = memoryAfter(5);
    return {
        {"growth over 20 loads and unloads", fmt::format("{:+.1f} MiB", memoryAfter(20) - settled), "none"}};
}

} // namespace bench
