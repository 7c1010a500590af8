// What is measured from outside a process: the start, the real program at rest, and the play runner.
#include "tests/window/real_game.h"
#include "tools/bench/bench.h"

#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace bench {
namespace {

// Takes its figures from child processes watched from outside. spawn starts one with its standard
// output on a pipe, the caller reads that pipe for a line or for the end, and reap must follow,
// which closes the pipe and throws unless the child ended with status zero. The still scene
// compares counters under /proc before and after a sleep instead. startAndReport prints a line at
// the first frame and one at the title, and measureStart times such lines as they arrive.
// measureApart runs one measurement in another process and rebuilds its rows from tab-separated
// text. Programs are looked up beside the running executable.
std::string inBuild(const std::string& program) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
}

// The clock starts when the struct is made, which spawn does before it starts the child, so
// elapsed() includes the cost of starting. There is no destructor: whoever calls spawn has to hand
// the result to reap.
struct Spawned {
    pid_t id = 0;
    int output = -1;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();

    double elapsed() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
};

/// Starts a program with its output to us, and with these variables besides ours.
Spawned spawn(std::vector<std::string> command, std::vector<std::string> variables = {}) {
    // These pointers lead into the strings of command and variables. Both are parameters taken by
    // value, so they outlive the call to posix_spawn, but they must not be changed after this.
    std::vector<char*> arguments, environment;
    for (std::string& word : command)
        arguments.push_back(word.data());
    for (char** variable = environ; *variable; ++variable)
        environment.push_back(*variable);
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    // posix_spawn gets no lengths. It finds the end of each list by its null pointer.
    arguments.push_back(nullptr);
    environment.push_back(nullptr);
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("cannot listen to " + command.front());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    Spawned spawned{.output = ends[0]};
    // The first word is used as a path, without a search through PATH. The error comes back as the
    // result, not in errno.
    const int failed =
        posix_spawn(&spawned.id, arguments[0], &actions, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copy of the writing end. If ours stayed open, read would never report
    // the end of the output, and the loops that read to the end would hang.
    close(ends[1]);
    if (failed)
        throw std::runtime_error("cannot start " + command.front());
    return spawned;
}

void reap(const Spawned& spawned, const std::string& what) {
    // Closing comes before waiting. A child that still writes then gets an error or SIGPIPE, where
    // it could otherwise block on a full pipe while we wait for it.
    close(spawned.output);
    int status = -1;
    // The raw status is zero only after a normal exit with code 0. Death by a signal counts as
    // failure, so a program stopped with SIGTERM has to catch it and exit cleanly.
    if (waitpid(spawned.id, &status, 0) < 0 || status != 0)
        throw std::runtime_error(what + " failed");
}

/// Runs a program of the build. Gives the milliseconds after which each of its lines came, and then its end.
std::vector<double> timesOfLines(const std::vector<std::string>& command) {
    const Spawned spawned = spawn(command);
    std::vector<double> times;
    // Reading single bytes lets the clock be read as each newline comes in. Text after the last
    // newline gets no time of its own.
    for (char letter; read(spawned.output, &letter, 1) == 1;)
        if (letter == '\n')
            times.push_back(spawned.elapsed());
    reap(spawned, command.front());
    // The end is one more entry after the lines: a program that prints two lines gives three
    // times, and back() is the whole run.
    times.push_back(spawned.elapsed());
    return times;
}

/// The real program, from its start to its first frame. It is then closed as a signal closes it.
double firstFrameOfTheGame(int width) {
    const support::TemporaryFolder home;
    const Spawned spawned = spawn({inBuild("tamsivorn"), "--tell-first-frame", "--storage", home.path(),
                                   "--set", fmt::format("windowWidth={}", width)},
                                  {"XDG_CONFIG_HOME=" + home.path(), "SDL_AUDIODRIVER=dummy"});
    char letter = 0;
    // The loop ends at the first newline or when the output closes. The last byte read stays in
    // letter and tells the two cases apart below.
    while (read(spawned.output, &letter, 1) == 1 && letter != '\n') {
    }
    // Taken before the signal, so that closing the game is not counted.
    const double time = spawned.elapsed();
    kill(spawned.id, SIGTERM);
    reap(spawned, "the game");
    // Checked after reap, so the child is already gone when this throws.
    if (letter != '\n')
        throw std::runtime_error("the game showed no first frame");
    return time;
}

/// The processor time of a process, all its threads included, in seconds.
double processorTimeOf(int id) {
    std::ifstream stat(fmt::format("/proc/{}/stat", id));
    std::string field;
    // User and system time are the 14th and 15th fields. Fields are split at white space, so the
    // count relies on a program name without spaces.
    for (int skipped = 0; skipped < 13; ++skipped)
        stat >> field;
    double user = 0, system = 0;
    stat >> user >> system;
    // The kernel counts in clock ticks. With 100 ticks a second, 150 user and 50 system ticks make
    // 2 seconds.
    return (user + system) / double(sysconf(_SC_CLK_TCK));
}

/// How often the process's main thread has gone to sleep and woken.
double wakeUpsOf(int id) {
    // The main thread's id equals the process id, hence the same number twice in the path.
    std::ifstream status(fmt::format("/proc/{}/task/{}/status", id, id));
    double count = 0;
    for (std::string word; status >> word;)
        if (word == "voluntary_ctxt_switches:")
            status >> count;
    return count;
}

void report(const char* line) {
    std::puts(line);
    // Output to a pipe is buffered in full. Without the flush, both lines could arrive together at
    // the exit and their times would mean nothing.
    std::fflush(stdout);
}

} // namespace

void startAndReport() {
    WindowedGame game;
    game.window().frame();
    report("first frame");
    while (!game.player.holds("start_mc reachable")) {
        game.player.game().http.poll();
        game.window().frame(game.player.game().http.busy());
    }
    report("title");
}

Rows measureStart() {
    Rows rows;
    for (const int width : windowWidths) {
        std::vector<double> bare, ours;
        // The bare window and the game take turns, so that a slow spell of the machine falls on
        // both.
        for (int round = 0; round < 3; ++round) {
            bare.push_back(timesOfLines({inBuild("bare_window"), std::to_string(width)}).at(0));
            ours.push_back(firstFrameOfTheGame(width));
        }
        // With 300 ms for the game and 200 ms for the bare window, the row reads "300 ms, 1.50
        // times a bare window's 200 ms".
        const double game = percentile(ours, .5), least = percentile(bare, .5);
        rows.push_back(
            {fmt::format("start to first frame, {}", sizeOf(width)),
             fmt::format("{:.0f} ms, {:.2f} times a bare window's {:.0f} ms", game, game / least, least),
             "1.5 times"});
    }
    std::vector<double> title;
    for (int round = 0; round < 3; ++round)
        title.push_back(timesOfLines({inBuild("bench"), "--start-and-report"}).at(1));
    rows.push_back(
        {"start to a usable title", fmt::format("{:.2f} s", percentile(title, .5) / 1000), "4.5 s"});
    return rows;
}

Rows measureRealStillScene(const Level& level) {
    constexpr double seconds = 10;
    Rows rows;
    for (const int width : windowWidths) {
        // Leaves 64 pixels to spare each way around a 16:9 window: a width of 1280 gives
        // 1344x784x24.
        const window_test::Desktop desktop(fmt::format("{}x{}x24", width + 64, width * 9 / 16 + 64));
        const support::TemporaryFolder folder;
        const platform::Storage saves = folder.storage();
        // Plays the entry script on this storage first, because the real game started below is
        // given the same saves.
        play::Player(saves).run(fmt::format("include {}\nbackground", level.entry), level.script("entry"));
        window_test::RealGame game(desktop, saves, {fmt::format("windowWidth={}", width)});
        // Each tap is paired with the fact that the next clip is reachable, and the last one with
        // the arrival in the first room.
        for (std::size_t tap = 0; tap < level.reentry.size(); ++tap)
            game.click(level.reentry[tap], tap + 1 < level.reentry.size()
                                               ? level.reentry[tap + 1] + " reachable"
                                               : std::string(Level::inFirstRoom));
        std::vector<double> load, wakeUps;
        for (int round = 0; round < 3; ++round) {
            const int id = game.process().id();
            const double processor = processorTimeOf(id), woken = wakeUpsOf(id);
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
            // Both counters only grow, so the difference over the sleep is what counts: 0.2 s of
            // processor time in 10 s gives .02, shown as 2.0 %.
            load.push_back((processorTimeOf(id) - processor) / seconds);
            wakeUps.push_back((wakeUpsOf(id) - woken) / seconds);
        }
        game.process().signal(SIGTERM);
        rows.push_back({fmt::format("`build/tamsivorn` in a still scene, {}", sizeOf(width)),
                        fmt::format("{:.1f} % of a core, its main thread asleep {:.1f} times a second",
                                    percentile(load, .5) * 100, percentile(wakeUps, .5)),
                        "3 %, 5 times"});
    }
    return rows;
}

Rows measureRunner(const Level& level) {
    const double time = timesOfLines({inBuild("play"), level.script(level.walkthrough)}).back();
    return {{"the walkthrough in `build/play`", fmt::format("{:.2f} s", time / 1000), "2 s"}};
}

Rows measureApart(std::string_view measurement, const Level& level) {
    const Spawned spawned =
        spawn({inBuild("bench"), "--rows-of", std::string(measurement), std::to_string(level.number)});
    std::string output;
    // Reads to the end before reap, which closes the pipe and would cut off the rest.
    for (char letter; read(spawned.output, &letter, 1) == 1;)
        output += letter;
    reap(spawned, fmt::format("bench {} of level {}", measurement, level.number));
    Rows rows;
    std::istringstream lines(output);
    // The first two fields end at a tab and the third at the newline, so no field may contain
    // either. A line with too few fields at the end of the output adds no row.
    for (std::string figure, measured, target; std::getline(lines, figure, '\t') &&
                                               std::getline(lines, measured, '\t') &&
                                               std::getline(lines, target);)
        rows.push_back({figure, measured, target});
    return rows;
}

} // namespace bench
