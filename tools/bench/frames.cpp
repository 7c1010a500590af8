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
        const double whole = own + millisecondsOf([&] { drawn = game.window.draw(); });
        sinceLine = std::max(sinceLine, whole);
        slowest.emplace(whole - own, list);
        if (slowest.size() > busyCandidates)
            slowest.erase(slowest.begin());
        if (!list.empty() && list.front().image && list.front().image->area == platform::stageArea)
            onePicture = {{.image = list.front().image, .area = platform::stageArea}};
        std::this_thread::sleep_for(Milliseconds(drawn ? play::Game::frameTime - whole : 5));
    }

    std::vector<double> work;
    double sinceLine = 0;
    /// The longest frame of each line of the script.
    std::multimap<double, std::string, std::greater<>> longest;
    /// The views that took longest to draw, first decoding included.
    std::multimap<double, DisplayList> slowest;
    DisplayList onePicture;
};

void enterLevel1(play::Player& player) {
    player.runFile(std::filesystem::path(WALKTHROUGH).replace_filename("level1/intro.inc"));
}

} // namespace

void measureWalkthrough() {
    WindowedGame game;
    FrameLog log;
    game.player.afterFrame = [&] { log.record(game); };
    game.player.afterLine = [&](const std::string& line) {
        log.longest.emplace(std::exchange(log.sinceLine, 0), line);
    };
    game.player.runFile(WALKTHROUGH);
    const double peak = memory("VmHWM:");

    printRow("the game's own work per frame",
             fmt::format("{:.2f} ms at the 99th percentile", percentile(log.work, .99)), "1 ms");
    double busiest = 0;
    for (const auto& [time, list] : log.slowest)
        busiest = std::max(busiest, timeToPresent(game.window, list));
    const double plain = timeToPresent(game.window, log.onePicture);
    printRow("the busiest view, drawn",
             fmt::format("{:.1f} ms, {:.1f} times one picture's {:.1f} ms", busiest, busiest / plain, plain),
             "4 times");
    const auto& [longest, line] = *log.longest.begin();
    printRow("longest frame of the walkthrough", fmt::format("{:.0f} ms, in `{}`", longest, line), "50 ms");
    printRow("peak memory of the walkthrough", fmt::format("{:.0f} MiB", peak), "250 MiB");
    for (auto slow = log.longest.begin(); slow->first > 50; ++slow)
        fmt::print(stderr, "slow: {:.0f} ms in {}\n", slow->first, slow->second);
}

void measureStillScene() {
    constexpr double seconds = 6;
    WindowedGame game;
    enterLevel1(game.player);
    const auto idle = [&](double milliseconds) {
        int drawn = 0;
        for (const double end = game.player.game().stage.now() + milliseconds;
             game.player.game().stage.now() < end;)
            drawn += game.window.frame();
        return drawn;
    };
    idle(3000);
    const std::clock_t before = std::clock();
    const int drawn = idle(seconds * 1000);
    const double load = double(std::clock() - before) / CLOCKS_PER_SEC / seconds;
    printRow("a still scene",
             fmt::format("{:.1f} frames a second, {:.1f} % of a core", drawn / seconds, load * 100),
             "2 frames, 3 %");
}

void measureReloads() {
    WindowedGame game;
    enterLevel1(game.player);
    game.player.afterFrame = [&] { game.window.draw(); };
    const auto memoryAfter = [&](int loads) {
        while (loads-- > 0)
            game.player.run("tap Menu\ntap gHome_btn\ntap start_mc\nuntil mov1 reachable");
        return memory("VmRSS:");
    };
    const double settled = memoryAfter(5);
    printRow("growth over 20 loads and unloads", fmt::format("{:+.1f} MiB", memoryAfter(20) - settled),
             "none");
}

} // namespace bench
