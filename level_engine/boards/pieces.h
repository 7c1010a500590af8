// The numbered clips of one family on a puzzle's board, such as the tiles n1 to n5.
#pragma once

#include "platform/display/scope.h"

#include <span>

namespace level_engine {

/// Pieces count from 1.
class Pieces {
public:
    Pieces(const platform::Clip& board, std::string_view family, std::size_t count);

    const platform::Clip& operator[](int number) const { return clips_.at(number - 1); }

    void listen(platform::Scope& scope, platform::Trigger trigger,
                std::function<void(int number)> pressed) const;
    /// Moves each piece to its frame.
    void show(std::span<const int> frames) const;
    std::vector<int> frameCounts() const;
    /// Gives one piece the glow, or none for 0.
    void highlight(int number, const platform::Glow& glow) const;
    /// Slides each of these pieces to the place of the next, and the last to that of the first. They jump
    /// back just before `arrived`, which is to give them each other's frames.
    void cycle(platform::Scope& scope, const std::vector<int>& numbers, double seconds,
               platform::Action arrived) const;

private:
    std::vector<platform::Clip> clips_;
};

/// Shows a button pressed for a moment.
void blip(platform::Scope& scope, const platform::Clip& button, double milliseconds);

} // namespace level_engine
