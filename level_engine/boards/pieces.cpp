// Arming, showing and moving the pieces of a puzzle.
#include "level_engine/boards/pieces.h"

namespace level_engine {

using platform::Clip;

// Finds a run of numbered child clips once and then drives them as a group: presses, frames, glow
// and a sliding rotation. Callers count from 1 while the vector counts from 0. No puzzle state is
// kept here, and listeners and timers belong to the scope that is passed in.
Pieces::Pieces(const Clip& board, std::string_view family, std::size_t count) {
    while (clips_.size() < count)
        clips_.push_back(board.child(family, int(clips_.size()) + 1));
}

void Pieces::listen(platform::Scope& scope, platform::Trigger trigger,
                    std::function<void(int)> pressed) const {
    int number = 0;
    for (const Clip& clip : clips_) {
        clip.setButtonMode(true);
        // The capture increments first and keeps its own copy, so the first clip reports 1.
        scope.on(clip, trigger, [pressed, number = ++number] { pressed(number); });
    }
}

void Pieces::show(std::span<const int> frames) const {
    // The clips set the length, so `frames` must hold an entry for each.
    for (std::size_t index = 0; index < clips_.size(); ++index)
        clips_[index].gotoAndStop(frames[index]);
}

std::vector<int> Pieces::frameCounts() const {
    std::vector<int> counts;
    for (const Clip& clip : clips_)
        counts.push_back(clip.totalFrames());
    return counts;
}

void Pieces::highlight(int number, const platform::Glow& glow) const {
    for (const Clip& clip : clips_)
        clip.setGlow({});
    if (number)
        (*this)[number].setGlow(glow);
}

void Pieces::cycle(platform::Scope& scope, const std::vector<int>& numbers, double seconds,
                   platform::Action arrived) const {
    std::vector<std::pair<Clip, platform::Point>> homes;
    // Every home is read before any tween starts. For {2, 5}, piece 2 heads for the home of 5, and
    // 5 wraps round, (1 + 1) % 2 = 0, to that of 2.
    for (int number : numbers)
        homes.emplace_back((*this)[number], (*this)[number].position());
    for (std::size_t index = 0; index < homes.size(); ++index) {
        const platform::Point next = homes[(index + 1) % homes.size()].second;
        scope.tween(homes[index].first, seconds, {.x = next.x, .y = next.y});
    }
    // The homes are copied into the timer, but `scope` is only referred to. Tweens stop before the
    // jump, so that none moves a clip afterwards.
    scope.after(seconds * 1000, [&scope, homes, arrived] {
        for (const auto& [clip, home] : homes) {
            scope.stopTweens(clip);
            clip.setPosition(home);
        }
        arrived();
    });
}

void blip(platform::Scope& scope, const Clip& button, double milliseconds) {
    button.gotoAndStop(2);
    scope.after(milliseconds, [button] { button.gotoAndStop(1); });
}

} // namespace level_engine
