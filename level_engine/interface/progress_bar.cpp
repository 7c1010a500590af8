// Counting and showing progress.
#include "level_engine/interface/progress_bar.h"

#include "level_engine/level.h"

#include <algorithm>
#include <cmath>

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

// The bar's last frame is full. Nothing shows before the first step, whatever the level's test says.
void ProgressBar::NProgresscheck1() {
    const platform::Clip progressbar = level_.hud.mcGamePlayUI["progressbar"];
    const int frames = std::max(progressbar.totalFrames(), 1);
    const int count = level_.state[procount];
    int frame = 1;
    if (count >= 1 && level_.data.progress.barFull.holds(level_))
        frame = frames;
    else if (count >= 1)
        frame = std::clamp(int(std::lround(count * frames / 100.)), 1, frames);
    progressbar.gotoAndStop(frame);
    progressbar["Txt"].setText(count < 1 ? "0" : std::to_string(std::lround(frame * 100. / frames)));
}

} // namespace level_engine
