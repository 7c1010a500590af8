// The benchmark's measurements. Each prints its own rows.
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

/// The game as a script plays it, but in a real window, of most of the screen or of this width.
struct WindowedGame {
    explicit WindowedGame(int width = 0) : window(player.game().stage, withWidth(player.settings(), width)) {}

    static platform::Settings& withWidth(platform::Settings& settings, int width) {
        settings.set("windowWidth=" + std::to_string(width));
        return settings;
    }

    support::TemporaryFolder folder;
    play::Player player{folder.storage()};
    platform::Window window;
};

template <class Work> double millisecondsOf(Work work) {
    return std::chrono::duration<double, std::milli>(play::timed(work)).count();
}

double percentile(std::vector<double> values, double share);
void printRow(std::string_view figure, const std::string& measured, std::string_view target);

/// Run in a process of its own by measureStart(): prints a line at the first frame and one at the title.
void startAndReport();

void measureStart();
void measureWalkthrough();
void measureStillScene();
void measureRealStillScene();
void measureReloads();
void measureRunner();

} // namespace bench
