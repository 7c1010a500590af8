// What is measured from outside a process: the start, and the play runner.
#include "tools/bench/bench.h"

#include <filesystem>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {
namespace {

/// Runs a program of the build. Gives the milliseconds after which each of its lines came, and then its end.
std::vector<double> timesOfLines(const std::string& program, std::string argument = {}) {
    std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
    char* const arguments[] = {path.data(), argument.data(), nullptr};
    int ends[2], status = -1;
    if (pipe(ends) != 0)
        throw std::runtime_error("cannot listen to " + path);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);

    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    pid_t child = 0;
    const bool started = posix_spawn(&child, path.c_str(), &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    std::vector<double> times;
    for (char letter; read(ends[0], &letter, 1) == 1;)
        if (letter == '\n')
            times.push_back(elapsed());
    close(ends[0]);
    if (!started || waitpid(child, &status, 0) < 0 || status != 0)
        throw std::runtime_error(path + " failed");
    times.push_back(elapsed());
    return times;
}

void report(const char* line) {
    std::puts(line);
    std::fflush(stdout);
}

} // namespace

void startAndReport() {
    WindowedGame game;
    game.window.frame();
    report("first frame");
    while (!game.player.holds("start_mc reachable")) {
        game.player.game().http.poll();
        game.window.frame();
    }
    report("title");
}

void measureStart() {
    std::vector<double> bare, firstFrame, title;
    for (int round = 0; round < 3; ++round) {
        bare.push_back(timesOfLines("bare_window").at(0));
        const std::vector<double> times = timesOfLines("bench", "--start-and-report");
        firstFrame.push_back(times.at(0));
        title.push_back(times.at(1));
    }
    const double ours = percentile(firstFrame, .5), least = percentile(bare, .5);
    printRow("start to first frame",
             fmt::format("{:.0f} ms, {:.2f} times a bare window's {:.0f} ms", ours, ours / least, least),
             "1.5 times");
    printRow("start to a usable title", fmt::format("{:.2f} s", percentile(title, .5) / 1000), "4.5 s");
}

void measureRunner() {
    printRow("the walkthrough in `build/play`",
             fmt::format("{:.2f} s", timesOfLines("play", WALKTHROUGH).back() / 1000), "2 s");
}

} // namespace bench
