// Counting and showing progress.
#include "level_engine/interface/progress_bar.h"

#include "level_engine/level.h"

#include <algorithm>

namespace level_engine {

namespace {

constexpr Variable procount{"procount"};

} // namespace

void ProgressBar::NProgresscheck() {
    const ProgressData& points = level_.data.progress;
    const int count = level_.state[procount];
    level_.state.set(procount, count + (count < points.turningPoint ? points.early : points.late));
    NProgresscheck1();
}

void ProgressBar::NProgresscheck1() {
    const bool full = level_.data.progress.barFull.holds(level_);
    const int percent = full ? 100 : std::clamp(level_.state[procount], 0, 100);
    const platform::Clip progressbar = level_.hud.mcGamePlayUI["progressbar"];
    progressbar.gotoAndStop(std::max(percent, 1));
    progressbar["Txt"].setText(std::to_string(percent));
}

} // namespace level_engine
