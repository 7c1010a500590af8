// The benchmark's measurements. Each prints its own rows.
#pragma once

#include "platform/window/window.h"
#include "tests/support/temporary_folder.h"
#include "tools/play/player.h"

namespace bench {

/// The game as a script plays it, but in a real window.
struct WindowedGame {
    support::TemporaryFolder folder;
    play::Player player{folder.storage()};
    platform::Window window{player.game().stage, player.settings()};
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
void measureReloads();
void measureRunner();

} // namespace bench
