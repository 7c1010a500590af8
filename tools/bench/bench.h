// The benchmark's measurements. Those of a level each give their rows for that level.
#pragma once

#include "platform/window/window.h"
#include "tests/support/temporary_folder.h"
#include "tools/play/player.h"

namespace bench {

/// The sizes of window at which the figures that grow with it are taken.
inline constexpr int windowWidths[] = {1280, 1920, 2560};

inline std::string sizeOf(int width) {
    return std::to_string(width) + "×" + std::to_string(width * 9 / 16);
}

/// What the benchmark plays of a level. Scripts are in tests/play.
struct Level {
    int number;
    /// From a first start to the congratulation.
    std::string_view walkthrough;
    /// From a first start to the first room, where a finger can reach its first place of interest.
    std::string_view entry;
    /// What is tapped, from the title, to come back to the first room once the level has been entered.
    std::vector<std::string> reentry;

    std::string script(std::string_view name) const { return std::string(PLAY_SCRIPTS "/").append(name); }
    /// The same taps as a script, to the first room.
    std::string reentryScript() const {
        std::string script;
        for (const std::string& clip : reentry)
            script += "tap " + clip + "\n";
        return script + "until " + std::string(inFirstRoom);
    }

    /// What a level's first room shows once it can be played.
    static constexpr std::string_view inFirstRoom = "mov1 reachable";
};

inline const Level levels[] = {
    {1, "level1.play", "level1/intro.inc", {"start_mc"}},
    {2, "level2.play", "level2/intro.inc", {"levelbtn", "L2"}},
    {3, "level3.play", "level3/intro.inc", {"levelbtn", "L3"}},
    {4, "level4.play", "level4/story_opening.inc", {"levelbtn", "L4"}},
};

/// The game as a script plays it, but in a real window, of most of the screen or of this width. The window
/// opens when the game starts, so that a script may seed the record first.
class WindowedGame {
public:
    explicit WindowedGame(int width = 0) {
        player.settings().set("windowWidth=" + std::to_string(width));
        player.started = [this](play::Game& game) { window_.emplace(game.stage, player.settings()); };
    }

    /// Starts the game if it has not started.
    platform::Window& window() {
        player.game();
        return *window_;
    }
    /// Plays from a first start into the level's first room.
    void enter(const Level& level) { player.runFile(level.script(level.entry)); }

    support::TemporaryFolder folder;
    play::Player player{folder.storage()};

private:
    std::optional<platform::Window> window_;
};

template <class Work> double millisecondsOf(Work work) {
    return std::chrono::duration<double, std::milli>(play::timed(work)).count();
}

double percentile(std::vector<double> values, double share);

struct Row {
    std::string figure, measured, target;
};
using Rows = std::vector<Row>;

/// Run in a process of its own by measureStart(): prints a line at the first frame and one at the title.
void startAndReport();

Rows measureStart();
Rows measureWalkthrough(const Level& level);
Rows measureStillScene(const Level& level);
Rows measureRealStillScene(const Level& level);
Rows measureReloads(const Level& level);
Rows measureRunner(const Level& level);
/// One of the above in a fresh process of the benchmark.
Rows measureApart(std::string_view measurement, const Level& level);

} // namespace bench
